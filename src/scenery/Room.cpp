/*
 * Works out the floor rectangles of a room and fits its object and trigger boxes to them. Floor
 * turns the areas, drawn along the middles of walls, into the space between the walls, and
 * FitVolume places the object and its colliders by that result.
 */
#include "scenery/Room.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/ComponentType.h"

namespace scenery {
namespace {

constexpr float TOUCHING = 0.001f;

}  // namespace

REGISTER_COMPONENT(Room);

void Room::Describe(Schema<Room>& schema) {
    schema.Field("area", &Room::area).Required();
    schema.Field("floor", &Room::floor);
    schema.Field("walls", &Room::walls);
    schema.Field("ceiling", &Room::ceiling);
    schema.Field("dado", &Room::dado);
    schema.Field("dadoHeight", &Room::dadoHeight);
    schema.Field("skirting", &Room::skirting);
    schema.Field("height", &Room::height);
}

std::vector<Area> Room::Floor(float wallThickness) const {
    std::vector<Area> floors;
    for (const Area& own : area) {
        Area inner = own.Grown(-wallThickness / 2);
        // `floors` has one entry for each rectangle already done, so this covers just the earlier
        // ones. The order matters: the wider rectangle has to come before the one that opens onto
        // it.
        for (const Area& earlier : std::span(area).first(floors.size())) {
            for (const int axis : {0, 1}) {
                const int along = 1 - axis;
                if (own.min[along] < earlier.min[along] - TOUCHING || own.max[along] > earlier.max[along] + TOUCHING)
                    continue;
                // Undoes the inset and goes as far beyond the side, up to the earlier floor's
                // edge. With walls of 0.2, rectangles from 0 to 4 and 4 to 7 give floors from 0.1
                // to 3.9 and 3.9 to 6.9.
                if (std::abs(own.min[axis] - earlier.max[axis]) < TOUCHING) inner.min[axis] -= wallThickness;
                if (std::abs(own.max[axis] - earlier.min[axis]) < TOUCHING) inner.max[axis] += wallThickness;
            }
        }
        floors.push_back(inner);
    }
    return floors;
}

void Room::FitVolume(const Transform& storey, float wallThickness, float storeyHeight) const {
    const std::vector<Area> floors = Floor(wallThickness);
    const Vec3 middle = AtHeight(floors.front().Center(), 0);
    GetTransform().SetPose(storey.TransformPoint(middle), storey.Rotation());

    const Ref<BoxCollider> first = GetComponent<BoxCollider>();
    if (!first) return;
    for (const Area& rectangle : floors) {
        // The first rectangle reuses the collider that is there; the others get new ones with the
        // same trigger setting.
        BoxCollider& box = &rectangle == &floors.front() ? *first : Object().AddComponent<BoxCollider>();
        const Bounds volume = rectangle.Between(0, height.value_or(storeyHeight));
        // Relative to the middle, where the object now stands.
        box.SetCenter(volume.center - middle);
        box.SetSize(volume.Size());
        box.SetIsTrigger(first->IsTrigger());
    }
}

}  // namespace scenery
