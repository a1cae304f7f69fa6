#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Content.h"

namespace engine {

struct DataScope;
struct DataValue;

/// One value of a YAML file that knows where it was written. Cheap to copy.
///
/// Inside a prefab, `$name` stands for a parameter and is replaced on reading. Every accessor throws ContentError,
/// with file and line, when the value is not of its kind.
class DataNode {
public:
    struct Entry;

    DataNode() = default;
    static DataNode Parse(std::string_view text, std::string fileName);
    static DataNode Load(std::string_view address);

    bool IsNull() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;

    std::string Text() const;
    bool Bool() const;
    int Int() const;
    /// A finite number, or arithmetic on numbers: `$width / 2 + 0.05`.
    float Float() const;
    /// Null counts as an empty list.
    std::vector<DataNode> Items() const;
    /// In file order. Null counts as an empty map.
    std::vector<Entry> Entries() const;
    std::optional<DataNode> Find(std::string_view key) const;

    SourceLocation Where() const;
    [[noreturn]] void Refuse(std::string_view message) const;

    /// The file or prefab instance in which this value was written.
    const DataScope* Scope() const { return scope.get(); }
    DataNode InScope(std::shared_ptr<const DataScope> newScope) const;

private:
    DataNode(const DataValue* value, std::shared_ptr<const DataScope> scope);
    double Number() const;

    const DataValue* value = nullptr;
    std::shared_ptr<const DataScope> scope;
};

struct DataNode::Entry {
    std::string key;
    DataNode value;
    DataNode keyNode;  ///< for errors about the key itself
};

/// One use of a file: keeps its values alive, and holds what its `$parameters` stand for.
struct DataScope {
    std::shared_ptr<const DataValue> document;
    std::shared_ptr<const std::string> file;
    std::optional<std::vector<DataNode::Entry>> parameters;  ///< without any, a `$` is plain text
};

}  // namespace engine
