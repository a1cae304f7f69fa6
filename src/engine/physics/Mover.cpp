#include "engine/physics/Mover.h"

#include "engine/core/Global.h"
#include "engine/physics/CollisionWorld.h"

namespace engine {
namespace {

constexpr float SKIN = 0.0005f;        // the gap that is kept to everything
constexpr float GROUND_REACH = 0.02f;  // a body this close above the ground stands on it
constexpr float TOE_HOLD = 0.005f;     // how far in from an edge its top is looked for
constexpr float NEGLIGIBLE = 1e-5f;
constexpr int MAX_SLIDES = 6;
constexpr int MAX_PUSHES = 4;

}  // namespace

Mover::Result Mover::Move(const CharacterController& controller, const Capsule& start, Vec3 motion) {
    body = start;
    stepOffset = controller.StepOffset();
    minGroundNormal = std::cos(controller.SlopeLimit() * DEG_TO_RAD) - NEGLIGIBLE;
    ground.reset();
    result = {};

    GatherObstacles(controller, motion);
    Depenetrate();
    if (motion.y > 0) {
        if (const std::optional<Touch> ceiling = Advance(UP * motion.y)) {
            result.flags.above = true;
            Report(*ceiling);
        }
    } else {
        Settle(0, GROUND_REACH);
    }

    // In short strides, so that a long frame takes a staircase step by step.
    const int strides = static_cast<int>(std::ceil(glm::length(Flattened(motion)) / (body.radius / 2)));
    for (int i = 0; i < strides; ++i) Stride(Flattened(motion) / static_cast<float>(strides));
    if (!ground && motion.y < 0) Fall(-motion.y);

    if (ground) {
        result.flags.below = true;
        Report(*ground);
    }
    result.offset = body.a - start.a;
    return result;
}

void Mover::GatherObstacles(const CharacterController& controller, Vec3 motion) {
    // Sliding may turn the motion any way, but never lengthens it. Only stairs can add to its height.
    const float across = glm::length(motion) + body.radius;
    Probe reach{body.WorldBounds()};
    reach.box.extents += Vec3(across, 2 * across + stepOffset, across);

    obstacles.clear();
    for (Collider* other : Global<CollisionWorld>().Find(reach, controller.Object().GetLayer().CollidesWith())) {
        if (other->IsTrigger() || other->GetTransform().IsWithin(controller.GetTransform())) continue;
        ForEachPiece(*other, reach, [&](const Convex& piece) { obstacles.push_back({piece, other}); });
    }
}

void Mover::Depenetrate() {
    // Each push is swept, so a closing door or a low ceiling can't press the body through anything else.
    for (int round = 0; round < MAX_PUSHES; ++round) {
        const Vec3 before = body.a;
        for (const Obstacle& obstacle : obstacles) {
            const Contact overlap = Separation(body, obstacle.shape);
            if (overlap.distance >= 0) continue;
            const Vec3 push = overlap.normal * (SKIN - overlap.distance);
            const std::optional<Touch> touch = Advance(push);
            if (touch && touch->normal.y >= minGroundNormal) Advance(Flattened(push));
        }
        if (body.a == before) return;
    }
}

void Mover::Stride(Vec3 motion) {
    const Vec3 wanted = motion;
    float lifted = 0;
    for (int slide = 0; slide < MAX_SLIDES; ++slide) {
        const Vec3 before = body.a;
        const std::optional<Touch> touch = Advance(motion);
        if (!touch) break;
        motion = Flattened(motion - (body.a - before));
        Report(*touch);

        if (touch->normal.y >= minGroundNormal) {
            motion.y = -glm::dot(motion, touch->normal) / touch->normal.y;
            continue;
        }

        const float feet = body.a.y - body.radius;
        const std::optional<float> top = ground ? FindFoothold(*touch, ground->point.y + stepOffset) : std::nullopt;
        if (top && *top > feet) {
            Advance(UP * (*top + SKIN - feet));
            const float lift = body.a.y - body.radius - feet;
            lifted += lift;
            if (lift > SKIN) continue;
        }

        result.flags.sides = true;
        const Vec3 away = Normalized(Flattened(touch->normal));
        motion -= away * glm::dot(motion, away);
        if (glm::dot(motion, wanted) <= 0) break;  // a corner, which would only throw it back and forth
    }
    if (ground) Settle(lifted, lifted + stepOffset);
}

void Mover::Fall(float distance) {
    Vec3 motion = -UP * distance;
    for (int slide = 0; slide < MAX_SLIDES; ++slide) {
        const Vec3 before = body.a;
        const std::optional<Touch> touch = Advance(motion);
        if (!touch) return;
        if (CanStandOn(*touch)) {
            ground = touch;
            return;
        }
        result.flags.sides = true;
        Report(*touch);
        motion -= body.a - before;
        motion -= touch->normal * glm::dot(motion, touch->normal);
        if (motion.y >= 0) return;
    }
}

/// Goes down onto ground that is within `reach`. If there is none, it goes down by `drop` alone.
void Mover::Settle(float drop, float reach) {
    const Capsule before = body;
    ground = Advance(-UP * reach);
    if (ground && CanStandOn(*ground)) return;
    ground.reset();
    body = before;
    Advance(-UP * drop);
}

/// Moves straight on until just short of the first obstacle.
std::optional<Mover::Touch> Mover::Advance(Vec3 motion) {
    float distance = glm::length(motion);
    if (distance < NEGLIGIBLE) return std::nullopt;
    const Vec3 direction = motion / distance;

    std::optional<Touch> first;
    for (const Obstacle& obstacle : obstacles) {
        const std::optional<Contact> contact = Sweep(body, direction, distance, obstacle.shape);
        if (!contact || (first && contact->distance >= distance)) continue;
        first = Touch{*contact, obstacle.collider};
        distance = contact->distance;
    }
    if (first) {
        const float backOff = std::min(SKIN / -glm::dot(first->normal, direction), GROUND_REACH / 2);
        distance = std::max(distance - backOff, 0.0f);
    }
    body = body.Moved(direction * distance);
    return first;
}

/// The height of level ground right behind the contact, if there is some between it and `highest`.
std::optional<float> Mover::FindFoothold(const Contact& contact, float highest) const {
    Ray down{contact.point - Normalized(Flattened(contact.normal)) * TOE_HOLD, -UP};
    down.origin.y = highest + TOE_HOLD;
    float distance = down.origin.y - contact.point.y + GROUND_REACH;

    std::optional<Contact> top;
    for (const Obstacle& obstacle : obstacles) {
        if (const std::optional<Contact> hit = Intersect(down, distance, obstacle.shape)) {
            top = hit;
            distance = hit->distance;
        }
    }
    if (!top || top->normal.y < minGroundNormal) return std::nullopt;
    return top->point.y;
}

bool Mover::CanStandOn(const Contact& contact) const {
    // On the edge of a step the contact's normal leans, although the step itself is level.
    return contact.normal.y >= minGroundNormal || FindFoothold(contact, contact.point.y + TOE_HOLD).has_value();
}

void Mover::Report(const Touch& touch) {
    const std::span known = std::span(result.hits).first(result.hitCount);
    const auto isSame = [&](const ControllerHit& hit) { return hit.collider == touch.collider; };
    const std::size_t others = known.size() - std::ranges::remove_if(known, isSame).size();
    result.hitCount = std::min(others + 1, result.hits.size());
    result.hits[result.hitCount - 1] = {touch.collider, touch.point, touch.normal};
}

}  // namespace engine
