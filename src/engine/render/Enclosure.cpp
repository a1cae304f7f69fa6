#include "engine/render/Enclosure.h"

#include "engine/core/Global.h"
#include "engine/core/Registry.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// How far, in the units of a placing matrix, a cover may stray and still shut its mouth.
constexpr float SHUT_TOLERANCE = 1e-4f;

bool InCube(Vec3 point) {
    return glm::all(glm::lessThanEqual(glm::abs(point), Vec3(1)));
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
    for (const Mat4& space : enclosure.spaces) around.push_back(glm::inverse(toWorld * space));
    if (std::ranges::none_of(around, [&](const Mat4& toCube) { return InCube(Vec3(toCube * Vec4(eye, 1))); })) {
        around.clear();
        return false;
    }
    for (const Enclosure::Mouth& mouth : enclosure.mouths) {
        if (mouth.IsShut(toWorld)) continue;
        const Vec3 center = TransformPoint(toWorld, mouth.center);
        const Vec3 right = Mat3(toWorld) * mouth.right;
        const Vec3 up = Mat3(toWorld) * mouth.up;
        const Vec3 out = Normalized(glm::cross(right, up));
        const Vec3 offset = eye - center;
        const float reach = enclosure.mouthReach;
        const bool isNear = std::abs(glm::dot(offset, out)) < reach &&
                            std::abs(glm::dot(offset, Normalized(right))) < glm::length(right) + reach &&
                            std::abs(glm::dot(offset, Normalized(up))) < glm::length(up) + reach;
        if (isNear) {
            around.clear();
            wedges.clear();
            return true;
        }
        // Seen from outside its plane, a mouth only looks back in.
        if (glm::dot(offset, out) >= 0) continue;
        const std::array corners{center - right - up, center + right - up, center + right + up, center - right + up};
        Bounds opening{center, Vec3(0)};
        for (const Vec3& corner : corners) opening.Encapsulate(corner);
        if (!frustum.Touches(opening)) continue;
        const Vec3 beyond = center + (center - eye);
        Wedge& wedge = wedges.emplace_back();
        for (std::size_t i = 0; i < corners.size(); ++i)
            wedge[i] = PlaneThrough(eye, corners[i], corners[(i + 1) % corners.size()], beyond);
        wedge.back() = {out, -glm::dot(out, center)};
    }
    return true;
}

bool EnclosedSight::MayShow(const Bounds& box) const {
    if (around.empty()) return true;
    for (const Mat4& toCube : around) {
        const Mat3 turn(toCube);
        const Mat3 spread(glm::abs(turn[0]), glm::abs(turn[1]), glm::abs(turn[2]));
        const Vec3 center = Vec3(toCube * Vec4(box.center, 1));
        if (glm::all(glm::lessThanEqual(glm::abs(center), Vec3(1) + spread * box.extents))) return true;
    }
    return std::ranges::any_of(wedges, [&](const Wedge& wedge) {
        return std::ranges::all_of(wedge, [&](const Vec4& plane) {
            return glm::dot(Vec3(plane), box.center) + plane.w + glm::dot(glm::abs(Vec3(plane)), box.extents) >= 0;
        });
    });
}

}  // namespace engine
