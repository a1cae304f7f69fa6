/*
 * Reads the layer names and the layers that ignore each other from a content file, and turns names
 * into bits. A layer's index is its place in the list of names, and a mask holds one bit for each
 * index. Layer and LayerMask both ask the same shared table, so single layers, masks and collision
 * rules agree on the numbering.
 */
#include "engine/scene/Layers.h"

#include <array>

#include <fmt/core.h>

#include "engine/core/Global.h"
#include "engine/scene/Codec.h"

namespace engine {
namespace {

constexpr std::string_view LAYERS_ADDRESS = "layers.yaml";
constexpr int MAX_LAYERS = 32;

struct LayerTable {
    LayerTable() {
        const DataNode file = DataNode::Load(LAYERS_ADDRESS);
        names = ReadValue<std::vector<std::string>>(file.Find("layers").value_or(DataNode()));
        // The upper limit also keeps the index in `1u << index` below 32.
        if (names.empty() || names.size() > MAX_LAYERS) file.Refuse("There must be 1 to 32 layers");

        collidesWith.fill(LayerMask::All());
        for (const DataNode::Entry& entry : file.Find("ignore").value_or(DataNode()).Entries()) {
            const Layer layer = ReadLayer(entry.keyNode);
            const LayerMask ignored = ReadMask(entry.value);
            // Ignoring works both ways. If layer 2 ignores layer 5, bit 5 is cleared in the mask
            // of 2 here and bit 2 in the mask of 5 below, so CollidesWith gives the same answer
            // from either side.
            collidesWith[layer.index].bits &= ~ignored.bits;
            for (int other = 0; other < MAX_LAYERS; ++other) {
                if (ignored.Contains({other})) collidesWith[other].bits &= ~(1u << layer.index);
            }
        }
    }

    Layer Named(std::string_view name, const SourceLocation& where) const {
        const auto found = std::ranges::find(names, name);
        if (found == names.end()) throw ContentError(where, fmt::format("'{0}' is not in {1}", name, LAYERS_ADDRESS));
        return {static_cast<int>(found - names.begin())};
    }

    Layer ReadLayer(const DataNode& node) const { return Named(node.Text(), node.Where()); }

    // Calls itself for nested lists and for `except`. With a layer at index 4, `{except:
    // [thatLayer]}` sets every bit but 4, those of unnamed layers included. A null node adds no
    // bits.
    LayerMask ReadMask(const DataNode& node) const {
        if (node.IsMap()) {
            const std::optional<DataNode> except = node.Find("except");
            if (!except || node.Entries().size() != 1) node.Refuse("Expected {except: [layers]}");
            return {~ReadMask(*except).bits};
        }
        // `all` is tested before the names, so a layer of that name can't be picked alone in a
        // mask.
        if (node.IsScalar()) return node.Text() == "all" ? LayerMask::All() : LayerMask{1u << ReadLayer(node).index};
        LayerMask mask;
        for (const DataNode& item : node.Items()) mask.bits |= ReadMask(item).bits;
        return mask;
    }

    std::vector<std::string> names;
    std::array<LayerMask, MAX_LAYERS> collidesWith;
};

}  // namespace

Layer Layer::Named(std::string_view name) {
    // A name given by code has no place in a file, so the error carries an empty location.
    return Global<LayerTable>().Named(name, {});
}

Layer Layer::FromData(const DataNode& node, const ReadContext&) {
    return Global<LayerTable>().ReadLayer(node);
}

LayerMask Layer::CollidesWith() const {
    // The index is not checked here and must be from 0 to 31, as Named returns it.
    return Global<LayerTable>().collidesWith[index];
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask.bits |= 1u << Layer::Named(name).index;
    return mask;
}

LayerMask LayerMask::FromData(const DataNode& node, const ReadContext&) {
    return Global<LayerTable>().ReadMask(node);
}

}  // namespace engine
