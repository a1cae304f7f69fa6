/*
 * Finds the tokens in a text that stand for pictures and looks up the picture for a token. The
 * search runs on a separate list of strings built from TextReplacements, so that list must be
 * rebuilt whenever the entries change. The lookup reads the entries directly.
 */
#include "benchkit/TextIconsRefs.h"

#include "engine/core/Strings.h"
#include "engine/render/Texture.h"

namespace TextIconSet {

void TextIconsRefs::IconsRef::Describe(engine::Schema<IconsRef>& schema) {
    schema.Field("PC", &IconsRef::PC);
    schema.Field("Sony", &IconsRef::Sony);
    schema.Field("Switch", &IconsRef::Switch);
    schema.Field("Xbox", &IconsRef::Xbox);
}

void TextIconsRefs::Replacements::Describe(engine::Schema<Replacements>& schema) {
    schema.Field("StringToReplace", &Replacements::StringToReplace).Required();
    schema.Field("Icons", &Replacements::Icons);
}

void TextIconsRefs::Describe(engine::Schema<TextIconsRefs>& schema) {
    schema.Field("TextReplacements", &TextIconsRefs::TextReplacements);
}

void TextIconsRefs::BuildStringsListAfterLoad() {
    // Clearing first lets the list be rebuilt without doubling its tokens.
    m_ReplacableStrings.clear();
    for (const Replacements& entry : TextReplacements) m_ReplacableStrings.push_back(entry.StringToReplace);
}

std::optional<TextIconsRefs::Picture> TextIconsRefs::TryGetStringReplacement(std::string_view checkStr) const {
    std::optional<Picture> picture;
    for (const Replacements& entry : TextReplacements) {
        if (entry.StringToReplace == checkStr) picture = entry.Icons.GetPlatformIcon();
    }
    return picture;
}

std::optional<TextIconsRefs::Replaceable> TextIconsRefs::CheckIfTextIsReplaceable(
    std::string_view stringToCheck) const {
    Replaceable result{std::string(stringToCheck)};
    for (const std::string& token : m_ReplacableStrings) {
        // A text that is exactly one token comes back unpadded and needs no split, whatever
        // earlier tokens did to the result.
        if (stringToCheck == token) return Replaceable{token};
        // An empty token would be found in every text, so it is passed over.
        if (token.empty() || stringToCheck.find(token) == std::string_view::npos) continue;
        // With the token "[A]", "Hit[A]now" becomes "Hit [A] now", which splits at blanks into
        // three parts.
        engine::ReplaceAll(result.resultString, token, ' ' + token + ' ');
        result.performSplit = true;
    }
    return result.performSplit ? std::optional(result) : std::nullopt;
}

}  // namespace TextIconSet
