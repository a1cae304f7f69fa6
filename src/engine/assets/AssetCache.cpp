/*
 * Loads assets through a map keyed by address and type, so that asking twice for the same pair
 * gives the same object. Decoding may come back into Load for the assets that a record refers to,
 * and a second set holds the keys whose decoding is under way, which exposes circular references.
 * A sweep drops the entries that nothing but the map holds.
 */
#include "engine/assets/AssetCache.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<void> AssetCache::Load(std::string_view address, const std::type_info& type,
                                       detail::AssetDecoder decode) {
    const Key key(address, type);
    if (const auto found = assets.find(key); found != assets.end()) return found->second;
    if (!loading.insert(key).second) throw ContentError(fmt::format("'{0}' needs itself", address));
    try {
        std::shared_ptr<void> asset = decode({key.first, Global<Content>().Read(address)});
        loading.erase(key);
        return assets.emplace(key, std::move(asset)).first->second;
    } catch (...) {
        // If the key stayed after a failure, the next attempt at this asset would be reported as a
        // cycle.
        loading.erase(key);
        throw;
    }
}

void AssetCache::ReleaseUnused() {
    // Releasing one may leave those that it held unused.
    while (std::erase_if(assets, [](const auto& entry) { return entry.second.use_count() <= 1; }) > 0) {
    }
}

std::shared_ptr<TextAsset> TextAsset::Load(AssetFile file) {
    return std::make_shared<TextAsset>(TextAsset{std::move(file.bytes)});
}

std::shared_ptr<void> detail::LoadAsset(std::string_view address, const std::type_info& type, AssetDecoder decode) {
    return Global<AssetCache>().Load(address, type, decode);
}

void detail::ReportAssetFault(const DataNode& node, const ContentError& fault) {
    Log::Error("{0}: Can't load '{1}': {2}", node.Where().ToString(), node.Text(), fault.what());
}

}  // namespace engine
