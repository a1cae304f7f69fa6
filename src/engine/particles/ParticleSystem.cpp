/*
 * Runs the life of particle systems. Enabled systems register with Particles, which advances them
 * once in each particle phase and draws them when billboards are collected. Advance ages and
 * removes particles, then emits the stream and the bursts that fell within the step, each particle
 * at the age it has reached by the step's end. For this it needs the emitter's previous pose,
 * which is remembered after each emission. Calls such as Play and Stop pass down the hierarchy
 * through ForFamily.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/FrameLoop.h"

namespace engine {

namespace {

// Beyond these, a single frame's emission would stall the game.
constexpr int MAX_AT_ONCE = 10'000;
constexpr float SHORTEST_LOOP = 0.01f;

}  // namespace

/// Advances the enabled systems, and draws them when a picture is asked for.
class Particles : public Tracked {
public:
    Particles() {
        Global<FrameLoop>().On(Phase::Particles).Subscribe(this, [this] {
            for (ParticleSystem& system : systems) system.Advance(Time::Delta());
        });
        Global<DrawLists>().onBillboards.Subscribe(this, [this](BillboardList& list) {
            for (const ParticleSystem& system : systems) system.Draw(list);
        });
    }

    Registry<ParticleSystem> systems;
    Random seeds;
};

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    // Binds a member inside `effect`, so that the effect's fields stand side by side with the
    // system's own in the data.
    const auto effectField = [&schema](std::string_view name, auto member) {
        schema.Field(name, &ParticleSystem::effect, member);
    };
    effectField("rate", &ParticleEffect::rate);
    effectField("bursts", &ParticleEffect::bursts);
    effectField("duration", &ParticleEffect::duration);
    effectField("loop", &ParticleEffect::loop);
    effectField("delay", &ParticleEffect::delay);
    effectField("prewarm", &ParticleEffect::prewarm);
    effectField("maxParticles", &ParticleEffect::maxParticles);
    effectField("shape", &ParticleEffect::shape);
    effectField("radius", &ParticleEffect::radius);
    effectField("box", &ParticleEffect::box);
    effectField("direction", &ParticleEffect::direction);
    effectField("spread", &ParticleEffect::spread);
    effectField("localSpace", &ParticleEffect::localSpace);
    effectField("lifetime", &ParticleEffect::lifetime);
    effectField("speed", &ParticleEffect::speed);
    effectField("gravity", &ParticleEffect::gravity);
    effectField("force", &ParticleEffect::force);
    effectField("drag", &ParticleEffect::drag);
    effectField("turbulence", &ParticleEffect::turbulence);
    effectField("turbulenceRate", &ParticleEffect::turbulenceRate);
    effectField("look", &ParticleEffect::look);
    effectField("size", &ParticleEffect::size);
    effectField("aspect", &ParticleEffect::aspect);
    effectField("sizeOverLife", &ParticleEffect::sizeOverLife);
    effectField("color", &ParticleEffect::color);
    effectField("alpha", &ParticleEffect::alpha);
    effectField("additive", &ParticleEffect::additive);
    effectField("rotation", &ParticleEffect::rotation);
    effectField("spin", &ParticleEffect::spin);
    effectField("stretch", &ParticleEffect::stretch);
    effectField("lift", &ParticleEffect::lift);
    effectField("upright", &ParticleEffect::upright);
    effectField("flat", &ParticleEffect::flat);
    schema.Field("playOnEnable", &ParticleSystem::playOnEnable);
    schema.Field("followsParent", &ParticleSystem::followsParent);
    schema.Field("rateMultiplier", &ParticleSystem::rateMultiplier);
    schema.Field("startSpeedMultiplier", &ParticleSystem::speedMultiplier);
    schema.Method("Play", &ParticleSystem::Play);
    schema.Method("Stop", &ParticleSystem::Stop);
}

template <class Action>
void ParticleSystem::ForFamily(const Action& action) {
    action(*this);
    ForFollowers(GetTransform(), action);
}

// Objects without a system are looked through. One with `followsParent` off shuts out its whole
// branch, even systems further down that would follow; a follower carries on the descent itself
// through ForFamily.
template <class Action>
void ParticleSystem::ForFollowers(const Transform& parent, const Action& action) {
    for (const Transform* child : parent.Children()) {
        const Ref<ParticleSystem> system = child->Object().GetComponent<ParticleSystem>();
        if (!system) {
            ForFollowers(*child, action);
        } else if (system->followsParent) {
            system->ForFamily(action);
        }
    }
}

// The wish is noted even on an inactive system, and OnEnable then acts on it.
void ParticleSystem::Play() {
    ForFamily([](ParticleSystem& system) {
        system.isWanted = true;
        if (system.IsActiveAndEnabled()) system.Begin();
    });
}

void ParticleSystem::Stop() {
    ForFamily([](ParticleSystem& system) { system.isWanted = system.isPlaying = false; });
}

void ParticleSystem::Clear() {
    ForFamily([](ParticleSystem& system) { system.particles.clear(); });
}

// The value replaces what the followers had, including their own authored multipliers; it isn't
// multiplied with them.
void ParticleSystem::SetRateMultiplier(float multiplier) {
    ForFamily([multiplier](ParticleSystem& system) { system.rateMultiplier = multiplier; });
}

void ParticleSystem::SetStartSpeedMultiplier(float multiplier) {
    ForFamily([multiplier](ParticleSystem& system) { system.speedMultiplier = multiplier; });
}

void ParticleSystem::SetLimits(const ParticleLimits& newLimits) {
    ForFamily([&newLimits](ParticleSystem& system) { system.limits = newLimits; });
}

void ParticleSystem::OnValidate() {
    // Both are divisors later: the duration in EmitBursts, a particle's lifetime in
    // ParticleEffect::Show.
    if (effect.duration <= 0 || effect.lifetime.min <= 0) Refuse("duration and lifetime must be above 0");
    if (effect.rate < 0 || effect.drag < 0 || effect.maxParticles < 0) {
        Refuse("rate, drag and maxParticles can't be negative");
    }
    // Rate times the longest life is the number alive in a steady stream: 5000 per second for 3 s
    // would be 15,000.
    if (effect.rate * effect.lifetime.max > MAX_AT_ONCE) Refuse("rate and lifetime make too many particles");
    if (effect.loop && effect.duration < SHORTEST_LOOP) Refuse("The duration is too short for a loop");
    if (Normalized(effect.direction) == Vec3(0)) Refuse("direction can't be zero");
    for (const ParticleBurst& burst : effect.bursts) {
        if (burst.time < 0 || burst.time >= effect.duration) Refuse("A burst must come within the duration");
        if (burst.count > MAX_AT_ONCE) Refuse("A burst has too many particles");
    }

    // Followers leave the start to the system above them.
    ForFollowers(GetTransform(), [this](ParticleSystem& follower) { follower.playOnEnable &= playOnEnable; });
}

void ParticleSystem::OnCreate() {
    random.Seed(Global<Particles>().seeds.Next());
}

void ParticleSystem::OnEnable() {
    Global<Particles>().systems.Add(*this);
    if (isWanted.value_or(playOnEnable)) Begin();
}

// A past Play is forgotten, so the next enabling goes by `playOnEnable` again. A past Stop is
// kept, and still holds the system back then.
void ParticleSystem::OnDisable() {
    Global<Particles>().systems.Remove(*this);
    if (isWanted == true) isWanted.reset();
    isPlaying = false;
    particles.clear();
}

void ParticleSystem::Begin() {
    if (isPlaying) return;
    isPlaying = true;
    time = -effect.delay;
    owed = 0;
    // Without this, the first particles would be spread from wherever the emitter was when it last
    // played.
    RememberPose();
    particles.reserve(std::min(effect.maxParticles, static_cast<int>(effect.rate * effect.lifetime.max) + 2));
    // Running through the delay and one longest life fills the stream as if it had been going on
    // before. Particles left from an earlier run rule this out, as Advance would age them too.
    if (effect.prewarm && effect.loop && particles.empty()) Advance(effect.delay + effect.lifetime.max);
}

void ParticleSystem::Advance(float seconds) {
    // Ageing goes on after a Stop, so living particles die in their time. It comes before the
    // emission because new particles already get their full age there.
    for (Particle& particle : particles) particle.age += seconds;
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // A step of zero length must not get further, as Emit divides by `seconds`.
    if (!isPlaying || seconds <= 0) return;

    const double from = time;
    time += seconds;
    EmitStream(seconds);
    EmitBursts(from, seconds);
    // Only after both emissions, which still need the pose from the start of the step.
    RememberPose();
    isPlaying = effect.loop || time < effect.duration;
}

void ParticleSystem::EmitStream(float seconds) {
    const float rate = effect.rate * rateMultiplier;
    // `overrun` is the part of the step after a single run's end, and `span` what is left once the
    // delay is cut off as well. With a duration of 1, a step of 0.25 that ends at 1.1 overruns by
    // 0.1 and emits for 0.15.
    const float overrun = effect.loop ? 0 : std::max(static_cast<float>(time) - effect.duration, 0.0f);
    const float span = std::min(seconds, static_cast<float>(time)) - overrun;
    if (rate <= 0 || span <= 0) return;
    // At rate 10, a span of 0.25 earns 2.5 particles: two are born, at ages 0.15 and 0.05, and the
    // half is carried over to the next step. This keeps the rate independent of the frame rate.
    owed += rate * span;
    for (int due = static_cast<int>(owed); due > 0; --due) {
        owed -= 1;
        Emit(overrun + owed / rate, seconds);
    }
}

void ParticleSystem::EmitBursts(double from, float seconds) {
    for (const ParticleBurst& burst : effect.bursts) {
        // Finds the first round whose burst isn't before `from`. A burst at 0.2 in rounds of 1 s,
        // with a step from 2.1 to 2.3, gives round 2: it fires at 2.2 with age 0.1. The start of
        // the step counts and its end doesn't, so a burst on the boundary fires once. The bound of
        // 0 covers the delay, when `from` is negative.
        double round = std::max(std::ceil((from - burst.time) / effect.duration), 0.0);
        for (; (effect.loop || round == 0) && burst.time + round * effect.duration < time; ++round) {
            const auto age = static_cast<float>(time - burst.time - round * effect.duration);
            for (int due = RoundToInt(static_cast<float>(burst.count) * rateMultiplier); due > 0; --due)
                Emit(age, seconds);
        }
    }
}

void ParticleSystem::Emit(float age, float seconds) {
    if (LiveCount() >= effect.maxParticles) return;
    Particle particle = effect.Spawn(random, speedMultiplier);
    // In a long step a particle may be born and die unseen.
    if (age >= particle.lifetime) return;
    const Transform& emitter = GetTransform();
    const Vec3 scale = emitter.Scale();
    particle.age = age;
    // One number has to stand for three axes, and mirrored ones count by size: scales of 1, -2 and
    // 3 give 2.
    particle.scale = (std::abs(scale.x) + std::abs(scale.y) + std::abs(scale.z)) / 3;
    if (!effect.localSpace) {
        // Born where the emitter was at that moment, so a swung jet stays one unbroken arc.
        const float back = Clamp01(age / seconds);
        // `back` runs from now to the previous pose: a particle aged half the step is born halfway
        // between the two.
        const Quat rotation = Slerp(emitter.Rotation(), lastRotation, back);
        particle.origin = Lerp(emitter.Position(), lastPosition, back) + rotation * (particle.origin * scale);
        particle.velocity = rotation * (particle.velocity * scale);
    }
    particles.push_back(particle);
}

void ParticleSystem::RememberPose() {
    lastPosition = GetTransform().Position();
    lastRotation = GetTransform().Rotation();
}

void ParticleSystem::Draw(BillboardList& list) const {
    // World-space particles got their place, turn and scale in Emit, so they need no further
    // transform. Local ones are still in the emitter's space and move with it.
    const Mat4 space = effect.localSpace ? GetTransform().LocalToWorld() : Mat4(1);
    for (const Particle& particle : particles) {
        const Billboard billboard = effect.Show(particle, space, limits);
        // Invisible particles are only left out of the picture; LiveCount still includes them.
        if (billboard.color.a > 0) list.Add(billboard);
    }
}

}  // namespace engine
