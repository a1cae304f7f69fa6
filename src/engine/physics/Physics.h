#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/physics/Collider.h"

namespace engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};   ///< on the collider's surface
    Vec3 normal{0};  ///< faces the cast
    float distance = 0;
};

/// Casts through all colliders that are active and enabled, where they are right now. Triggers are hit too: the mask
/// alone decides. Nothing here allocates.
class Physics {
public:
    static constexpr int MAX_HITS = 16;
    using Hits = std::array<RaycastHit, MAX_HITS>;

    /// The nearest hit. A ray ignores the collider in which it starts.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float distance, LayerMask mask = LayerMask::All());
    /// Fills `hits` with as many of the nearest colliders as fit, nearest first, and returns how many that are.
    static int RaycastAll(const Ray& ray, float distance, std::span<RaycastHit> hits,
                          LayerMask mask = LayerMask::All());
    /// The same for a moving sphere. What it touches from the start is hit at distance 0.
    static int SphereCastAll(const Ray& ray, float radius, float distance, std::span<RaycastHit> hits,
                             LayerMask mask = LayerMask::All());
};

}  // namespace engine
