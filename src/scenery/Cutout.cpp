/*
 * Collects the holes that cutters make for a builder and sets openings into its walls, converting
 * between their spaces and the builder's own.
 */
#include "scenery/Cutout.h"

#include "engine/scene/ComponentType.h"

namespace scenery {

REGISTER_COMPONENT(Cutout);
REGISTER_COMPONENT(Opening);

std::vector<Bounds> Cutter::HolesFor(const Component& builder) {
    const Transform& own = builder.GetTransform();
    // The search starts at the builder's parent, so cutters beside the builder count as well as
    // those below it.
    const SceneObject& building = own.Parent() ? own.Parent()->Object() : own.Object();
    std::vector<Bounds> holes;
    for (const Ref<Cutter>& cutter : building.GetComponentsInChildren<Cutter>(Inactive::Include)) {
        if (const std::optional<Bounds> hole = cutter->Hole()) {
            // Read from right to left: out of the cutter's space into the world, then into the
            // builder's.
            holes.push_back(hole->Transformed(own.WorldToLocal() * cutter->GetTransform().LocalToWorld()));
        }
    }
    return holes;
}

void Cutout::Describe(Schema<Cutout>& schema) {
    schema.Field("size", &Cutout::size).Required();
    schema.Field("center", &Cutout::center);
}

void Opening::Describe(Schema<Opening>& schema) {
    schema.Field("size", &Opening::size);
    schema.Field("casing", &Opening::casing);
    schema.Field("sill", &Opening::sill);
}

Vec3 Opening::PositionIn(const Component& builder) const {
    return builder.GetTransform().InverseTransformPoint(GetTransform().Position());
}

Bounds Opening::PlaceIn(const Component& builder, Vec3 foot, Vec3 normal, float wallThickness) const {
    const Transform& space = builder.GetTransform();
    const Quat facing = LookRotation(normal);
    GetTransform().SetPose(space.TransformPoint(foot), space.Rotation() * facing * GetTransform().LocalRotation());
    // Stands on the foot rather than around it: a height of 2 puts the centre 1 above. The result
    // is in the builder's space, unlike the pose set before.
    return Bounds{UP * size.y * 0.5f, Vec3(size, wallThickness) * 0.5f}.Transformed(Compose(foot, facing));
}

}  // namespace scenery
