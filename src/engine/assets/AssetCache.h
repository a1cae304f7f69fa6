#pragma once

#include <map>
#include <set>
#include <typeindex>

#include "engine/assets/Asset.h"
#include "engine/core/Event.h"

namespace engine {

/// Every loaded asset, by address and type. Private to this folder.
class AssetCache {
public:
    std::shared_ptr<void> Load(std::string_view address, const std::type_info& type, detail::AssetDecoder decode);
    void ReleaseUnused();
    int Count() const { return static_cast<int>(assets.size()); }

    Event<> onReleased;

private:
    using Key = std::pair<std::string, std::type_index>;

    std::map<Key, std::shared_ptr<void>> assets;
    std::set<Key> loading;
};

}  // namespace engine
