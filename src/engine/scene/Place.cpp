/*
 * Finds the one Place of a given name across the scenes, refusing both a missing and an ambiguous
 * name at the node that asked for it.
 */
#include "engine/scene/Place.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"

namespace engine {

REGISTER_COMPONENT(Place);

Place& Place::Named(const DataNode& name, const Scene& building) {
    const std::string wanted = name.Text();
    Place* found = nullptr;
    const auto lookIn = [&](const Scene& scene) {
        for (const Ref<Place>& place : scene.FindAll<Place>(Inactive::Include)) {
            if (place->Name() != wanted) continue;
            if (found) name.Refuse(fmt::format("More than one place is called '{0}'", wanted));
            found = place.Get();
        }
    };
    for (const auto& scene : Global<Scenes>().All()) {
        // Left out here and searched below, so that its places count once whether or not All lists
        // it.
        if (scene.get() != &building) lookIn(*scene);
    }
    lookIn(building);
    if (!found) name.Refuse(fmt::format("There is no place '{0}'", wanted));
    return *found;
}

}  // namespace engine
