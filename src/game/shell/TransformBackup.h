#pragma once

#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// Where an object sat within its parent, so that it can be put back.
struct TransformBackup {
    void CopyFrom(const Transform& transform) {
        parent = transform.Parent();
        position = transform.LocalPosition();
        rotation = transform.LocalRotation();
    }

    void CopyTo(Transform& transform) const {
        transform.SetParent(parent);
        transform.SetLocalPose(position, rotation);
    }

    Ref<Transform> parent;
    Vec3 position{0};
    Quat rotation = NO_ROTATION;
};

}  // namespace com::brantov::vorlune
