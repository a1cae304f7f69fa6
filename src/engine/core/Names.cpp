/*
 * Demangles a type's name and cuts off its scopes.
 */
#include "engine/core/Names.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace engine {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    // Demangling yields null on failure; the raw name then stands in.
    const std::string_view name = full ? full.get() : type.name();
    // Searching back from the first '<' spares scopes inside template arguments: "a::Box<b::C>"
    // becomes "Box<b::C>".
    const std::size_t lastScope = name.rfind("::", name.find('<'));
    return std::string(lastScope == std::string_view::npos ? name : name.substr(lastScope + 2));
}

}  // namespace engine
