/*
 * Holds the table of component classes, looked up by the name that scene files use or by the class
 * of a living component, and filled by REGISTER_COMPONENT while static objects are initialised.
 */
#include "engine/scene/ComponentType.h"

#include <cstdlib>
#include <map>
#include <typeindex>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Types {
    std::map<std::string, ComponentType, std::less<>> byName;
    std::map<std::type_index, const ComponentType*> byClass;
};

// Built on first use, because registrations run from the static initialisers of several source
// files, in no order to rely on.
Types& TheTypes() {
    static Types types;
    return types;
}

}  // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = TheTypes().byName.find(name);
    return found == TheTypes().byName.end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::Of(const Component& component) {
    const auto found = TheTypes().byClass.find(typeid(component));
    return found == TheTypes().byClass.end() ? nullptr : found->second;
}

bool ComponentType::Register(const ComponentType& type) {
    const auto [entry, isNew] = TheTypes().byName.emplace(type.name, type);
    if (!isNew) {
        Log::Error("Two component classes are named {0}", type.name);
        std::abort();
    }
    // The pointer stays good because map entries don't move when others are added.
    TheTypes().byClass.emplace(*type.type, &entry->second);
    return true;
}

}  // namespace engine
