#pragma once

#include <string>
#include <vector>

#include "Session.h"
#include "engine/physics/Collider.h"

namespace com::brantov::vorlune {
class Player;
}

/// What the tool reads of the running game. Nothing here changes it.
namespace com::brantov::vorlune::playtest {

/// Throws StepFailure outside a mission.
Player& ThePlayer();
Vec3 EyePosition();

/// All objects of that name, active or not. "LF24/Exit" is any Exit below any LF24.
std::vector<Ref<SceneObject>> FindNamed(std::string_view path);
/// The same, and throws StepFailure if there is none.
std::vector<Ref<SceneObject>> RequireNamed(std::string_view path);
void ForEachObject(const std::function<void(SceneObject&)>& visit);

/// Those on the object itself that are switched on.
std::vector<Ref<Collider>> LiveColliders(const SceneObject& object);
/// Around its own colliders, or else around what it shows; just its position if it has neither.
Bounds BoundsOf(const SceneObject& object);

/// The texts of all labels that can be seen, in or below `root` if that is given.
std::vector<std::string> ShownTexts(Ref<SceneObject> root = {});
/// The first collider along the ray, where it comes from and how far it is; "nothing" if there is none.
std::string DescribeFirstHit(const Ray& ray, LayerMask mask);
/// Where the player stands, what he holds and looks at, and what the screen says; one line each.
std::string DescribeSituation();
std::string ToText(Vec3 point);

/// Every V that a scene file could have given in that field of the component.
template <class V>
std::vector<V> FieldValues(Component& component, std::string_view field) {
    std::vector<V> values;
    ForEachValue<V>(component, [&](std::string_view name, const V& value) {
        if (name == field) values.push_back(value);
    });
    return values;
}

template <class V>
V FieldValue(Component& component, std::string_view field) {
    const std::vector<V> values = FieldValues<V>(component, field);
    if (values.empty()) throw std::logic_error(fmt::format("{} has no field {}", TypeName(typeid(component)), field));
    return values.front();
}

}  // namespace com::brantov::vorlune::playtest
