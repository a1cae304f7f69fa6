#pragma once

#include "engine/input/Input.h"
#include "game/input/GameInput.h"
#include "game/input/VirtualGamepad.h"
#include "game/shell/GameConfig.h"
#include "support/EngineTest.h"

namespace com::brantov::vorlune {

/// The game's own touch pad, visible, with the default settings.
class TouchPadTest : public EngineTest {
protected:
    using Action = ControlSet::Action;

    TouchPadTest() {
        GameConfig::Initialize();
        Load("- prefab: ui/touch_pad");
        Step();
    }

    static VirtualGamepad& Pad() { return *VirtualGamepad::Instance(); }
    static GameConfig& Config() { return *GameConfig::Instance(); }

    void Frame(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) Global<Input>().Queue(event);
        Step();
    }

    /// What the player makes of this frame's look input, in degrees.
    static Vec2 FrameTurn() { return GameInput::Look() * GameInput::NormalizedLookMagnitude() * 30.0f * Time::Delta(); }
};

}  // namespace com::brantov::vorlune
