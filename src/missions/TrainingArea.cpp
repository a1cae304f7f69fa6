/*
 * Runs a guided course as a chain of coroutines: PlayTutorial awaits the lessons in turn, and a
 * typical step shows an instruction, polls a condition on the player or a prop, then plays a sound
 * and hides the text. A second routine, started once the controls are unlocked, adds up what the
 * player does for the conditions of the first lesson. Props are looked up and hidden on activation
 * and brought out when a lesson needs them. The texts follow the control preset and are replaced
 * when it changes.
 */
#include "engine/render/Environment.h"
#include "game/input/GameInput.h"
#include "game/mission/Dialog.h"
#include "game/mission/MissionScript.h"
#include "game/player/Player.h"
#include "game/shell/SoundFX.h"
#include "game/world/fire/FlammableObject.h"
#include "game/world/interaction/Door.h"
#include "game/world/interaction/LevelTrigger.h"
#include "game/world/items/Inventory.h"
#include "game/world/items/Item.h"
#include "game/world/items/SmokeScreenPlace.h"
#include "game/world/items/VentingArea.h"

namespace com::brantov::vorlune {
namespace {

/// A line that describes the controls has one text for each preset, told apart by `suffix`.
std::vector<DialogTable::Entry> LessonDialogs(const std::string& suffix) {
    // A suffix of "_Touch" turns the text of "Duck" into Training.Duck_Touch. Keys written without
    // the suffix are the same for every preset. The ids on the left must not depend on it either,
    // because RemoveDialogs finds the entries by id after the suffix has changed.
    return {
        {"Intro", {"Training.Welcome_P1", "Training.Welcome_P2"}},
        {"LookAroundSwipe", {"Training.LookAroundSwipe_Touch"}},
        {"LookAround", {"Training.LookAround" + suffix}},
        {"Movement", {"Training.Movement" + suffix}},
        {"Duck", {"Training.Duck" + suffix}},
        {"Sprint", {"Training.Sprint" + suffix}},
        {"Stamina", {"Training.Stamina_P1_Touch", "Training.Stamina_P2", "Training.Stamina_P3"}},
        {"Items", {"Training.Items"}},
        {"PickupItem", {"Training.PickupItem_P1", "Training.PickupItem_P2", "Training.PickupItem_P3" + suffix}},
        {"PickupNextItem", {"Training.PickupNextItem"}},
        {"OpenInventory", {"Training.OpenInventory" + suffix}},
        {"SelectHalligan", {"Training.SelectHalligan_P1", "Training.SelectHalligan_P2" + suffix}},
        {"UnselectItems", {"Training.UnselectItems"}},
        {"HeavyItem", {"Training.HeavyItem"}},
        {"DropItem", {"Training.DropItem_P1", "Training.DropItem_P2" + suffix}},
        {"FireHandling", {"Training.FireHandling"}},
        {"ExtinguishFire", {"Training.ExtinguishFire_P1" + suffix, "Training.ExtinguishFire_P2"}},
        {"FireOut", {"Training.FireOut_P1", "Training.FireOut_P2"}},
        {"SmokedRoom", {"Training.SmokedRoom_P1", "Training.SmokedRoom_P2", "Training.SmokedRoom_P3" + suffix}},
        {"SmokeScreen", {"Training.SmokeScreen_P1", "Training.SmokeScreen_P2"}},
        {"HelmetLight", {"Training.HelmetLight" + suffix}},
        {"EquipHalligan", {"Training.EquipHalligan"}},
        {"OpenDoor", {"Training.OpenDoor" + suffix}},
        {"EnterRoom", {"Training.EnterRoom"}},
        {"CoolRoom", {"Training.CoolRoom_P1", "Training.CoolRoom_P2", "Training.CoolRoom_P3" + suffix}},
        {"VentilateRoom", {"Training.VentilateRoom_P1", "Training.VentilateRoom_P2"}},
        {"PlaceVentilator", {"Training.PlaceVentilator"}},
        {"VentilateDone", {"Training.VentilateDone"}},
        {"Finished", {"Training.Finished_P1", "Training.Finished_P2" + suffix}},
    };
}

std::string SuffixOf(ControlSet::Preset preset) {
    return fmt::format("_{0}", EnumName(preset));
}

Player& Trainee() {
    // Fetched anew at each call, so no routine holds on to a player across frames. One has to
    // exist by then.
    return *Player::Instance();
}

void Notify() {
    SoundFX::Play("Aufgabe_erhalten");
}

// The second's pause separates one instruction from the next.
Routine Done() {
    Notify();
    Dialog::Hide();
    co_await Seconds(1);
}

// Does not wait, so a caller can go on to a condition of its own, and has to see to it that the
// text goes away again.
void Instruct(std::string_view dialogId) {
    Dialog::Show(dialogId, {}, true);
}

/// The instruction stays on the screen until it has been followed. What he did before it appeared counts, once he
/// has had the time to read it.
Routine Follow(const char* dialogId, std::function<bool()> isFollowed) {
    Instruct(dialogId);
    // Someone who has walked 12 metres before "Movement" appears gets the text until the dialog
    // holds, then passes. If the condition is not yet met, this wait is skipped and he passes as
    // soon as it is. The condition is tested again below, so an item put down while he reads has
    // to be taken up once more.
    if (isFollowed()) co_await Until(Dialog::IsHolding);
    co_await Until(isFollowed);
}

Routine Exercise(const char* dialogId, std::function<bool()> isFollowed) {
    co_await Follow(dialogId, std::move(isFollowed));
    co_await Done();
}

// The reference is copied into the closure, which is polled long after this call has returned. An
// empty reference asks for empty hands, as Holds({}) does.
std::function<bool()> Holds(Ref<Item> item) {
    return [item] { return Trainee().ActiveItem() == item; };
}

}  // namespace

/// Four lessons in the fire station's yard: moving, items, fire and smoke. It has no goals, and is left through the
/// pause menu.
class TrainingArea final : public MissionScript {
public:
    static void Describe(Schema<TrainingArea>& schema) {
        schema.Field("skybox", &TrainingArea::skybox);
        schema.Field("propRange", &TrainingArea::propRange);
    }

private:
    // A yaw in degrees for Present, which sets a prop across the line from the player.
    static constexpr float SIDEWAYS = 90;
    static constexpr float TIRED = 0.75f;      // of his stamina
    static constexpr double DUCK_SECONDS = 3;  // after he first got down, before standing counts

    /// What he has done since he was let go. A lesson that asks for something he has already done takes it as done.
    struct Practice {
        float degreesLooked = 0;
        float metresWalked = 0;
        bool hasDucked = false;  // and stood up again, at least DUCK_SECONDS later
        bool hasTired = false;
    };

    void OnCreate() override;
    void OnDestroy() override;
    void CollectDialogs() override;
    void RemoveDialogs() override;
    void OnMissionActivated() override;
    bool IsComplete() const override { return false; }
    // TeachFire polls the box until it stops burning, so single hits need no handling here.
    void OnExtinguisherEffect(FlammableObject& /*fire*/, DamageEffect /*effect*/) override {}

    void ReloadDialogs(ControlSet::Preset currentPreset);
    /// Straight ahead of the player, or as nearly so as keeps a prop at that distance inside the yard.
    Vec3 DirectionWithRoom(float distance) const;
    /// Shows a prop that many metres ahead of the player, turned from his heading by `yaw`.
    void Present(SceneObject& prop, float distance, std::optional<float> yaw) const;
    Routine PlayTutorial();
    Routine WatchTrainee();
    Routine TeachMoving();
    Routine TeachItems();
    Routine TeachFire();
    Routine TeachSmoke();

    Asset<Sky> skybox;
    float propRange = 1000;  // how far from this object, along x and z, the player can still get at a prop

    Ref<Item> HalliganTool;
    Ref<Item> Rauchvorhang;
    Ref<Item> Luefter;
    Ref<Item> Hohlstrahlrohr;
    Ref<FlammableObject> BurningBox;
    Ref<SceneObject> SmokedRoom;
    Ref<Door> door;
    Ref<Interaction> DoorLock;
    Ref<SmokeScreenPlace> SmokeScreenDoor;
    Ref<LevelTrigger> TriggerRoom;
    Ref<VentingArea> ventingArea;
    Ref<SceneObject> staminaBar;
    Ref<SceneObject> inventoryButton;
    // Suffix of the texts in use, kept so that ReloadDialogs can tell a real change from a
    // repeated report.
    std::string inputTypeKey;
    // Written by WatchTrainee and read by the conditions in TeachMoving.
    Practice practice;
};

REGISTER_COMPONENT(TrainingArea);

void TrainingArea::OnCreate() {
    // Without a skybox the scene keeps the sky it has.
    if (skybox) Environment::SetSky(Object().GetScene(), skybox);
    GameInput::OnInputChanged().Subscribe(this, &TrainingArea::ReloadDialogs);
    // CollectDialogs builds its text keys from this, so it has to be filled before the dialogs are
    // collected.
    inputTypeKey = SuffixOf(GameInput::GetControlSet().ActivePreset());
}

void TrainingArea::OnDestroy() {
    // Both outlive the scene, and the player may leave in the middle of any lesson.
    Inventory::SetDisabled(false);
    Inventory::SetPauseGameWhenOpen(true);
    MissionScript::OnDestroy();
}

void TrainingArea::CollectDialogs() {
    MissionScript::CollectDialogs();
    for (const DialogTable::Entry& dialog : LessonDialogs(inputTypeKey)) AddDialog(dialog.id, dialog.lines);
}

void TrainingArea::RemoveDialogs() {
    MissionScript::RemoveDialogs();
    for (const DialogTable::Entry& dialog : LessonDialogs(inputTypeKey)) RemoveDialog(dialog.id);
}

void TrainingArea::ReloadDialogs(ControlSet::Preset currentPreset) {
    // The new suffix is stored even if the dialogs have not been collected yet, so the first
    // collection already uses it. The same preset reported twice ends here.
    if (std::exchange(inputTypeKey, SuffixOf(currentPreset)) == SuffixOf(currentPreset)) return;
    if (Dialogs().Entries().empty()) return;  // they are still to be collected
    // By now inputTypeKey holds the new suffix. Removal still finds the old entries, since the ids
    // are alike for every preset. Both calls include the base class, whose dialogs are rebuilt as
    // well.
    RemoveDialogs();
    CollectDialogs();
}

void TrainingArea::OnMissionActivated() {
    MissionScript::OnMissionActivated();
    Trainee().ShowTime(false);
    Inventory::SetDisabled(true);

    staminaBar = FindSceneObject("Stamina");
    inventoryButton = FindSceneObject("ActiveItem");
    HalliganTool = FindItem("Halligan");
    Rauchvorhang = FindItem("Rauchvorhang");
    Luefter = FindItem("Belueftungsgeraet");
    Hohlstrahlrohr = FindItem("Hohlstrahlrohr");
    BurningBox = FindComponent<FlammableObject>("BurningBox");
    SmokedRoom = FindSceneObject("SmokedRoom");
    // The order matters from here: the door is looked up below the room, and the lock below the
    // door.
    door = FindChild<Door>(*SmokedRoom, "Door");
    DoorLock = FindChild<Interaction>(door->Object(), "Unlock_outside");
    TriggerRoom = FindLevelObject<LevelTrigger>("TriggerRoom");
    ventingArea = FindLevelObject<VentingArea>("VentingArea");
    SmokeScreenDoor = FindChild<SmokeScreenPlace>(*SmokedRoom, "SmokeScreenPlace");

    staminaBar->SetActive(false);
    inventoryButton->SetActive(false);
    for (const Ref<Item>& prop : {HalliganTool, Rauchvorhang, Luefter, Hohlstrahlrohr}) prop->Object().SetActive(false);
    BurningBox->Object().SetActive(false);
    // Stays off until TeachSmoke has the fan in the player's hands.
    ventingArea->SetCollider(false);
    SmokeScreenDoor->Object().SetActive(false);
    SmokedRoom->SetActive(false);
    // Comes last, because the lessons use the references found above and expect the props to be
    // hidden.
    StartRoutine(PlayTutorial());
}

Vec3 TrainingArea::DirectionWithRoom(float distance) const {
    constexpr int TURN_STEP = 15;
    const Player& player = Trainee();
    // Tries 0, 15, -15, 30, -30 degrees and so on, so the first direction that fits is the
    // smallest turn away from his view.
    for (int turn = 0; turn <= 180; turn += TURN_STEP) {
        for (const int yaw : {turn, -turn}) {
            const Vec3 direction = AngleAxis(static_cast<float>(yaw), UP) * player.Forward();
            const Vec3 fromMiddle = glm::abs(player.Position() + direction * distance - GetTransform().Position());
            // The yard is a square around this object. With a propRange of 10, a player 7.5 from
            // the middle along x and facing outwards has no room 4 ahead: that would be 11.5, and
            // a turn of 45 degrees still gives 10.3. At 60 degrees it is 9.5, which is accepted.
            if (std::max(fromMiddle.x, fromMiddle.z) <= propRange) return direction;
        }
    }
    // Nothing fits, for instance when he is far outside the range. The prop then appears straight
    // ahead all the same, and the lesson can go on.
    return player.Forward();
}

void TrainingArea::Present(SceneObject& prop, float distance, std::optional<float> yaw) const {
    const Player& player = Trainee();
    const Vec3 direction = DirectionWithRoom(distance);
    prop.GetTransform().SetPosition(player.Position() + direction * distance);
    // The yaw counts from the direction that was found, which need not be where he is looking. 0
    // points the prop away from him and 180 turns its front towards him. Without a value it keeps
    // the rotation it has.
    if (yaw) prop.GetTransform().SetRotation(AngleAxis(*yaw, UP) * LookRotation(direction));
    // The view stays his own: a view that turned by itself would go on turning while he walks to the prop.
    prop.SetActive(true);
}

Routine TrainingArea::PlayTutorial() {
    // The order is fixed by what the lessons hand on: TeachSmoke needs the Halligan tool and the
    // curtain given out in TeachItems, and the inventory enabled there.
    for (const auto lesson :
         {&TrainingArea::TeachMoving, &TrainingArea::TeachItems, &TrainingArea::TeachFire, &TrainingArea::TeachSmoke}) {
        co_await (this->*lesson)();
        co_await Seconds(3);
    }
    // Nothing hides this text again. It stays while the player remains in the yard.
    Instruct("Finished");
}

Routine TrainingArea::WatchTrainee() {
    // Has no end of its own and samples once a frame. firstCrouched belongs to the loop's
    // initialiser, so it keeps its value from frame to frame.
    for (std::optional<double> firstCrouched;; co_await NextFrame()) {
        const Player& trainee = Trainee();
        // Sums the amount of turning whatever its direction: 90 degrees to the left and 90 back
        // make 180.
        practice.degreesLooked += glm::length(trainee.LookSpeed()) * Time::Delta();
        practice.metresWalked += trainee.Speed() * Time::Delta();
        // Stays true once reached, even when his stamina recovers before the sprint lesson asks.
        practice.hasTired = practice.hasTired || trainee.Stamina() <= TIRED;
        // Set once and not moved by later crouches. Down at 5 s and up at 6 s makes hasDucked true
        // at 8 s, while staying down until 20 s makes it true on standing up.
        if (trainee.IsCrouching() && !firstCrouched) firstCrouched = Time::Now();
        // Up again a while after he first got down, however long he stayed there.
        practice.hasDucked = practice.hasDucked ||
                             (firstCrouched && !trainee.IsCrouching() && Time::Now() - *firstCrouched >= DUCK_SECONDS);
    }
}

Routine TrainingArea::TeachMoving() {
    constexpr float DEGREES_TO_LOOK = 180;
    constexpr float METRES_TO_WALK = 10;
    constexpr double MAX_SPRINT_SECONDS = 10;

    Trainee().SetLock(true, Player::AllLocks);
    co_await Dialog::ShowAndWait("Intro");
    co_await Seconds(3);
    Trainee().SetLock(false, Player::AllLocks);
    // Starts after the locks are lifted and before the first exercise, so looking about during the
    // swipe text already counts.
    StartRoutine(WatchTrainee());
    co_await Dialog::ShowAndWait("LookAroundSwipe");
    co_await Seconds(3);
    co_await Exercise("LookAround", [this] { return practice.degreesLooked >= DEGREES_TO_LOOK; });
    co_await Exercise("Movement", [this] { return practice.metresWalked >= METRES_TO_WALK; });
    co_await Exercise("Duck", [this] { return practice.hasDucked; });

    // The deadline is fixed when the step begins: from 60 s on the clock it runs out at 70 s, so a
    // player who does not sprint is not stuck. Follow is used instead of Exercise to bring up the
    // stamina bar before the sound.
    co_await Follow("Sprint",
                    [this, end = Time::Now() + MAX_SPRINT_SECONDS] { return practice.hasTired || Time::Now() >= end; });
    staminaBar->SetActive(true);
    co_await Done();
    co_await Dialog::ShowAndWait("Stamina");
}

Routine TrainingArea::TeachItems() {
    co_await Dialog::ShowAndWait("Items");
    Present(HalliganTool->Object(), 4, SIDEWAYS);
    Dialog::Hide();
    co_await Exercise("PickupItem", Holds(HalliganTool));
    Present(Rauchvorhang->Object(), 2.5f, SIDEWAYS);
    co_await Exercise("PickupNextItem", Holds(Rauchvorhang));

    // The lesson has to go on talking while the wheel is open.
    inventoryButton->SetActive(true);
    Inventory::SetDisabled(false);
    Inventory::SetPauseGameWhenOpen(false);
    Instruct("OpenInventory");
    co_await Until([] { return Trainee().IsInventoryOpen(); });
    // Leaves out the pause in Done, so that the next instruction appears while the wheel is still
    // open.
    Notify();
    Dialog::Hide();
    co_await Exercise("SelectHalligan", Holds(HalliganTool));
    co_await Exercise("UnselectItems", Holds({}));
    // The wheel lesson is over, so opening the inventory pauses the game again. OnDestroy does the
    // same for a player who leaves before this point.
    Inventory::SetPauseGameWhenOpen(true);

    Present(Luefter->Object(), 4, 0);
    co_await Exercise("HeavyItem", Holds(Luefter));
    co_await Exercise("DropItem", Holds({}));
    // Taken away until TeachSmoke sets it down at the doorway.
    Luefter->Object().SetActive(false);
}

Routine TrainingArea::TeachFire() {
    Present(Hohlstrahlrohr->Object(), 4, SIDEWAYS);
    co_await Exercise("FireHandling", Holds(Hohlstrahlrohr));
    // No yaw, so the box keeps its own rotation.
    Present(BurningBox->Object(), 10, std::nullopt);
    BurningBox->Ignite(1);
    co_await Exercise("ExtinguishFire", [this] { return !BurningBox->IsBurning(); });
    co_await Dialog::ShowAndWait("FireOut");
    co_await Seconds(1);
    // The box stays in sight while the closing text refers to it, and goes a second later.
    BurningBox->Object().SetActive(false);
    Dialog::Hide();
}

Routine TrainingArea::TeachSmoke() {
    constexpr float COOL = 0.2f;

    // Off until "OpenDoor", which keeps the unlocking for after the breathing apparatus, curtain,
    // lamp and tool.
    DoorLock->SetCollider(false);
    Present(*SmokedRoom, 10, 180);
    co_await Exercise("SmokedRoom", [] { return Trainee().IsSCBAActive(); });
    SmokeScreenDoor->Object().SetActive(true);
    co_await Exercise("SmokeScreen", [this] { return door->IsCovered(); });
    co_await Exercise("HelmetLight", [] { return Trainee().IsLampOn(); });
    co_await Exercise("EquipHalligan", Holds(HalliganTool));
    DoorLock->SetCollider(true);
    co_await Exercise("OpenDoor", [this] { return door->IsOpen(); });

    Instruct("EnterRoom");
    co_await PlayerInside(TriggerRoom);
    Notify();
    Dialog::Hide();
    // Triggered only while open, so a door that he has already shut is left as it is.
    if (door->IsOpen()) door->Trigger();
    // If his heat is below the limit when he comes in, Follow still leaves him time to read before
    // the step passes.
    co_await Exercise("CoolRoom", [] { return Trainee().Heat() < COOL; });

    // Measured from the door's parent, so the fan's place does not depend on the transform of the
    // door itself, which he may have left open or shut.
    const Transform& doorway = *door->GetTransform().Parent();
    Luefter->GetTransform().SetPosition(doorway.Position() + doorway.Forward() * 3.0f);
    Luefter->Object().SetActive(true);
    Rauchvorhang->Object().SetActive(false);
    door->SetIsCovered(false);  // or the fan would blow against a curtain that is gone
    co_await Exercise("VentilateRoom", Holds(Luefter));
    ventingArea->SetCollider(true);
    Instruct("PlaceVentilator");
    co_await Until([this] { return ventingArea->IsRunning(); });
    // No Hide is needed, since "VentilateDone" takes the place of the instruction.
    Notify();
    co_await Dialog::ShowAndWait("VentilateDone");
    co_await Seconds(3);
}

}  // namespace com::brantov::vorlune
