#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A box that shapes the navigation mesh, where it stood when it was last switched on.
class NavMeshVolume : public Component {
public:
    static void Describe(Schema<NavMeshVolume>& schema);

    /// Takes the cube from -1 to 1 to the box, in world space.
    const Mat4& Placement() const { return placement; }
    Bounds WorldBounds() const { return Bounds{Vec3(0), Vec3(1)}.Transformed(placement); }

protected:
    void OnValidate() override;
    void OnEnable() override;

private:
    Vec3 center{0};
    Vec3 size{1};
    Mat4 placement{1};
};

/// Limits the mesh to the part of a site where people walk; several add up to the box around them all. Without any,
/// the mesh ends 64 m from the origin.
class NavMeshBounds final : public NavMeshVolume {
private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Nobody plans a way through it while it is active and enabled.
class NavMeshObstacle final : public NavMeshVolume {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
