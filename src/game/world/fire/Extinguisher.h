#pragma once

#include <optional>

#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Collider;
class ParticleSystem;
}  // namespace engine

namespace com::brantov::vorlune {

class Item;
class Player;

/// Turns the use of the Item beside it into a jet that puts fires out, or into a spray that cools rooms.
///
/// The particles are only for show. What counts is one virtual drop after another, a shot, traced along its arc in
/// the fixed step until it hits something.
class Extinguisher final : public Component {
public:
    enum class Type { Water, Powder };

    static void Describe(Schema<Extinguisher>& schema);

    Type GetType() const { return type; }
    bool IsHittingFire() const { return isHittingFire; }

    /// False for the volume of a fire that is out: where the flames were, nothing is left to catch the water, so a jet
    /// aimed past a doused heap at what still burns behind it gets there.
    static bool StopsWater(const Collider& collider);

private:
    /// Swells a particle system between nothing and what its author set.
    class PFXBlend {
    public:
        PFXBlend() = default;
        explicit PFXBlend(Ref<ParticleSystem> particles);

        void Set(float t) const;

    private:
        Ref<ParticleSystem> particles;
        float defaultSpeed = 0;
        float defaultRate = 0;
    };

    struct Impact {
        Vec3 position;
        Vec3 normal;
    };

    void OnValidate() override;
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

    void OnBeginUse(Item& item, Player& player);
    void OnStopUse(Item& item, Player& player);
    void OnStateChange(Item& item, float t);
    void StopEffects();

    void StartShot();
    void TraceAlongWaterflow();
    void CastStep(const Ray& step, float length);
    void HandleWaterDrops(Vec3 position);
    void ShowImpact();
    void HandleSpray();

    Type type = Type::Water;
    Ref<Transform> referenceTransform;  // the nozzle
    Ref<ParticleSystem> waterParticles;
    Ref<Transform> waterHitPlane;  // lies on whatever is hit; particles on it play for as long
    Ref<ParticleSystem> waterHitParticles;
    Ref<AudioSource> waterHitSound;
    Ref<ParticleSystem> sprayParticles;
    float minSprayPitch = 0.85f;  // the upward part of the nozzle's forward axis
    Ref<ParticleSystem> sprayHitParticles;
    LayerMask layerMask = LayerMask::All();
    float speed = 40;
    float gravityModifier = 0.5f;
    float minYPosition = -5;
    bool generatePuddles = false;
    LayerMask waterLayer = LayerMask::None();
    float initialPuddleStrength = 0.002f;

    Ref<ParticleSystem> hitPlaneParticles;
    Ref<Player> currPlayer;
    PFXBlend blendWater;
    PFXBlend blendSpray;
    bool stopParticles = false;  // once the use has ramped down

    bool doTracing = false;
    float tracingStartDelay = 0;
    bool resetCollider = true;  // the shot has ended
    Vec3 startPos{0};
    Vec3 currentPos{0};
    Vec3 velocity{0};
    float puddleStrength = 0;
    std::optional<Impact> impact;
    bool isHittingFire = false;
};

}  // namespace com::brantov::vorlune
