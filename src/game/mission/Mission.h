#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/Prelude.h"
#include "game/mission/DialogTable.h"
#include "game/mission/GoalList.h"

namespace com::brantov::vorlune {

class Door;
class ExplosiveObject;
class FlammableObject;
class IHeatObject;
class Interaction;
class Item;
class LevelObject;
class LevelTrigger;
class MotionPath;
class MovingItem;
class NPC;
class PointOfInterest;
class SmokeRoom;
enum class DamageEffect;

/// Base of every mission script: its goals and dialogs, its way from intro to report, and the hooks through which the
/// world tells it what happens. The world calls them only on the active mission:
///
///     if (const Ref<Mission> mission = Mission::Active()) mission->OnEntered(*this);
///
/// Where a base hook does something, an override calls it too, as a rule last.
class Mission : public Component {
public:
    /// Empty until the intro is over, and again once the mission has failed or been reported.
    static Ref<Mission> Active();
    static bool IsCutscene();
    /// During the intro and from Finish on, when the player must not act.
    static bool IsBusy();
    /// Only the campaign unlocks missions and awards trophies.
    static bool IsCampaign();
    static void SetIsCampaign(bool isCampaign);
    /// In the mission list; -1 for the training area and the test level.
    static int Index();
    static void SetIndex(int index);

    const GoalList& RequiredGoals() const { return requiredGoals; }
    const GoalList& OptionalGoals() const { return optionalGoals; }
    const DialogTable& Dialogs() const { return *dialogs; }
    /// Every required goal has been complete, and the fire engine is the way out.
    bool IsCompleted() const { return isCompleted; }

    /// The level exit calls this.
    void Finish();

    virtual void OnCompleted(float score);
    virtual void OnFailed();

    virtual void OnDetectHeat(std::span<const Ref<IHeatObject>> heatObjects);
    virtual void OnExtinguisherEffect(FlammableObject& flammableObject, DamageEffect damageEffect);
    virtual void OnStartBurning(FlammableObject& /*flammableObject*/) {}
    virtual void OnStoppedBurning(FlammableObject& flammableObject, bool burnedOut);
    virtual void OnFireCleared() {}
    virtual void OnSmokeChanged(SmokeRoom& /*smokeRoom*/) {}
    virtual void OnExplode(ExplosiveObject& /*explosiveObject*/) {}

    virtual void OnBegin(Interaction& /*interaction*/, std::string_view /*item*/, float /*duration*/) {}
    virtual void OnUpdate(Interaction& /*interaction*/, float /*progress*/) {}
    virtual void OnInterrupt(Interaction& /*interaction*/) {}
    virtual void OnFinished(Interaction& interaction, std::string_view item);
    virtual void OnExamined(PointOfInterest& pointOfInterest);
    virtual void OnEntered(LevelTrigger& levelTrigger);
    virtual void OnLeave(LevelTrigger& /*levelTrigger*/) {}
    virtual void OnDoorChanged(Door& /*door*/, std::string_view /*item*/) {}

    virtual void OnPickup(Item& item);
    virtual void OnDrop(Item& /*item*/) {}
    virtual void OnPickup(NPC& /*npc*/) {}
    virtual void OnDrop(NPC& /*npc*/) {}
    /// True leaves the item where the script has put it.
    virtual bool OnDropAtPOI(PointOfInterest& pointOfInterest, Item& item);
    virtual void OnCombined(Item& /*newItem*/) {}

    /// False lets the character be examined as a point of interest too.
    virtual bool OnInteract(NPC& /*npc*/) { return false; }
    virtual void OnNPCFinishedPath(NPC& /*npc*/, std::string_view /*pathName*/, bool /*success*/) {}
    virtual void OnNPCKnockedOut(NPC& /*npc*/, bool /*isKnockedOut*/) {}
    virtual void OnItemPathNodeReached(MovingItem& /*item*/, MotionPath& /*motionPath*/, int /*nodeIndex*/) {}

    virtual void OnCraneMovingUp() {}
    virtual void OnCraneReachedTop() {}
    virtual void OnCraneMovingDown() {}
    virtual void OnCraneReachedGround() {}

    /// The first item of that name, which must be a T.
    template <class T = Item>
    static Ref<T> FindItem(std::string_view name, bool errorWhenNotFound = true) {
        const auto fits = [](Item& item) { return dynamic_cast<T*>(&item) != nullptr; };
        return FindItem(name, typeid(T), fits, errorWhenNotFound).template As<T>();
    }

    /// The first level object of that name that is a T.
    template <class T = LevelObject>
    static Ref<T> FindLevelObject(std::string_view name, bool errorWhenNotFound = true) {
        const auto fits = [](LevelObject& object) { return dynamic_cast<T*>(&object) != nullptr; };
        return FindLevelObject(name, typeid(T), fits, errorWhenNotFound).template As<T>();
    }

protected:
    /// After an intro, just before the bars open; not called without one.
    virtual void OnMissionPrepare() {}
    virtual void OnMissionActivated();
    void OnDestroy() override;
    /// Adds the goals and binds the scene. The base adds the coffee for the squad leader, where the scene has both.
    virtual void InitGoals();
    /// Registers speakers and dialogs. The base adds those that every mission has.
    virtual void CollectDialogs();
    virtual void RemoveDialogs();
    virtual bool IsComplete() const { return AllRequiredGoalsComplete(); }

    /// Either may be empty; with only the second, this opens a goal audibly.
    void CompleteRequiredGoal(std::string_view name, std::string_view nextToActivate = {});
    void CompleteOptionalGoal(std::string_view name);
    bool AllRequiredGoalsComplete() const;

    void AddDialog(std::string id, std::vector<std::string> lines);
    void RemoveDialog(std::string_view id);

    /// The character turns to the player and speaks one of the dialogs; ends when nobody is speaking any more.
    static Routine Talk(Ref<NPC> npc, std::vector<std::string> dialogIds);
    static Routine Talk(Ref<NPC> npc, const char* dialogId);
    /// Ends when the character faces the position to within a random angle between the two.
    static Routine TurnTo(Ref<NPC> npc, Vec3 position, float minDeviation, float maxDeviation);
    static Routine HandleParamedicCare(Ref<NPC> paramedic, Ref<SceneObject> stretcher);

    static bool IsAnyObjectHot(std::span<const Ref<IHeatObject>> heatObjects);
    static void PlayIRResponse(bool heatFound);
    static void PlayIRHint();

    /// The index of the first element of that name, or -1.
    template <class List>
    static int FindObjectInList(const List& list, std::string_view name) {
        const auto found = std::ranges::find_if(list, [name](const auto& ref) { return ref && ref->Name() == name; });
        return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
    }
    /// Switches the first level object of that name, if there is one.
    static void SetActive(std::string_view name, bool isActive);

    GoalList requiredGoals;
    GoalList optionalGoals;

private:
    static Ref<Item> FindItem(std::string_view name, const std::type_info& type, bool (*fits)(Item&), bool isRequired);
    static Ref<LevelObject> FindLevelObject(std::string_view name, const std::type_info& type,
                                            bool (*fits)(LevelObject&), bool isRequired);

    void OnStart() final;
    Routine Start();
    Routine PlayCutscene(Ref<SceneObject> cutscene);
    Routine FadeInHUD();
    void Activate();
    void Deactivate();

    static void CompleteGoal(GoalList& goals, std::string_view name);
    void CheckForMissionComplete();
    void InitCoffeeForSquadLeaderGoal();
    void HandleCoffeeForSquadLeader();

    std::shared_ptr<DialogTable> dialogs = std::make_shared<DialogTable>();
    Ref<SceneObject> hud;
    bool isCompleted = false;
    bool dlgExtinguishStarted = false;
    Ref<NPC> squadLeader;  // these two only while the coffee is still to be brought
    Ref<Item> coffee;
};

}  // namespace com::brantov::vorlune
