/*
 * Cuts flat outlines into triangles by clipping ears, and shrinks them for bevels or the like.
 * Triangulate uses the sign of SignedArea to walk either direction counter-clockwise, while Inset
 * leaves that to its caller.
 */
#include "engine/render/Outline.h"

#include <numeric>

namespace engine::outline {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool IsEar(std::span<const Vec2> corners, std::span<const int> left, std::array<int, 3> ear) {
    const Vec2 a = corners[ear[0]];
    const Vec2 b = corners[ear[1]];
    const Vec2 c = corners[ear[2]];
    // A corner that is straight or bends inwards is no ear.
    if (Cross(b - a, c - b) <= 0) return false;
    return std::ranges::none_of(left, [&](int index) {
        const Vec2 p = corners[index];
        // Compares positions, so a repeated corner doesn't block the ear.
        if (p == a || p == b || p == c) return false;
        return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
    });
}

}  // namespace

float SignedArea(std::span<const Vec2> corners) {
    float twice = 0;
    // The fan also suits concave outlines, as triangles outside them count negatively. Fewer than
    // three corners give 0.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        twice += Cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
    }
    return twice / 2;
}

std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> corners) {
    std::vector<int> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    if (SignedArea(corners) < 0) std::ranges::reverse(left);

    std::vector<std::array<int, 3>> triangles;
    std::size_t at = 0;
    for (std::size_t misses = 0; left.size() >= 3 && misses < left.size();) {
        const std::size_t count = left.size();
        at %= count;
        const std::array ear{left[(at + count - 1) % count], left[at], left[(at + 1) % count]};
        if (IsEar(corners, left, ear)) {
            // A corner equal to the one before it is dropped without a triangle. A full round
            // without a removal ends the loop, so a tangled outline yields only the triangles
            // found so far.
            triangles.push_back(ear);
        } else if (corners[ear[0]] != corners[ear[1]]) {
            ++at;
            ++misses;
            continue;
        }
        left.erase(left.begin() + at);
        misses = 0;
    }
    return triangles;
}

Vec2 RightNormal(Vec2 from, Vec2 to) {
    return Normalized(Vec2(to.y - from.y, from.x - to.x));
}

std::vector<Vec2> Inset(std::span<const Vec2> corners, float distance) {
    constexpr float SHARPEST_MITRE = 0.3f;
    const std::size_t count = corners.size();
    std::vector<Vec2> inset;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = RightNormal(corners[(i + count - 1) % count], corners[i]);
        const Vec2 after = RightNormal(corners[i], corners[(i + 1) % count]);
        // Moves both sides by `distance`: a square corner shifts by it along each axis. The floor
        // stops spikes where the sides nearly fold back.
        const float mitre = std::max(1 + glm::dot(before, after), SHARPEST_MITRE);
        inset.push_back(corners[i] - (before + after) * distance / mitre);
    }
    return inset;
}

}  // namespace engine::outline
