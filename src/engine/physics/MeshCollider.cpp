/*
 * Turns a builder's vertices and indices into a collider made of single triangles. SetTriangles
 * checks the input and builds a TriangleMesh, which holds the triangles, their overall bounds and
 * a tree for lookup, all in the object's space. A query carries its probe into that space, lets
 * the tree pick candidates and hands these to the visitor in world space, so moving the object
 * needs no rebuild.
 */
#include "engine/physics/MeshCollider.h"

#include <algorithm>
#include <stdexcept>

#include "engine/physics/BoundsTree.h"
#include "engine/scene/ComponentType.h"

namespace engine {

/// Triangles in their object's space, sorted for lookup.
class TriangleMesh {
public:
    explicit TriangleMesh(std::vector<Triangle> all) : triangles(std::move(all)) {
        // Growing from a corner of the mesh keeps the bounds from also taking in the point at
        // which a default Bounds sits.
        if (!triangles.empty()) bounds.center = triangles[0][0];
        for (Triangle& triangle : triangles) {
            Bounds around{triangle[0]};
            around.Encapsulate(triangle[1]);
            around.Encapsulate(triangle[2]);
            // The tree keeps the triangle's address, so `triangles` must not grow or be reassigned
            // once this loop has begun.
            tree.Add(&triangle, around);
            bounds.Encapsulate(around);
        }
        tree.Balance();
    }

    const Bounds& LocalBounds() const { return bounds; }

    void Visit(const Probe& localProbe, const Mat4& toWorld, ConvexVisitor& visitor) const {
        found.clear();
        tree.Find(localProbe, found);
        // In the order of the mesh, not of the tree, whose shape is up to how the physics library was built: the
        // nearest of two equally near triangles is the first.
        std::ranges::sort(found);
        for (const void* item : found) {
            Triangle triangle = *static_cast<const Triangle*>(item);
            for (Vec3& corner : triangle) corner = TransformPoint(toWorld, corner);
            visitor.Visit(triangle);
        }
    }

private:
    // Visit sorts by address, which within one vector is the order of the triangles.
    std::vector<Triangle> triangles;
    BoundsTree tree;
    Bounds bounds;
    // Reused by every Visit, also from other objects that share this mesh, so visits to one mesh
    // must neither nest nor run in parallel.
    mutable std::vector<void*> found;
};

REGISTER_COMPONENT(MeshCollider);

void MeshCollider::Describe(Schema<MeshCollider>& schema) {
    schema.Field("triangles", &MeshCollider::triangles);
}

MeshCollider::Triangles MeshCollider::Triangles::FromData(const DataNode& node, const ReadContext&) {
    node.Refuse("A mesh collider gets its triangles from a builder");
}

void MeshCollider::SetTriangles(const std::vector<Vec3>& vertices, const std::vector<std::uint32_t>& indices) {
    // With 4 vertices, index 4 is already outside. The check comes before any change, so the old
    // mesh survives a throw.
    const auto isOutside = [&](std::uint32_t index) { return index >= vertices.size(); };
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, isOutside)) {
        throw std::invalid_argument(fmt::format("The triangles of {} don't fit their vertices", Name()));
    }

    std::vector<Triangle> list;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Triangle triangle{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
        // The cross product is twice the area long. Legs of 0.01 give 1e-4, squared 1e-8, and are
        // kept; a triangle whose corners lie in a line gives 0 and has no normal to collide with.
        const bool hasArea = SqrLength(glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0])) > 1e-12f;
        if (hasArea) list.push_back(triangle);
    }
    triangles.mesh = std::make_shared<const TriangleMesh>(std::move(list));
    Reshape();
}

Vec3 MeshCollider::Center() const {
    return triangles.mesh ? triangles.mesh->LocalBounds().center : Vec3(0);
}

Bounds MeshCollider::WorldBounds() const {
    return (triangles.mesh ? triangles.mesh->LocalBounds() : Bounds()).Transformed(GetTransform().LocalToWorld());
}

void MeshCollider::VisitPieces(const Probe& probe, ConvexVisitor& visitor) const {
    if (!triangles.mesh) return;
    const Mat4 toLocal = GetTransform().WorldToLocal();
    // The motion is a direction, so Mat3 leaves out the translation that the box needs.
    const Probe localProbe{probe.box.Transformed(toLocal), Mat3(toLocal) * probe.motion};
    triangles.mesh->Visit(localProbe, GetTransform().LocalToWorld(), visitor);
}

}  // namespace engine
