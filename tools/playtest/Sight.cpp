/*
 * Finds the point on an object that an eye would look at. MiddleSeenFrom brings the meshes up to
 * date, lays a grid of rays over the object's box as seen from the eye, and averages the places
 * where a ray finds the object. Each ray is tested against the triangles and then against solid
 * colliders in front of them; with no triangles to test, the given `shows` function decides
 * instead. Distances are in metres along rays of unit length.
 */
#include "Sight.h"

#include "World.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "game/player/Constants.h"

namespace com::brantov::vorlune::playtest {
namespace {

/// Samples across and up the object's box on the screen. Ten by ten finds the middle of a door or a person to within a
/// few centimetres, and costs little enough to be asked at every place on the way.
constexpr int SAMPLES = 10;
/// About the half of a wide view, in the screen's units: nothing much farther out is seen at once.
constexpr float WIDEST = 2;
constexpr float NEAREST_DEPTH = 0.05f;  // metres
/// What a mesh may stand out of its own collider before that counts as hiding it.
constexpr float SKIN = 0.02f;  // metres

LayerMask Solid() {
    return LayerMask::Of({"Default", "Character", "Interactive"});
}

bool IsSolid(const Collider& collider) {
    return !collider.IsTrigger() && Solid().Contains(collider.Object().GetLayer());
}

std::optional<float> Meet(const Ray& ray, const Bounds& box) {
    // Starting at zero leaves out a box behind the origin, and gives 0 for an origin inside the
    // box.
    float nearest = 0;
    float farthest = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray that runs along this pair of faces never crosses them: it is between them all the
        // way or not at all, and the division below would blow up.
        if (std::abs(ray.direction[axis]) < 1e-8f) {
            if (std::abs(ray.origin[axis] - box.center[axis]) > box.extents[axis]) return std::nullopt;
            continue;
        }
        const float a = (box.Min()[axis] - ray.origin[axis]) / ray.direction[axis];
        const float b = (box.Max()[axis] - ray.origin[axis]) / ray.direction[axis];
        // The ray is in the box from the last entry to the first exit. With x from 2 to 4, an
        // origin at 0 and a direction of 1 this allows 2 to 4; if y allows only 5 to 6, the entry
        // passes the exit and the box is missed.
        nearest = std::max(nearest, std::min(a, b));
        farthest = std::min(farthest, std::max(a, b));
        if (nearest > farthest) return std::nullopt;
    }
    return nearest;
}

/// From either side.
std::optional<float> Meet(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 side1 = b - a;
    const Vec3 side2 = c - a;
    const Vec3 across = glm::cross(ray.direction, side2);
    const float determinant = glm::dot(side1, across);
    // Near zero the ray runs along the triangle's plane, or the triangle has no area, and u and v
    // would mean nothing.
    if (std::abs(determinant) < 1e-12f) return std::nullopt;
    const Vec3 offset = ray.origin - a;
    const float u = glm::dot(offset, across) / determinant;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 up = glm::cross(offset, side1);
    const float v = glm::dot(ray.direction, up) / determinant;
    if (v < 0 || u + v > 1) return std::nullopt;
    const float distance = glm::dot(side2, up) / determinant;
    return distance > 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace

Sight::Sight(SceneObject& object, Shows shows, bool byMeshes)
    : object(object), shows(std::move(shows)), byMeshes(byMeshes) {}

void Sight::Refresh() const {
    // The triangles are worked out once in a frame and shared by all its rays. What is moved later
    // in the same frame is still seen at its old place.
    if (refreshed == Time::Frame()) return;
    refreshed = Time::Frame();
    pieces.clear();
    bounds.reset();
    // The list stays empty here, which sends Meets to `shows`.
    if (!object || !byMeshes) return;
    const std::array<Layer, 2> unseen{Layer::Named("FirstPerson"), Layer::Named("UI")};
    for (const Ref<Renderer>& renderer : object->GetComponentsInChildren<Renderer>()) {
        const std::shared_ptr<const Mesh>& mesh = renderer->GetMesh();
        if (!renderer->IsActiveAndEnabled() || !mesh || mesh->TriangleCount() == 0 ||
            std::ranges::find(unseen, renderer->Object().GetLayer()) != unseen.end())
            continue;
        const Mat4& toWorld = renderer->GetTransform().LocalToWorld();
        Piece& piece = pieces.emplace_back(Piece{renderer->GetBounds(), {}});
        const std::span<const Vertex> vertices = mesh->Vertices();
        const std::span<const std::uint32_t> indices = mesh->Indices();
        piece.triangles.reserve(indices.size() / 3);
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            piece.triangles.push_back({TransformPoint(toWorld, vertices[indices[i]].position),
                                       TransformPoint(toWorld, vertices[indices[i + 1]].position),
                                       TransformPoint(toWorld, vertices[indices[i + 2]].position)});
        }
        Grow(bounds, piece.bounds);
    }
}

std::optional<float> Sight::MeetsMeshes(const Ray& ray) const {
    std::optional<float> nearest;
    for (const Piece& piece : pieces) {
        const std::optional<float> box = Meet(ray, piece.bounds);
        // Nothing in a box that begins beyond the best hit can be nearer, so its triangles are
        // skipped.
        if (!box || (nearest && *box > *nearest)) continue;
        for (const Triangle& triangle : piece.triangles) {
            const std::optional<float> distance = Meet(ray, triangle.a, triangle.b, triangle.c);
            if (distance && (!nearest || *distance < *nearest)) nearest = distance;
        }
    }
    if (!nearest) return std::nullopt;

    Physics::Hits hits;
    // For a mesh met at 1.50 m, colliders are looked for up to 1.48 m. Those of the object itself
    // don't hide it, nor do triggers.
    const int count = Physics::RaycastAll(ray, std::max(*nearest - SKIN, 0.0f), hits, Solid());
    const bool isHidden = std::ranges::any_of(std::span(hits).first(count), [&](const RaycastHit& hit) {
        return IsSolid(*hit.collider) && !hit.collider->GetTransform().IsWithin(object->GetTransform());
    });
    return isHidden ? std::nullopt : nearest;
}

std::optional<float> Sight::Meets(const Ray& ray) const {
    return pieces.empty() ? shows(ray) : MeetsMeshes(ray);
}

std::optional<Vec3> Sight::MiddleSeenFrom(Vec3 eye) const {
    Refresh();
    if (!object) return std::nullopt;
    const Bounds box = bounds.value_or(BoundsOf(*object));
    // So close to the centre there is no dependable direction to look in.
    if (glm::distance(box.center, eye) < NEAREST_DEPTH) return std::nullopt;

    // The screen of somebody who looks at the box's centre, in units of the distance ahead.
    const Vec3 forward = Normalized(box.center - eye);
    const Vec3 across = glm::cross(UP, forward);
    // Looking straight up or down, the cross product all but vanishes and can't be normalized, so
    // a fixed direction takes its place.
    const Vec3 right = glm::length(across) < 1e-3f ? RIGHT : Normalized(across);
    const Vec3 up = glm::cross(forward, right);
    // It begins inside out, so that the first corner sets both ends.
    Rect extent{Vec2(WIDEST), Vec2(-WIDEST)};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits choose the sides: corner 5 is +x, -y, +z.
        const Vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        const Vec3 offset = box.center + sign * box.extents - eye;
        // A corner beside or behind the eye would divide by zero or land mirrored on the screen.
        // With the least depth it lands far out instead, and is cut off at the edge of the view.
        const float depth = std::max(glm::dot(offset, forward), NEAREST_DEPTH);
        const Vec2 onScreen = Vec2(glm::dot(offset, right), glm::dot(offset, up)) / depth;
        extent.min = glm::max(glm::min(extent.min, onScreen), Vec2(-WIDEST));
        extent.max = glm::min(glm::max(extent.max, onScreen), Vec2(WIDEST));
    }
    const auto rayThrough = [&](Vec2 onScreen) {
        return Ray{eye, Normalized(forward + right * onScreen.x + up * onScreen.y)};
    };

    std::vector<std::pair<Vec2, float>> seen;
    Vec2 sum(0);
    for (int column = 0; column < SAMPLES; ++column) {
        for (int row = 0; row < SAMPLES; ++row) {
            // Rays go through the middles of the cells: the shares run from 0.05 to 0.95, so none
            // grazes the very edge of the box.
            const Vec2 share = (Vec2(column, row) + 0.5f) / static_cast<float>(SAMPLES);
            const Vec2 onScreen = extent.min + extent.Size() * share;
            if (const std::optional<float> distance = Meets(rayThrough(onScreen))) {
                seen.emplace_back(onScreen, *distance);
                sum += onScreen;
            }
        }
    }
    if (seen.empty()) return std::nullopt;

    // In a ring or an arch the middle may show something else: then the nearest place to it that shows the object.
    const Vec2 middle = sum / static_cast<float>(seen.size());
    const Ray toMiddle = rayThrough(middle);
    if (const std::optional<float> distance = Meets(toMiddle)) return toMiddle.At(*distance);
    const auto& [onScreen, distance] =
        *std::ranges::min_element(seen, {}, [&](const auto& sample) { return glm::distance(sample.first, middle); });
    return rayThrough(onScreen).At(distance);
}

Sight::Shows ShowsByColliders(const SceneObject& object) {
    return [object = Ref(object)](const Ray& ray) -> std::optional<float> {
        // The function may outlive the object, so it asks again for every ray.
        if (!object) return std::nullopt;
        Physics::Hits hits;
        const int count = Physics::RaycastAll(ray, Constants::INTERACT_RAYCAST_DISTANCE, hits);
        // This counts on the hits coming nearest first. The object's own colliders count even as
        // triggers, others' triggers are passed over, and the first solid thing of another object
        // ends the search.
        for (const RaycastHit& hit : std::span(hits).first(count)) {
            if (hit.collider->GetTransform().IsWithin(object->GetTransform())) return hit.distance;
            if (IsSolid(*hit.collider)) return std::nullopt;
        }
        return std::nullopt;
    };
}

}  // namespace com::brantov::vorlune::playtest
