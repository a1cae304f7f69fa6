/*
 * Enters boxes into the NavMesh while they are enabled. The placement must be set before Add(),
 * which reads an obstacle's bounds at once, and it then stays fixed, so that Remove() marks the
 * same tiles again.
 */
#include "engine/navigation/NavMeshVolumes.h"

#include "engine/core/Global.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(NavMeshBounds);
REGISTER_COMPONENT(NavMeshObstacle);

void NavMeshVolume::Describe(Schema<NavMeshVolume>& schema) {
    schema.Field("center", &NavMeshVolume::center);
    schema.Field("size", &NavMeshVolume::size);
}

void NavMeshVolume::OnValidate() {
    if (size.x <= 0 || size.y <= 0 || size.z <= 0) Refuse("The size must be above 0 along every axis");
}

void NavMeshVolume::OnEnable() {
    // Half the size, because the cube that it scales is 2 wide: a size of 4 reaches from -2 to 2.
    placement = GetTransform().LocalToWorld() * Compose(center, NO_ROTATION, size / 2.0f);
}

void NavMeshBounds::OnEnable() {
    NavMeshVolume::OnEnable();
    Global<NavMesh>().Add(*this);
}

void NavMeshBounds::OnDisable() {
    Global<NavMesh>().Remove(*this);
}

void NavMeshObstacle::OnEnable() {
    NavMeshVolume::OnEnable();
    Global<NavMesh>().Add(*this);
}

void NavMeshObstacle::OnDisable() {
    Global<NavMesh>().Remove(*this);
}

}  // namespace engine
