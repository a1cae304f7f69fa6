/*
 * Packs meshes into one list of vertices and two of indices, then uploads these and draws ranges
 * of them. MeshPacker bakes matrix, colour and glow into the vertices and notes which opaque
 * indices came from which mesh. GpuMesh puts the opaque indices ahead of the see-through ones in a
 * single buffer, and joins neighbouring meshes of a large pack into groups, so that Draw can leave
 * out those beyond the frustum.
 */
#include "engine/render/gl/GpuMesh.h"

#include "engine/render/Display.h"

namespace engine::gl {

namespace {

/// Whether it takes the tint in the lowest bit, and a thin round part's radius in millimetres above it.
std::uint8_t TintAndThinness(const Vertex& vertex) {
    // Seven bits are left for the radius, so it can be 127 at most. A radius of 5 with tint gives
    // 11.
    return static_cast<std::uint8_t>((vertex.thinRadius << 1) | (vertex.takesTint ? 1 : 0));
}

}  // namespace

void MeshPacker::Add(const Mesh& mesh, const Appearance& appearance) {
    const std::size_t start = opaque.size();
    Append(mesh, appearance, 0);
    // A mesh without opaque faces leaves no part. The ranges follow one another without gaps: 300
    // indices and then 150 give the parts {0, 300} and {300, 150}.
    if (opaque.size() > start) {
        parts.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(opaque.size() - start),
                         mesh.GetBounds().Transformed(appearance.matrix)});
    }
}

void MeshPacker::AddPart(const Mesh& mesh, int part) {
    // The number is kept in one byte, so it has to lie between 0 and 255. No range is noted, and a
    // mesh packed this way alone gets no groups.
    Append(mesh, {}, static_cast<std::uint8_t>(part));
}

void MeshPacker::Append(const Mesh& mesh, const Appearance& appearance, std::uint8_t part) {
    // The mesh counts its indices from 0, so they are shifted by the vertices already here; this
    // has to be read before more are added.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals upright on their faces under uneven scaling. The matrix
    // has to be invertible.
    const Mat3 turn = glm::transpose(glm::inverse(Mat3(appearance.matrix)));
    const Vec4 plain = glm::clamp(appearance.color.ToVec4(), 0.0f, 1.0f);
    const Vec4 tinted = glm::clamp(plain * appearance.tint.ToVec4(), 0.0f, 1.0f);
    const auto glow = static_cast<std::uint8_t>(Clamp01(appearance.glow) * 255);
    for (const Vertex& vertex : mesh.Vertices()) {
        vertices.push_back({TransformPoint(appearance.matrix, vertex.position),
                            glm::normalize(turn * vertex.normal),
                            vertex.uv,
                            Vec4(vertex.color) * (vertex.takesTint ? tinted : plain),
                            {static_cast<std::uint8_t>(vertex.surface), TintAndThinness(vertex), glow, part}});
    }

    // A mirroring matrix turns the triangles inside out. Their corners are then taken as 0, 2, 1
    // instead of 0, 1, 2, which restores the winding.
    const int flip = glm::determinant(turn) < 0;
    const auto append = [&](std::vector<std::uint32_t>& list, std::span<const std::uint32_t> source) {
        for (std::size_t i = 0; i < source.size(); i += 3) {
            for (const int corner : {0, 1 + flip, 2 - flip}) list.push_back(first + source[i + corner]);
        }
    };
    append(opaque, mesh.OpaqueIndices());
    append(seeThrough, mesh.SeeThroughIndices());
}

GpuMesh::GpuMesh(const MeshPacker& packed)
    : vertices(sizeof(MeshPacker::PackedVertex),
               {{3, GL_FLOAT, offsetof(MeshPacker::PackedVertex, position)},
                {3, GL_FLOAT, offsetof(MeshPacker::PackedVertex, normal)},
                {2, GL_FLOAT, offsetof(MeshPacker::PackedVertex, uv)},
                {4, GL_UNSIGNED_BYTE, offsetof(MeshPacker::PackedVertex, color), true},
                {4, GL_UNSIGNED_BYTE, offsetof(MeshPacker::PackedVertex, traits)}}),
      opaqueCount(static_cast<int>(packed.opaque.size())),
      seeThroughCount(static_cast<int>(packed.seeThrough.size())) {
    vertices.Fill(std::span(packed.vertices), GL_STATIC_DRAW);
    std::vector<std::uint32_t> all = packed.opaque;
    all.insert(all.end(), packed.seeThrough.begin(), packed.seeThrough.end());
    // The layout of `vertices` is still bound from its constructor and records this buffer, so
    // Draw needs to bind nothing else.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(all).size_bytes()), all.data(),
                 GL_STATIC_DRAW);
    footprint = Footprint(std::span(packed.vertices).size_bytes() + std::span(all).size_bytes());

    if (packed.parts.size() < 2 || opaqueCount < 2 * GROUP_TRIANGLES * 3) return;
    for (const MeshPacker::Part& part : packed.parts) {
        // Meshes are never split, so a group may exceed the limit. If that were 1000 triangles,
        // four meshes of 600 would make two groups of 1200.
        if (groups.empty() || groups.back().count >= GROUP_TRIANGLES * 3) {
            groups.push_back({static_cast<int>(part.first), 0, part.bounds});
        }
        groups.back().count += static_cast<int>(part.count);
        groups.back().bounds.Encapsulate(part.bounds);
    }
}

void GpuMesh::Draw(Faces faces, DrawStats& stats, const Frustum* seen) const {
    if (!Has(faces)) return;
    vertices.Bind();
    if (faces != Faces::Opaque || !seen || groups.empty()) {
        return DrawRange(faces == Faces::SeeThrough ? opaqueCount : 0, Count(faces), stats);
    }
    // Groups lie one after the other, so each run of them in sight is drawn at once.
    int first = 0;
    int count = 0;
    for (const Group& group : groups) {
        if (seen->Touches(group.bounds)) {
            if (count == 0) first = group.first;
            count += group.count;
        } else {
            // A group out of sight ends the run; with no run open, the count is 0 and nothing is
            // drawn. Seen, seen, hidden, seen makes two draw calls, the second one after the loop.
            DrawRange(first, std::exchange(count, 0), stats);
        }
    }
    DrawRange(first, count, stats);
}

void GpuMesh::DrawGroup(std::size_t index, DrawStats& stats) const {
    vertices.Bind();
    DrawRange(groups[index].first, groups[index].count, stats);
}

void GpuMesh::DrawRange(int first, int count, DrawStats& stats) const {
    if (count == 0) return;
    // With an element buffer bound, GL takes the pointer as an offset in bytes: index 300 starts
    // at 1200.
    const std::size_t offset = first * sizeof(std::uint32_t);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset));
    stats.triangles += count / 3;
    ++stats.drawCalls;
}

int GpuMesh::Count(Faces faces) const {
    return (faces != Faces::SeeThrough ? opaqueCount : 0) + (faces != Faces::Opaque ? seeThroughCount : 0);
}

}  // namespace engine::gl
