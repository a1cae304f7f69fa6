/*
 * Ties a property name to one place on an object and carries values between that place and the
 * Vec4 form that clips use. The constructor settles the kind and, for a component's field, the
 * address of its value; reading keys, blending and writing then branch on that kind. A value that
 * is no number stays behind as a data node in a list, and its index travels instead. ReadKey fills
 * that list, so it has to run before a Write that carries such an index.
 */
#include "engine/animation/Channel.h"

#include <cstring>

#include <fmt/format.h>

#include "engine/scene/ComponentType.h"

namespace engine {

namespace {

/// A walk visits a field's own value first.
struct StorageFinder final : ValueWalker {
    // Keeps the first address it is shown and ignores the nested ones that follow.
    void Visit(std::string_view, const std::type_info&, void* value) override {
        if (!storage) storage = value;
    }
    void* storage = nullptr;
};

// 0 stands for a type that is not handled as a run of floats. Current copies this many floats
// straight from memory, so a type named here must hold them side by side, four at the most.
int FloatCount(const std::type_info& type) {
    if (type == typeid(float)) return 1;
    if (type == typeid(Vec2)) return 2;
    if (type == typeid(Vec3)) return 3;
    return type == typeid(Vec4) || type == typeid(Color) ? 4 : 0;
}

}  // namespace

Channel::Channel(Transform& target, std::string_view property, const DataNode& source) : target(target) {
    if (property == "at" || property == "move") {
        kind = Kind::Position;
    } else if (property == "rotate" || property == "turn") {
        kind = Kind::Rotation;
    } else if (property == "scale") {
        kind = Kind::Scale;
    } else if (property == "active") {
        kind = Kind::Active;
    } else {
        FindField(property, source);
    }
    // Comes last, because Current depends on the kind and the storage found above.
    rest = Current();
}

void Channel::FindField(std::string_view property, const DataNode& source) {
    // Splits at the first dot: "Lamp.glow" gives the class "Lamp" and the field "glow".
    const std::string_view className = property.substr(0, property.find('.'));
    const std::string_view fieldName = property.substr(className.size() + 1);
    for (const auto& candidate : target->Object().Components()) {
        const ComponentType* type = ComponentType::Of(*candidate);
        // Components without a registered type are passed over, and the first of the class wins if
        // the object has several.
        if (!type || type->name != className) continue;
        component = *candidate;
        field = type->schema().FindField(fieldName, ComponentType::Instance(*candidate));
        break;
    }
    if (!component) source.Refuse(fmt::format("'{}' has no {}", target->Name(), className));
    // Tested before the missing field is refused, since this one goes through the component's own
    // switch and needs no field in the schema.
    if (fieldName == "enabled") {
        kind = Kind::Enabled;
        return;
    }
    // The lines below use field.member unchecked, so they rely on Refuse not returning.
    if (!field) source.Refuse(fmt::format("{} has no field '{}'", className, fieldName));

    StorageFinder finder;
    field.member->Walk(field.owner, finder);
    storage = finder.storage;
    const std::type_info& type = field.member->Type();
    floatCount = FloatCount(type);
    kind = floatCount > 0         ? Kind::Floats
           : type == typeid(bool) ? Kind::Bool
           : type == typeid(int)  ? Kind::Int
           : type == typeid(Quat) ? Kind::Quaternion
                                  : Kind::Other;
}

// For the kinds that live on the transform or its object, component and storage are empty on both
// sides, so kind and target decide. That makes "at" and "move" on one object the same channel.
bool Channel::IsSameAs(const Channel& other) const {
    return kind == other.kind && target == other.target && component == other.component && storage == other.storage;
}

Vec4 Channel::ReadKey(const DataNode& node) {
    switch (kind) {
        case Kind::Position: return {ReadValue<Vec3>(node), 0};
        case Kind::Rotation:
        // A lone number is a turn about y: 90 becomes (0, 90, 0, 0). These are still angles; Rig
        // makes the quaternion after the curve has been evaluated.
        case Kind::Quaternion: return node.IsScalar() ? Vec4(0, node.Float(), 0, 0) : Vec4(ReadValue<Vec3>(node), 0);
        case Kind::Scale: return {node.IsScalar() ? Vec3(node.Float()) : ReadValue<Vec3>(node), 0};
        case Kind::Active:
        case Kind::Enabled:
        case Kind::Bool: return Vec4(node.Bool());
        case Kind::Int: return Vec4(static_cast<float>(node.Int()));
        // Each key adds an entry, even if an equal one exists: the first key read gets 0, the next
        // 1.
        case Kind::Other: choices.push_back(node); return Vec4(static_cast<float>(choices.size() - 1));
        case Kind::Floats: break;
    }
    // Color must be told apart first, for its float count is 4 like that of Vec4.
    if (field.member->Type() == typeid(Color)) return ReadValue<Color>(node).ToVec4();
    if (floatCount == 1) return {node.Float(), 0, 0, 0};
    if (floatCount == 2) return {ReadValue<Vec2>(node), 0, 0};
    return floatCount == 3 ? Vec4(ReadValue<Vec3>(node), 0) : ReadValue<Vec4>(node);
}

Vec4 Channel::Blend(Vec4 from, Vec4 to, float weight) const {
    if (IsStepped()) return weight < 0.5f ? from : to;
    // Hands back the exact value, without rounding from the arithmetic below, so that Write can
    // still recognise it as unchanged.
    if (from == to) return to;
    if (!IsRotation()) return Lerp(from, to, weight);
    // A quaternion and its negative are the same rotation. Flipping one when the dot product is
    // negative takes the shorter way round, and normalising restores the length that Lerp loses.
    return glm::normalize(Lerp(from, glm::dot(from, to) < 0 ? -to : to, weight));
}

Vec4 Channel::Current() const {
    switch (kind) {
        case Kind::Position: return {target->LocalPosition(), 0};
        case Kind::Rotation: return Pack(target->LocalRotation());
        case Kind::Scale: return {target->LocalScale(), 0};
        case Kind::Active: return Vec4(target->Object().IsActiveSelf());
        case Kind::Enabled: return Vec4(component->Enabled());
        case Kind::Bool: return Vec4(*static_cast<bool*>(storage));
        case Kind::Int: return Vec4(static_cast<float>(*static_cast<int*>(storage)));
        case Kind::Quaternion: return Pack(*static_cast<Quat*>(storage));
        case Kind::Other: return Vec4(static_cast<float>(chosen));
        case Kind::Floats: break;
    }
    Vec4 value(0);
    // The components beyond the count stay 0, as they do in ReadKey, so comparing whole Vec4s
    // works for the shorter types too.
    std::memcpy(&value.x, storage, floatCount * sizeof(float));
    return value;
}

void Channel::Write(Vec4 value) {
    // Relies on the order of Kind: everything from Enabled on lives in a component. Both
    // references are checked before Current, which follows them.
    if (!target || (kind >= Kind::Enabled && !component) || value == Current()) return;
    switch (kind) {
        case Kind::Position: return target->SetLocalPosition(value);
        case Kind::Rotation: return target->SetLocalRotation(Unpack(value));
        case Kind::Scale: return target->SetLocalScale(value);
        case Kind::Active: return target->Object().SetActive(value.x != 0);
        case Kind::Enabled: return component->SetEnabled(value.x != 0);
        default: return WriteField(value);
    }
}

void Channel::WriteField(Vec4 value) {
    // Set receives a bare address, so the argument's type has to be exactly that of the field;
    // hence the conversions at each call.
    const auto set = [this](const auto& typed) { field.member->Set(field.owner, &typed); };
    switch (kind) {
        case Kind::Bool: return set(value.x != 0);
        case Kind::Int: return set(RoundToInt(value.x));
        case Kind::Quaternion: return set(Unpack(value));
        case Kind::Floats: break;
        default:
            chosen = static_cast<int>(value.x);
            // -1 is the rest value of such a channel and names no choice, so the field keeps its
            // content.
            if (chosen < 0) return;
            field.member->Read(field.owner, choices[chosen], ReadContext());
            return field.member->Set(field.owner, storage);  // assigns it to itself, for the sake of the notice
    }
    if (floatCount == 1) return set(value.x);
    if (floatCount == 2) return set(Vec2(value));
    if (floatCount == 3) return set(Vec3(value));
    return field.member->Type() == typeid(Color) ? set(Color::From(value)) : set(value);
}

}  // namespace engine
