#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/player/DamageEffect.h"
#include "game/world/fire/Extinguisher.h"
#include "game/world/fire/IHeatObject.h"
#include "game/world/interaction/ActionEffectDescription.h"

namespace com::brantov::vorlune {

/// One stretch of a fire's fuel. A file may give the duration alone.
struct BurnStage {
    static void Describe(Schema<BurnStage>& schema);
    static BurnStage FromData(const DataNode& node, const ReadContext& context);

    /// Shown only during this stage; that of the last one stays for good.
    Ref<SceneObject> gameObject;
    /// In seconds at full strength: at half the burn value the stage lasts twice as long.
    float duration = 0;
};

/// How a fire answers one agent, as burning fat answers water.
struct ExtinguishReaction {
    static void Describe(Schema<ExtinguishReaction>& schema);

    Extinguisher::Type extinguisherType = Extinguisher::Type::Water;
    float coolingFactor = 0;
    /// The effect reaches a player this near; 0 is any distance.
    float maxRange = 0;
    /// A reaction with an effect happens once. One without stays in force.
    DamageEffect reactionEffect = DamageEffect::None;
    Ref<SceneObject> objectToActivate;
    bool done = false;
};

/// Something that can burn. Its burn value grows from 0 to 1, falls under water, and falls for good when the last stage
/// is spent. At 1 it sets its neighbours alight. Flames, smoke and sound follow the value.
class FlammableObject final : public Component, public IHeatObject {
public:
    static void Describe(Schema<FlammableObject>& schema);

    /// In the order of creation.
    static const Registry<FlammableObject>& List();
    /// Whether the list has changed since this was last asked.
    static bool ListDirty();
    /// The fire on the collider's own object, if any.
    static Ref<FlammableObject> Get(const Collider& collider);
    /// A fire without a collider is beyond the reach of water, and does not count for these two.
    static bool IsAnyBurning();
    static void ExtinguishAll();

    /// How smoke rooms name it.
    int Hash() const { return hash; }
    /// Cubic metres a second, while it burns.
    float SmokeAmount() const { return smokeAmount; }
    bool IsBurning() const { return isBurning; }
    void SetIsBurning(bool value) { isBurning = value; }
    /// The burn value.
    float Heat() const override { return currBurnValue; }

    /// Starts burning at that value, in whatever stage it was. Activates its object if need be.
    void Ignite(float value);
    /// The same, with the fuel of the current stage restored, or that of the last if all are spent.
    void Reignite(float value);
    void OnWaterhoseHit(Player& player, Extinguisher::Type agent);
    void SetSFXVisible(bool fireVisible, bool smokeVisible);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void IgniteNeighbors();
    void HeatNeighbors() const;
    float IgnitionRate(const FlammableObject& target) const;

    Routine IgniteAfterCountdown();
    void BurnFuel();
    void BurnDown();
    void StopBurnning(bool burnedOut);
    void SetBurnValue(float value);
    void SetStage(int stage);
    int StageCount() const { return static_cast<int>(burnStages.size()); }
    DamageEffect React(ExtinguishReaction& reaction, Player& player);

    int hash = 0;
    float ignitionCountdown = -1;  // negative: never
    float ignitionByNeighborScale = 1;
    float fireFadeIn = 10;
    float fireFadeOut = 10;
    std::vector<BurnStage> burnStages;
    float defaultCoolingFactor = 100;
    Ref<ParticleSystem> fireParticles;
    Ref<ParticleSystem> smokeParticles;
    float smokeAmount = 1;
    std::vector<ExtinguishReaction> reactions;
    EffectList ignitionEffectDescriptions;
    EffectList actionEffectDescriptions;  // when it first stops

    Ref<Collider> firstCollider;
    Ref<AudioSource> audioSource;
    float fireEmission = 0;
    float smokeEmission = 0;
    float defaultVolume = 0;

    bool isBurning = false;
    int currStage = 0;
    float currBurnDuration = 0;
    float currBurnValue = 0;
    float hitByWaterDuration = 0;
    float coolingFactor = 0;
    float neighborIgnition = 0;  // catches at 1
    bool effectsApplied = false;
};

}  // namespace com::brantov::vorlune
