#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

/// A class's name without its namespaces: "Door".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

namespace detail {

inline constexpr int NAMED_ENUM_VALUES = 64;

template <auto Value>
constexpr std::string_view EnumeratorName() {
    // The compiler spells this "... [Value = game::GoalState::Active]", or "(GoalState)7" for a value without a name.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(": )") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class E>
inline constexpr auto ENUM_NAMES = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array{EnumeratorName<static_cast<E>(I)>()...};
}(std::make_integer_sequence<int, NAMED_ENUM_VALUES>());

}  // namespace detail

/// The name of an `enum class` value from 0 to 63, as the source spells it; empty for any other.
template <class E>
    requires std::is_enum_v<E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < detail::ENUM_NAMES<E>.size() ? detail::ENUM_NAMES<E>[index] : std::string_view();
}

template <class E>
    requires std::is_enum_v<E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (int i = 0; i < detail::NAMED_ENUM_VALUES; ++i) {
        if (!name.empty() && detail::ENUM_NAMES<E>[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace engine
