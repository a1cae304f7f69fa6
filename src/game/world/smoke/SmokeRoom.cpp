/*
 * Simulates the smoke, heat and layer height of one room and passes them on to doors, quads,
 * detectors and the mission. Doors, fires and detectors are bound first, then Initialize measures
 * the room and sets the start values, and from then on Tick advances them. Within a tick smoke
 * comes first, since heat and fill are both capped by it. The results go into a shared property
 * block, and the changed flags decide which parts of it are written again.
 */
#include "game/world/smoke/SmokeRoom.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Environment.h"
#include "engine/render/Renderer.h"
#include "game/characters/NPC.h"
#include "game/mission/Mission.h"
#include "game/player/Constants.h"
#include "game/player/CutsceneCamSmoke.h"
#include "game/player/Player.h"
#include "game/world/fire/FlammableObject.h"
#include "game/world/interaction/Door.h"
#include "game/world/interaction/SmokeDetector.h"
#include "game/world/smoke/SmokeProperties.h"
#include "game/world/smoke/SmokeQuad.h"

namespace com::brantov::vorlune {

namespace {

// Less smoke than this is none, so that a room gets clear in the end...
constexpr float MIN_SMOKE = 0.001f;
// ...unless it is rising by this much a second. Otherwise the length of a tick would decide whether a clean room ever
// fills.
constexpr float MIN_RISE = 0.03f;

// An exit vents at its full rate from one over this much smoke.
constexpr float DRAUGHT = 10;
// At 10 an exit vents at half its rate with 0.05 smoke and fully from 0.1; a fan lowers the full
// rate's start to 0.025.
constexpr float FAN_DRAUGHT = 40;

/// True if that changed it.
bool Assign(float& value, float newValue) {
    // The exchange stores the new value and yields the old one, so storing and comparing are a
    // single step.
    return std::exchange(value, newValue) != newValue;
}

bool Lists(const std::vector<int>& hashes, int hash) {
    return std::ranges::find(hashes, hash) != hashes.end();
}

}  // namespace

REGISTER_COMPONENT(SmokeRoom);

void SmokeRoom::Describe(Schema<SmokeRoom>& schema) {
    schema.Field("smokeExit", &SmokeRoom::smokeExit);
    schema.Field("smokeQuads", &SmokeRoom::smokeQuads);
    schema.Field("flammableObjectsRef", &SmokeRoom::flammableObjectsRef);
    schema.Field("smokedetectorRef", &SmokeRoom::smokedetectorRef);
    schema.Field("smokeStartValue", &SmokeRoom::smokeStartValue);
    schema.Field("heatStartValue", &SmokeRoom::heatStartValue);
    schema.Field("fillStartValue", &SmokeRoom::fillStartValue);
}

void SmokeRoom::OnValidate() {
    // Measure divides by the summed volume of the boxes, which would be 0 without one.
    if (!GetComponent<BoxCollider>()) Refuse("a SmokeRoom needs a BoxCollider on its object");
}

float SmokeRoom::CalcHeightDifference(const SmokeRoom& a, const SmokeRoom& b) {
    return b.maxY - a.maxY;
}

bool SmokeRoom::AssignDoor(Door& door) {
    for (SmokeExit& exit : smokeExit) {
        if (!exit.SetOpening(*this, door)) continue;
        attachedDoors.emplace_back(door);
        return true;
    }
    return false;
}

bool SmokeRoom::CheckFlammable(FlammableObject& fire) {
    if (!Lists(flammableObjectsRef, fire.Hash())) return false;
    // A fire listed twice would add its smoke twice in UpdateSmoke.
    if (std::find(flammableObjects.begin(), flammableObjects.end(), &fire) != flammableObjects.end()) return false;
    flammableObjects.emplace_back(fire);
    return true;
}

bool SmokeRoom::CheckDetector(SmokeDetector& detector) {
    if (!Lists(smokedetectorRef, detector.Hash())) return false;
    smokedetector.emplace_back(detector);
    return true;
}

void SmokeRoom::AddConnectionDoor(Door& door) {
    attachedDoors.emplace_back(door);
    // Marked as changed so that the next tick brings the new door's quad up to date, even if the
    // room itself stands still.
    smokeChanged = true;
    heatChanged = true;
}

void SmokeRoom::Initialize(Color coldSmoke, Color coldFog) {
    // Comes first: the exits need the centre for their direction, and the block below needs the
    // floor and ceiling heights.
    Measure();
    for (SmokeExit& exit : smokeExit) exit.Init();

    smokeColor = coldSmoke;
    fogColor = coldFog;
    const Vec3 position = GetTransform().Position();
    SmokeQuad::SetSmokeAmount(mbp, 0);
    mbp.SetColor(SmokeProperties::COLOR, smokeColor);
    mbp.SetVector(SmokeProperties::OFFSET, {position.x, position.z, 0, 0});
    mbp.SetVector(SmokeProperties::ROOM_MIN_MAX, {minY, maxY, 0, 0});

    smoke = smokeStartValue;
    // Makes the start value count as old smoke, so the first tick doesn't take it for a rise.
    smokeAfterLastTick = smoke;
    heat = heatStartValue;
    fillAmount = fillStartValue;
    smokeChanged = true;
    heatChanged = true;
    // The block holds no fill amount yet. With the flag set the first tick writes it, even if the
    // value stays the same.
    fillChanged = true;
}

void SmokeRoom::Measure() {
    Bounds totalBounds;
    float volume = 0;
    for (const Ref<BoxCollider>& box : Object().GetComponents<BoxCollider>()) {
        const Vec3 size = box->Size();
        totalBounds.Encapsulate(Bounds{box->Center(), size * 0.5f});
        // Boxes of 4 x 3 x 5 and 2 x 3 x 5 give 60 + 30 = 90 cubic metres. A part that two boxes
        // share counts twice.
        volume += size.x * size.y * size.z;
    }
    rcpVolume = 1 / volume;
    center = GetTransform().TransformPoint(totalBounds.center);
    minY = center.y - totalBounds.extents.y;
    maxY = center.y + totalBounds.extents.y;
    rcpHeight = 1 / (maxY - minY);
}

float SmokeRoom::GetHeat(float worldY) const {
    // In a room 3 high, a point 0.75 above the floor gets 0.75 / 3 * 2 = 0.5 of the heat; from 1.5
    // up the clamp gives all of it.
    return heat * Clamp01((worldY - minY) * rcpHeight * 2);
}

bool SmokeRoom::ChangeSmoke(float delta) {
    smokeChanged = true;
    // smokeAfterLastTick stays as it is, so the next tick sees this as a rise and may keep even a
    // small trace.
    return Assign(smoke, Clamp01(smoke + delta));
}

bool SmokeRoom::ChangeHeat(float delta) {
    heatChanged = true;
    return Assign(heat, Clamp01(heat + delta));
}

void SmokeRoom::ExchangeSmoke(float delta) {
    smokeChanged = Assign(smoke, Clamp01(smoke + delta));
}

void SmokeRoom::Tick(Color smokeCold, Color smokeHot, Color fogCold, Color fogHot,
                     const FloorManager::RoomParameter& parameters) {
    const bool hadSmoke = smoke > 0;
    UpdateSmoke();
    UpdateHeat(parameters);
    UpdateFill();

    // Has to be read before the exchanges below reset the flags, or the quads would miss the
    // change.
    const bool anyChanged = smokeChanged || heatChanged || fillChanged;
    if (std::exchange(smokeChanged, false)) {
        if (smoke >= Constants::ROOM_SMOKEDETECTOR_THRESHOLD) RingDetectors();
        SmokeQuad::SetSmokeAmount(mbp, smoke);
    }
    if (std::exchange(heatChanged, false)) {
        smokeColor = Lerp(smokeCold, smokeHot, heat);
        fogColor = Lerp(fogCold, fogHot, heat);
        mbp.SetColor(SmokeProperties::COLOR, smokeColor);
        Global<Fog>().color = fogColor;
    }
    if (std::exchange(fillChanged, false)) mbp.SetFloat(SmokeProperties::FILL_AMOUNT, fillAmount);
    if (anyChanged) UpdateQuads();

    // Only a step between no smoke and some is reported: 0.4 to 0.3 returns here, 0.01 to 0 goes
    // on to the mission.
    if (hadSmoke == (smoke > 0)) return;
    if (const Ref<Mission> mission = Mission::Active()) mission->OnSmokeChanged(*this);
}

float SmokeRoom::Smoke() const {
    // A trace of 0.0005 reads as 0 if the last tick ended clean, but as 0.0005 if that tick ended
    // with smoke, so fading smoke doesn't vanish early.
    return smoke < MIN_SMOKE && smokeAfterLastTick == 0 ? 0 : smoke;
}

void SmokeRoom::UpdateSmoke() {
    float sum = 0;  // cubic metres a second
    for (const Ref<FlammableObject>& fire : flammableObjects) {
        if (fire && fire->IsBurning()) sum += fire->SmokeAmount();
    }
    for (const SmokeExit& exit : smokeExit) {
        if (exit.IsOpen()) {
            sum -= exit.SetSmokeExitValue(Clamp01((hasVentilation ? FAN_DRAUGHT : DRAUGHT) * smoke));
        } else {
            exit.ShowSmokeIndicator(smoke);
        }
    }

    // Cubic metres a second, over the volume and times the seconds, give a share of the room: 3 in
    // and 1 out, in 100 cubic metres over 0.5 s, add 0.01.
    float newSmoke = Clamp01(smoke + sum * rcpVolume * Time::Delta());
    // Compared with the end of the last tick, so smoke added between ticks counts too. In a tick
    // of 0.02 s the limit is 0.0006: a clean room keeps 0.0008 but loses 0.0005.
    const bool isRising = newSmoke - smokeAfterLastTick >= MIN_RISE * Time::Delta();
    if (newSmoke < MIN_SMOKE && !isRising) newSmoke = 0;
    smokeChanged |= Assign(smoke, newSmoke);
    smokeAfterLastTick = smoke;
}

void SmokeRoom::UpdateHeat(const FloorManager::RoomParameter& parameters) {
    const float threshold = parameters.smokeHeatThreshold;
    // Without a maximum the share counts as full, which avoids a division by zero.
    const float share = parameters.maxHeat > 0 ? heat / parameters.maxHeat : 1;
    float rate = -parameters.heatDecrease;
    if (smoke > threshold) {
        // Heating slows as the heat nears its maximum. With a threshold of 0.5, smoke 0.75 and
        // heat at half its maximum, the rate is 0.5 * 0.5 = 0.25 of heatIncrease. A threshold of 1
        // can't divide by zero here, as smoke never exceeds 1.
        rate = (1 - share) * (smoke - threshold) / (1 - threshold) * parameters.heatIncrease;
    } else if (smoke > 0) {
        rate *= smoke / threshold * share;
    }
    // The cap by smoke means that a room cleared of smoke loses its heat in the same tick.
    heatChanged |= Assign(heat, std::min({std::max(heat + rate * Time::Delta(), 0.0f), parameters.maxHeat, smoke}));
}

void SmokeRoom::UpdateFill() {
    if (smoke <= 0 || fillAmount >= 1) return;
    // Smoke 0.5 in 100 cubic metres lowers the layer by 0.005 a second, and the upper bound stops
    // it at 0.5.
    fillChanged |= Assign(fillAmount, std::clamp(fillAmount + smoke * rcpVolume * Time::Delta(), 0.0f, smoke));
}

void SmokeRoom::RingDetectors() const {
    for (const Ref<SmokeDetector>& detector : smokedetector) {
        if (detector) detector->SetState(true);
    }
}

void SmokeRoom::UpdateQuads() const {
    for (const Ref<Door>& door : attachedDoors) {
        if (!door) continue;
        // The door's quad also needs smoke to be shown, while the room's own quads below just take
        // the block; ShowSmokeEffects switches those.
        door->ShowSmokeQuad(isVisible && smoke > 0);
        door->SetSmokeQuad(mbp);
    }
    for (const Ref<Renderer>& quad : smokeQuads) {
        if (quad) quad->SetPropertyBlock(mbp);
    }
}

void SmokeRoom::ShowSmokeEffects(bool active) {
    isVisible = active;
    for (const Ref<Door>& door : attachedDoors) {
        if (door) door->ShowSmokeQuad(active);
    }
    for (const Ref<Renderer>& quad : smokeQuads) {
        if (quad) quad->SetEnabled(active);
    }
}

void SmokeRoom::OnTriggerEnter(Collider& other) {
    OnCrossed(other, true);
}

void SmokeRoom::OnTriggerExit(Collider& other) {
    OnCrossed(other, false);
}

void SmokeRoom::OnCrossed(Collider& other, bool enter) {
    if (const Ref<Player> player = Player::IsPlayer(other)) {
        // A count rather than a flag, as the room may have several boxes: going from 2 to 1 leaves
        // the player inside, and the quads return only at 0.
        playerCount += enter ? 1 : -1;
        if (enter || !IsPlayerInside()) ShowSmokeEffects(!enter);
        player->ChangeDangerousArea(*this, enter);
    } else if (const Ref<NPC> npc = NPC::IsNPC(other)) {
        npc->ChangeSmokeRoom(*this, enter);
    } else if (const Ref<CutsceneCamSmoke> camera = other.GetComponent<CutsceneCamSmoke>()) {
        camera->ChangeDangerousArea(*this, enter);
    }
}

}  // namespace com::brantov::vorlune
