#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.h"

/// Closed figures in the plane, given by their corners.
namespace engine::outline {

/// Positive when the corners run counter-clockwise.
float SignedArea(std::span<const Vec2> corners);
/// Triangles, as indices of the corners, that cover a figure which does not cross itself.
std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> corners);
/// The unit normal on the right of the way from one point to another.
Vec2 RightNormal(Vec2 from, Vec2 to);
/// A counter-clockwise figure with each edge moved inwards.
std::vector<Vec2> Inset(std::span<const Vec2> corners, float distance);

}  // namespace engine::outline
