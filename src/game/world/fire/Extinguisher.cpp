/*
 * Item events switch the jet or the spray on and off, and the two update steps do the rest. The
 * fixed step moves a virtual drop along its arc and leaves its findings in impact and
 * isHittingFire; the frame update reads these to place and play the hit effects. A hit on a
 * burning fire is passed to that FlammableObject, which does its own cooling. The spray traces
 * nothing and only asks the player to cool the room. currPlayer is set for as long as the item is
 * in use, and tracing relies on it.
 */
#include "game/world/fire/Extinguisher.h"

#include <algorithm>
#include <span>

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "game/mission/Statistics.h"
#include "game/player/Constants.h"
#include "game/player/Player.h"
#include "game/world/PauseWithGame.h"
#include "game/world/fire/FlammableObject.h"
#include "game/world/fire/PuddleArea.h"
#include "game/world/items/Item.h"

namespace com::brantov::vorlune {

namespace {

constexpr int SPRAY_MODE = 1;
constexpr int JET_SOUND = 0;
constexpr int SPRAY_SOUND = 1;
constexpr float TRACING_START_DELAY = 0.3f;  // what the visible jet takes to build up
constexpr float MUZZLE_OFFSET = 0.075f;
constexpr float DROP_DISTANCE = 5;
constexpr float VARIATION = 0.15f;  // of a drop's fall, sideways

/// For particles and sounds alike, either of which may be missing.
template <class Effect>
void SetPlaying(const Ref<Effect>& effect, bool play) {
    if (!effect) return;
    if (!play) {
        effect->Stop();
    } else if (!effect->IsPlaying()) {
        effect->Play();
    }
}

bool IsPlaying(const Ref<ParticleSystem>& particles) {
    return particles && particles->IsPlaying();
}

}  // namespace

REGISTER_COMPONENT(Extinguisher);

// The authored speed and rate are read here, so this must be built before the first Set, which
// overwrites both on the particle system.
Extinguisher::PFXBlend::PFXBlend(Ref<ParticleSystem> particles) : particles(particles) {
    if (!particles) return;
    defaultSpeed = particles->StartSpeedMultiplier();
    defaultRate = particles->RateMultiplier();
}

void Extinguisher::PFXBlend::Set(float t) const {
    if (!particles) return;
    particles->SetStartSpeedMultiplier(defaultSpeed * t);
    particles->SetRateMultiplier(defaultRate * t);
}

void Extinguisher::Describe(Schema<Extinguisher>& schema) {
    schema.Field("type", &Extinguisher::type);
    schema.Field("referenceTransform", &Extinguisher::referenceTransform).Required();
    schema.Field("waterParticles", &Extinguisher::waterParticles);
    schema.Field("waterHitPlane", &Extinguisher::waterHitPlane);
    schema.Field("waterHitParticles", &Extinguisher::waterHitParticles);
    schema.Field("waterHitSound", &Extinguisher::waterHitSound);
    schema.Field("sprayParticles", &Extinguisher::sprayParticles);
    schema.Field("minSprayPitch", &Extinguisher::minSprayPitch);
    schema.Field("sprayHitParticles", &Extinguisher::sprayHitParticles);
    schema.Field("layerMask", &Extinguisher::layerMask);
    schema.Field("speed", &Extinguisher::speed);
    schema.Field("gravityModifier", &Extinguisher::gravityModifier);
    schema.Field("minYPosition", &Extinguisher::minYPosition);
    schema.Field("generatePuddles", &Extinguisher::generatePuddles);
    schema.Field("waterLayer", &Extinguisher::waterLayer);
    schema.Field("initialPuddleStrength", &Extinguisher::initialPuddleStrength);
}

void Extinguisher::OnValidate() {
    if (!GetComponent<Item>()) Refuse("an Extinguisher needs an Item on its object");
}

void Extinguisher::OnCreate() {
    Item& item = *GetComponent<Item>();
    item.OnBeginUse.Subscribe(this, &Extinguisher::OnBeginUse);
    item.OnStopUse.Subscribe(this, &Extinguisher::OnStopUse);
    item.OnStateChange.Subscribe(this, &Extinguisher::OnStateChange);

    // Both blends have to record the authored values before any use event can scale them.
    blendWater = PFXBlend(waterParticles);
    blendSpray = PFXBlend(sprayParticles);
    if (waterHitPlane) hitPlaneParticles = waterHitPlane->Object().GetComponent<ParticleSystem>();
    PauseWithGame(waterHitSound);
    StopEffects();
}

void Extinguisher::OnBeginUse(Item& item, Player& player) {
    currPlayer = player;
    stopParticles = false;
    // Forces StartShot on the first traced step, so that a drop left over from an earlier use is
    // not carried on.
    resetCollider = true;

    // The other mode may still be ramping down, and would then never be told to end.
    const bool isSpray = sprayParticles && item.UseMode() == SPRAY_MODE;
    SetPlaying(sprayParticles, isSpray);
    SetPlaying(waterParticles, !isSpray);
    (isSpray ? blendSpray : blendWater).Set(0);
    item.PlaySound(isSpray ? SPRAY_SOUND : JET_SOUND);

    // Only the jet is traced; in spray mode no drop is followed and no fire gets a water hit from
    // here.
    doTracing = !isSpray;
    tracingStartDelay = TRACING_START_DELAY;
}

void Extinguisher::OnStopUse(Item& /*item*/, Player& /*player*/) {
    currPlayer = nullptr;
    // The particles are not stopped yet: OnStateChange still ramps them down, and ends them when t
    // reaches 0. Tracing, however, ends at once.
    stopParticles = true;
    doTracing = false;
    tracingStartDelay = 0;
    impact.reset();
    isHittingFire = false;
}

// Scales the system that is playing, trying the jet first, so the ramp after a use still reaches
// the right one although the mode is no longer known.
void Extinguisher::OnStateChange(Item& /*item*/, float t) {
    (IsPlaying(waterParticles) ? blendWater : blendSpray).Set(t);
    // The exchange lets the effects be stopped once per use, and a t of 0 without a preceding
    // OnStopUse, as at the start of a ramp, stops nothing.
    if (t == 0 && std::exchange(stopParticles, false)) StopEffects();
}

void Extinguisher::StopEffects() {
    for (const auto& particles :
         {waterParticles, hitPlaneParticles, waterHitParticles, sprayParticles, sprayHitParticles}) {
        SetPlaying(particles, false);
    }
    SetPlaying(waterHitSound, false);
}

void Extinguisher::OnFixedUpdate() {
    if (!doTracing) return;
    if (tracingStartDelay > 0) {
        tracingStartDelay -= Time::Delta();
        return;
    }

    if (resetCollider) StartShot();
    constexpr int STEPS = static_cast<int>(Constants::EXTINGUISHER_WATER_HIT_NUM_CHECKS_PER_FRAME);
    // A drop that is still flying after STEPS rounds goes on in the next fixed step, while one
    // that has ended waits until then for its successor. doTracing is tested each round because
    // OnStopUse clears it along with currPlayer, which CastStep dereferences.
    for (int i = 0; i < STEPS && doTracing && !resetCollider; ++i) TraceAlongWaterflow();

    if (const Ref<Statistics> statistics = Statistics::Instance()) {
        // Counts only fixed steps in which the jet was traced, so the start delay and the spray do
        // not weigh on the share of hits.
        ++statistics->ExtinguishTicks;
        if (isHittingFire) ++statistics->HitFireTicks;
    }
}

void Extinguisher::StartShot() {
    // The aim is taken once per shot; turning the nozzle affects the next drop, not the one in
    // flight.
    velocity = referenceTransform->Forward() * speed;
    startPos = referenceTransform->TransformPoint(FORWARD * MUZZLE_OFFSET);
    currentPos = startPos;
    puddleStrength = initialPuddleStrength;
    // What the last shot hit stays on show until this point, where the new shot starts with a
    // clean slate.
    impact.reset();
    isHittingFire = false;
    resetCollider = false;
}

void Extinguisher::TraceAlongWaterflow() {
    constexpr float STEP_TIME = Constants::EXTINGUISHER_WATER_HIT_TEST_DELTA_TIME;
    velocity += GRAVITY * gravityModifier * STEP_TIME;
    const Vec3 step = velocity * STEP_TIME;
    // The length is also the divisor for the ray's direction, so a step without motion must be
    // left out.
    if (const float length = glm::length(step); length > 0) {
        CastStep({currentPos, step / length}, length);
        // Puddle drops fall from the start of the step, before currentPos moves on, even if the
        // cast has just ended the shot.
        if (generatePuddles) HandleWaterDrops(currentPos);
        currentPos += step;
    }
    // A shot that meets nothing ends here, below the floor limit or too far from the muzzle;
    // comparing squares spares a root.
    if (currentPos.y <= minYPosition ||
        SqrLength(currentPos - startPos) > Constants::EXTINGUISHER_WATER_HIT_MAX_SQ_DISTANCE) {
        resetCollider = true;
    }
}

// A solid collider stops the water, and so does a trigger without a fire; only the trigger of a
// fire that is not burning lets it pass.
bool Extinguisher::StopsWater(const Collider& collider) {
    if (!collider.IsTrigger()) return true;
    const Ref<FlammableObject> fire = FlammableObject::Get(collider);
    return !fire || fire->IsBurning();
}

void Extinguisher::CastStep(const Ray& step, float length) {
    constexpr float RADIUS = Constants::EXTINGUISHER_INTERSECTION_TEST_RADIUS;
    Physics::Hits hits;
    const auto found = std::span(hits).first(Physics::SphereCastAll(step, RADIUS, length, hits, layerMask));
    // Taking the first match as the nearest relies on the hits being ordered by distance.
    const auto stops = std::ranges::find_if(found, [](const RaycastHit& hit) { return StopsWater(*hit.collider); });
    if (stops == found.end()) return;
    const RaycastHit& nearest = *stops;

    resetCollider = true;
    // A distance of 0 means the sphere touched the collider from the start, so the step's own
    // origin and reversed direction stand in for contact point and normal.
    const bool beganInside = nearest.distance == 0;
    impact = beganInside ? Impact{step.origin, -step.direction} : Impact{nearest.point, nearest.normal};

    const Ref<FlammableObject> fire = FlammableObject::Get(*nearest.collider);
    if (!fire || !fire->IsBurning()) return;
    isHittingFire = true;
    fire->OnWaterhoseHit(*currPlayer, type);
}

void Extinguisher::HandleWaterDrops(Vec3 position) {
    Random& random = LooksRandom();
    const Vec3 fall{random.Range(-VARIATION, VARIATION), -1, random.Range(-VARIATION, VARIATION)};
    // The strength doubles with every step of a shot, before it is used: from 0.002 the first drop
    // has 0.004, and the ninth reaches the cap of 1. Water near the muzzle therefore leaves
    // little.
    puddleStrength = std::min(1.0f, puddleStrength * 2);

    const std::optional<RaycastHit> hit = Physics::Raycast({position, Normalized(fall)}, DROP_DISTANCE, waterLayer);
    if (!hit) return;
    if (const Ref<PuddleArea> area = PuddleArea::GetPuddleArea(*hit->collider)) {
        area->OnWaterHit(hit->point, puddleStrength);
    }
}

void Extinguisher::OnUpdate() {
    if (Time::Delta() == 0) return;  // the resting hit sound must not be started anew
    ShowImpact();
    HandleSpray();
}

void Extinguisher::ShowImpact() {
    if (waterParticles && doTracing) {
        const Vec3 muzzle = waterParticles->GetTransform().Position();
        // The visible jet is cut off at the impact; an empty reach lifts the limit while the drop
        // is still flying.
        waterParticles->SetLimits({.reach = impact ? glm::distance(muzzle, impact->position) : std::optional<float>()});
    }
    if (impact && waterHitPlane) waterHitPlane->SetPose(impact->position, FromToRotation(UP, impact->normal));
    if (impact && isHittingFire && waterHitParticles) waterHitParticles->GetTransform().SetPosition(impact->position);

    SetPlaying(hitPlaneParticles, impact.has_value());
    SetPlaying(waterHitParticles, isHittingFire);
    SetPlaying(waterHitSound, isHittingFire);
}

void Extinguisher::HandleSpray() {
    // The spray cools only when the nozzle points up steeply: 0.85 is about 58 degrees above the
    // horizon.
    if (!currPlayer || !IsPlaying(sprayParticles) || referenceTransform->Forward().y < minSprayPitch) return;
    SetPlaying(sprayHitParticles, currPlayer->HandleRoomCooling());
}

}  // namespace com::brantov::vorlune
