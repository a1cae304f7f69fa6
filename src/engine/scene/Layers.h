#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

class DataNode;
class ReadContext;
struct LayerMask;

/// One of the up to 32 layers that layers.yaml lists. The first is every object's default.
struct Layer {
    int index = 0;

    /// Throws ContentError for a name that is not listed.
    static Layer Named(std::string_view name);
    static Layer FromData(const DataNode& node, const ReadContext& context);
    /// The layers that this one collides with and sets off triggers on.
    LayerMask CollidesWith() const;

    bool operator==(const Layer&) const = default;
};

/// A set of layers. Files write `all`, a name, a list of names, or `{except: [names]}`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask None() { return {0}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);
    static LayerMask FromData(const DataNode& node, const ReadContext& context);

    constexpr bool Contains(Layer layer) const { return (bits >> layer.index & 1) != 0; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
