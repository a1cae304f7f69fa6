#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/device/Device.h"
#include "game/mission/Mission.h"
#include "game/player/Player.h"
#include "host/PadFingers.h"
#include "support/EngineTest.h"

namespace com::brantov::vorlune {

/// A mission without a story, whose goals and dialogs a test sets as it needs them.
class SandboxMission : public Mission {
public:
    using Mission::AddDialog;
    using Mission::CompleteOptionalGoal;
    using Mission::CompleteRequiredGoal;
    using Mission::optionalGoals;
    using Mission::requiredGoals;
};

/// The game's real rig on a level floor, worked by fingers on the real pad. The player starts at the origin, facing +z,
/// unless the level has a PlayerStart. There is an ItemDeposit, and the texts are English.
///
/// A search by name finds the rig's objects first, so don't call anything Key, Card, Body, Head or Heat.
class RigTest : public EngineTest {
protected:
    using Action = ControlSet::Action;

    /// Loads the rig and `level`, and runs until the mission is active and the pad takes fingers.
    template <class Script = SandboxMission>
    Script& Begin(std::string_view level = "[]") {
        Script& script = Launch<Script>(level);
        AwaitMission();
        return script;
    }
    /// The same, but no frame is run.
    template <class Script = SandboxMission>
    Script& Launch(std::string_view level = "[]") {
        return LoadLevel(level).template AddComponent<Script>();
    }
    /// Ends the run, for another Begin.
    void Restart();

    Player& GetPlayer() const { return *Player::Instance(); }
    PadFingers& Fingers() { return *fingers; }

    /// Each of these fails the test if no finger can reach its button. A tap runs until the game has seen the release.
    void Tap(Action action);
    void TapWidget(std::string_view name);
    void Press(Action action);
    void Release(Action action);
    void Hold(Action action, float seconds);

    /// Holds the left stick for that long; y is ahead.
    void Walk(Vec2 direction, float seconds, bool sprint = false);
    /// Works the look stick until the cross-hair is on the point, or on the middle of that object's collider.
    void LookAt(Vec3 point);
    void LookAt(std::string_view name);
    /// Aims at the item, which must be within reach, picks it up and waits for the hands.
    void Take(std::string_view name);
    /// Until the hands have done what they are doing.
    void AwaitHands();

    bool IsShown(std::string_view name);
    /// What that label shows; empty while it is hidden.
    std::string TextOf(std::string_view name);

    SystemLanguage language = SystemLanguage::English;

private:
    /// Returns the object that is to carry the script.
    SceneObject& LoadLevel(std::string_view level);
    void AwaitMission();

    std::optional<PadFingers> fingers;
};

}  // namespace com::brantov::vorlune
