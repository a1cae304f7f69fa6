#pragma once

#include <string_view>

#include "engine/input/InputEvent.h"
#include "support/EngineTest.h"

namespace engine {

/// For tests that work the interface as a player does. Each action takes the frames that it needs to arrive.
class FingerTest : public EngineTest {
protected:
    void Touch(TouchEvent::Phase phase, Vec2 pixel, int finger = 0);
    void TapAt(Vec2 pixel);
    /// Taps the object of that name that a finger can reach. If there is none, the test ends.
    void Tap(std::string_view name);
    bool CanTap(std::string_view name);
    void PressKey(Key key);

    /// The pixel at those fractions of the object's rectangle.
    Vec2 PointIn(std::string_view name, Vec2 fractions = Vec2(0.5f));
};

}  // namespace engine
