#include "engine/render/Enclosure.h"

#include "engine/core/Global.h"
#include "engine/core/Registry.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// How far, in the units of a placing matrix, a cover may stray and still shut its mouth.
constexpr float SHUT_TOLERANCE = 1e-4f;

/// How far beyond a mouth to look for the enclosure that it opens into: past the far face of a wall or a slab.
constexpr float PROBE = 0.25f;
/// Lines of sight through so many mouths one after the other reach whatever lies beyond the last.
constexpr int MOST_MOUTHS_IN_A_ROW = 3;

std::vector<Mat4> SpacesOf(const Enclosure& enclosure) {
    const Mat4& toWorld = enclosure.GetTransform().LocalToWorld();
    std::vector<Mat4> toCubes;
    for (const Mat4& space : enclosure.spaces) toCubes.push_back(glm::inverse(toWorld * space));
    return toCubes;
}

/// Whether the box reaches into one of the cubes.
bool InSpaces(std::span<const Mat4> toCubes, const Bounds& box) {
    return std::ranges::any_of(toCubes, [&](const Mat4& toCube) {
        const Mat3 turn(toCube);
        const Mat3 spread(glm::abs(turn[0]), glm::abs(turn[1]), glm::abs(turn[2]));
        const Vec3 center = Vec3(toCube * Vec4(box.center, 1));
        return glm::all(glm::lessThanEqual(glm::abs(center), Vec3(1) + spread * box.extents));
    });
}

/// Whether some of the box lies on the front of every plane.
bool Passes(std::span<const Vec4> planes, const Bounds& box) {
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        return glm::dot(Vec3(plane), box.center) + plane.w + glm::dot(glm::abs(Vec3(plane)), box.extents) >= 0;
    });
}

/// A mouth in the world, and the way that it faces.
struct PlacedMouth {
    Vec3 center;
    Vec3 right;
    Vec3 up;
    Vec3 out;
};

PlacedMouth Place(const Enclosure::Mouth& mouth, const Mat4& toWorld) {
    const Vec3 right = Mat3(toWorld) * mouth.right;
    const Vec3 up = Mat3(toWorld) * mouth.up;
    return {TransformPoint(toWorld, mouth.center), right, up, Normalized(glm::cross(right, up))};
}

/// Another switched-on enclosure whose space holds the point.
const Enclosure* EnclosureAt(Vec3 point, const Enclosure& besides) {
    for (const Enclosure& enclosure : Global<Registry<Enclosure>>()) {
        if (&enclosure != &besides && InSpaces(SpacesOf(enclosure), Bounds{point, Vec3(0)})) return &enclosure;
    }
    return nullptr;
}

/// The plane through three points, facing the side where `inside` lies.
Vec4 PlaneThrough(Vec3 a, Vec3 b, Vec3 c, Vec3 inside) {
    Vec3 normal = glm::cross(b - a, c - a);
    if (glm::dot(normal, inside - a) < 0) normal = -normal;
    return {normal, -glm::dot(normal, a)};
}

}  // namespace

bool Enclosure::Mouth::IsShut(const Mat4& toWorld) const {
    const Mat4 toLocal = glm::inverse(toWorld);
    return !covers.empty() && std::ranges::all_of(covers, [&](const Cover& cover) {
        const Renderer* leaf = cover.leaf.Get();
        if (!leaf || !leaf->IsActiveAndEnabled() || !leaf->GetMesh() || leaf->GetMaterial()) return false;
        if (!leaf->GetMesh()->SeeThroughIndices().empty() || leaf->OverallColor().a < 1) return false;
        if (leaf->GetShadowMode() == ShadowMode::ShadowsOnly) return false;
        const Mat4 place = toLocal * leaf->GetTransform().LocalToWorld();
        for (int column = 0; column < 4; ++column) {
            const Vec4 stray = glm::abs(place[column] - cover.shut[column]);
            if (glm::any(glm::greaterThan(stray, Vec4(SHUT_TOLERANCE)))) return false;
        }
        return true;
    });
}

void Enclosure::OnEnable() {
    Global<Registry<Enclosure>>().Add(*this);
}

void Enclosure::OnDisable() {
    Global<Registry<Enclosure>>().Remove(*this);
}

EnclosedSight::EnclosedSight(Vec3 eye, const Frustum& frustum) {
    for (const Enclosure& enclosure : Global<Registry<Enclosure>>()) {
        if (Holds(enclosure, eye, frustum)) return;
    }
}

bool EnclosedSight::Holds(const Enclosure& enclosure, Vec3 eye, const Frustum& frustum) {
    const Mat4& toWorld = enclosure.GetTransform().LocalToWorld();
    around = SpacesOf(enclosure);
    if (!InSpaces(around, Bounds{eye, Vec3(0)})) {
        around.clear();
        return false;
    }
    for (const Enclosure::Mouth& mouth : enclosure.mouths) {
        if (mouth.IsShut(toWorld)) continue;
        const auto [center, right, up, out] = Place(mouth, toWorld);
        const Vec3 offset = eye - center;
        const float reach = enclosure.mouthReach;
        const bool isNear = std::abs(glm::dot(offset, out)) < reach &&
                            std::abs(glm::dot(offset, Normalized(right))) < glm::length(right) + reach &&
                            std::abs(glm::dot(offset, Normalized(up))) < glm::length(up) + reach;
        if (isNear) {
            around.clear();
            return true;
        }
    }
    LookThrough(enclosure, {}, eye, frustum, 0);
    return true;
}

void EnclosedSight::LookThrough(const Enclosure& enclosure, const std::vector<Vec4>& through, Vec3 eye,
                                const Frustum& frustum, int depth) {
    const Mat4& toWorld = enclosure.GetTransform().LocalToWorld();
    for (const Enclosure::Mouth& mouth : enclosure.mouths) {
        if (mouth.IsShut(toWorld)) continue;
        const auto [center, right, up, out] = Place(mouth, toWorld);
        // Seen from outside its plane, a mouth only looks back in.
        if (glm::dot(eye - center, out) >= 0) continue;
        const std::array corners{center - right - up, center + right - up, center + right + up, center - right + up};
        Bounds opening{center, Vec3(0)};
        for (const Vec3& corner : corners) opening.Encapsulate(corner);
        if (!frustum.Touches(opening) || !Passes(through, opening)) continue;

        const Vec3 beyond = center + (center - eye);
        std::vector<Vec4> planes = through;
        for (std::size_t i = 0; i < corners.size(); ++i)
            planes.push_back(PlaneThrough(eye, corners[i], corners[(i + 1) % corners.size()], beyond));
        planes.emplace_back(out, -glm::dot(out, center));
        const Enclosure* next = depth < MOST_MOUTHS_IN_A_ROW ? EnclosureAt(center + out * PROBE, enclosure) : nullptr;
        if (!next) {
            views.push_back({std::move(planes), {}});
            continue;
        }
        views.push_back({planes, SpacesOf(*next)});
        LookThrough(*next, planes, eye, frustum, depth + 1);
    }
}

bool EnclosedSight::MayShow(const Bounds& box) const {
    if (around.empty() || InSpaces(around, box)) return true;
    return std::ranges::any_of(views, [&](const View& view) {
        return Passes(view.planes, box) && (view.within.empty() || InSpaces(view.within, box));
    });
}

}  // namespace engine
