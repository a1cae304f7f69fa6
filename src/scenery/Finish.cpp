/*
 * Reads the small values that builders take from files, and brings their short and long forms into
 * one shape.
 */
#include "scenery/Finish.h"

namespace scenery {

Finish Finish::FromData(const DataNode& node, const ReadContext&) {
    if (!node.IsList()) return {ReadValue<Color>(node)};
    const auto [color, surface] = ReadValue<std::array<DataNode, 2>>(node);
    return {ReadValue<Color>(color), ReadValue<Surface>(surface)};
}

Area Area::FromData(const DataNode& node, const ReadContext&) {
    const auto [x0, z0, x1, z1] = ReadValue<std::array<float, 4>>(node);
    if (x0 == x1 || z0 == z1) node.Refuse("An area is two opposite corners: [x, z, x, z]");
    // Sorted on each axis, so any two opposite corners will do: [4, 0, 1, 2] gives min (1, 0) and
    // max (4, 2).
    return {{glm::min(Vec2(x0, z0), Vec2(x1, z1)), glm::max(Vec2(x0, z0), Vec2(x1, z1))}};
}

Areas Areas::FromData(const DataNode& node, const ReadContext&) {
    const std::vector<DataNode> items = node.Items();
    // The first item tells the forms apart: a single area begins with a number, a list of areas
    // with a list.
    if (!items.empty() && !items.front().IsList()) return {{ReadValue<Area>(node)}};
    return {ReadValue<std::vector<Area>>(node)};
}

bool Areas::Contains(Vec2 point) const {
    return std::ranges::any_of(*this, [point](const Area& area) { return area.Contains(point); });
}

}  // namespace scenery
