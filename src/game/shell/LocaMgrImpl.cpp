/*
 * Loads one language's text table from XML and answers key lookups from it. A request sets the
 * culture first, because the asset's address is built from its language code, then waits for the
 * load. On arrival the bytes are decoded and parsed into a fresh table, which replaces the old one
 * only when all of it is good. A failure leads to a request for English, and if that fails too,
 * the culture goes back to the language last loaded. While a load runs, culture and table can
 * therefore belong to different languages.
 */
#include "game/shell/LocaMgrImpl.h"

#include <pugixml.hpp>

#include "engine/core/Strings.h"

namespace com::brantov::vorlune {

namespace {

constexpr std::string_view REPLACE_ICONS[] = {
    "{Button_South}", "{Button_West}", "{Button_East}", "{Button_North}", "{DPad_Down}",
    "{DPad_Left}",    "{DPad_Right}",  "{DPad_Up}",     "{L1}",           "{R1}",
    "{L2}",           "{R2}",          "{LStick}",      "{RStick}",       "{Button_Options}"};

std::string_view CultureOf(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::French: return "fr-FR";
        case SystemLanguage::German: return "de-DE";
        case SystemLanguage::Italian: return "it-IT";
        case SystemLanguage::Polish: return "pl-PL";
        case SystemLanguage::Portuguese: return "pt-PT";
        case SystemLanguage::Spanish: return "es-ES";
        case SystemLanguage::Turkish: return "tr-TR";
        // A language without a case of its own gets the English culture, and so the English table.
        default: return "en-GB";
    }
}

/// The library walks without recursion, so no nesting can overflow the stack.
std::string InnerText(pugi::xml_node entry) {
    struct Collector final : pugi::xml_tree_walker {
        bool for_each(pugi::xml_node& node) override {
            // An element's own value is empty in pugixml, so only the text in and below the entry
            // is gathered, in document order.
            text += node.value();
            return true;
        }

        std::string text;
    } collector;
    entry.traverse(collector);
    // A member of a local is not moved on return by itself.
    return std::move(collector.text);
}

// "{L1}" has four characters, so substr(1, 2) leaves L1 as the sprite's name. Braces around
// anything not in the list, such as "{0}", stay as they are.
void ReplaceIcons(std::string& text) {
    if (text.find('{') == std::string::npos) return;
    for (const std::string_view icon : REPLACE_ICONS) {
        ReplaceAll(text, icon, fmt::format(R"(<sprite="" name="{}">)", icon.substr(1, icon.size() - 2)));
    }
}

}  // namespace

void LocaMgrImpl::InitLocaFile(SystemLanguage language) {
    // currLanguage changes only on arrival. With French loaded and German under way, a request for
    // French must still go through, or German would win.
    if (language == currLanguage && !IsLoading()) {
        Log::Info("language {} already set", EnumName(language));
        return;
    }
    try {
        RequestTable(language);
    } catch (const std::exception& fault) {
        Log::Error("InitLocaFile: {}", fault.what());
    }
}

void LocaMgrImpl::UpdateCultureInfo(SystemLanguage language) {
    cultureInfo = Culture(CultureOf(language));
    currLanguageString = cultureInfo.LanguageCode();
    Log::Info("id={}, culture={}", currLanguageString, cultureInfo.DisplayName());
}

void LocaMgrImpl::RequestTable(SystemLanguage language) {
    UpdateCultureInfo(language);
    const std::string address = fmt::format("Assets/Loca/loca_{}.xml", currLanguageString);
    load = Assets::Load<TextAsset>(address);
    load.OnCompleted(this, [this, language, address] {
        if (load.IsDone()) OnTableArrived(language, address);  // otherwise a later request has taken its place
    });
}

void LocaMgrImpl::OnTableArrived(SystemLanguage language, const std::string& address) {
    const Asset<TextAsset> file = load.Result();
    if (file && !file->bytes.empty() && LoadFromXML(file->bytes, address)) {
        Log::Info("LOCA: loaded {}", address);
        // Set only once the table is in place, so it names the language of the texts in use.
        currLanguage = language;
        Log::Info("set language {}", EnumName(language));
    } else if (currLanguageString != "en") {
        RequestTable(SystemLanguage::English);
    } else if (currLanguage) {
        UpdateCultureInfo(*currLanguage);
    }
}

bool LocaMgrImpl::LoadFromXML(std::string_view bytes, std::string_view address) {
    const UnicodeText decoded = DecodeUnicode(bytes);
    const auto refuse = [&address, &decoded](std::ptrdiff_t offset, std::string_view reason) {
        // Offsets count into the decoded text, not the file's bytes, so the line is sought there.
        // pugixml gives -1 where it knows no position, which becomes the start.
        const int line = LineAt(decoded.utf8, static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)));
        Log::Warning("{}:{}: {}, so the table is not used", address, line, reason);
        return false;
    };
    if (!decoded.isValid) return refuse(std::ssize(decoded.utf8), "this is not UTF-8, nor marked as UTF-16 or UTF-32");

    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed =
            document.load_buffer(decoded.utf8.data(), decoded.utf8.size(), pugi::parse_default, pugi::encoding_utf8);
        !parsed) {
        return refuse(parsed.offset, parsed.description());
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "language") return refuse(root.offset_debug(), "the root is not <language>");
    if (!root.attribute("id")) return refuse(root.offset_debug(), "the root has no id");

    // Filled apart from localizedTexts, so a refusal halfway leaves the texts in use untouched.
    Table table;
    for (const pugi::xml_node& category : root.children()) {
        for (const pugi::xml_node& entry : category.children()) {
            // Text lying directly in a category is no entry.
            if (entry.type() != pugi::node_element) continue;
            // The entry "Retry" in the category "Menu" gets the key "Menu.Retry". Two categories
            // of the same name share their keys, so an entry repeated across them is refused too.
            const auto [added, isNew] = table.try_emplace(fmt::format("{}.{}", category.name(), entry.name()));
            if (!isNew) return refuse(entry.offset_debug(), fmt::format("the key {} is there twice", added->first));
            added->second = InnerText(entry);
            ReplaceIcons(added->second);
        }
    }
    currentLocale = root.attribute("id").value();
    localizedTexts = std::move(table);
    return true;
}

// The pointer leads into the table, so it must not be kept past the next successful LoadFromXML.
// The transparent hash finds a string_view without building a string.
const std::string* LocaMgrImpl::GetLocaString(std::string_view key) const {
    const auto found = localizedTexts.find(key);
    return found == localizedTexts.end() ? nullptr : &found->second;
}

}  // namespace com::brantov::vorlune
