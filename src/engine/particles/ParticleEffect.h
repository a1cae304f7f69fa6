#pragma once

#include <optional>
#include <vector>

#include "engine/render/DrawLists.h"
#include "engine/scene/Codec.h"

namespace engine {

class Random;
template <class T>
class Schema;

/// One number, or [min, max] to draw from.
struct FloatRange {
    static FloatRange FromData(const DataNode& node, const ReadContext& context);

    float Draw(Random& random) const;

    float min = 0;
    float max = min;
};

/// A value over a particle's life: one value, a list spread evenly over it, or a map from shares of it (0..1).
template <class V>
class Gradient {
public:
    static Gradient FromData(const DataNode& node, const ReadContext& context);

    explicit Gradient(V constant) : stops{{0, constant}} {}

    V At(float life) const {
        const Stop* to = stops.data();
        while (to != &stops.back() && to->life < life) ++to;
        if (to == stops.data()) return to->value;
        return Lerp(to[-1].value, to->value, InverseLerp(to[-1].life, to->life, life));
    }

private:
    struct Stop {
        float life;
        V value;
    };

    std::vector<Stop> stops;
};

struct ParticleBurst {
    static void Describe(Schema<ParticleBurst>& schema);
    /// A bare number is a count at the start.
    static ParticleBurst FromData(const DataNode& node, const ReadContext& context);

    float time = 0;
    int count = 0;
};

enum class EmitterShape { Point, Sphere, Disc, Box };

/// A particle is only what it was born as. Its flight is worked out from that when it is drawn, so particles that
/// nobody sees cost nothing but their ageing.
struct Particle {
    float age = 0;  ///< seconds
    float lifetime = 1;
    Vec3 origin{0};
    Vec3 velocity{0};
    float scale = 1;  ///< the emitter's
    float size = 1;
    float rotation = 0;
    float spin = 0;
    float seed = 0;
};

/// Stands in for collisions, which particles don't have.
struct ParticleLimits {
    /// A world height. What would rise past it creeps along below and thins out, and no wind blows there.
    std::optional<float> ceiling;
    /// Particles vanish this far from where they were born.
    std::optional<float> reach;
};

/// What a ParticleSystem emits. Lengths grow with the emitter's scale.
struct ParticleEffect {
    /// In the emitter's space.
    Particle Spawn(Random& random, float speedMultiplier) const;
    /// `space` takes the particle's origin and velocity to the world.
    Billboard Show(const Particle& particle, const Mat4& space, const ParticleLimits& limits = {}) const;

    float rate = 0;  ///< per second
    std::vector<ParticleBurst> bursts;
    float duration = 1;  ///< of one round of bursts, and of the whole emission unless it loops
    bool loop = true;
    float delay = 0;
    bool prewarm = false;
    int maxParticles = 500;

    EmitterShape shape = EmitterShape::Point;
    float radius = 0.5f;  ///< of a sphere, or of a disc across `direction`
    Vec3 box{1};
    Vec3 direction = UP;
    float spread = 0;         ///< half the cone's angle; 180 is every way
    bool localSpace = false;  ///< living particles move with the emitter

    FloatRange lifetime{1};
    FloatRange speed{1};
    float gravity = 0;            ///< share of the world's; negative rises
    Vec3 force{0};                ///< a further acceleration in world space: wind
    float drag = 0;               ///< per second
    float turbulence = 0;         ///< metres of wandering by the end of its life
    float turbulenceRate = 0.5f;  ///< swings per second

    BillboardShape look = BillboardShape::Glow;
    FloatRange size{0.2f};
    float aspect = 1;  ///< height over width
    Gradient<float> sizeOverLife{1};
    Gradient<Color> color{Color()};
    Gradient<float> alpha{1};
    Gradient<float> additive{0};
    FloatRange rotation;
    FloatRange spin;    ///< degrees per second
    float stretch = 0;  ///< seconds of its flight that it is drawn out along
    float lift = 0;     ///< the share of its height by which it is drawn higher; 0.5 stands it on its place
    bool upright = false;
    bool flat = false;
};

}  // namespace engine
