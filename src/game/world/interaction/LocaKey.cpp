/*
 * Reads a localisation key from data and puts off the lookup of its text until Get() is called.
 */
#include "game/world/interaction/LocaKey.h"

#include "game/shell/LocaMgr.h"

namespace com::brantov::vorlune {

LocaKey LocaKey::FromData(const DataNode& node, const ReadContext& context) {
    LocaKey localized;
    localized.key = ReadValue<std::string>(node, context);
    return localized;
}

std::optional<std::string_view> LocaKey::Get() const {
    if (key.empty()) return std::nullopt;
    // An empty text counts as not found yet, so the next call looks again.
    if (text.empty()) text = LocaMgr::GetLocaText(key);
    return text;
}

}  // namespace com::brantov::vorlune
