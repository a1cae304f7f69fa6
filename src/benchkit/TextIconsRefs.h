#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {
class Texture;
}

namespace TextIconSet {

/// An asset that tells which tokens of a text stand for which button pictures.
class TextIconsRefs {
public:
    using Picture = engine::Asset<engine::Texture>;

    struct IconsRef {
        static void Describe(engine::Schema<IconsRef>& schema);
        const Picture& GetPlatformIcon() const { return PC; }

        Picture PC;
        Picture Sony;
        Picture Switch;
        Picture Xbox;
    };

    struct Replacements {
        static void Describe(engine::Schema<Replacements>& schema);

        std::string StringToReplace;
        IconsRef Icons;
    };

    struct Replaceable {
        std::string resultString;
        bool performSplit = false;  ///< split it at blanks, and each token stands alone
    };

    static void Describe(engine::Schema<TextIconsRefs>& schema);

    /// Call this before CheckIfTextIsReplaceable.
    void BuildStringsListAfterLoad();
    /// Of equal tokens the last wins.
    std::optional<Picture> TryGetStringReplacement(std::string_view checkStr) const;
    /// Nothing for a text without a token.
    std::optional<Replaceable> CheckIfTextIsReplaceable(std::string_view stringToCheck) const;

    std::vector<Replacements> TextReplacements;

private:
    std::vector<std::string> m_ReplacableStrings;
};

}  // namespace TextIconSet
