/*
 * Turns YAML text into a tree of DataValue and checks its shape while it grows. The parser drives
 * TreeBuilder through events: containers that are still open wait on a stack, and Add puts a
 * finished value into the innermost of them, or makes it the root. The values live in one deque
 * and refer to each other by bare pointers, an alias simply pointing at the value already built.
 * The root handed out shares ownership of that deque, so the tree outlives the builder.
 */
#include "engine/scene/DataValue.h"

#include <deque>
#include <map>
#include <sstream>

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include "engine/core/Content.h"

namespace engine {
namespace {

constexpr std::size_t MAX_DEPTH = 100;
// Counts values with aliases written out, so that a short file whose aliases name lists of further
// aliases can't swell into endless work for whoever walks the tree.
constexpr std::size_t MAX_WEIGHT = 2'000'000;

/// Builds our own tree from the parser's events, in a fraction of the time and memory that the library's would take.
class TreeBuilder final : public YAML::EventHandler {
public:
    explicit TreeBuilder(std::shared_ptr<const std::string> file) : file(std::move(file)) {}

    // Points at one value but owns the whole deque. A text that held no value gives a fresh Null.
    std::shared_ptr<const DataValue> Root() { return {values, root ? root : &values->emplace_back()}; }

    void OnDocumentStart(const YAML::Mark& mark) override {
        if (root) Refuse(mark.line + 1, "Unexpected text after the end of the document");
    }
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        DataValue& value = New(DataValue::Kind::Null, mark);
        // The parser places a missing value at whatever comes next.
        if (!open.empty() && open.back().value->items.size() % 2 == 1)
            value.line = open.back().value->items.back()->line;
        Add(value, anchor);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // A container's anchor is recorded when it closes, so an alias inside it finds nothing
        // here. That keeps cycles out of the tree.
        const auto found = anchors.find(anchor);
        if (found == anchors.end()) Refuse(mark.line + 1, "An alias can't stand inside what it names");
        Add(*found->second, YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        DataValue& value = New(DataValue::Kind::Scalar, mark);
        value.text = text;
        Add(value, anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Open(DataValue::Kind::List, mark, anchor);
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Open(DataValue::Kind::Map, mark, anchor);
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    struct Unfinished {
        DataValue* value;
        YAML::anchor_t anchor;
    };

    [[noreturn]] void Refuse(int line, std::string_view message) const { throw ContentError({file, line}, message); }

    DataValue& New(DataValue::Kind kind, const YAML::Mark& mark) {
        return values->emplace_back(DataValue{.kind = kind, .line = mark.line + 1});
    }

    void Open(DataValue::Kind kind, const YAML::Mark& mark, YAML::anchor_t anchor) {
        if (open.size() == MAX_DEPTH) Refuse(mark.line + 1, "Nested too deeply");
        open.push_back({&New(kind, mark), anchor});
    }

    // The container joins its parent only now, when its weight is final; added at Open, it would
    // count as 1.
    void Close() {
        const Unfinished closed = open.back();
        open.pop_back();
        Add(*closed.value, closed.anchor);
    }

    void Add(const DataValue& value, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchors[anchor] = &value;
        if (open.empty()) {
            root = &value;
            return;
        }
        DataValue& parent = *open.back().value;
        // An even count means that a key comes next, an odd one that the last key awaits its
        // value.
        if (parent.kind == DataValue::Kind::Map && parent.items.size() % 2 == 0) CheckKey(parent, value);
        parent.items.push_back(&value);
        // A list of ten scalars weighs 11. A list that names it three times by alias weighs 1 + 3
        // * 11 = 34, though it has three items.
        parent.weight += value.weight;
        if (parent.weight > MAX_WEIGHT) Refuse(value.line, "The file is too large");
    }

    void CheckKey(const DataValue& map, const DataValue& key) const {
        if (key.kind != DataValue::Kind::Scalar) Refuse(key.line, "A key must be plain text");
        for (std::size_t i = 0; i < map.items.size(); i += 2) {
            if (map.items[i]->text == key.text) Refuse(key.line, fmt::format("'{0}' is given twice", key.text));
        }
    }

    std::shared_ptr<const std::string> file;
    // Must be a deque or the like: emplace_back leaves earlier values where they are, while a
    // growing vector would move them and break the pointers in the tree.
    std::shared_ptr<std::deque<DataValue>> values = std::make_shared<std::deque<DataValue>>();
    std::vector<Unfinished> open;
    std::map<YAML::anchor_t, const DataValue*> anchors;
    const DataValue* root = nullptr;
};

}  // namespace

std::shared_ptr<const DataValue> DataValue::Parse(std::string_view text,
                                                  const std::shared_ptr<const std::string>& file) {
    TreeBuilder builder(file);
    std::istringstream stream{std::string(text)};
    try {
        YAML::Parser parser(stream);
        while (parser.HandleNextDocument(builder)) {
        }
    } catch (const YAML::Exception& fault) {
        // The parser counts lines from 0, our messages from 1.
        throw ContentError({file, fault.mark.line + 1}, fault.msg);
    }
    return builder.Root();
}

}  // namespace engine
