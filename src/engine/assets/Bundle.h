#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

/// A zip file of content. While it is mounted, each entry is a file at the address that is its name.
class Bundle {
public:
    static std::shared_ptr<Bundle> Load(AssetFile file);

    /// The YAML files below a folder named "scenes", in the order of the archive.
    const std::vector<std::string>& ScenePaths() const { return scenePaths; }

    void Mount() const;
    /// Takes its files away again, and unloads the scenes that came from it before the next frame.
    void Unload() const;

private:
    std::map<std::string, std::string> files;
    std::vector<std::string> scenePaths;
};

}  // namespace engine
