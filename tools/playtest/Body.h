#pragma once

#include "Session.h"
#include "Wayfinder.h"

namespace com::brantov::vorlune {
class Item;
}

namespace com::brantov::vorlune::playtest {

/// The player's simple movements, each made with the fingers and waited for. All of them throw StepFailure.
class Body {
public:
    using Action = ControlSet::Action;

    explicit Body(Session& session) : session(session) {}

    /// Nothing keeps him from walking, looking and using his hands.
    static bool HasControl();
    /// Waits out intros, talks, rides and his own hands.
    void AwaitControl();

    /// Until the game has seen the release.
    void Tap(Action action);
    /// Until Release. The game has seen the press on return.
    void Press(Action action);
    void Release(Action action);

    /// Turns the view so that `direction`, which is asked anew in each frame, is straight ahead. False if he lost
    /// control.
    bool Face(const std::function<Vec3()>& direction);
    bool LookAt(Vec3 point);
    /// One frame's work on the look control, to bring `forward` round to `wanted`. Returns the degrees between them.
    float TurnTowards(Vec3 forward, Vec3 wanted);

    void SetCrouched(bool isCrouched);
    /// Takes it from the wheel; with none, empties his hands.
    void Hold(Ref<Item> item);
    /// On any free, level spot around him.
    void Drop();

    /// To the last waypoint, through no shut door. False if he got stuck or lost control on the way.
    bool Follow(std::span<const Waypoint> way, bool sprint);
    /// Where Follow was last heading.
    Vec3 LastHeadedFor() const { return headedFor; }

private:
    bool FollowOnFoot(std::span<const Waypoint> way, bool sprint);
    bool Climb(LadderNode& end);
    /// Holds the stick so that he goes straight there, wherever he looks.
    void StepTowards(Vec3 point, float pace, bool sprint);

    Session& session;
    Vec3 headedFor{0};
};

}  // namespace com::brantov::vorlune::playtest
