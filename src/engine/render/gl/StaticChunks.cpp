/*
 * Merges static renderers that have no material of their own into chunk meshes, grouped by size,
 * place, layer, shadow mode and sight limit. Update returns early until the world's static
 * revision changes. Then it sorts the renderers into wanted member lists, compares each list with
 * the chunk under the same key, and rebuilds only chunks that differ. What it returns is the box
 * in which shadow casters came, went or moved. Casters lists the members one by one again, for
 * baking.
 */
#include "engine/render/gl/StaticChunks.h"

#include "engine/render/RenderWorld.h"
#include "engine/render/SightLimit.h"

namespace engine::gl {
namespace {

struct SizeClass {
    float maxRadius;
    float cellWidth;
    float cellHeight;
};

/// Small things come in small cells, which are soon out of sight. Anything larger is a chunk by itself.
constexpr std::array SIZE_CLASSES{SizeClass{0.45f, 5, 3}, SizeClass{1.5f, 7, 3}, SizeClass{7, 14, 50}};
constexpr float SIGHT_PER_RADIUS = 60;
constexpr float LEAST_SIGHT = 18;

using Member = StaticChunks::Member;

Bounds BoundsOf(const Member& member) {
    return member.mesh->GetBounds().Transformed(member.appearance.matrix);
}

/// The bits of the three, ten each, taken in turn.
std::uint32_t Interleaved(glm::uvec3 cell) {
    // Bit b of an axis lands at 3 * b + axis. For the cell (3, 0, 1), x gives 1 + 8 and z gives 4,
    // so the code is 13.
    std::uint32_t code = 0;
    for (int bit = 0; bit < 10; ++bit) {
        for (int axis = 0; axis < 3; ++axis) code |= ((cell[axis] >> bit) & 1u) << (3 * bit + axis);
    }
    return code;
}

/// Takes in the members whose shape the other list lacks. Both are sorted by slot.
void GrowByMissing(std::optional<Bounds>& box, std::span<const Member> members, std::span<const Member> others) {
    for (const Member& member : members) {
        const auto twin = std::ranges::lower_bound(others, member.slot, {}, &Member::slot);
        // Colours are not compared, since they leave the shadow as it is. A moved member is
        // missing from both lists, so two calls with the lists swapped take in its old and its new
        // place.
        if (twin == others.end() || twin->mesh != member.mesh || twin->appearance.matrix != member.appearance.matrix) {
            Grow(box, BoundsOf(member));
        }
    }
}

}  // namespace

Appearance AppearanceOf(const Renderer& renderer) {
    return {renderer.GetTransform().LocalToWorld(), renderer.OverallColor(), renderer.PartTint(), renderer.Glow()};
}

// Grows with size: a radius of 0.45 gives 18 + 27 = 45, and one of 7 gives 438.
float SightDistance(const Bounds& bounds) {
    return LEAST_SIGHT + SIGHT_PER_RADIUS * glm::length(bounds.extents);
}

// RestingCasters skips whatever this accepts, so that no caster goes into the static map twice.
bool StaticChunks::Takes(const Renderer& renderer) {
    return renderer.Object().IsStatic() && renderer.GetMesh() && !renderer.GetMaterial();
}

std::optional<Bounds> StaticChunks::Update() {
    const RenderWorld& world = Global<RenderWorld>();
    if (std::exchange(revision, world.StaticRevision()) == world.StaticRevision()) return std::nullopt;

    std::map<Key, std::vector<Member>> wanted;
    for (const Renderer* renderer : world.Renderers()) {
        if (!Takes(*renderer)) continue;
        wanted[KeyOf(*renderer)].push_back({renderer->GetHandle().slot, renderer->GetMesh(), AppearanceOf(*renderer)});
    }
    // Chunks that nobody wants any more get an empty list, so that the loop below finds and erases
    // them.
    for (const auto& [key, chunk] : chunks) wanted.try_emplace(key);

    std::optional<Bounds> changed;
    for (auto& [key, members] : wanted) {
        // Both the comparison with the chunk's members and the binary search in GrowByMissing rely
        // on this order.
        std::ranges::sort(members, {}, &Member::slot);
        Chunk& chunk = chunks[key];
        if (chunk.members == members) continue;
        if (key.shadows != ShadowMode::Off) {
            GrowByMissing(changed, members, chunk.members);
            GrowByMissing(changed, chunk.members, members);
        }
        if (members.empty()) {
            chunks.erase(key);
            continue;
        }
        chunk.members = std::move(members);
        chunk.layer = {key.layer};
        chunk.shadows = key.shadows;
        Rebuild(chunk);
        // Has to follow Rebuild, which works the distance out afresh from the members' sizes. The
        // limit is part of the key, so it holds for all of them.
        chunk.sightDistance = std::min(chunk.sightDistance, key.sightLimit);
    }
    return changed;
}

std::vector<PlacedMesh> StaticChunks::Casters() const {
    std::vector<PlacedMesh> casters;
    for (const auto& [key, chunk] : chunks) {
        if (chunk.shadows == ShadowMode::Off) continue;
        for (const Member& member : chunk.members) casters.push_back({member.mesh.get(), member.appearance.matrix});
    }
    return casters;
}

StaticChunks::Key StaticChunks::KeyOf(const Renderer& renderer) {
    const Bounds bounds = renderer.GetBounds();
    const Ref<SightLimit> limit = renderer.Object().GetComponentInParent<SightLimit>();
    // The key for a thing too large for any class: the slot stands in for the cell, which gives it
    // a chunk to itself. By then the loop has raised sizeClass to 3, which no shared chunk uses.
    Key key{0,
            static_cast<int>(renderer.GetHandle().slot),
            0,
            0,
            renderer.Object().GetLayer().index,
            renderer.GetShadowMode(),
            limit ? limit->distance : std::numeric_limits<float>::max()};
    for (const SizeClass& size : SIZE_CLASSES) {
        if (glm::length(bounds.extents) <= size.maxRadius) {
            // Rounding down keeps cells equally wide on both sides of zero. A thing of radius 1 at
            // (10, 4, -3) falls into class 1 and cell (1, 1, -1).
            const glm::ivec3 cell = glm::floor(bounds.center / Vec3(size.cellWidth, size.cellHeight, size.cellWidth));
            return {key.sizeClass, cell.x, cell.y, cell.z, key.layer, key.shadows, key.sightLimit};
        }
        ++key.sizeClass;
    }
    return key;
}

void StaticChunks::Rebuild(Chunk& chunk) {
    // Needs at least one member; Update erases emptied chunks before it gets here.
    chunk.bounds = BoundsOf(chunk.members.front());
    chunk.sightDistance = 0;
    for (const Member& member : chunk.members) {
        chunk.bounds.Encapsulate(BoundsOf(member));
        // The member seen from furthest off decides for the whole chunk, or it would vanish while
        // still in sight.
        chunk.sightDistance = std::max(chunk.sightDistance, SightDistance(BoundsOf(member)));
    }
    // Packed along a curve that keeps neighbours together, so that the groups the camera may leave out are compact.
    std::vector<std::pair<std::uint32_t, const Member*>> order;
    for (const Member& member : chunk.members) {
        // The lower bound on the size avoids dividing by zero when the chunk is flat along an
        // axis.
        const Vec3 place = (BoundsOf(member).center - chunk.bounds.Min()) / glm::max(chunk.bounds.Size(), 1e-3f);
        // Scaled to 0 to 1023, which just fills the ten bits that Interleaved takes from each
        // axis.
        order.emplace_back(Interleaved(glm::uvec3(glm::clamp(place, 0.0f, 1.0f) * 1023.0f)), &member);
    }
    std::ranges::sort(order, {}, &std::pair<std::uint32_t, const Member*>::first);
    MeshPacker packer;
    for (const auto& [code, member] : order) packer.Add(*member->mesh, member->appearance);
    chunk.mesh.emplace(packer);
}

}  // namespace engine::gl
