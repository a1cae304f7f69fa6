#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A parsed YAML value. Only DataNode looks inside.
struct DataValue {
    enum class Kind { Null, Scalar, List, Map };

    /// The root, which keeps all the others alive. Throws ContentError.
    static std::shared_ptr<const DataValue> Parse(std::string_view text,
                                                  const std::shared_ptr<const std::string>& file);

    Kind kind = Kind::Null;
    int line = 0;
    std::string text;
    std::vector<const DataValue*> items;  // a map's keys and values take turns
    std::size_t weight = 1;               // how many values it comes to with every alias written out
};

}  // namespace engine
