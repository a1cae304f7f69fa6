#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/scene/Schema.h"

namespace engine {

/// A file on its way to becoming an asset.
struct AssetFile {
    std::string address;
    std::string bytes;
};

/// Any file, as it is.
struct TextAsset {
    static std::shared_ptr<TextAsset> Load(AssetFile file);

    std::string bytes;
};

/// Something loaded once and shared; it stays for as long as anybody holds it.
///
/// T either has `static std::shared_ptr<T> Load(AssetFile)`, which throws ContentError, or is a record read from YAML.
/// As a field it is written as its address and loaded with the scene; one that fails to load is a logged error and
/// stays empty. A record may also be written in place, as a map.
template <class T>
using Asset = std::shared_ptr<T>;

namespace detail {

using AssetDecoder = std::shared_ptr<void> (*)(AssetFile);
std::shared_ptr<void> LoadAsset(std::string_view address, const std::type_info& type, AssetDecoder decode);
void ReportAssetFault(const DataNode& node, const ContentError& fault);

template <class T>
std::shared_ptr<void> DecodeAsset(AssetFile file) {
    if constexpr (requires { T::Load(std::move(file)); }) {
        return T::Load(std::move(file));
    } else {
        return std::make_shared<T>(ReadValue<T>(DataNode::Parse(file.bytes, file.address)));
    }
}

}  // namespace detail

/// Loads at once, or returns what is loaded already. Throws ContentError.
template <class T>
Asset<T> LoadAsset(std::string_view address) {
    using Plain = std::remove_const_t<T>;
    return std::static_pointer_cast<T>(detail::LoadAsset(address, typeid(Plain), &detail::DecodeAsset<Plain>));
}

template <class T>
struct Codec<std::shared_ptr<T>> {
    static Asset<T> Read(const DataNode& node, const ReadContext& context) {
        using Plain = std::remove_const_t<T>;
        if (node.IsNull()) return {};
        if constexpr (Described<Plain> || SelfReading<Plain>) {
            if (!node.IsScalar()) return std::make_shared<Plain>(ReadValue<Plain>(node, context));
        }
        const std::string address = node.Text();
        try {
            return LoadAsset<T>(address);
        } catch (const ContentError& fault) {
            detail::ReportAssetFault(node, fault);
            return {};
        }
    }
};

}  // namespace engine
