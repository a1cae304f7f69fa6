#pragma once

#include <initializer_list>

#include "game/mission/Mission.h"
#include "game/shell/Tools.h"

namespace com::brantov::vorlune {

class Car;

/// The steps that stories have in common, so that a script reads like its own. docs/missions.md shows them in use.
/// Every name that the scenes lack is a logged error.
class MissionScript : public Mission {
public:
    /// Every place that the script may send somebody to.
    const std::vector<Ref<SceneObject>>& WalkTargets() const { return walkTargets; }

protected:
    struct Speaker {
        std::string_view code;
        std::string_view character;  ///< shown as the text "NPC.<character>"
    };

    // Binding the scene, in InitGoals.
    static Ref<NPC> FindCharacter(std::string_view name);
    static Ref<Car> FindVehicle(std::string_view name);
    static Ref<MotionPath> FindPath(std::string_view name);
    /// Active or not.
    static Ref<SceneObject> FindSceneObject(std::string_view name);
    /// The first T in or below the object of that name.
    template <class T>
    static Ref<T> FindComponent(std::string_view name) {
        const Ref<SceneObject> object = FindSceneObject(name);
        const Ref<T> found = object ? object->GetComponentInChildren<T>(Inactive::Include) : nullptr;
        if (object && !found) ReportMissing(TypeName<T>(), name);
        return found;
    }
    template <class T>
    static Ref<T> FindChild(const SceneObject& parent, std::string_view name) {
        const Ref<T> found = Tools::FindChild<T>(parent.GetTransform(), name);
        if (!found) ReportMissing(TypeName<T>(), name);
        return found;
    }
    /// For the names that only hooks compare: one that the scene spells otherwise would silently never come.
    static void ExpectObjects(std::initializer_list<std::string_view> names);
    void BindWalkTargets(std::initializer_list<std::string_view> names);

    // Tables.
    void AddRequiredGoals(std::initializer_list<std::string_view> keys);
    void AddOptionalGoals(std::initializer_list<std::string_view> keys);
    static void AddSpeakers(std::initializer_list<Speaker> speakers);
    /// The paramedic's lines name him, whether their code is "PA" or "PM".
    static void AddParamedicSpeakers();
    void AddDialogs(std::initializer_list<DialogTable::Entry> entries);
    /// "VictimAtRTW", the radio call that a casualty has been handed over at the stretcher, in shared words: for the
    /// missions that have none of their own.
    void AddVictimAtAmbulanceDialog();

    /// Does nothing for a goal that is complete already.
    void ReachRequiredGoal(std::string_view name, std::string_view nextToActivate = {});
    /// With the goal sound.
    void AnnounceRequiredGoal(std::string_view name) { CompleteRequiredGoal({}, name); }

    // Directing characters.
    /// `target` is one of the bound walk targets.
    void SendTo(Ref<NPC> npc, std::string_view target) const;
    Routine WalkTo(Ref<NPC> npc, std::string_view target) const;
    static Routine Arrival(Ref<NPC> npc);
    static Routine Idle(Ref<NPC> npc);
    static Routine PlayerInside(Ref<LevelTrigger> trigger);
    static void TurnToPlayer(Ref<NPC> npc);
    /// Turns to the other and looks at him.
    static void Face(Ref<NPC> npc, Ref<NPC> other);
    /// Somebody who has fainted comes round, gets up and spends a moment with his helper.
    static Routine HelpUp(Ref<NPC> victim, Ref<NPC> helper);

    /// A step of the squad leader's hints. He speaks its dialog while it is open.
    struct HintStep {
        /// "Hint_<goal>", open while that goal is not complete.
        template <std::convertible_to<std::string_view> Goal>
        HintStep(const Goal& goal)  // NOLINT(google-explicit-constructor): a chain is mostly a list of goals
            : dialog(fmt::format("Hint_{}", std::string_view(goal))), goals{std::string(goal)} {}
        /// Open while any of these goals is not complete, for a hint named otherwise or one that serves several.
        static HintStep ForGoals(std::string dialog, std::vector<std::string> goals);
        /// Open until something has happened that no goal records, such as the player entering the burning flat.
        static HintStep Unless(bool done, std::string dialog);

        std::string dialog;
        std::vector<std::string> goals;  ///< none when `isOpen` decides
        bool isOpen = false;

    private:
        HintStep() = default;
    };

    /// The squad leader speaks the hint of the first open step, or else `whenDone` if every required goal is complete.
    Routine GiveHint(Ref<NPC> leader, std::vector<HintStep> steps, std::string whenDone) const;

    /// For OnDropAtPOI: true if this is the escape hood being handed to the victim, who then wears it.
    bool TryGiveEscapeHood(const PointOfInterest& receiver, Item& item, Ref<NPC> victim) const;
    /// The victim can be picked up from now on, and the stretcher waits for him.
    static void PrepareToCarry(Ref<NPC> victim);
    /// For OnDropAtPOI: true if this is the victim being laid on the stretcher. The paramedic then sees to him.
    bool TryLayOnStretcher(PointOfInterest& place, const Item& item, Ref<NPC> victim, Ref<NPC> paramedic);

    static constexpr std::string_view ESCAPE_HOOD = "Fluchthaube";
    static constexpr std::string_view STRETCHER = "DropPatient_01";

private:
    static void ReportMissing(std::string_view kind, std::string_view name);
    template <class T>
    static Ref<T> FindIn(const Registry<T>& registry, std::string_view name);

    std::vector<Ref<SceneObject>> walkTargets;
};

}  // namespace com::brantov::vorlune
