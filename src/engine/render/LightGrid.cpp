#include "engine/render/LightGrid.h"

#include <future>

namespace engine {
namespace {

constexpr float MAX_CELLS = 3.5e6f;
constexpr float FINEST_CELL = 0.14f;
constexpr int MAX_CELLS_ALONG = 1024;
constexpr Vec3 LARGEST_CHOSEN_BOX{64, 18, 64};
constexpr float BOX_MARGIN = 1.5f;
/// Over this distance, in metres, a wall's or an overhang's darkening falls to a third.
constexpr float CORNER_REACH = 0.42f;
constexpr float OVERHANG_REACH = 0.8f;

using Byte = std::uint8_t;
using Field = std::vector<Byte>;

/// A field's shape: `length` cells along an axis, neighbours lying `stride` apart.
struct Axis {
    std::size_t stride;
    std::size_t length;
};

/// How much of a cell's cross-section is covered, by the way the faces look.
struct Coverage {
    std::array<Field, 3> facing;
    Field upright;
    Field any;
};

void AddSaturated(Byte& value, int amount) {
    value = static_cast<Byte>(std::min(value + amount, 255));
}

Byte Scaled(Byte value, Byte factor) {
    return static_cast<Byte>(value * (factor + 1) >> 8);
}

class Baker {
public:
    explicit Baker(glm::ivec3 size)
        : size(size),
          count(static_cast<std::size_t>(size.x) * size.y * size.z),
          axes{Axis(1, size.x), Axis(static_cast<std::size_t>(size.x) * size.z, size.y), Axis(size.x, size.z)},
          cover{{Field(count), Field(count), Field(count)}, Field(count), Field(count)} {}

    /// The corners are in cells. The triangle is sampled on a lattice across the axis that it faces most.
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 low = glm::max(glm::min(a, glm::min(b, c)), 0.0f);
        const Vec3 high = glm::min(glm::max(a, glm::max(b, c)), Vec3(size));
        if (low.x > high.x || low.y > high.y || low.z > high.z) return;
        const Vec3 normal = glm::cross(b - a, c - a);
        const Vec3 facing = glm::abs(Normalized(normal));
        const int w = facing.x > facing.y && facing.x > facing.z ? 0 : facing.y > facing.z ? 1 : 2;
        if (facing[w] == 0) return;
        const int u = (w + 1) % 3;
        const int v = (w + 2) % 3;

        const int samples = std::abs(normal[w]) > 60 ? 2 : 3;
        const int weight = 252 / (samples * samples);
        const float step = 1.0f / samples;
        const Vec3 ab = b - a;
        const Vec3 ac = c - a;
        const float inverseArea = 1 / normal[w];
        for (float pv = (std::ceil(low[v] * samples - 0.5f) + 0.5f) * step; pv < high[v]; pv += step) {
            for (float pu = (std::ceil(low[u] * samples - 0.5f) + 0.5f) * step; pu < high[u]; pu += step) {
                const float towardsB = ((pu - a[u]) * ac[v] - (pv - a[v]) * ac[u]) * inverseArea;
                const float towardsC = ((pv - a[v]) * ab[u] - (pu - a[u]) * ab[v]) * inverseArea;
                const float pw = a[w] + towardsB * ab[w] + towardsC * ac[w];
                if (towardsB < -1e-5f || towardsC < -1e-5f || towardsB + towardsC > 1.00001f) continue;
                if (pw < 0 || pw >= size[w]) continue;
                const std::size_t cell = static_cast<int>(pu) * axes[u].stride + static_cast<int>(pv) * axes[v].stride +
                                         static_cast<int>(pw) * axes[w].stride;
                AddSaturated(cover.any[cell], weight);
                // Slopes are left out of these, as they would darken themselves in stripes.
                if (facing[w] > 0.97f) AddSaturated(cover.facing[w][cell], weight);
                if (facing.y < 0.35f) AddSaturated(cover.upright[cell], weight);
            }
        }
    }

    /// A face is darkened by the faces that stand across it, never by those in its own plane.
    Field Occlusion(int axis, float cellSize) const {
        const auto decay = [&](float reach) { return static_cast<Byte>(255 * std::exp(-cellSize / reach)); };
        const Axis& first = axes[(axis + 1) % 3];
        const Axis& second = axes[(axis + 2) % 3];
        Field near = axis == 1 ? cover.upright : cover.facing[1];
        if (axis != 1) Merge(near, cover.facing[2 - axis]);
        for (const Axis& along : {first, second}) {
            Spread(near, along, decay(CORNER_REACH), +1);
            Spread(near, along, decay(CORNER_REACH), -1);
        }
        if (axis == 1) {
            Field above = cover.facing[1];
            Spread(above, axes[1], decay(OVERHANG_REACH), -1);
            Merge(near, above);
        }
        BlurInPlace(near, first, Average);
        BlurInPlace(near, second, Average);
        return near;
    }

    /// Light is carried down from the top, layer by layer, along nine slopes.
    Field Sky() const {
        const int x = 1;
        const int z = size.x;
        const std::vector<std::vector<int>> slopes{{},        {x, z},       {-x, z},   {x, -z},     {-x, -z},
                                                   {x, x, x}, {-x, -x, -x}, {z, z, z}, {-z, -z, -z}};
        const std::size_t layerSize = axes[1].stride;
        Field sky(count);
        // With a rim of open sky before and after.
        Field light(layerSize + 2 * z);
        Field moved(light.size(), 255);
        for (const std::vector<int>& steps : slopes) {
            std::ranges::fill(light, 255);
            for (int y = size.y - 1; y >= 0; --y) {
                const Byte* blocked = &cover.any[y * layerSize];
                const auto move = [&, layerSize, z](int step) {
                    const Byte* from = light.data() + z + step;
                    Byte* to = moved.data() + z;
                    for (std::size_t i = 0; i < layerSize; ++i) to[i] = Scaled(from[i], 255 - blocked[i]);
                    if (std::abs(step) == x) {
                        for (std::size_t i = step > 0 ? z - 1 : 0; i < layerSize; i += z) to[i] = 255 - blocked[i];
                    }
                    light.swap(moved);
                };
                move(0);
                for (const int step : steps) move(step);
                const Byte* arrived = light.data() + z;
                Byte* sum = &sky[y * layerSize];
                for (std::size_t i = 0; i < layerSize; ++i) sum[i] += Scaled(arrived[i], 28);
            }
        }
        // Some comes back up from below, so that the undersides of eaves and trees don't pass for rooms.
        for (std::size_t i = layerSize; i < count; ++i) {
            sky[i] = std::max(sky[i], Scaled(Scaled(sky[i - layerSize], 235), 255 - cover.any[i]));
        }
        for (const int axis : {0, 2, 1, 0, 2}) BlurInAir(sky, axes[axis]);
        return sky;
    }

private:
    static void Merge(Field& field, const Field& other) {
        std::ranges::transform(field, other, field.begin(), [](int a, int b) { return a + b - (a * b + 254) / 255; });
    }

    /// Lets each value fade away along the axis in one direction, wherever it is the greater.
    void Spread(Field& field, Axis axis, Byte decay, int direction) const {
        const std::ptrdiff_t step = direction * static_cast<std::ptrdiff_t>(axis.stride);
        for (std::size_t block = 0; block < count; block += axis.stride * axis.length) {
            Byte* row = field.data() + block + (direction > 0 ? 0 : (axis.length - 1) * axis.stride);
            for (std::size_t along = 1; along < axis.length; ++along, row += step) {
                for (std::size_t i = 0; i < axis.stride; ++i)
                    (row + step)[i] = std::max((row + step)[i], Scaled(row[i], decay));
            }
        }
    }

    static Byte Average(int before, int own, int after, std::size_t) {
        return static_cast<Byte>((before + 2 * own + after) / 4);
    }

    /// Solid cells take their neighbours' light and pass none on.
    void BlurInAir(Field& field, Axis axis) const {
        const Byte* blocked = cover.any.data();
        const std::size_t stride = axis.stride;
        BlurInPlace(field, axis, [blocked, stride](int inBefore, int inOwn, int inAfter, std::size_t i) {
            const int before = 256 - blocked[i - stride];
            const int own = 256 - blocked[i];
            const int after = 256 - blocked[i + stride];
            const int sum = inBefore * before + inOwn * own + inAfter * after;
            return static_cast<Byte>(static_cast<float>(sum) / static_cast<float>(before + own + after));
        });
    }

    /// Gives each cell `blur(before, own, after, cell)` of the values as they were, one stripe at a time, so that no
    /// second field is needed. Both blurs wrap round at the box's sides, where the shader has faded the grid out.
    template <class Blur>
    void BlurInPlace(Field& field, Axis axis, Blur blur) const {
        const std::size_t stride = axis.stride;
        const std::size_t stripe = std::max<std::size_t>(stride, 1 << 16);
        Field was(stripe + 2 * stride);
        for (std::size_t start = stride, end = count - stride; start < end; start += stripe) {
            const std::size_t length = std::min(stripe, end - start);
            // What lies one stride before the stripe has been blurred already, and the stripe before kept it.
            if (start == stride) {
                std::copy_n(field.begin(), stride, was.begin());
            } else {
                std::copy_n(was.begin() + static_cast<std::ptrdiff_t>(stripe), stride, was.begin());
            }
            std::copy_n(field.begin() + static_cast<std::ptrdiff_t>(start), length + stride,
                        was.begin() + static_cast<std::ptrdiff_t>(stride));
            const Byte* in = was.data();
            Byte* out = field.data() + start;
            for (std::size_t i = 0; i < length; ++i)
                out[i] = blur(in[i], in[i + stride], in[i + 2 * stride], start + i);
        }
    }

    glm::ivec3 size;
    std::size_t count;
    std::array<Axis, 3> axes;
    Coverage cover;
};

struct Baked {
    Field sky;
    std::array<Field, 3> occlusion;
};

/// The baker's coverage is let go before the grid's cells are made of what it leaves.
Baked BakeFields(std::span<const PlacedMesh> meshes, const Bounds& box, const LightGrid& grid) {
    Baker baker(grid.size);
    const Mat4 toCells = Compose(-grid.origin / grid.cellSize, NO_ROTATION, Vec3(1 / grid.cellSize));
    std::vector<Vec3> points;
    for (const PlacedMesh& placed : meshes) {
        if (!placed.mesh->GetBounds().Transformed(placed.matrix).Intersects(box)) continue;
        const Mat4 matrix = toCells * placed.matrix;
        points.clear();
        for (const Vertex& vertex : placed.mesh->Vertices()) points.push_back(TransformPoint(matrix, vertex.position));
        const std::span<const std::uint32_t> indices = placed.mesh->OpaqueIndices();
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            baker.AddTriangle(points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]);
        }
    }

    const auto start = [&](int axis) { return std::async(&Baker::Occlusion, &baker, axis, grid.cellSize); };
    std::array pending{start(0), start(1), start(2)};
    Field sky = baker.Sky();
    return {std::move(sky), {pending[0].get(), pending[1].get(), pending[2].get()}};
}

}  // namespace

Bounds LightGrid::ChooseBox(std::span<const PlacedMesh> meshes) {
    if (meshes.empty()) return {Vec3(0), Vec3(BOX_MARGIN)};
    std::vector<Vec3> centers;
    Bounds all = meshes.front().mesh->GetBounds().Transformed(meshes.front().matrix);
    for (const PlacedMesh& placed : meshes) {
        const Bounds bounds = placed.mesh->GetBounds().Transformed(placed.matrix);
        all.Encapsulate(bounds);
        centers.push_back(bounds.center);
    }
    const Vec3 extents = glm::min(all.extents + BOX_MARGIN, LARGEST_CHOSEN_BOX * 0.5f);
    Vec3 median;
    for (int axis = 0; axis < 3; ++axis) {
        const auto middle = centers.begin() + std::ssize(centers) / 2;
        std::ranges::nth_element(centers, middle, {}, [axis](Vec3 center) { return center[axis]; });
        median[axis] = (*middle)[axis];
    }
    median.y += extents.y * 0.4f;  // buildings reach further up than cellars down
    const Vec3 slack = all.extents + BOX_MARGIN - extents;
    return {glm::clamp(median, all.center - slack, all.center + slack), extents};
}

LightGrid LightGrid::Bake(std::span<const PlacedMesh> meshes, const Bounds& box) {
    const Vec3 extent = glm::max(box.Size(), 1.0f);
    LightGrid grid;
    grid.cellSize = std::max({FINEST_CELL, std::cbrt(extent.x * extent.y * extent.z / MAX_CELLS),
                              std::max({extent.x, extent.y, extent.z}) / (MAX_CELLS_ALONG - 1)});
    grid.size = glm::max(glm::ivec3(glm::ceil(extent / grid.cellSize)), 3);
    // Ground at a height of 0 lies mid-cell, clear of rounding.
    grid.origin = (glm::floor(box.Min() / grid.cellSize) + 0.4f) * grid.cellSize;

    const auto [sky, occlusion] = BakeFields(meshes, box, grid);
    grid.cells.resize(sky.size());
    for (std::size_t i = 0; i < sky.size(); ++i) {
        grid.cells[i] = {{occlusion[0][i], occlusion[1][i], occlusion[2][i]}, sky[i]};
    }
    return grid;
}

LightGrid::Cell LightGrid::At(Vec3 point) const {
    const glm::ivec3 cell(glm::clamp((point - origin) / cellSize, Vec3(0), Vec3(size - 1)));
    return cells[(static_cast<std::size_t>(cell.y) * size.z + cell.z) * size.x + cell.x];
}

}  // namespace engine
