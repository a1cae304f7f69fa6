#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

/// For a service that keeps a copy of an object's place and can't afford to poll.
class TransformWatcher {
public:
    /// The world pose has changed. Only take note here; no further call comes until the pose has been read again.
    virtual void OnTransformMoved() = 0;

protected:
    ~TransformWatcher() = default;
};

/// An object's place, and its place in the tree. Functions without "Local" in their name are in world space.
class Transform final : public Tracked {
public:
    explicit Transform(SceneObject& object) : object(object) {}

    SceneObject& Object() const { return object; }
    const std::string& Name() const;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 angles) { SetLocalRotation(FromEuler(angles)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(Vec3 position, Quat rotation);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// Exact unless a turned child sits under an unevenly scaled parent.
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 angles) { SetRotation(FromEuler(angles)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    Vec3 Forward() const { return Rotation() * FORWARD; }
    /// About the object's own axes.
    void Rotate(Vec3 angles) { SetLocalRotation(localRotation * FromEuler(angles)); }
    void LookAt(Vec3 point, Vec3 up = UP) { SetRotation(LookRotation(point - Position(), up)); }

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return engine::TransformPoint(LocalToWorld(), local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return engine::TransformPoint(WorldToLocal(), world); }
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    /// Changes whenever the world pose does.
    std::uint32_t Version() const;
    /// The watcher must leave before it is destroyed.
    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);

    Ref<Transform> Parent() const { return parent; }
    /// Becomes the last child, and part of the parent's scene. Without a parent the object stays in its scene.
    void SetParent(Ref<Transform> newParent, bool keepWorldPose = true);
    /// Copy the list before doing anything that re-parents.
    const std::vector<Transform*>& Children() const { return children; }
    /// Its place among its parent's children; clamped.
    void SetSiblingIndex(int index);
    /// A direct child by name, or a path of them: "Cabin/NPCSpot". Inactive ones count.
    Ref<Transform> Find(std::string_view path) const;
    /// True for itself too.
    bool IsWithin(const Transform& ancestor) const;

private:
    friend class Scene;
    friend class SceneObject;

    std::vector<Transform*>& Siblings();
    void MarkMoved();
    void Refresh() const;

    SceneObject& object;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    std::vector<TransformWatcher*> watchers;

    Vec3 localPosition{0};
    Quat localRotation = NO_ROTATION;
    Vec3 localScale{1};

    mutable Mat4 localToWorld{1};
    mutable Quat worldRotation = NO_ROTATION;
    mutable std::uint32_t version = 0;
    mutable bool isStale = true;
};

}  // namespace engine
