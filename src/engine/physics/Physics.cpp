/*
 * Answers ray and sphere casts against the collision world. Each cast describes the space it
 * sweeps as a Probe and gives Cast a test for one convex piece. Cast reduces every candidate
 * collider to its nearest contact and keeps the results sorted in the caller's span, so Raycast is
 * simply RaycastAll with room for one.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Global.h"
#include "engine/physics/CollisionWorld.h"

namespace engine {
namespace {

/// Keeps the nearest colliders on which `test(piece)` finds a contact.
template <class Test>
int Cast(const Probe& probe, LayerMask mask, std::span<RaycastHit> hits, Test test) {
    std::size_t count = 0;
    for (Collider* collider : Global<CollisionWorld>().Find(probe, mask)) {
        std::optional<Contact> nearest;
        ForEachPiece(*collider, probe, [&](const Convex& piece) {
            const std::optional<Contact> contact = test(piece);
            if (contact && (!nearest || contact->distance < nearest->distance)) nearest = contact;
        });
        if (!nearest) continue;

        // An insertion by distance, with equals behind those found earlier. If two places hold 1
        // and 3, a hit at 2 replaces the 3, while one at 4 lands on the end and is dropped.
        const auto place = std::ranges::upper_bound(hits.first(count), nearest->distance, {}, &RaycastHit::distance);
        if (place == hits.end()) continue;
        // Grown before the shift, so that the range includes the free place into which the last
        // entry moves.
        count = std::min(count + 1, hits.size());
        std::shift_right(place, hits.first(count).end(), 1);
        *place = {collider, nearest->point, nearest->normal, nearest->distance};
    }
    return static_cast<int>(count);
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float distance, LayerMask mask) {
    RaycastHit hit;
    if (RaycastAll(ray, distance, {&hit, 1}, mask) == 0) return std::nullopt;
    return hit;
}

int Physics::RaycastAll(const Ray& ray, float distance, std::span<RaycastHit> hits, LayerMask mask) {
    // The direction must have unit length, or the probe's reach would differ from `distance`.
    return Cast({{ray.origin}, ray.direction * distance}, mask, hits,
                [&](const Convex& piece) { return Intersect(ray, distance, piece); });
}

int Physics::SphereCastAll(const Ray& ray, float radius, float distance, std::span<RaycastHit> hits, LayerMask mask) {
    const Capsule sphere{ray.origin, ray.origin, radius};
    return Cast({sphere.WorldBounds(), ray.direction * distance}, mask, hits,
                [&](const Convex& piece) -> std::optional<Contact> {
                    const Contact start = Separation(sphere, piece);
                    // An overlap has no moment of first contact, so the normal is simply turned
                    // against the cast.
                    if (start.distance <= 0) return Contact{start.point, -ray.direction, 0};
                    return Sweep(sphere, ray.direction, distance, piece);
                });
}

}  // namespace engine
