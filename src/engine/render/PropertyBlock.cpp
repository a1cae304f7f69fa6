/*
 * Reads a data map into named shader values, taking each entry's kind from the shape of its value,
 * and serves the lookups by name. Numbers, colours and vectors all end as one Vec4 per name, so a
 * later read can't tell which setter wrote it. Both lookups scan one vector from the front, and a
 * slot is appended only when the scan finds none, which keeps names unique.
 */
#include "engine/render/PropertyBlock.h"

#include <cctype>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// `soot` and `#ff0000` count as colours, while `0.5` and `-1` start with neither '#' nor a letter
// and are read as floats.
bool NamesColor(const DataNode& node) {
    const std::string text = node.Text();
    return !text.empty() && (text.front() == '#' || std::isalpha(static_cast<unsigned char>(text.front())));
}

Vec4 ReadVector(const DataNode& node, std::string_view name) {
    const std::vector<DataNode> items = node.Items();
    if (items.size() > 4) node.Refuse("A property holds at most four numbers");
    // Alpha starts at 1 for the two colours: `_Color: [1, 0, 0]` gives (1, 0, 0, 1), but `_Offset:
    // [1, 2]` gives (1, 2, 0, 0).
    Vec4 value(0, 0, 0, name == "_Color" || name == "_Tint" ? 1 : 0);
    for (int i = 0; i < std::ssize(items); ++i) value[i] = items[i].Float();
    return value;
}

}  // namespace

PropertyBlock PropertyBlock::FromData(const DataNode& node, const ReadContext& context) {
    PropertyBlock block;
    for (const DataNode::Entry& entry : node.Entries()) {
        if (entry.value.IsMap()) {
            const std::optional<DataNode> address = entry.value.Find("texture");
            if (!address) entry.value.Refuse("Expected {texture: address}");
            block.SetTexture(entry.key, ReadValue<Asset<Texture>>(*address, context));
        } else if (entry.value.IsList()) {
            block.SetVector(entry.key, ReadVector(entry.value, entry.key));
        } else if (NamesColor(entry.value)) {
            block.SetColor(entry.key, ReadValue<Color>(entry.value));
        } else {
            block.SetFloat(entry.key, entry.value.Float());
        }
    }
    return block;
}

Vec4 PropertyBlock::GetVector(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->value : Vec4(0);
}

Asset<Texture> PropertyBlock::GetTexture(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->texture : nullptr;
}

const PropertyBlock::Property* PropertyBlock::Find(std::string_view name) const {
    const auto found = std::ranges::find(properties, name, &Property::name);
    return found == properties.end() ? nullptr : &*found;
}

// The reference holds only until the next new name, as emplace_back may move the entries; the
// setters use it at once.
PropertyBlock::Property& PropertyBlock::Slot(std::string_view name) {
    const auto found = std::ranges::find(properties, name, &Property::name);
    return found == properties.end() ? properties.emplace_back(Property{std::string(name)}) : *found;
}

}  // namespace engine
