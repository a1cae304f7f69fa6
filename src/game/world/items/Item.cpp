/*
 * Moves an item between lying in the world, being carried and being used, and keeps its object,
 * models, collider, shadows and sound in step. OnPickup and OnDrop mirror each other, and each
 * ends by telling the active mission. While the item is carried, SetActive shows or hides it in
 * time with the hands' animator, and Deactivate hides it without waiting. BeginUse and StopUse
 * bracket a use. OnCreate first records the authored poses and shadow modes, because later calls
 * restore from those records.
 */
#include "game/world/items/Item.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/input/GameInput.h"
#include "game/mission/Mission.h"
#include "game/shell/GameConfig.h"
#include "game/ui/menus/IngameMenu.h"
#include "game/world/PauseWithGame.h"
#include "game/world/items/Inventory.h"

namespace com::brantov::vorlune {

namespace {

// Goes into the animator's "Usemode" when a use ends, so that mode 0 remains a use mode of its
// own.
constexpr int NOT_IN_USE = -1;

struct Items {
    Registry<Item> instances;
    // Starts at 1, so an item whose id is still 0 has not been through OnCreate.
    int nextId = 1;
};

}  // namespace

REGISTER_COMPONENT(Item);

void Item::Describe(Schema<Item>& schema) {
    schema.Field("externalModel", &Item::externalModel);
    schema.Field("firstPersonModel", &Item::firstPersonModel);
    schema.Field("animator", &Item::animator);
    schema.Field("icon", &Item::icon);
    schema.Field("locaKey", &Item::locaKey);
    schema.Field("locaDesc", &Item::locaDesc);
    schema.Field("mobilePrimaryActionButton", &Item::mobilePrimaryActionButton);
    schema.Field("mobileSecondaryActionButton", &Item::mobileSecondaryActionButton);
    schema.Field("isHeavy", &Item::isHeavy);
    schema.Field("disablePickup", &Item::disablePickup);
    schema.Field("audioClips", &Item::audioClips);
    schema.Field("triggerSoundsOnUse", &Item::triggerSoundsOnUse);
    schema.Field("canUseAnytime", &Item::canUseAnytime);
    schema.Field("staminaLoss", &Item::staminaLoss);
    schema.Field("leftHandItem", &Item::leftHandItem);
    schema.Field("animatorItem", &Item::animatorItem);
    schema.Field("inventoryRotation", &Item::inventoryRotation);
    schema.Field("previewMesh", &Item::previewMesh);
    schema.Field("disableHint", &Item::disableHint);
    schema.Field("action", &Item::action);
    schema.Field("pickupAction", &Item::pickupAction);
    schema.Field("onPickup", &Item::onPickup);
    schema.Field("onDrop", &Item::onDrop);
    schema.Field("triggerVibration", &Item::triggerVibration);
    schema.Method("PlaySound", &Item::PlaySound);
    schema.Method("StopSound", &Item::StopSound);
}

const Registry<Item>& Item::Instances() {
    return Global<Items>().instances;
}

std::optional<std::string_view> Item::FindLocalizedItemName(std::string_view itemName) {
    for (const Item& item : Instances()) {
        if (item.Name() != itemName) continue;
        if (const auto name = item.GetLocalizedName()) return name;
    }
    return std::nullopt;
}

// OnCreate and SetCollider dereference the collider unchecked and rely on this refusal.
void Item::OnValidate() {
    if (!GetComponent<Collider>()) Refuse("An item needs a collider");
}

void Item::OnCreate() {
    localCenter = GetComponent<Collider>()->Center();
    if (!animator) animator = GetComponent<Animator>();
    // Inactive children count too, so a model that starts hidden also loses its shadows when
    // carried and gets its own mode back.
    for (const Ref<Renderer>& renderer : Object().GetComponentsInChildren<Renderer>(Inactive::Include)) {
        shadows.push_back({renderer, renderer->GetShadowMode()});
    }
    // Both poses must be recorded before ShowFirstPersonModel(false) below, which writes the
    // recorded one back onto the model.
    if (firstPersonModel) firstPerson.CopyFrom(firstPersonModel->GetTransform());
    if (externalModel) {
        external.CopyFrom(externalModel->GetTransform());
        if (!previewMesh) previewMesh = externalModel->GetComponentInChildren<Renderer>();
    }
    showHint = !disableHint;
    audioSource = GetComponent<AudioSource>();
    // A clip set only on the audio source becomes clip 0, so that PlaySound(0) finds it.
    if (audioSource && audioSource->Clip() && audioClips.empty()) audioClips.push_back(audioSource->Clip());
    PauseWithGame(audioSource);
    ShowFirstPersonModel(false);
    id = Global<Items>().nextId++;
    Global<Items>().instances.Add(*this);
}

void Item::SetCollider(bool enabled) {
    GetComponent<Collider>()->SetEnabled(enabled);
}

std::shared_ptr<const Mesh> Item::PreviewMesh() const {
    return previewMesh ? previewMesh->GetMesh() : nullptr;
}

void Item::OnPickup(Inventory& holder, Transform& parent) {
    // Raised before anything changes: listeners still see the item in its old place, with
    // IsPickedUp() false.
    OnBeginPickup.Raise(*this);
    inventory = holder;
    GetTransform().SetParent(parent);
    GetTransform().SetLocalPose(Vec3(0), FromEuler(inventoryRotation));
    // Where one object serves as both models it must stay active, or nothing would be seen in the
    // hand.
    if (externalModel && externalModel != firstPersonModel) externalModel->SetActive(false);
    pickedUp = true;
    // OnDrop does not set this again, so the hint is gone for good after the first pickup.
    showHint = false;
    SetCollider(false);
    StopSound();
    SetShadows(false);
    ActionEffectDescription::Apply(this, onPickup);
    if (const Ref<Mission> mission = Mission::Active()) mission->OnPickup(*this);
}

void Item::OnDrop(Ref<Transform> parent, Vec3 worldPosition, Quat worldRotation) {
    // An attach place takes the item in the middle of its use, and no StopUse follows.
    if (std::exchange(inUse, false)) SetAnimatorUseMode(NOT_IN_USE);
    OnBeginDrop.Raise(*this);
    // The link is cleared before Remove runs, so a nested OnDrop would find no holder and could
    // not remove the item twice.
    if (const Ref<Inventory> holder = std::exchange(inventory, nullptr)) holder->Remove(*this);
    GetTransform().SetParent(parent);
    // The pose is in world space, so it is set once the new parent is in place.
    GetTransform().SetPose(worldPosition, worldRotation);
    if (externalModel) externalModel->SetActive(true);
    pickedUp = false;
    SetCollider(true);
    SetShadows(true);
    // A stowed item's object was switched off by SetActive or Deactivate and has to come back on
    // to be seen in the world.
    Object().SetActive(true);
    ActionEffectDescription::Apply(this, onDrop);
    if (const Ref<Mission> mission = Mission::Active()) mission->OnDrop(*this);
}

void Item::BeginUse(Player& player, int mode) {
    inUse = true;
    useMode = mode;
    SetAnimatorUseMode(mode);
    if (triggerSoundsOnUse) PlaySound(0);
    if (triggerVibration) StartVibration();
    OnBeginUse.Raise(*this, player);
}

// The flag falls last here and rises first in BeginUse, so InUse() is true for the listeners of
// both events.
void Item::StopUse(Player& player) {
    if (triggerVibration) StopVibration();
    OnStopUse.Raise(*this, player);
    StopSound();
    SetAnimatorUseMode(NOT_IN_USE);
    inUse = false;
}

void Item::UpdateStateChange(float normalizedTime) {
    OnStateChange.Raise(*this, normalizedTime);
}

// Takes the hands by value, because the routine goes on reading them after it has been suspended.
Routine Item::SetActive(bool isActive, Hands hands) {
    hands.animator->Object().SetActive(HasAnimations());
    hands.animator->SetInteger("Item", isActive ? animatorItem : 0);
    // Waits for an earlier run on this same item to finish, so that two don't switch the models at
    // once.
    co_await While([this] { return isBusy; });
    isBusy = true;
    // Taking out (true) waits as long as the state is "Empty", until the hands have begun to move;
    // putting away (false) waits until "Empty" is reached. Without animations the switch comes at
    // once.
    if (HasAnimations()) co_await While([&] { return hands.animator->CurrentState().IsName("Empty") == isActive; });
    ShowFirstPersonModel(isActive, hands);
    if (!isHeavy) Object().SetActive(isActive);
    // The hands go only now, since their animator had to run for the wait above to end.
    if (!isActive) hands.animator->Object().SetActive(false);
    isBusy = false;
    Log::Info("´{0} {1}", Name(), isActive ? "activated" : "deactivated");
}

void Item::Deactivate() {
    ShowFirstPersonModel(false);
    Object().SetActive(false);
    // Lets a later SetActive past its first wait even if an earlier one never reached its end.
    isBusy = false;
    Log::Info("´{0} deactivated", Name());
}

// The hands are read only when showing, so callers that hide the model may leave them empty.
void Item::ShowFirstPersonModel(bool isActive, const Hands& hands) {
    if (!firstPersonModel) return;
    // A model shared with the world is only moved, not switched, so it stays visible after a drop.
    if (firstPersonModel != externalModel) firstPersonModel->SetActive(isActive);
    Transform& model = firstPersonModel->GetTransform();
    if (isActive) {
        model.SetParent(leftHandItem ? hands.left : hands.right);
        model.SetLocalPose(Vec3(0), NO_ROTATION);
    } else {
        firstPerson.CopyTo(model);
    }
}

void Item::LinkExternalModel(Ref<Transform> target, Vec3 localPosition, Quat localRotation) {
    if (!externalModel) return;
    Transform& model = externalModel->GetTransform();
    if (target) {
        model.SetParent(target);
        model.SetLocalPose(localPosition, localRotation);
    } else {
        external.CopyTo(model);
    }
    // Needed in both cases, since OnPickup may have hidden the model.
    externalModel->SetActive(true);
}

void Item::PlaySound(int index) {
    // With no clips, index 0 already fails the range check (0 >= 0), so an item without sounds
    // stays silent.
    if (!audioSource || index < 0 || index >= std::ssize(audioClips)) return;
    if (audioSource->Clip() != audioClips[index] || !audioSource->IsPlaying()) audioSource->Play(audioClips[index]);
}

void Item::StopSound() {
    if (audioSource) audioSource->Stop();
}

void Item::SetShadows(bool asAuthored) {
    for (const auto& [renderer, mode] : shadows) {
        if (renderer) renderer->SetShadowMode(asAuthored ? mode : ShadowMode::Off);
    }
}

void Item::SetAnimatorUseMode(int mode) {
    if (animator) animator->SetInteger("Usemode", mode);
}

void Item::StartVibration() {
    const Ref<GameConfig> config = GameConfig::Instance();
    // A second start would overwrite the handle of the running loop, and StopVibration could no
    // longer end that one.
    if (!config || !config->Vibration || vibration.IsRunning()) return;
    const ControlSet::Preset preset = GameInput::GetControlSet().ActivePreset();
    if (preset == ControlSet::Preset::Gamepad || preset == ControlSet::Preset::Touch) {
        vibration = StartRoutine(ContinuedVibration());
    }
}

void Item::StopVibration() {
    Global<Input>().gamepad.PauseHaptics();
    vibration.Stop();
}

// Has no end of its own; StopVibration ends it through the handle. In the pause menu it keeps
// looping but skips the pulses, so vibration resumes afterwards if the use is still on.
Routine Item::ContinuedVibration() {
    for (;;) {
        if (!IngameMenu::InPauseMenu()) Global<Device>().Vibrate();
        co_await NextFrame();
    }
}

}  // namespace com::brantov::vorlune
