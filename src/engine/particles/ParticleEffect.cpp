/*
 * Reads the values that describe an effect, draws new particles from them, and works out how a
 * particle looks at its age. Spawn uses up random numbers and fixes all that is random about a
 * particle, including its seed. Show draws none: from the particle, the effect, the space and the
 * limits it computes the whole flight afresh, so it can be called at any age and as often as
 * needed.
 */
#include "engine/particles/ParticleEffect.h"

#include "engine/core/Random.h"
#include "engine/scene/Schema.h"

namespace engine {

namespace {

/// Across FORWARD.
Vec3 OnCircle(Random& random, float radius) {
    const float angle = random.Range(0.0f, 2 * PI);
    return {std::cos(angle) * radius, std::sin(angle) * radius, 0};
}

Vec3 InsideBox(Random& random) {
    // Drawn in separate statements because the order in which arguments are evaluated is
    // unspecified; otherwise one seed could give different points on different compilers.
    const float x = random.Value();
    const float y = random.Value();
    return Vec3(x, y, random.Value()) - 0.5f;
}

/// Three swings that don't fall into step, and differ with the seed.
Vec3 Wander(float seed, float turns) {
    const Vec3 pace = Vec3(1, 0.71f, 1.23f) * (0.7f + 0.6f * seed);
    return glm::sin(pace * (2 * PI * turns) + Vec3(131, 257, 389) * seed) * Vec3(1, 0.5f, 1);
}

void KeepBelow(float ceiling, Billboard& billboard) {
    constexpr float CREEP = 0.5f;     // metres sideways for each metre that it would have risen
    constexpr float FADE_HEIGHT = 3;  // by which it is gone
    // A quarter of the height may not pass the ceiling. At y = 3.5 and 2 m high under a ceiling of
    // 3, the excess is 1: it sinks by 1 m, slides 0.5 m sideways and keeps two thirds of its
    // alpha.
    const float excess = billboard.position.y + billboard.size.y * 0.25f - ceiling;
    if (excess <= 0) return;
    // Taken from the seed, so that a particle creeps the same way in each frame.
    const float angle = billboard.seed * 97;
    billboard.position += Vec3(std::cos(angle) * CREEP, -1, std::sin(angle) * CREEP) * excess;
    billboard.color.a *= 1 - Clamp01(excess / FADE_HEIGHT);
}

}  // namespace

FloatRange FloatRange::FromData(const DataNode& node, const ReadContext&) {
    if (!node.IsList()) return {node.Float()};
    const Vec2 ends = ReadValue<Vec2>(node);
    return {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

float FloatRange::Draw(Random& random) const {
    return random.Range(min, max);
}

template <class V>
Gradient<V> Gradient<V>::FromData(const DataNode& node, const ReadContext& context) {
    Gradient gradient{V()};
    gradient.stops.clear();
    if (node.IsMap()) {
        for (const DataNode::Entry& entry : node.Entries()) {
            const float life = entry.keyNode.Float();
            // At searches the stops in order and divides by the gap between two of them, so equal
            // or falling keys are refused.
            if (life != Clamp01(life) || (!gradient.stops.empty() && life <= gradient.stops.back().life)) {
                entry.keyNode.Refuse("Shares of a particle's life rise from 0 to 1");
            }
            gradient.stops.push_back({life, ReadValue<V>(entry.value)});
        }
    } else {
        const std::vector<V> values = ReadValue<std::vector<V>>(node, context);
        // Three values land at 0, 0.5 and 1. The lower bound of 2 keeps the divisor at 1 for a
        // single value, and stops an empty list from wrapping below zero.
        const auto steps = static_cast<float>(std::max<std::size_t>(values.size(), 2) - 1);
        for (const V& value : values)
            gradient.stops.push_back({static_cast<float>(gradient.stops.size()) / steps, value});
    }
    if (gradient.stops.empty()) node.Refuse("Expected at least one value");
    return gradient;
}

// The body of FromData is visible only here, so a gradient of another type needs its own line.
template class Gradient<float>;
template class Gradient<Color>;

void ParticleBurst::Describe(Schema<ParticleBurst>& schema) {
    schema.Field("time", &ParticleBurst::time);
    schema.Field("count", &ParticleBurst::count).Required();
}

ParticleBurst ParticleBurst::FromData(const DataNode& node, const ReadContext& context) {
    if (node.IsScalar()) return {.count = node.Int()};
    ParticleBurst burst;
    ReadRecord(burst, node, context);
    return burst;
}

Particle ParticleEffect::Spawn(Random& random, float speedMultiplier) const {
    const Quat aim = FromToRotation(FORWARD, direction);
    Particle particle{.lifetime = lifetime.Draw(random),
                      .size = size.Draw(random),
                      .rotation = rotation.Draw(random),
                      .spin = spin.Draw(random),
                      .seed = random.Value()};
    switch (shape) {
        case EmitterShape::Point: break;
        case EmitterShape::Sphere: particle.origin = random.InsideUnitSphere() * radius; break;
        // The square root spreads the points evenly: a quarter of them fall within half the
        // radius, where a quarter of the area is.
        case EmitterShape::Disc: particle.origin = aim * OnCircle(random, radius * std::sqrt(random.Value())); break;
        case EmitterShape::Box: particle.origin = InsideBox(random) * box; break;
    }
    // An even draw of the cosine covers the cone's cap evenly. A spread of 0 leaves just 1,
    // straight ahead; 180 gives -1 to 1. The circle's radius below is the matching sine, so the
    // heading keeps length 1.
    const float along = random.Range(std::cos(spread * DEG_TO_RAD), 1.0f);
    const Vec3 heading = FORWARD * along + OnCircle(random, std::sqrt(std::max(1 - along * along, 0.0f)));
    particle.velocity = aim * heading * (speed.Draw(random) * speedMultiplier);
    return particle;
}

Billboard ParticleEffect::Show(const Particle& particle, const Mat4& space, const ParticleLimits& limits) const {
    const float time = particle.age;
    const float life = time / particle.lifetime;
    const Vec3 launch = Mat3(space) * particle.velocity;
    const Vec3 pull = (GRAVITY * gravity + (limits.ceiling ? Vec3(0) : force)) * particle.scale;

    // The exact flight under a steady pull and a drag that grows with speed.
    const bool hasDrag = drag > 0.01f;
    // `kept` is the share of the launch speed that is left, `coasted` its integral over time, and
    // `pulled` the integral of that. With drag 1 after 1 s they are about 0.37, 0.63 and 0.37.
    // Near zero drag the divisions would lose precision, so the plain t and t * t / 2 take over.
    const float kept = hasDrag ? std::exp(-drag * time) : 1;
    const float coasted = hasDrag ? (1 - kept) / drag : time;
    const float pulled = hasDrag ? (time - coasted) / drag : time * time / 2;
    const Vec3 flight = launch * coasted + pull * pulled;
    Vec3 position = TransformPoint(space, particle.origin) + flight;
    if (turbulence != 0)
        position += Wander(particle.seed, time * turbulenceRate) * (turbulence * particle.scale * life);

    const float width = particle.size * particle.scale * sizeOverLife.At(life);
    Billboard billboard{.position = position,
                        .size = {width, width * aspect},
                        .axis = upright ? UP : Vec3(0),
                        .rotation = particle.rotation + particle.spin * time,
                        .color = color.At(life),
                        .shape = look,
                        .additive = additive.At(life),
                        .seed = particle.seed,
                        .age = life,
                        .isFlat = flat};
    billboard.color.a *= alpha.At(life);
    if (stretch > 0) {
        // The streak trails behind, and never reaches back past the emitter.
        const Vec3 streak = (launch * kept + pull * coasted) * std::min(stretch, time);
        // The streak follows the current velocity and replaces the upright axis. Moving back by
        // half its length makes up for the added height, so the front stays in place.
        billboard.axis = Normalized(streak);
        billboard.size.y += glm::length(streak);
        billboard.position -= streak * 0.5f;
    }
    // Comes after the stretch, to use the final height, and before the ceiling, which must judge
    // the raised position.
    billboard.position.y += billboard.size.y * lift;
    if (limits.ceiling) KeepBelow(*limits.ceiling, billboard);
    // Only the flight counts, without the place of birth or the wandering. With an alpha of 0,
    // ParticleSystem::Draw leaves it out.
    if (limits.reach && glm::length(flight) > *limits.reach + billboard.size.y / 2) billboard.color.a = 0;
    return billboard;
}

}  // namespace engine
