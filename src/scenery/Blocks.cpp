/*
 * Turns a list of filled and carved boxes into skin rectangles or solid boxes. Both queries build
 * a Grid whose uneven cells follow the sides of the boxes, then let Merge join equal cells into
 * larger pieces. Nothing is kept between calls, so each query pays for its own grid.
 */
#include "scenery/Blocks.h"

#include <optional>

namespace scenery {
namespace {

using Cell = glm::ivec3;

/// Planes that lie nearer than this are one.
constexpr float SAME_PLANE = 0.002f;

/// Visits the cells from `from` up to but without `to`, for as long as the visitor agrees.
template <class Visitor>
bool AllCells(Cell from, Cell to, Visitor visit) {
    for (int y = from.y; y < to.y; ++y) {
        for (int z = from.z; z < to.z; ++z) {
            for (int x = from.x; x < to.x; ++x) {
                if (!visit(Cell(x, y, z))) return false;
            }
        }
    }
    return true;
}

/// Covers the cells that have a key with boxes of equal keys, and reports each box's first cell and its end.
template <class KeyOf, class Report>
void Merge(Cell from, Cell to, KeyOf keyOf, Report report) {
    const Cell size = to - from;
    std::vector<bool> isTaken(static_cast<std::size_t>(size.x) * size.y * size.z);
    // Returns the vector's bit proxy rather than a plain bool, so assigning to the result marks
    // the cell.
    const auto taken = [&](Cell cell) {
        cell -= from;
        return isTaken[(cell.y * size.z + cell.z) * size.x + cell.x];
    };
    AllCells(from, to, [&](Cell first) {
        const auto key = keyOf(first);
        if (!key || taken(first)) return true;
        // Grows from one cell along x, then z, then y, a whole layer at a time. In a flat field of
        // equal cells, 3 along x and 2 along z, end goes from (1, 1, 1) to (3, 1, 1) and then to
        // (3, 1, 2).
        Cell end = first + 1;
        for (const int axis : {0, 2, 1}) {
            for (; end[axis] < to[axis]; ++end[axis]) {
                Cell layer = first;
                Cell layerEnd = end;
                // The layer to be tested is one cell thick: with end at 2 it reaches from 2 to 3.
                layer[axis] = layerEnd[axis]++;
                if (!AllCells(layer, layerEnd, [&](Cell cell) { return !taken(cell) && keyOf(cell) == key; })) break;
            }
        }
        AllCells(first, end, [&](Cell cell) { return taken(cell) = true; });
        report(first, end, *key);
        return true;
    });
}

}  // namespace

/// Space cut along every side of every box.
class Blocks::Grid {
public:
    explicit Grid(const std::vector<Stroke>& strokes) {
        for (int axis = 0; axis < 3; ++axis) {
            std::vector<float>& cuts = planes[axis];
            for (const Stroke& stroke : strokes)
                cuts.insert(cuts.end(), {stroke.box.Min()[axis], stroke.box.Max()[axis]});
            std::ranges::sort(cuts);
            // Works on neighbours, hence the sort before it. The lower of two close planes stays,
            // so 1.000 and 1.001 leave 1.000.
            const auto doubles = std::ranges::unique(cuts, [](float a, float b) { return b - a < SAME_PLANE; });
            cuts.erase(doubles.begin(), doubles.end());
            size[axis] = std::max(static_cast<int>(cuts.size()) - 1, 0);
        }
        cells.resize(static_cast<std::size_t>(size.x) * size.y * size.z);
        for (const Stroke& stroke : strokes) {
            // A box whose opposite sides fell together on one plane covers no cells and changes
            // nothing.
            AllCells(CellFrom(stroke.box.Min()), CellFrom(stroke.box.Max()), [&](Cell cell) {
                cells[IndexOf(cell)] = stroke.content;
                return true;
            });
        }
    }

    Content At(Cell cell) const {
        // Clamping leaves only inner cells unchanged. A cell beyond the edge reads as air of kind
        // OUTSIDE, which lets Faces look one step past the grid.
        return glm::clamp(cell, Cell(0), size - 1) == cell ? cells[IndexOf(cell)] : Content();
    }
    Vec3 CornerOf(Cell cell) const { return {planes[0][cell.x], planes[1][cell.y], planes[2][cell.z]}; }

    Cell size{0};

private:
    int IndexOf(Cell cell) const { return (cell.y * size.z + cell.z) * size.x + cell.x; }

    Cell CellFrom(Vec3 corner) const {
        Cell cell;
        for (int axis = 0; axis < 3; ++axis) {
            // Counts the planes at or below the corner, less one. With planes 0, 1 and 3, a side
            // at 1.001 gives 2 - 1 = 1, the plane it was merged into.
            cell[axis] =
                static_cast<int>(std::ranges::upper_bound(planes[axis], corner[axis]) - planes[axis].begin()) - 1;
        }
        return cell;
    }

    std::array<std::vector<float>, 3> planes;
    std::vector<Content> cells;
};

std::vector<Blocks::Face> Blocks::Faces() const {
    const Grid grid(strokes);
    std::vector<Face> faces;
    for (int axis = 0; axis < 3; ++axis) {
        for (const int side : {-1, 1}) {
            Cell step(0);
            step[axis] = side;
            const auto kindsAt = [&](Cell cell) -> std::optional<std::pair<int, int>> {
                const Content own = grid.At(cell);
                if (!own.isSolid || grid.At(cell + step).isSolid) return std::nullopt;
                // Both kinds form the key, so a rectangle ends where either the material or the
                // air before it changes.
                return std::pair(own.kind, grid.At(cell + step).kind);
            };
            // A cell with a face has air beside it, so no box grows along the axis.
            Merge(Cell(0), grid.size, kindsAt, [&](Cell first, Cell end, std::pair<int, int> kinds) {
                // Flattens the box onto the exposed side: for cells 2 to 3, side 1 puts both
                // corners on plane 3 and side -1 on plane 2.
                first[axis] = end[axis] = side > 0 ? end[axis] : first[axis];
                faces.push_back({grid.CornerOf(first), grid.CornerOf(end), Vec3(step), kinds.first, kinds.second});
            });
        }
    }
    return faces;
}

std::vector<Bounds> Blocks::Solids() const {
    const Grid grid(strokes);
    std::vector<Bounds> solids;
    // The kind is left out of the key, so solids of different kinds may share a box.
    const auto solidAt = [&](Cell cell) { return grid.At(cell).isSolid ? std::optional(true) : std::nullopt; };
    Merge(Cell(0), grid.size, solidAt, [&](Cell first, Cell end, bool) {
        solids.push_back(Bounds::FromMinMax(grid.CornerOf(first), grid.CornerOf(end)));
    });
    return solids;
}

}  // namespace scenery
