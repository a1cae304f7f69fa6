/*
 * Turns a written Class.Method into a call on a component that is looked up when the call is made.
 * FromData checks the class, the method, the value and, where there is a target, the receiver, so
 * that mistakes show while the file is read. What it keeps is names, not the component: InvokeOn
 * searches anew each time with the same FindReceiver, and so follows later changes to the objects.
 */
#include "engine/scene/BoundMethod.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

constexpr std::string_view OBJECT_CLASS = "SceneObject";
constexpr std::string_view SET_ACTIVE = "SetActive";

struct Written {
    static void Describe(Schema<Written>& schema) {
        schema.Field("call", &Written::call).Required();
        schema.Field("target", &Written::target);
        schema.Field("value", &Written::value);
    }

    DataNode call;
    Ref<SceneObject> target;
    DataNode value;
};

/// The nearest component of that class on the object or above it.
Component* FindReceiver(const SceneObject& start, const ComponentType& type) {
    for (Ref<Transform> at = start.GetTransform(); at; at = at->Parent()) {
        for (const auto& component : at->Object().Components()) {
            // The type must be this very one, and the object's own components are tried before
            // those of its parent.
            if (ComponentType::Of(*component) == &type) return component.get();
        }
    }
    return nullptr;
}

}  // namespace

void BoundMethod::Describe(Schema<BoundMethod>& schema) {
    // Lists the target alone, the one member that refers to an object; FromData reads the names
    // and the value itself.
    schema.Field("target", &BoundMethod::target);
}

BoundMethod BoundMethod::FromData(const DataNode& node, const ReadContext& context) {
    // A bare text is short for a record with nothing but `call`.
    const Written written = node.IsScalar() ? Written{node} : ReadValue<Written>(node, context);
    const std::string call = written.call.Text();
    const std::size_t dot = call.find('.');
    if (dot == std::string::npos) written.call.Refuse(fmt::format("Expected Class.Method, not '{0}'", call));

    BoundMethod bound;
    bound.className = call.substr(0, dot);
    bound.methodName = call.substr(dot + 1);
    // Stays null when there is neither a target nor an object being read, as in an asset. The
    // receiver check below is then skipped, and the search is left to InvokeOn.
    bound.target = written.target ? written.target : Ref(context.Self());
    bound.source = node.Where();
    // Handled apart, since FindReceiver looks only through components and the object itself is
    // none.
    if (bound.className == OBJECT_CLASS && bound.methodName == SET_ACTIVE) {
        if (!written.value.IsNull()) bound.value = written.value.Bool();
        return bound;
    }

    const ComponentType* type = ComponentType::Find(bound.className);
    const MethodInfo* method = type ? type->schema().FindMethod(bound.methodName, nullptr).member : nullptr;
    if (!method) written.call.Refuse(fmt::format("There is no method {0}", call));
    if (!written.value.IsNull()) {
        if (!method->readArgument) written.value.Refuse(fmt::format("{0} takes no value", call));
        bound.value = method->readArgument(written.value);
    }
    if (bound.target && !FindReceiver(*bound.target, *type)) {
        node.Refuse(fmt::format("There is no {0} on or above '{1}'", bound.className, bound.target));
    }
    return bound;
}

void BoundMethod::Invoke(const Argument& given) const {
    if (target) InvokeOn(*target, given);
}

void BoundMethod::InvokeOn(SceneObject& fallback, const Argument& given) const {
    SceneObject& object = target ? *target : fallback;
    const Argument& argument = std::holds_alternative<std::monostate>(value) ? given : value;
    try {
        if (className == OBJECT_CLASS) {
            object.SetActive(detail::ArgumentAs<bool>(argument));
            return;
        }
        const ComponentType* type = ComponentType::Find(className);
        Component* receiver = type ? FindReceiver(object, *type) : nullptr;
        if (!receiver) throw ContentError(fmt::format("There is no {0} on or above '{1}'", className, object));
        // FromData searched with a null instance, merely to learn about the method; the call needs
        // the owner that belongs to the real receiver.
        const auto method = type->schema().FindMethod(methodName, ComponentType::Instance(*receiver));
        method.member->call(method.owner, argument);
    } catch (const std::exception& fault) {
        // Logged rather than passed on, so that one failing method doesn't keep InvokeAll from the
        // next.
        Log::Error("{0}: {1} (in {2}.{3})", source.ToString(), fault.what(), className, methodName);
    }
}

void InvokeAll(const BoundMethods& methods, const Argument& given) {
    for (const BoundMethod& method : methods) method.Invoke(given);
}

}  // namespace engine
