#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/Prelude.h"

namespace com::brantov::vorlune::playtest {

/// Where a person's eye goes on an object: the middle of the part of it that shows on his screen. Not a corner that
/// happens to work, and not the centre of a collider that is hidden in it or lies beside it.
///
/// An object shows itself by its meshes, those below it included, as far as nothing solid hides them. One without a
/// mesh, such as a spot on a wall that only the cross-hair finds, shows itself wherever `shows` says so.
class Sight {
public:
    /// How far along the ray the object shows itself; none if the ray meets something else first, or nothing.
    using Shows = std::function<std::optional<float>(const Ray& ray)>;

    /// Without `byMeshes`, as if it had none: a fire is what its flames are, whatever burns beneath them.
    Sight(SceneObject& object, Shows shows, bool byMeshes = true);

    /// A point on it in the middle of what shows of it from the eye. None if nothing does.
    std::optional<Vec3> MiddleSeenFrom(Vec3 eye) const;

private:
    struct Triangle {
        Vec3 a;
        Vec3 b;
        Vec3 c;
    };
    struct Piece {
        Bounds bounds;
        std::vector<Triangle> triangles;
    };

    std::optional<float> Meets(const Ray& ray) const;
    std::optional<float> MeetsMeshes(const Ray& ray) const;
    /// The meshes where they are in this frame: doors swing and people walk.
    void Refresh() const;

    Ref<SceneObject> object;
    Shows shows;
    bool byMeshes;
    mutable std::int64_t refreshed = -1;
    mutable std::vector<Piece> pieces;
    mutable std::optional<Bounds> bounds;
};

/// Where the object's own colliders are the first thing along the ray that is solid or its.
Sight::Shows ShowsByColliders(const SceneObject& object);

}  // namespace com::brantov::vorlune::playtest
