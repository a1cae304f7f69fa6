#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/device/Device.h"
#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// The table and the culture behind LocaMgr.
class LocaMgrImpl final : public Tracked {
public:
    void InitLocaFile(SystemLanguage language);
    /// Replaces the table. A faulty one is a logged warning with the address and line, and changes nothing.
    bool LoadFromXML(std::string_view bytes, std::string_view address);
    /// Null for a missing key.
    const std::string* GetLocaString(std::string_view key) const;

    bool IsLoading() const { return !load.IsDone(); }
    /// Nothing until a table has arrived.
    std::optional<SystemLanguage> CurrLanguage() const { return currLanguage; }
    const std::string& CurrentLocale() const { return currentLocale; }
    const Culture& CultureInfo() const { return cultureInfo; }

private:
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Table = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

    void UpdateCultureInfo(SystemLanguage language);
    void RequestTable(SystemLanguage language);
    void OnTableArrived(SystemLanguage language, const std::string& address);

    std::optional<SystemLanguage> currLanguage;
    std::string currLanguageString;
    std::string currentLocale;
    Culture cultureInfo;
    Table localizedTexts;
    AssetLoad<TextAsset> load;
};

}  // namespace com::brantov::vorlune
