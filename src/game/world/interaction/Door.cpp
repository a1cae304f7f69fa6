/*
 * Turns finished interactions into an opening or closing door, and shows smoke at it.
 * FinishInteraction works out the target state, AnimateDoor plays the clip if there is one, and
 * EndMovement commits isOpen, restarts the auto-close count and tells listeners and the mission.
 * Until that commit isOpen keeps its old value, on which the choice of effects and the handling of
 * repeated triggers rest. Auto-close and delayed changes go through Trigger, which toggles, so
 * both look at isOpen first. The smoke methods drive a hint, an exit effect and an optional quad.
 */
#include "game/world/interaction/Door.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "game/mission/Mission.h"
#include "game/player/Player.h"
#include "game/shell/LocaMgr.h"
#include "game/shell/Tools.h"
#include "game/world/items/Item.h"
#include "game/world/smoke/FloorManager.h"
#include "game/world/smoke/SmokeQuad.h"

namespace com::brantov::vorlune {

namespace {

std::string_view ClipTowards(bool open) {
    return open ? "open" : "close";
}

}  // namespace

REGISTER_COMPONENT(Door);

Door::Door() = default;
Door::~Door() = default;

void Door::Describe(Schema<Door>& schema) {
    schema.Extends<Interaction>();
    schema.Field("closeEffectDescriptions", &Door::closeEffectDescriptions);
    schema.Field("hash", &Door::hash);
    schema.Field("doorAnimation", &Door::doorAnimation);
    schema.Field("startOpen", &Door::startOpen);
    schema.Field("autoCloseAfter", &Door::autoCloseAfter);
    schema.Field("clipOpen", &Door::clipOpen);
    schema.Field("clipClose", &Door::clipClose);
    schema.Field("useDirection", &Door::useDirection);
    schema.Field("smokeexitEffect", &Door::smokeexitEffect);
    schema.Field("exitEffectParent", &Door::exitEffectParent);
    schema.Field("smokeIndicator", &Door::smokeIndicator);
    schema.Field("smokeQuadWidthScale", &Door::smokeQuadWidthScale);
    schema.Field("smokeExitAreaScale", &Door::smokeExitAreaScale);
    schema.Method("TriggerWithoutAnimation", &Door::TriggerWithoutAnimation);
    schema.Method("PlayOpenDoorSound", &Door::PlayOpenDoorSound);
    schema.Method("PlayCloseDoorSound", &Door::PlayCloseDoorSound);
}

const Registry<Door>& Door::List() {
    return Global<Registry<Door>>();
}

void Door::OnCreate() {
    Interaction::OnCreate();
    if (!doorAnimation) doorAnimation = GetComponent<Animation>();
    CreateSmokeQuad();
    area = MeasureArea();
    if (startOpen) {
        if (doorAnimation) doorAnimation->Sample(ClipTowards(true), 1);
        isOpen = true;
        TriggerWithoutAnimation();
    }
    Global<Registry<Door>>().Add(*this);
}

void Door::OnStart() {
    if (!smokeQuad) return;
    if (const Ref<FloorManager> floorManager = FloorManager::Instance()) {
        floorManager->RegisterSmokeArea(*smokeQuad);
    } else {
        smokeQuad->Show(false);
    }
}

void Door::OnUpdate() {
    // EndMovement sets closingTime to autoCloseAfter, so with 0 the door stays open and with 5 it
    // closes five seconds after the movement ended. Once the count has run out, this test also
    // prevents a second trigger.
    if (!isOpen || isMoving || closingTime <= 0) return;
    closingTime -= Time::Delta();
    if (closingTime <= 0) Trigger();
}

void Door::CreateSmokeQuad() {
    // Looks below the door first, then below its parent. Without a "RoomSmoke" renderer smokeQuad
    // stays empty, so its uses have to test it.
    Ref<Renderer> renderer = Tools::FindChild<Renderer>(GetTransform(), "RoomSmoke");
    if (!renderer) renderer = Tools::FindChild<Renderer>(GetTransform().Parent(), "RoomSmoke");
    if (renderer) smokeQuad = std::make_unique<SmokeQuad>(*this, smokeQuadWidthScale, *renderer);
}

// Multiplies the two longer sides of the box around the renderers: 1 by 2 by 0.1 gives 2. Without
// renderers the local scale serves as the size.
float Door::MeasureArea() const {
    Vec3 size = GetTransform().LocalScale();
    if (const auto renderers = Object().GetComponentsInChildren<Renderer>(); !renderers.empty()) {
        Bounds bounds = renderers.front()->GetBounds();
        for (const Ref<Renderer>& renderer : renderers) bounds.Encapsulate(renderer->GetBounds());
        size = bounds.Size();
    }
    // The shortest side is the thickness.
    if (size.x < size.y && size.x < size.z) return size.y * size.z;
    if (size.y < size.x && size.y < size.z) return size.x * size.z;
    return size.x * size.y;
}

bool Door::IsWrongDirection() const {
    const Ref<Player> player = Player::Instance();
    if (useDirection == 0 || !player) return false;
    // Positive on the side that the door's forward axis points to. With a useDirection of 1, a
    // player two metres behind has a side of -2 and is refused; at exactly 0 either setting lets
    // him through.
    const float side = glm::dot(player->Position() - GetTransform().Position(), GetTransform().Forward());
    return useDirection > 0 ? side < 0 : side > 0;
}

bool Door::ShouldShowHint() const {
    return Interaction::ShouldShowHint() && !IsWrongDirection();
}

InteractionQueryResult Door::IsInteractionPossible(Ref<Item> item, std::string& reason) {
    const InteractionQueryResult result = Interaction::IsInteractionPossible(item, reason);
    if (result != InteractionQueryResult::Ok) return result;
    if (IsWrongDirection()) {
        reason = LocaMgr::GetLocaText("Action.WrongSide");
        return InteractionQueryResult::WrongSide;
    }
    return isMoving ? InteractionQueryResult::Busy : InteractionQueryResult::Ok;
}

int Door::BeginInteraction(Ref<Item> item) {
    // Stops the auto-close count, or the door could shut by itself while someone is using it.
    closingTime = 0;
    return Interaction::BeginInteraction(item);
}

// Chosen by the state before the toggle: an open door is about to close.
const EffectList& Door::GetActionEffectDescription() const {
    return isOpen ? closeEffectDescriptions : Interaction::GetActionEffectDescription();
}

// While the door is opening, isOpen is still false, so a second call asks for open again. Its
// AnimateDoor waits for the first movement, finds the door already open and gives up.
bool Door::FinishInteraction() {
    smokeHint.Stop();
    closingTime = 0;
    const bool open = !isOpen;
    const bool takesTime =
        isMoving || (doorAnimation && doorAnimation->IsActiveAndEnabled() && doorAnimation->HasClip(ClipTowards(open)));

    // With or without a movement, the completion has to see the state before the toggle.
    if (takesTime) StartRoutine(AnimateDoor(open, CurrItemName()));
    const bool removeItem = Interaction::FinishInteraction();
    if (!takesTime && isOpen != open) EndMovement(open, CurrItemName());
    return removeItem;
}

void Door::TriggerWithoutAnimation() {
    smokeHint.Stop();
    Interaction::FinishInteraction();
}

Routine Door::AnimateDoor(bool open, std::string itemName) {
    co_await While([this] { return isMoving; });
    if (isOpen == open) co_return;
    isMoving = true;
    // If the clip doesn't start, the movement ends at once, so isMoving isn't left set.
    if (doorAnimation->Play(ClipTowards(open))) co_await While([this] { return doorAnimation->IsPlaying(); });
    EndMovement(open, itemName);
}

void Door::EndMovement(bool open, const std::string& itemName) {
    // The new state is complete before the event and the mission call, so listeners already read
    // the door as it now stands.
    isMoving = false;
    closingTime = autoCloseAfter;
    isOpen = open;
    OnStateChanged.Raise();
    if (const Ref<Mission> mission = Mission::Active()) mission->OnDoorChanged(*this, itemName);
}

void Door::ChangeDoorDelayed(bool open, float countdown) {
    StartRoutine(ChangeDoor(open, countdown));
}

Routine Door::ChangeDoor(bool open, float countdown) {
    if (countdown > 0) co_await Seconds(countdown);
    co_await While([this] { return isMoving; });
    // Compared only after both waits, because Trigger toggles: a door that reached the wanted
    // state in the meantime would be turned back.
    if (isOpen != open) Trigger();
}

void Door::PlayOpenDoorSound() {
    PlaySound(clipOpen);
}

void Door::PlayCloseDoorSound() {
    PlaySound(clipClose);
}

void Door::PlaySound(const Asset<AudioClip>& clip) {
    if (audioSource && clip) audioSource->Play(clip);
}

void Door::ShowSmokeIndicator(float strength) {
    if (strength > 0) {
        const Ref<Transform> frame = GetTransform().Parent();
        const Ref<Transform> anchor = frame ? frame->Find("SmokeIndicator") : nullptr;
        smokeHint.Play(smokeIndicator, anchor ? anchor : GetTransform());
        smokeHint.SetStrength(strength);
        if (smokeExitDirection) smokeHint.BlowAlong(*smokeExitDirection);
    } else {
        smokeHint.Stop();
    }
    ShowSmokeQuad(strength > 0);
}

void Door::ShowSmokeIndicator(float strength, std::optional<Vec3> direction, const PropertyBlock& properties) {
    ShowSmokeIndicator(strength);
    // Has to follow the call above, which applies the stored exit direction, so that this
    // direction wins.
    if (direction) smokeHint.BlowAlong(*direction);
    if (smokeQuad) smokeQuad->Update(direction, &properties);
}

bool Door::IsSmokeIndicatorOn() const {
    // Either is enough: FinishInteraction stops only the hint, and a quad that is still active
    // keeps this true.
    return smokeHint.IsPlaying() || (smokeQuad && smokeQuad->IsActive());
}

void Door::SetSmokeExitDirection(Vec3 direction) {
    // Stored for the hint and the exit effect, which take it up when next shown; here only the
    // quad is updated at once.
    smokeExitDirection = direction;
    if (smokeQuad) smokeQuad->Update(direction, nullptr);
}

void Door::ShowSmokeExitEffect(bool enable) {
    if (enable) {
        smokeExit.Play(smokeexitEffect, exitEffectParent ? exitEffectParent : GetTransform());
        if (smokeExitDirection) smokeExit.BlowAlong(*smokeExitDirection);
    } else {
        smokeExit.Stop();
    }
    // ShowSmokeIndicator switches the same quad, so the later of the two calls decides whether it
    // shows.
    ShowSmokeQuad(enable);
}

void Door::SetSmokeExitEffect(float strength) {
    smokeExit.SetStrength(strength);
}

void Door::ShowSmokeQuad(bool show) {
    if (smokeQuad) smokeQuad->Show(show);
}

void Door::SetSmokeQuad(const PropertyBlock& properties) {
    if (smokeQuad) smokeQuad->Update(std::nullopt, &properties);
}

}  // namespace com::brantov::vorlune
