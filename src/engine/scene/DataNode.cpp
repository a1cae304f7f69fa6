/*
 * Reads typed values out of a parsed YAML tree and fills in prefab parameters on the way. A node
 * pairs a bare pointer into the tree with the scope that keeps the tree alive and holds the
 * parameters. A text that is nothing but `$name` is swapped for the parameter's node as soon as a
 * node is made for it; a `$` within a longer text is resolved on reading, by Text or by the
 * arithmetic behind Int and Float. Lists and maps hand their scope on to the nodes made from them.
 */
#include "engine/scene/DataNode.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "engine/core/Global.h"
#include "engine/scene/Arithmetic.h"
#include "engine/scene/DataValue.h"

namespace engine {
namespace {

using Kind = DataValue::Kind;

constexpr std::size_t MAX_TEXT_LENGTH = 100'000;
/// No length, time or angle comes near it, and what is worked out from such numbers stays finite.
constexpr double MAX_FLOAT = 1e6;

/// The parameter's name with which the text begins.
std::string_view LeadingName(std::string_view text) {
    // A name is letters and digits, so `$door_left` asks for `door`. The character is taken as
    // unsigned because isalnum is undefined for negative values.
    const auto end = std::ranges::find_if_not(text, [](unsigned char character) { return std::isalnum(character); });
    return {text.begin(), end};
}

// The result lives in the user's scope and lasts no longer than that. A scope without parameters
// is refused like an unknown name.
const DataNode& Parameter(const DataNode& user, std::string_view name) {
    if (const auto& parameters = user.Scope()->parameters) {
        const auto found = std::ranges::find(*parameters, name, &DataNode::Entry::key);
        if (found != parameters->end()) return found->value;
    }
    user.Refuse(fmt::format("There is no parameter '{0}'", name));
}

/// `name` is "width", or "size.y" for one number of a list.
double NumericParameter(const DataNode& user, std::string_view name) {
    const std::string_view list = LeadingName(name);
    if (list == name) return Parameter(user, name).Float();

    const std::vector<DataNode> items = Parameter(user, list).Items();
    // For "size.y" the list is "size", the length 4 + 2 fits and y stands at 1, so the second item
    // is read. Another length gives items.size() and an unknown letter gives npos; the next line
    // refuses both.
    const std::size_t axis = name.size() == list.size() + 2 ? std::string_view("xyzw").find(name.back()) : items.size();
    if (axis >= items.size()) user.Refuse(fmt::format("There is no '{0}'", name));
    return items[axis].Float();
}

}  // namespace

DataNode::DataNode(const DataValue* value, std::shared_ptr<const DataScope> scope)
    : value(value), scope(std::move(scope)) {
    if (!IsScalar() || !value->text.starts_with('$') || !this->scope->parameters) return;
    const std::string_view name = std::string_view(value->text).substr(1);
    // In `$width / 2` the name ends before the text does, so the node stays as it is and Number
    // works it out. A swapped node brings the parameter's own scope and location, and may be a
    // list or a map.
    if (LeadingName(name) == name) *this = DataNode(Parameter(*this, name));
}

DataNode DataNode::Parse(std::string_view text, std::string fileName) {
    const auto file = std::make_shared<const std::string>(std::move(fileName));
    const std::shared_ptr<const DataValue> root = DataValue::Parse(text, file);
    return {root.get(), std::make_shared<const DataScope>(DataScope{root, file})};
}

DataNode DataNode::Load(std::string_view address) {
    return Parse(Global<Content>().Read(address), std::string(address));
}

bool DataNode::IsNull() const {
    return !value || value->kind == Kind::Null;
}

bool DataNode::IsScalar() const {
    return value && value->kind == Kind::Scalar;
}

bool DataNode::IsList() const {
    return value && value->kind == Kind::List;
}

bool DataNode::IsMap() const {
    return value && value->kind == Kind::Map;
}

std::string DataNode::Text() const {
    if (IsNull()) return {};
    if (!IsScalar()) Refuse("Expected text");
    if (!scope->parameters) return value->text;

    std::string text;
    std::string_view rest = value->text;
    for (std::size_t dollar = rest.find('$'); dollar != std::string_view::npos; dollar = rest.find('$')) {
        const std::string_view name = LeadingName(rest.substr(dollar + 1));
        text.append(rest.substr(0, dollar)).append(Parameter(*this, name).Text());
        rest.remove_prefix(dollar + 1 + name.size());
        // Checked after each replacement, since parameters that use others multiply: with `$b$b`
        // in a and `$c$c` in b, each step doubles the length.
        if (text.size() > MAX_TEXT_LENGTH) Refuse("The text is too long");
    }
    return text.append(rest);
}

bool DataNode::Bool() const {
    if (!IsScalar() || (value->text != "true" && value->text != "false")) Refuse("Expected true or false");
    return value->text == "true";
}

int DataNode::Int() const {
    const double number = Number();
    // NaN fails the first test, as it equals nothing, and infinity fails the second, so the cast
    // below stays defined. The lowest int, whose absolute value is one above the limit, is refused
    // too.
    if (number != std::floor(number) || std::abs(number) > std::numeric_limits<int>::max()) {
        Refuse(fmt::format("Expected a whole number, not '{0}'", value->text));
    }
    return static_cast<int>(number);
}

float DataNode::Float() const {
    const double number = Number();
    if (std::abs(number) > MAX_FLOAT) Refuse("The number is too large");
    return static_cast<float>(number);
}

double DataNode::Number() const {
    if (!IsScalar()) Refuse("Expected a number");
    const std::optional<double> number =
        Evaluate(value->text, [this](std::string_view name) { return NumericParameter(*this, name); });
    if (!number) Refuse(fmt::format("Expected a number, not '{0}'", value->text));
    return *number;
}

std::vector<DataNode> DataNode::Items() const {
    if (IsNull()) return {};
    if (!IsList()) Refuse("Expected a list");
    std::vector<DataNode> items;
    items.reserve(value->items.size());
    for (const DataValue* item : value->items) items.push_back({item, scope});
    return items;
}

std::vector<DataNode::Entry> DataNode::Entries() const {
    if (IsNull()) return {};
    if (!IsMap()) Refuse("Expected a map");
    std::vector<Entry> entries;
    entries.reserve(value->items.size() / 2);
    for (std::size_t i = 0; i < value->items.size(); i += 2) {
        DataNode key(value->items[i], scope);
        // Braces are evaluated from left to right, so the key's text is taken before its node is
        // moved from.
        entries.push_back({key.Text(), {value->items[i + 1], scope}, std::move(key)});
    }
    return entries;
}

std::optional<DataNode> DataNode::Find(std::string_view key) const {
    if (IsNull()) return std::nullopt;
    if (!IsMap()) Refuse("Expected a map");
    for (std::size_t i = 0; i < value->items.size(); i += 2) {
        // Keys are compared as written, whereas Entries fills in their parameters.
        if (value->items[i]->text == key) return DataNode(value->items[i + 1], scope);
    }
    return std::nullopt;
}

SourceLocation DataNode::Where() const {
    return value ? SourceLocation{scope->file, value->line} : SourceLocation();
}

void DataNode::Refuse(std::string_view message) const {
    throw ContentError(Where(), message);
}

// The node holds a bare pointer, so the new scope must keep the same document alive. Making the
// node anew also looks a lone `$name` up among the new scope's parameters.
DataNode DataNode::InScope(std::shared_ptr<const DataScope> newScope) const {
    return {value, std::move(newScope)};
}

}  // namespace engine
