/*
 * Holds a key read from data and fetches its text at the first Get(), not while loading.
 */
#include "game/world/interaction/LocalizedText.h"

#include "game/shell/LocaMgr.h"

namespace com::brantov::vorlune {

LocalizedText LocalizedText::FromData(const DataNode& node, const ReadContext& context) {
    LocalizedText localized;
    localized.key = ReadValue<std::string>(node, context);
    return localized;
}

std::optional<std::string_view> LocalizedText::Get() const {
    if (key.empty()) return std::nullopt;
    // Once found, the text is kept; until then the lookup repeats.
    if (text.empty()) text = LocaMgr::GetLocaText(key);
    return text;
}

}  // namespace com::brantov::vorlune
