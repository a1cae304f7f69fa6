#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/Codec.h"

namespace engine {

/// What a bound method is called with.
using Argument = std::variant<std::monostate, bool, int, float, std::string>;

/// One field of a schema. `owner` points to an instance of the schema's own class.
class FieldInfo {
public:
    explicit FieldInfo(std::string_view name) : name(name) {}
    virtual ~FieldInfo() = default;

    /// A file that leaves this field out, or gives it as null, is refused.
    FieldInfo& Required() {
        isRequired = true;
        return *this;
    }

    virtual const std::type_info& Type() const = 0;
    virtual void Read(void* owner, const DataNode& node, const ReadContext& context) const = 0;
    virtual void Copy(void* from, void* to) const = 0;
    virtual void Walk(void* owner, ValueWalker& walker) const = 0;
    /// Assigns from a value of exactly Type(); this is how animation keys a field.
    virtual void Set(void* owner, const void* value) const = 0;

    std::string name;
    bool isRequired = false;
};

struct MethodInfo {
    std::string name;
    /// Reads the argument as a file gives it; null for a method that takes none.
    Argument (*readArgument)(const DataNode&) = nullptr;
    std::function<void(void* owner, const Argument&)> call;
};

/// The fields and methods of a class, with its type erased.
class SchemaBase {
public:
    /// A field or method, and the instance of the class that declares it.
    template <class Member>
    struct Found {
        const Member* member = nullptr;
        void* owner = nullptr;
        explicit operator bool() const { return member != nullptr; }
    };

    /// `instance` may be null, to ask whether the name exists.
    Found<FieldInfo> FindField(std::string_view name, void* instance) const;
    Found<MethodInfo> FindMethod(std::string_view name, void* instance) const;

    /// Refuses unknown keys and missing required fields; `where` is blamed for the latter.
    void Read(void* instance, std::span<const DataNode::Entry> entries, const SourceLocation& where,
              const ReadContext& context) const;
    void Copy(void* from, void* to) const;
    void Walk(void* instance, ValueWalker& walker) const;

protected:
    const SchemaBase* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    std::vector<std::unique_ptr<FieldInfo>> fields;
    std::vector<MethodInfo> methods;

private:
    std::string FieldNames() const;
};

template <class T>
class Schema;

template <class T>
concept Described = requires(Schema<T>& schema) { T::Describe(schema); };

/// A class without a Describe of its own has the schema of the base that it inherits one from, or an empty one.
template <class T>
const SchemaBase& SchemaOf();

namespace detail {

template <class Base>
Base* DescribedClass(void (*)(Schema<Base>&));

template <class V>
V ArgumentAs(const Argument& argument) {
    return std::visit(
        []<class Held>(const Held& held) -> V {
            if constexpr (std::is_same_v<Held, V>) {
                return held;
            } else if constexpr (std::is_arithmetic_v<Held> && std::is_arithmetic_v<V>) {
                return static_cast<V>(held);
            } else {
                throw std::invalid_argument("A bound method was called without a fitting value");
            }
        },
        argument);
}

template <class T, class V>
class MemberField final : public FieldInfo {
public:
    MemberField(std::string_view name, V T::* member, void (T::*changed)())
        : FieldInfo(name), member(member), changed(changed) {}

    const std::type_info& Type() const override { return typeid(V); }
    void Read(void* owner, const DataNode& node, const ReadContext& context) const override {
        Of(owner) = ReadValue<V>(node, context);
    }
    void Copy(void* from, void* to) const override { Of(to) = Of(from); }
    void Walk(void* owner, ValueWalker& walker) const override { WalkValue(Of(owner), name, walker); }
    void Set(void* owner, const void* value) const override {
        Of(owner) = *static_cast<const V*>(value);
        if (changed) (static_cast<T*>(owner)->*changed)();
    }

private:
    V& Of(void* owner) const { return static_cast<T*>(owner)->*member; }

    V T::* member;
    void (T::*changed)();
};

template <class T, class Group, class V>
class GroupField final : public FieldInfo {
public:
    GroupField(std::string_view name, Group T::* group, V Group::* member)
        : FieldInfo(name), group(group), inner(name, member, nullptr) {}

    const std::type_info& Type() const override { return typeid(V); }
    void Read(void* owner, const DataNode& node, const ReadContext& context) const override {
        inner.Read(Of(owner), node, context);
    }
    void Copy(void* from, void* to) const override { inner.Copy(Of(from), Of(to)); }
    void Walk(void* owner, ValueWalker& walker) const override { inner.Walk(Of(owner), walker); }
    void Set(void* owner, const void* value) const override { inner.Set(Of(owner), value); }

private:
    Group* Of(void* owner) const { return &(static_cast<T*>(owner)->*group); }

    Group T::* group;
    MemberField<Group, V> inner;
};

}  // namespace detail

/// Filled by a class's `static void Describe(Schema<T>&)`: the one place that knows how files spell it.
/// Loading, checking, copying and animating all follow from it. Defaults are the members' initialisers.
template <class T>
class Schema : public SchemaBase {
public:
    template <class Base>
    void Extends() {
        base = &SchemaOf<Base>();
        toBase = [](void* instance) -> void* { return static_cast<Base*>(static_cast<T*>(instance)); };
    }

    /// `changed` is called after an animation has set the field.
    template <class V, class Owner>
    FieldInfo& Field(std::string_view name, V Owner::* member, std::type_identity_t<void (T::*)()> changed = nullptr) {
        return *fields.emplace_back(std::make_unique<detail::MemberField<T, V>>(name, member, changed));
    }

    /// A field that the class keeps inside one of its members: `Field("runSpeed", &Player::gait, &Gait::runSpeed)`.
    template <class Group, class V>
        requires(!std::is_function_v<V>)
    FieldInfo& Field(std::string_view name, Group T::* group, V Group::* member) {
        return *fields.emplace_back(std::make_unique<detail::GroupField<T, Group, V>>(name, group, member));
    }

    /// Lets buttons, animation events and timeline signals call the method.
    template <class Owner>
    void Method(std::string_view name, void (Owner::*method)()) {
        methods.push_back({std::string(name), nullptr,
                           [method](void* owner, const Argument&) { (static_cast<T*>(owner)->*method)(); }});
    }

    /// The parameter is a bool, an int, a float or a std::string.
    template <class Owner, class Param>
    void Method(std::string_view name, void (Owner::*method)(Param)) {
        using V = std::remove_cvref_t<Param>;
        methods.push_back({std::string(name), [](const DataNode& node) { return Argument(ReadValue<V>(node)); },
                           [method](void* owner, const Argument& argument) {
                               (static_cast<T*>(owner)->*method)(detail::ArgumentAs<V>(argument));
                           }});
    }
};

template <class T>
const SchemaBase& SchemaOf() {
    static const Schema<T> schema = [] {
        Schema<T> filled;
        if constexpr (Described<T>) {
            T::Describe(filled);
        } else if constexpr (requires { detail::DescribedClass(&T::Describe); }) {
            filled.template Extends<std::remove_pointer_t<decltype(detail::DescribedClass(&T::Describe))>>();
        }
        return filled;
    }();
    return schema;
}

/// Fills a record from a map. A FromData that accepts a shorthand calls this for the long form.
template <class V>
void ReadRecord(V& record, const DataNode& node, const ReadContext& context = ReadContext()) {
    SchemaOf<V>().Read(&record, node.Entries(), node.Where(), context);
}

template <class V>
    requires(Described<V> || SelfReading<V>)
struct Codec<V> {
    static V Read(const DataNode& node, const ReadContext& context) {
        if constexpr (SelfReading<V>) {
            return V::FromData(node, context);
        } else {
            V record{};
            ReadRecord(record, node, context);
            return record;
        }
    }
    static void Walk(V& record, std::string_view, ValueWalker& walker) {
        if constexpr (Described<V>) SchemaOf<V>().Walk(&record, walker);
    }
};

}  // namespace engine
