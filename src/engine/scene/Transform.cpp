/*
 * Keeps a pose as local values and works out the world pose only when it is read. A setter stores
 * local values, then marks this transform and everything below it stale and tells their watchers;
 * the next read refreshes the cached matrix, rotation and version, the parent's first. World-space
 * setters convert into the parent's space and end in the local ones.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"

namespace engine {

const std::string& Transform::Name() const {
    return object.Name();
}

void Transform::SetLocalPosition(Vec3 position) {
    SetLocalPose(position, localRotation);
}

void Transform::SetLocalRotation(Quat rotation) {
    SetLocalPose(localPosition, rotation);
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == localScale) return;
    localScale = scale;
    MarkMoved();
}

void Transform::SetLocalPose(Vec3 position, Quat rotation) {
    if (position == localPosition && rotation == localRotation) return;
    localPosition = position;
    localRotation = rotation;
    MarkMoved();
}

Quat Transform::Rotation() const {
    if (isStale) Refresh();
    return worldRotation;
}

Vec3 Transform::Scale() const {
    return parent ? parent->Scale() * localScale : localScale;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // For unit rotations the conjugate is the inverse, so this takes the parent's turn out.
    // Normalizing keeps rounding errors from building up.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

const Mat4& Transform::LocalToWorld() const {
    if (isStale) Refresh();
    return localToWorld;
}

Mat4 Transform::WorldToLocal() const {
    const Mat4& matrix = LocalToWorld();
    // Scaled to nothing, an object has no inverse; leave the scale out rather than spread NaN.
    return glm::affineInverse(glm::determinant(Mat3(matrix)) == 0 ? Compose(Position(), Rotation()) : matrix);
}

std::uint32_t Transform::Version() const {
    if (isStale) Refresh();
    return version;
}

void Transform::AddWatcher(TransformWatcher& watcher) {
    // MarkMoved returns early on a stale transform, so without this refresh the new watcher would
    // not hear of the next move.
    if (isStale) Refresh();
    watchers.push_back(&watcher);
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    std::erase(watchers, &watcher);
}

void Transform::SetParent(Ref<Transform> newParent, bool keepWorldPose) {
    if (newParent == parent) return;
    if (newParent && newParent->IsWithin(*this)) {
        Log::Error("'{0}' can't become a child of itself", Name());
        return;
    }
    // Read while the old parent still applies. Reading also refreshes this transform; left stale,
    // it would make the MarkMoved below return early and tell nobody.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();

    (newParent ? newParent->object.GetScene() : object.GetScene()).Adopt(object, newParent.Get());
    MarkMoved();
    if (keepWorldPose) {
        const Vec3 inherited = parent ? parent->Scale() : Vec3(1);
        // World scale 6 under a parent of scale 2 becomes local scale 3. If the parent's scale is
        // zero on an axis, there is nothing to divide by and the local scale stays.
        if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
        SetPose(position, rotation);
    }
    Global<Lifecycle>().UpdateActivity(object);
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    std::erase(siblings, this);
    // Clamped after the removal: of three siblings two are left, so index 9 inserts at 2, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : children) {
        if (child->Name() != path.substr(0, slash)) continue;
        // The first child of a matching name decides: a later namesake is not searched, even if
        // this one lacks the rest of the path.
        return slash == std::string_view::npos ? Ref(child) : child->Find(path.substr(slash + 1));
    }
    return {};
}

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Transform*>& Transform::Siblings() {
    return parent ? parent->children : object.GetScene().roots;
}

// Whatever is below a stale transform is stale too, so a second move costs nothing.
void Transform::MarkMoved() {
    if (isStale) return;
    isStale = true;
    for (TransformWatcher* watcher : watchers) watcher->OnTransformMoved();
    for (Transform* child : children) child->MarkMoved();
}

void Transform::Refresh() const {
    localToWorld = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent) {
        localToWorld = parent->LocalToWorld() * localToWorld;
        // LocalToWorld has just refreshed the parent, so its worldRotation can be read directly;
        // before that call it might be out of date.
        worldRotation = parent->worldRotation * localRotation;
    }
    ++version;
    isStale = false;
}

}  // namespace engine
