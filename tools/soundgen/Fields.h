#pragma once

#include <set>
#include <string>
#include <vector>

#include <yaml-cpp/yaml.h>

namespace soundgen {

/// Reads a YAML map and refuses the keys that nobody asked for. Faults are YAML::Exceptions, which know their line.
class Fields {
public:
    explicit Fields(const YAML::Node& map) : map(map) {
        if (!map.IsMap()) throw YAML::Exception(map.Mark(), "expected a map");
    }

    YAML::Node operator[](const std::string& key) {
        known.insert(key);
        return map[key];
    }

    /// Leaves the value as it is when the key is missing.
    template <class V>
    void Read(const std::string& key, V& value) {
        if (const YAML::Node node = (*this)[key]) value = node.as<V>();
    }

    /// A single number stands for a list of one.
    void Read(const std::string& key, std::vector<float>& list) {
        if (const YAML::Node node = (*this)[key]) {
            list = node.IsScalar() ? std::vector{node.as<float>()} : node.as<std::vector<float>>();
        }
    }

    void RefuseOthers() const {
        for (const auto& entry : map) {
            const std::string& key = entry.first.Scalar();
            if (!known.contains(key)) throw YAML::Exception(entry.first.Mark(), "unknown key '" + key + "'");
        }
    }

private:
    const YAML::Node map;
    std::set<std::string> known;
};

}  // namespace soundgen
