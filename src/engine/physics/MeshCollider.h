#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class DataNode;
class ReadContext;
class TriangleMesh;

/// Triangles that a builder hands over, usually in its OnBuild. They are solid from both sides but enclose nothing, so
/// a mesh is never a trigger and sets none off. Boxes are cheaper wherever they will do.
class MeshCollider final : public Collider {
public:
    static void Describe(Schema<MeshCollider>& schema);

    /// Vertices in the object's space and three indices for each triangle, in either winding. Throws
    /// std::invalid_argument for indices that don't fit.
    void SetTriangles(const std::vector<Vec3>& vertices, const std::vector<std::uint32_t>& indices);

    Vec3 Center() const override;
    Bounds WorldBounds() const override;
    void VisitPieces(const Probe& probe, ConvexVisitor& visitor) const override;

private:
    /// A field, so that a copy of the object shares the triangles. No file can set it.
    struct Triangles {
        static Triangles FromData(const DataNode& node, const ReadContext& context);
        std::shared_ptr<const TriangleMesh> mesh;
    };

    Triangles triangles;
};

}  // namespace engine
