#pragma once

#include <optional>
#include <vector>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Geometry.h"

namespace engine {

/// Works out a character controller's moves: depenetrate, sweep, step and slide. One serves them all, so that its
/// lists are allocated once.
class Mover {
public:
    struct Result {
        Vec3 offset{0};
        CollisionFlags flags;
        std::array<ControllerHit, 8> hits;  ///< the ground comes last
        std::size_t hitCount = 0;
    };

    Result Move(const CharacterController& controller, const Capsule& start, Vec3 motion);

private:
    struct Obstacle {
        Convex shape;
        Collider* collider;
    };

    struct Touch : Contact {
        Collider* collider;
    };

    void GatherObstacles(const CharacterController& controller, Vec3 motion);
    void Depenetrate();
    void Stride(Vec3 motion);
    void Fall(float distance);
    void Settle(float drop, float reach);

    std::optional<Touch> Advance(Vec3 motion);
    std::optional<float> FindFoothold(const Contact& contact, float highest) const;
    bool CanStandOn(const Contact& contact) const;
    void Report(const Touch& touch);

    std::vector<Obstacle> obstacles;
    Capsule body;
    float stepOffset = 0;
    float minGroundNormal = 0;  // the y of the steepest ground's normal
    std::optional<Touch> ground;
    Result result;
};

}  // namespace engine
