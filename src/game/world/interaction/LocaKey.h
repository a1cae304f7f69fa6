#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// A localisation key that remembers its text, for what the cross-hair asks in every frame. Files write the key.
class LocaKey {
public:
    static LocaKey FromData(const DataNode& node, const ReadContext& context);

    const std::string& Key() const { return key; }
    /// None without a key; empty while the language table lacks it.
    std::optional<std::string_view> Get() const;

private:
    std::string key;
    mutable std::string text;
};

}  // namespace com::brantov::vorlune
