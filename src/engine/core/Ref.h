#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include <fmt/core.h>

namespace engine {

/// Names one life of one Tracked object. Slot 0 is nobody's.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generations[slot] == generation; }
    bool operator==(const Handle&) const = default;

    static const std::uint32_t* generations;
};

/// Base of everything that a Ref can point to or that can own an Event's listener.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Handle GetHandle() const { return handle; }

protected:
    /// Empties every Ref to this object ahead of its destructor.
    void Expire();

private:
    Handle handle;
};

namespace detail {
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);
}

/// A pointer that turns false when its target is destroyed. Hold one wherever a pointer would outlive the call.
///
/// Using an empty one throws; the engine logs that as an error and ends the callback or routine that did it.
/// T may be an interface of a Tracked class, and may be incomplete where the Ref is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : pointer(object) {
        if constexpr (std::derived_from<U, Tracked>) {
            if (object) handle = object->GetHandle();
        } else if (const auto* tracked = dynamic_cast<const Tracked*>(object)) {
            handle = tracked->GetHandle();
        }
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : pointer(other.Get()), handle(other.GetHandle()) {}

    /// The target, or null.
    T* Get() const { return handle.IsAlive() ? pointer : nullptr; }
    Handle GetHandle() const { return handle; }
    explicit operator bool() const { return handle.IsAlive(); }

    T& operator*() const {
        if (!handle.IsAlive()) [[unlikely]] {
            detail::ThrowEmptyRef(typeid(T*));
        }
        return *pointer;
    }
    T* operator->() const { return &**this; }

    /// Empty unless the target is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return *this ? handle == other.GetHandle() : !other;
    }
    template <class U>
    bool operator==(U* other) const {
        return Get() == other;
    }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    T* pointer = nullptr;
    Handle handle;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

}  // namespace engine

/// Whatever is tracked and has a Name() prints as that name.
template <class T>
    requires std::derived_from<T, engine::Tracked> && requires(const T& named) { named.Name(); }
struct fmt::formatter<T> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(const T& named, format_context& context) const { return format_to(context.out(), "{}", named.Name()); }
};

template <class T>
struct fmt::formatter<engine::Ref<T>> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(const engine::Ref<T>& ref, format_context& context) const {
        return ref ? format_to(context.out(), "{}", ref->Name()) : format_to(context.out(), "null");
    }
};
