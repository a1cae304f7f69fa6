/*
 * Runs the life of each fire: it ignites by countdown, by call or from a neighbour, burns through
 * its stages, and ends either doused or burned out. OnUpdate picks BurnFuel while stages are left
 * and BurnDown after the last one; both change the heat through SetBurnValue, which also drives
 * particles and sound. Water hits only set a short timer and a cooling factor, and BurnFuel turns
 * them into lost heat. Every end goes through StopBurnning, which applies effects and informs the
 * mission. The list of fires and the frame of the last spread are shared by all instances.
 */
#include "game/world/fire/FlammableObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/mission/Failures.h"
#include "game/mission/Mission.h"
#include "game/player/Constants.h"
#include "game/player/Player.h"
#include "game/shell/GameProgress.h"
#include "game/world/PauseWithGame.h"

namespace com::brantov::vorlune {

namespace {

constexpr float WATER_HIT_DURATION = 0.1f;
constexpr float MAX_IGNITION_HEIGHT = 1.5f;  // so that fire does not jump between storeys

struct Fires {
    Registry<FlammableObject> instances;
    bool listDirty = false;
    std::int64_t lastUpdateFrame = 0;
};

/// Stops the system until the fire needs it, and returns its authored rate.
float TakeOver(Ref<ParticleSystem> particles) {
    if (!particles) return 0;
    particles->Stop();
    return particles->RateMultiplier();
}

bool HasLiveParticles(Ref<ParticleSystem> particles) {
    return particles && particles->LiveCount() > 0;
}

}  // namespace

REGISTER_COMPONENT(FlammableObject);

void BurnStage::Describe(Schema<BurnStage>& schema) {
    schema.Field("gameObject", &BurnStage::gameObject);
    schema.Field("duration", &BurnStage::duration);
}

BurnStage BurnStage::FromData(const DataNode& node, const ReadContext& context) {
    BurnStage stage;
    // A stage may be written as a bare number, which is then its duration, with no object to show.
    if (node.IsScalar()) {
        stage.duration = node.Float();
    } else {
        ReadRecord(stage, node, context);
    }
    return stage;
}

void ExtinguishReaction::Describe(Schema<ExtinguishReaction>& schema) {
    schema.Field("extinguisherType", &ExtinguishReaction::extinguisherType);
    schema.Field("coolingFactor", &ExtinguishReaction::coolingFactor);
    schema.Field("maxRange", &ExtinguishReaction::maxRange);
    schema.Field("reactionEffect", &ExtinguishReaction::reactionEffect);
    schema.Field("objectToActivate", &ExtinguishReaction::objectToActivate);
}

void FlammableObject::Describe(Schema<FlammableObject>& schema) {
    schema.Field("hash", &FlammableObject::hash);
    schema.Field("ignitionCountdown", &FlammableObject::ignitionCountdown);
    schema.Field("ignitionByNeighborScale", &FlammableObject::ignitionByNeighborScale);
    schema.Field("fireFadeIn", &FlammableObject::fireFadeIn);
    schema.Field("fireFadeOut", &FlammableObject::fireFadeOut);
    schema.Field("burnStages", &FlammableObject::burnStages);
    schema.Field("defaultCoolingFactor", &FlammableObject::defaultCoolingFactor);
    schema.Field("fireParticles", &FlammableObject::fireParticles);
    schema.Field("smokeParticles", &FlammableObject::smokeParticles);
    schema.Field("smokeAmount", &FlammableObject::smokeAmount);
    schema.Field("reactions", &FlammableObject::reactions);
    schema.Field("ignitionEffectDescriptions", &FlammableObject::ignitionEffectDescriptions);
    schema.Field("actionEffectDescriptions", &FlammableObject::actionEffectDescriptions);
    schema.Method("Ignite", &FlammableObject::Ignite);
}

const Registry<FlammableObject>& FlammableObject::List() {
    return Global<Fires>().instances;
}

bool FlammableObject::ListDirty() {
    // Reading the flag clears it, so a change to the list is reported to one caller only.
    return std::exchange(Global<Fires>().listDirty, false);
}

Ref<FlammableObject> FlammableObject::Get(const Collider& collider) {
    return collider.GetComponent<FlammableObject>();
}

bool FlammableObject::IsAnyBurning() {
    const auto counts = [](const FlammableObject& fire) {
        return fire.isBurning && fire.firstCollider && fire.Object().IsActive();
    };
    return static_cast<bool>(List().FindIf(counts));
}

void FlammableObject::ExtinguishAll() {
    for (FlammableObject& fire : List()) {
        // These fires count as put out, not burned out, yet they earn no progress, which BurnFuel
        // alone reports.
        if (fire.isBurning && fire.firstCollider) fire.StopBurnning(false);
    }
}

void FlammableObject::OnCreate() {
    Fires& fires = Global<Fires>();
    fires.instances.Add(*this);
    fires.listDirty = true;

    firstCollider = GetComponent<Collider>();
    // The authored rates and the volume have to be taken before SetBurnValue(0) below, which
    // scales all of them to nothing.
    fireEmission = TakeOver(fireParticles);
    smokeEmission = TakeOver(smokeParticles);
    audioSource = GetComponent<AudioSource>();
    if (audioSource) {
        defaultVolume = audioSource->Volume();
        audioSource->Stop();
        PauseWithGame(audioSource);
    }

    coolingFactor = defaultCoolingFactor;
    SetBurnValue(0);
    SetStage(0);
}

void FlammableObject::OnStart() {
    // A negative countdown means that the fire does not start by itself; 0 lights it without a
    // wait.
    if (ignitionCountdown >= 0) StartRoutine(IgniteAfterCountdown());
}

Routine FlammableObject::IgniteAfterCountdown() {
    if (ignitionCountdown > 0) co_await Seconds(ignitionCountdown);
    Ignite(0);
}

void FlammableObject::OnDisable() {
    if (isBurning) StopBurnning(false);
}

void FlammableObject::OnDestroy() {
    Fires& fires = Global<Fires>();
    fires.instances.Remove(*this);
    fires.listDirty = true;
}

void FlammableObject::Ignite(float value) {
    // Ignite may be called on an object that is switched off, whereas the spread between
    // neighbours skips inactive ones.
    if (!Object().IsActiveSelf()) Object().SetActive(true);
    neighborIgnition = 0;
    hitByWaterDuration = 0;  // what is left of an old hit would put it out again at once
    isBurning = true;

    if (fireParticles) fireParticles->Play();
    if (smokeParticles) smokeParticles->Play();
    if (audioSource) audioSource->Play();
    // The stage is left as it was, so a fire that was put out halfway carries on with the fuel it
    // has left.
    SetBurnValue(value);

    ActionEffectDescription::Apply({}, ignitionEffectDescriptions);
    if (const Ref<Mission> mission = Mission::Active()) mission->OnStartBurning(*this);
    Log::Info("{} started burning", *this);
}

void FlammableObject::Reignite(float value) {
    Ignite(value);
    // A fire past its last stage would only burn down, so it is set back to the last one: with 2
    // stages, currStage 2 becomes 1. SetStage also restarts that stage's time.
    if (!burnStages.empty()) SetStage(std::min(currStage, StageCount() - 1));
}

void FlammableObject::StopBurnning(bool burnedOut) {
    // The state is cleared before the effects and the mission are called, so that they already
    // find this fire out.
    currBurnValue = 0;
    isBurning = false;
    // Heat gathered from neighbours is dropped, but the negative value left by a water hit is
    // kept, so a doused fire stays harder to light.
    neighborIgnition = std::min(neighborIgnition, 0.0f);

    if (fireParticles) fireParticles->Stop();
    if (smokeParticles) smokeParticles->Stop();
    if (audioSource) audioSource->Stop();

    // The flag is never reset, so these effects come once, however often the fire is lit again.
    if (!std::exchange(effectsApplied, true)) ActionEffectDescription::Apply({}, actionEffectDescriptions);
    if (burnedOut) Failures::Count(Failures::Type::UnhandledFires);
    Log::Info("{} stopped burning", *this);
    if (const Ref<Mission> mission = Mission::Active()) mission->OnStoppedBurning(*this, burnedOut);
}

void FlammableObject::OnUpdate() {
    // Whichever fire updates first in a frame does the spreading for all of them, burning or not;
    // the stored frame number keeps the others from repeating it.
    if (std::exchange(Global<Fires>().lastUpdateFrame, Time::Frame()) != Time::Frame()) IgniteNeighbors();
    if (!isBurning) return;

    if (currStage < StageCount()) {
        BurnFuel();
    } else {
        BurnDown();
    }
    // Fuel is used in proportion to heat: at a burn value of 0.5, a stage of 10 seconds lasts 20.
    currBurnDuration += currBurnValue * Time::Delta();
}

void FlammableObject::BurnFuel() {
    // The share of full heat gained in this frame; without a fade-in the fire is at full heat
    // after one frame.
    const float step = fireFadeIn > 0 ? Time::Delta() / fireFadeIn : 1;
    if (hitByWaterDuration > 0) {
        // A long frame cools for no longer than the hit lasts.
        const float share = Time::Delta() > hitByWaterDuration ? hitByWaterDuration / Time::Delta() : 1;
        hitByWaterDuration -= Time::Delta();
        // With 0.1 seconds of hit left in a frame of 0.2, share is 0.5, so half of the frame's
        // cooling applies. The coolingFactor is relative to the fade-in: at 2, water takes heat
        // away twice as fast as it grows.
        SetBurnValue(currBurnValue - coolingFactor * step * share);
        if (currBurnValue <= 0) {
            StopBurnning(false);
            GameProgress::OnFireExtinguished();
        }
    } else if (currBurnValue < 1) {
        SetBurnValue(currBurnValue + step);
    }
    // Moving on from the last stage makes currStage equal to StageCount, which sends OnUpdate to
    // BurnDown from then on.
    if (currBurnDuration >= burnStages[currStage].duration) SetStage(currStage + 1);
}

void FlammableObject::BurnDown() {
    if (currBurnValue > 0 && fireFadeOut > 0) {
        SetBurnValue(currBurnValue - Time::Delta() / fireFadeOut);
    } else if (!HasLiveParticles(fireParticles) && !HasLiveParticles(smokeParticles)) {
        // A fire whose heat has faded still counts as burning until its last flame and smoke
        // particles are gone.
        StopBurnning(true);
    }
}

void FlammableObject::SetBurnValue(float value) {
    // Callers may overshoot either end; the clamp lets BurnFuel test for exactly 0 and 1.
    currBurnValue = Clamp01(value);
    if (fireParticles) fireParticles->SetRateMultiplier(fireEmission * currBurnValue);
    if (smokeParticles) smokeParticles->SetRateMultiplier(smokeEmission * currBurnValue);
    if (audioSource) audioSource->SetVolume(defaultVolume * currBurnValue);
}

void FlammableObject::SetStage(int stage) {
    currStage = stage;
    currBurnDuration = 0;
    // Past the last stage no object is switched, so what the last stage showed, such as charred
    // remains, stays in view.
    if (stage >= StageCount()) return;
    for (int i = 0; i < StageCount(); ++i) {
        if (burnStages[i].gameObject) burnStages[i].gameObject->SetActive(i == stage);
    }
}

void FlammableObject::IgniteNeighbors() {
    for (const FlammableObject& burner : List()) {
        // Only a fire at full heat spreads. One lit during this pass starts at 0, so it cannot
        // pass the fire on in the same frame.
        if (burner.isBurning && burner.currBurnValue >= 1 && burner.firstCollider) burner.HeatNeighbors();
    }
}

void FlammableObject::HeatNeighbors() const {
    for (FlammableObject& target : List()) {
        // What a level keeps hidden, such as the other way a fire may turn out, is not there to catch.
        if (target.isBurning || target.ignitionByNeighborScale == 0 || !target.firstCollider) continue;
        if (!target.Object().IsActive()) continue;
        // Each burner adds its own part, so several heat a target faster. At a rate and scale of
        // 1, a single burner needs one second to get from 0 to 1, and two seconds from the -1 that
        // water leaves.
        target.neighborIgnition += IgnitionRate(target) * target.ignitionByNeighborScale * Time::Delta();
        if (target.neighborIgnition < 1) continue;

        target.Ignite(0);
        Log::Info("{} ignited {}", *this, target);
        if (!isBurning) return;  // the target's effects, or the mission, have put this one out
    }
}

float FlammableObject::IgnitionRate(const FlammableObject& target) const {
    // The gap runs between the points of both colliders that lie closest to the other object's
    // position, so large objects are measured from their surfaces rather than their centres.
    const Vec3 gap = firstCollider->ClosestPoint(target.GetTransform().Position()) -
                     target.firstCollider->ClosestPoint(GetTransform().Position());
    if (std::abs(gap.y) > MAX_IGNITION_HEIGHT || SqrLength(gap) > Constants::FIRE_MAX_IGNITION_DISTANCE_SQ) return 0;
    // Falls with the square of the gap, from 1 at contact to 0 at the maximum: at half that
    // distance it is still 0.75. This needs the two constants to be kept reciprocal.
    return 1 - SqrLength(gap) * Constants::FIRE_RCP_MAX_IGNITION_DISTANCE_SQ;
}

void FlammableObject::OnWaterhoseHit(Player& player, Extinguisher::Type agent) {
    // A new hit renews the time instead of adding to it, so a steady jet cools without a break and
    // the effect ends soon after the last hit.
    hitByWaterDuration = WATER_HIT_DURATION;
    // Reset first, so that the factor of a reaction to another agent does not linger when none
    // matches this time.
    coolingFactor = defaultCoolingFactor;
    neighborIgnition = -1;  // a doused fire needs twice as long to catch again

    const auto reaction = std::ranges::find_if(reactions, [agent](const ExtinguishReaction& candidate) {
        // Reactions are tried in their listed order, and one that is done gives way to the next
        // for the same agent.
        return !candidate.done && candidate.extinguisherType == agent;
    });
    const DamageEffect effect = reaction == reactions.end() ? DamageEffect::None : React(*reaction, player);
    if (const Ref<Mission> mission = Mission::Active()) mission->OnExtinguisherEffect(*this, effect);
}

DamageEffect FlammableObject::React(ExtinguishReaction& reaction, Player& player) {
    // The factor applies at any distance; the range below bounds only the effect and the object.
    coolingFactor = reaction.coolingFactor;
    // A reaction without an effect is never done, so it can set its cooling factor on every hit.
    reaction.done = reaction.reactionEffect != DamageEffect::None;

    const Vec3 position = GetTransform().Position();
    // A maxRange of 0 means no limit.
    if (reaction.maxRange != 0 && glm::distance(player.Position(), position) > reaction.maxRange) {
        return DamageEffect::None;
    }
    if (reaction.reactionEffect != DamageEffect::None) player.ApplyEffect(reaction.reactionEffect, true, position);
    if (reaction.objectToActivate) reaction.objectToActivate->SetActive(true);
    return reaction.reactionEffect;
}

void FlammableObject::SetSFXVisible(bool fireVisible, bool smokeVisible) {
    // Only the particle objects are switched; the fire itself keeps its heat and stage.
    if (fireParticles) fireParticles->Object().SetActive(fireVisible);
    if (smokeParticles) smokeParticles->Object().SetActive(smokeVisible);
}

}  // namespace com::brantov::vorlune
