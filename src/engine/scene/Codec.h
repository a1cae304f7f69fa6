#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Names.h"
#include "engine/core/Ref.h"
#include "engine/scene/DataNode.h"

namespace engine {

class SceneObject;

/// What a value being read may ask about its surroundings. Outside a scene file there are no objects to name.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    /// The object that `path` names, seen from the object being read. Throws ContentError.
    virtual SceneObject& FindObject(const DataNode& path) const;
    /// The same, but a name that a scene file wrote and that its file lacks is sought in the running scenes.
    virtual SceneObject& FindLinked(const DataNode& path) const { return FindObject(path); }
    /// The object being read; null in an asset.
    virtual SceneObject* Self() const { return nullptr; }
};

/// Sees every value held by a component's fields, however deeply nested.
class ValueWalker {
public:
    virtual ~ValueWalker() = default;
    virtual void Visit(std::string_view /*field*/, const std::type_info& /*type*/, void* /*value*/) {}
    /// What a reference should point to from now on.
    virtual Tracked* Redirect(Tracked* target) { return target; }
};

/// How a type is written in a file: `static V Read(const DataNode&, const ReadContext&)`, and for a type that holds
/// other values `static void Walk(V&, std::string_view field, ValueWalker&)`.
///
/// There is one for bool, int, float, std::string, Vec2 to Vec4, Quat (Euler angles, or a yaw alone), Color (a name
/// from palette.yaml, "#rrggbb[aa]" or a list), enumerations (by name), DataNode, vector, array, optional and map,
/// Ref and Asset, for every record with a static Describe, and for every type with a static
/// `FromData(const DataNode&, const ReadContext&)`.
template <class V>
struct Codec;

template <class V>
V ReadValue(const DataNode& node, const ReadContext& context = ReadContext()) {
    return Codec<V>::Read(node, context);
}

template <class V>
void WalkValue(V& value, std::string_view field, ValueWalker& walker) {
    walker.Visit(field, typeid(V), &value);
    if constexpr (requires { Codec<V>::Walk(value, field, walker); }) Codec<V>::Walk(value, field, walker);
}

template <class V>
concept PlainValue =
    std::same_as<V, bool> || std::same_as<V, int> || std::same_as<V, float> || std::same_as<V, std::string> ||
    std::same_as<V, Vec2> || std::same_as<V, Vec3> || std::same_as<V, Vec4> || std::same_as<V, Quat> ||
    std::same_as<V, Color> || std::same_as<V, DataNode>;

template <class V>
concept SelfReading = requires(const DataNode& node, const ReadContext& context) { V::FromData(node, context); };

namespace detail {
void Read(const DataNode& node, bool& value);
void Read(const DataNode& node, int& value);
void Read(const DataNode& node, float& value);
void Read(const DataNode& node, std::string& value);
void Read(const DataNode& node, Vec2& value);
void Read(const DataNode& node, Vec3& value);
void Read(const DataNode& node, Vec4& value);
void Read(const DataNode& node, Quat& value);
void Read(const DataNode& node, Color& value);
void Read(const DataNode& node, DataNode& value);
int ReadEnum(const DataNode& node, std::span<const std::string_view> names);
std::vector<DataNode> ExactItems(const DataNode& node, std::size_t count);
/// The named object itself, its transform or one of its components: the first that `fits`. A link may name an
/// object of another running scene.
Tracked& ReadReference(const DataNode& node, const ReadContext& context, const std::type_info& type,
                       bool (*fits)(Tracked&), bool isLink = false);
}  // namespace detail

template <PlainValue V>
struct Codec<V> {
    static V Read(const DataNode& node, const ReadContext&) {
        V value{};
        detail::Read(node, value);
        return value;
    }
};

template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static E Read(const DataNode& node, const ReadContext&) {
        return static_cast<E>(detail::ReadEnum(node, detail::ENUM_NAMES<E>));
    }
};

/// A single value that is no list stands for a list of one.
template <class V>
struct Codec<std::vector<V>> {
    static std::vector<V> Read(const DataNode& node, const ReadContext& context) {
        std::vector<V> list;
        for (const DataNode& item : node.IsList() || node.IsNull() ? node.Items() : std::vector{node}) {
            list.push_back(ReadValue<V>(item, context));
        }
        return list;
    }
    static void Walk(std::vector<V>& list, std::string_view field, ValueWalker& walker) {
        for (V& item : list) WalkValue(item, field, walker);
    }
};

template <class V, std::size_t N>
struct Codec<std::array<V, N>> {
    static std::array<V, N> Read(const DataNode& node, const ReadContext& context) {
        std::array<V, N> list{};
        const std::vector<DataNode> items = detail::ExactItems(node, N);
        for (std::size_t i = 0; i < N; ++i) list[i] = ReadValue<V>(items[i], context);
        return list;
    }
    static void Walk(std::array<V, N>& list, std::string_view field, ValueWalker& walker) {
        for (V& item : list) WalkValue(item, field, walker);
    }
};

template <class V>
struct Codec<std::optional<V>> {
    static std::optional<V> Read(const DataNode& node, const ReadContext& context) {
        return node.IsNull() ? std::nullopt : std::optional(ReadValue<V>(node, context));
    }
    static void Walk(std::optional<V>& value, std::string_view field, ValueWalker& walker) {
        if (value) WalkValue(*value, field, walker);
    }
};

template <class V, class Less>
struct Codec<std::map<std::string, V, Less>> {
    using Map = std::map<std::string, V, Less>;
    static Map Read(const DataNode& node, const ReadContext& context) {
        Map map;
        for (const DataNode::Entry& entry : node.Entries()) map.emplace(entry.key, ReadValue<V>(entry.value, context));
        return map;
    }
    static void Walk(Map& map, std::string_view field, ValueWalker& walker) {
        for (auto& [key, item] : map) WalkValue(item, field, walker);
    }
};

/// Written as an object's name or path; T picks the object, its transform or one of its components.
template <class T>
struct Codec<Ref<T>> {
    static Ref<T> Read(const DataNode& node, const ReadContext& context) {
        if (node.IsNull()) return {};
        const auto fits = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        return dynamic_cast<T*>(&detail::ReadReference(node, context, typeid(T), fits));
    }
    static void Walk(Ref<T>& ref, std::string_view, ValueWalker& walker) {
        if (ref) ref = dynamic_cast<T*>(walker.Redirect(dynamic_cast<Tracked*>(ref.Get())));
    }
};

/// A reference between things that a level's scenes keep apart, such as a key in the incident and the door in the
/// site that it opens. It is written like a reference, and means the same within its file; a name that a scene file
/// wrote and that nothing in that file bears is the one object of that name in the running scenes. Within a prefab it
/// is an ordinary reference.
template <class T>
class Link : public Ref<T> {
public:
    using Ref<T>::Ref;
    Link(const Ref<T>& ref) : Ref<T>(ref) {}
};

template <class T>
struct Codec<Link<T>> {
    static Link<T> Read(const DataNode& node, const ReadContext& context) {
        if (node.IsNull()) return {};
        const auto fits = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        return Ref<T>(dynamic_cast<T*>(&detail::ReadReference(node, context, typeid(T), fits, true)));
    }
    static void Walk(Link<T>& link, std::string_view field, ValueWalker& walker) {
        Codec<Ref<T>>::Walk(link, field, walker);
    }
};

}  // namespace engine

template <class T>
struct fmt::formatter<engine::Link<T>> : fmt::formatter<engine::Ref<T>> {};
