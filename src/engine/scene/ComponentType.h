#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/scene/Component.h"
#include "engine/scene/Schema.h"

namespace engine {

/// A component class that scene files can name.
struct ComponentType {
    std::string name;
    const std::type_info* type = nullptr;
    const SchemaBase& (*schema)() = nullptr;
    std::unique_ptr<Component> (*make)() = nullptr;

    /// Null for a class that was never registered.
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Of(const Component& component);
    /// The component as its schema's functions take it.
    static void* Instance(Component& component) { return dynamic_cast<void*>(&component); }

    static bool Register(const ComponentType& type);
};

/// Calls `visit(fieldName, value)` for every V in the component's fields, also inside lists and records.
template <class V, class Visitor>
void ForEachValue(Component& component, Visitor visit) {
    struct Walker final : ValueWalker {
        explicit Walker(Visitor& visit) : visit(visit) {}
        void Visit(std::string_view field, const std::type_info& type, void* value) override {
            if (type == typeid(V)) visit(field, *static_cast<V*>(value));
        }
        Visitor& visit;
    };
    Walker walker(visit);
    if (const ComponentType* type = ComponentType::Of(component)) {
        type->schema().Walk(ComponentType::Instance(component), walker);
    }
}

}  // namespace engine

/// Stands once in the source file of each concrete component, inside its namespace.
#define REGISTER_COMPONENT(Class)                                                                 \
    [[maybe_unused]] static const bool IS_REGISTERED_##Class = ::engine::ComponentType::Register( \
        {#Class, &typeid(Class), &::engine::SchemaOf<Class>,                                      \
         []() -> std::unique_ptr<::engine::Component> { return std::make_unique<Class>(); }})
