/*
 * Finds the hottest IHeatObject along the player's view ray and lets a needle creep towards its
 * heat. OnBeginUse enables the component and OnStopUse disables it, so the updates run only during
 * use. OnLateUpdate measures into currHeat, and the next OnUpdate moves displayedHeat towards
 * that. hitObjects gathers what one use has met, and goes to the active mission before it is
 * cleared.
 */
#include "game/world/fire/HeatDetector.h"

#include "engine/physics/Physics.h"
#include "game/mission/Mission.h"
#include "game/player/Player.h"
#include "game/world/fire/IHeatObject.h"
#include "game/world/items/Item.h"

namespace com::brantov::vorlune {

namespace {

constexpr float RANGE = 10;
constexpr float TREMBLE = 0.07f;
constexpr float NEEDLE_SWING = 105;  // degrees to either side

}  // namespace

REGISTER_COMPONENT(HeatDetector);

void HeatDetector::Describe(Schema<HeatDetector>& schema) {
    schema.Field("indicator", &HeatDetector::indicator).Required();
    schema.Field("layerMask", &HeatDetector::layerMask);
    schema.Field("displaySpeed", &HeatDetector::displaySpeed);
}

void HeatDetector::OnValidate() {
    if (!GetComponent<Item>()) Refuse("a HeatDetector needs an Item on its object");
}

void HeatDetector::OnCreate() {
    Item& item = *GetComponent<Item>();
    item.OnBeginUse.Subscribe(this, &HeatDetector::OnBeginUse);
    item.OnStopUse.Subscribe(this, &HeatDetector::OnStopUse);
    SetEnabled(false);
}

void HeatDetector::OnBeginUse(Item& /*item*/, Player& /*player*/) {
    SetEnabled(true);
    // The displayed heat isn't negative, so the first OnUpdate sees a difference and sets the
    // needle.
    prevHeat = -1;
    hitObjects.clear();
}

void HeatDetector::OnStopUse(Item& /*item*/, Player& /*player*/) {
    const Ref<Mission> mission = Mission::Active();
    if (mission && !hitObjects.empty()) mission->OnDetectHeat(hitObjects);
    hitObjects.clear();

    currHeat = 0;
    displayedHeat = 0;
    SetNeedle(0);
    SetEnabled(false);
}

void HeatDetector::OnUpdate() {
    displayedHeat = MoveTowards(displayedHeat, currHeat, displaySpeed * Time::Delta());
    if (std::exchange(prevHeat, displayedHeat) != displayedHeat) SetNeedle(displayedHeat);
}

void HeatDetector::OnLateUpdate() {
    currHeat = 0;
    Physics::Hits hits;
    const int count = Physics::RaycastAll(Player::Instance()->ViewRay(), RANGE, hits, layerMask);
    if (count == 0) return;

    for (const RaycastHit& hit : std::span(hits).first(count)) {
        const Ref<IHeatObject> heatObject = hit.collider->GetComponent<IHeatObject>();
        if (!heatObject) continue;
        currHeat = std::max(currHeat, heatObject->Heat());
        // An object is kept once however many frames or colliders hit it, and cold ones are kept
        // too.
        if (std::ranges::count(hitObjects, heatObject) == 0) hitObjects.push_back(heatObject);
    }
    // A heat of 0.5 reads as 0.43 to 0.57; the clamp stops the trembling at the ends of the scale.
    currHeat = Clamp01(currHeat + LooksRandom().Range(-TREMBLE, TREMBLE));
}

void HeatDetector::SetNeedle(float heat) {
    indicator->SetLocalEuler({0, 0, Lerp(-NEEDLE_SWING, NEEDLE_SWING, heat)});
}

}  // namespace com::brantov::vorlune
