#pragma once

#include <array>
#include <string_view>

#include "engine/input/InputEvent.h"
#include "game/Prelude.h"
#include "game/input/ControlSet.h"

namespace engine {
class UiRect;
}

namespace com::brantov::vorlune {

/// Plays the game as a pair of hands would: everything here becomes touches on the screen, which the interface
/// hit-tests like any others. What is hidden or covered can't be pressed.
///
/// A call takes effect in the next frame that reads the devices. Every press lasts at least one frame, so the game
/// sees both of its edges: after Tap, the first frame has the press and the second the release.
class PadFingers final : public Tracked {
public:
    using Action = ControlSet::Action;

    PadFingers();

    /// There is a pad, and neither a menu nor the fade keeps fingers from it.
    static bool IsPadUsable();

    /// Holds an action's button until Release. False when no finger can reach it.
    bool Press(Action action);
    void Release(Action action);
    bool Tap(Action action);

    /// Holds the left stick. A length of 1 is a full walk, just short of the sprint rim; zero lets go.
    void Move(Vec2 direction, bool sprint = false);

    /// Works the look control until the view has turned by that many degrees more, x to the right and y upwards. The
    /// look-speed and inversion settings apply on top. Whatever is left when the pad goes away is forgotten.
    void Turn(Vec2 degrees) { pendingTurn += degrees; }
    /// What is left of it.
    Vec2 PendingTurn() const { return pendingTurn; }
    void StopTurning() { pendingTurn = Vec2(0); }
    /// In degrees a second, with the look control at its rim.
    static float MaxTurnRate();

    /// Any widget. False when no finger can reach it.
    bool Tap(const SceneObject& widget);
    /// The first of that name that a finger can reach.
    bool TapWidget(std::string_view name);

    /// One free finger, in screen pixels.
    void PressAt(Vec2 pixel) { pointer.Press(pixel); }
    void DragTo(Vec2 pixel) { pointer.goal = pixel; }
    void Lift() { pointer.isHeld = false; }

    void ReleaseAll();

private:
    /// A finger that comes down, moves and lifts as it is told, at most one landing or lift in a frame.
    struct Finger {
        void Press(Vec2 pixel);
        void Update();
        bool IsDown() const;
        void Send(TouchEvent::Phase phase, Vec2 pixel);

        int id = 0;
        Vec2 landing{0};
        Vec2 goal{0};
        Vec2 position{0};
        bool mustLand = false;
        bool isHeld = false;
    };

    /// A finger on a stick or on the swipe area.
    struct Thumb : Finger {
        Ref<SceneObject> control;
        float deflection = 0;
    };

    void Update();
    void UpdateMove();
    void UpdateLook();
    /// False when the control can't be reached.
    static bool Hold(Thumb& thumb, SceneObject& control, const UiRect& center, Vec2 offset);
    static void LetGo(Thumb& thumb);

    std::array<Finger, static_cast<std::size_t>(Action::Count)> buttons;
    Finger pointer;
    Thumb left;
    Thumb right;
    Vec2 moveDirection{0};
    bool isSprinting = false;
    Vec2 pendingTurn{0};
};

}  // namespace com::brantov::vorlune
