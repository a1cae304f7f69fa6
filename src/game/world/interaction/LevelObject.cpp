/*
 * Gives level objects their numbers, a shared registry, a switch for their colliders and the point
 * for their hint. That point is measured once at creation, in local space, so it follows the
 * object but not later changes to its colliders.
 */
#include "game/world/interaction/LevelObject.h"

#include "engine/physics/Collider.h"

namespace com::brantov::vorlune {

namespace {

struct LevelObjects {
    Registry<LevelObject> instances;
    int nextId = 1;
};

}  // namespace

void LevelObject::Describe(Schema<LevelObject>& schema) {
    schema.Field("locaKey", &LevelObject::locaKey);
    schema.Field("action", &LevelObject::action);
    schema.Field("mainCollider", &LevelObject::mainCollider);
}

const Registry<LevelObject>& LevelObject::Instances() {
    return Global<LevelObjects>().instances;
}

void LevelObject::OnValidate() {
    if (!GetComponent<Collider>()) Refuse("A level object needs a collider");
}

void LevelObject::OnCreate() {
    id = Global<LevelObjects>().nextId++;
    Global<LevelObjects>().instances.Add(*this);
    firstCollider = GetComponent<Collider>();
    localCenter = FindLocalCenter();
}

bool LevelObject::IsEnabled() const {
    // Goes by the first collider found at creation, so an object counts as disabled until OnCreate
    // has run.
    return IsActiveAndEnabled() && firstCollider && firstCollider->Enabled();
}

void LevelObject::SetCollider(bool enabled) {
    // Looked up afresh, as effects also reach objects that have never been active.
    for (const Ref<Collider>& collider : Object().GetComponents<Collider>()) collider->SetEnabled(enabled);
}

Vec3 LevelObject::FindLocalCenter() const {
    if (mainCollider) {
        // Goes through world space, as the main collider may sit on another object with its own
        // transform.
        const Vec3 center = mainCollider->GetTransform().TransformPoint(mainCollider->Center());
        return GetTransform().InverseTransformPoint(center);
    }
    const std::vector<Ref<Collider>> colliders = Object().GetComponents<Collider>();
    Vec3 mean{0};
    // Centres at x = 1 and x = 3 add 0.5 and 1.5, giving 2. Without colliders the loop never
    // divides, and the mean stays 0.
    for (const Ref<Collider>& collider : colliders) mean += collider->Center() / static_cast<float>(colliders.size());
    return mean;
}

}  // namespace com::brantov::vorlune
