/*
 * Does the part of reading values from data nodes that needs no templates: plain values, colours,
 * enumerations, lists of fixed length and references. The Codec templates call the functions in
 * `detail`, which either deliver a value or end in node.Refuse, which doesn't return. Colours
 * given by name are looked up in a Palette obtained through Global, which fills itself from its
 * file on construction.
 */
#include "engine/scene/Codec.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/Global.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

constexpr std::string_view PALETTE_ADDRESS = "palette.yaml";

/// Names may stand for earlier names.
struct Palette {
    Palette();
    std::map<std::string, Color, std::less<>> colors;
};

Color ParseHexColor(const DataNode& node, std::string_view text) {
    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    // The parse must reach the end, or a text such as #12345g would pass on its first five digits.
    if ((text.size() != 7 && text.size() != 9) || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        node.Refuse(fmt::format("'{0}' is no colour", text));
    }
    // Six digits get an opaque alpha: #ff8000 becomes ff8000ff, which is split into 1, 0.502, 0
    // and 1.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    return Color::From(Vec4(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.0f);
}

/// `palette` is null except while the palette itself is being read.
Color ReadColor(const DataNode& node, const Palette* palette) {
    if (node.IsList()) {
        const std::vector<DataNode> items = node.Items();
        // A pair is a colour in any accepted form and its alpha, as in [red, 0.5].
        if (items.size() == 2) return ReadColor(items[0], palette).WithAlpha(items[1].Float());
        return Color::From(items.size() == 3 ? Vec4(ReadValue<Vec3>(node), 1) : ReadValue<Vec4>(node));
    }
    if (!node.IsScalar()) node.Refuse("Expected a colour (one that begins with # needs quotes)");
    const std::string text = node.Text();
    if (text.starts_with('#')) return ParseHexColor(node, text);

    const auto& colors = (palette ? *palette : Global<Palette>()).colors;
    const auto found = colors.find(text);
    if (found == colors.end()) node.Refuse(fmt::format("'{0}' is not in {1}", text, PALETTE_ADDRESS));
    return found->second;
}

Palette::Palette() {
    for (const DataNode::Entry& entry : DataNode::Load(PALETTE_ADDRESS).Entries()) {
        // Passing `this` finds names among the entries read so far, where Global<Palette>() would
        // ask for the very object still being built. Of two equal keys the first stays.
        colors.emplace(entry.key, ReadColor(entry.value, this));
    }
}

/// A single number stands for all of them.
template <int N>
glm::vec<N, float> ReadVector(const DataNode& node) {
    if (node.IsScalar()) return glm::vec<N, float>(node.Float());
    glm::vec<N, float> vector;
    const std::vector<DataNode> items = detail::ExactItems(node, N);
    for (int i = 0; i < N; ++i) vector[i] = items[i].Float();
    return vector;
}

}  // namespace

SceneObject& ReadContext::FindObject(const DataNode& path) const {
    path.Refuse("Objects can only be named in a scene or a prefab");
}

namespace detail {

void Read(const DataNode& node, bool& value) {
    value = node.Bool();
}

void Read(const DataNode& node, int& value) {
    value = node.Int();
}

void Read(const DataNode& node, float& value) {
    value = node.Float();
}

void Read(const DataNode& node, std::string& value) {
    value = node.Text();
}

void Read(const DataNode& node, Vec2& value) {
    value = ReadVector<2>(node);
}

void Read(const DataNode& node, Vec3& value) {
    value = ReadVector<3>(node);
}

void Read(const DataNode& node, Vec4& value) {
    value = ReadVector<4>(node);
}

void Read(const DataNode& node, Quat& value) {
    // A lone number is a yaw, so it is caught before ReadVector, which would spread it over all
    // three angles.
    value = FromEuler(node.IsScalar() ? Vec3(0, node.Float(), 0) : ReadVector<3>(node));
}

void Read(const DataNode& node, Color& value) {
    value = ReadColor(node, nullptr);
}

void Read(const DataNode& node, DataNode& value) {
    // Keeps the node for later, when it is known how to read it, as with the value of a
    // BoundMethod.
    value = node;
}

// The index becomes the enumerator's number, so the names have to stand in numeric order from 0.
// An empty name fills a gap: with On, an empty name and Off, the text Off gives 2, and the gap
// neither matches an empty text nor appears in the message.
int ReadEnum(const DataNode& node, std::span<const std::string_view> names) {
    const std::string text = node.Text();
    const auto found = std::ranges::find(names, text);
    if (found != names.end() && !text.empty()) return static_cast<int>(found - names.begin());

    std::vector<std::string_view> known(names.begin(), names.end());
    std::erase(known, std::string_view());
    node.Refuse(fmt::format("'{0}' is not one of {1}", text, fmt::join(known, ", ")));
}

std::vector<DataNode> ExactItems(const DataNode& node, std::size_t count) {
    std::vector<DataNode> items = node.Items();
    if (items.size() != count) node.Refuse(fmt::format("Expected a list of {0}", count));
    return items;
}

Tracked& ReadReference(const DataNode& node, const ReadContext& context, const std::type_info& type,
                       bool (*fits)(Tracked&), bool isLink) {
    SceneObject& object = isLink ? context.FindLinked(node) : context.FindObject(node);
    if (fits(object)) return object;
    if (fits(object.GetTransform())) return object.GetTransform();
    // Where several components fit, the first in the object's list is taken without a word about
    // the others.
    for (const auto& component : object.Components()) {
        if (fits(*component)) return *component;
    }
    node.Refuse(fmt::format("'{0}' has no {1}", object.Name(), TypeName(type)));
}

}  // namespace detail
}  // namespace engine
