#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace engine {

/// Only A to Z change, which is enough for names and addresses.
inline std::string ToLowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

inline bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    return ToLowerCase(text).find(ToLowerCase(part)) != std::string::npos;
}

/// Every occurrence of `part`; what has been put in is not searched again.
inline void ReplaceAll(std::string& text, std::string_view part, std::string_view replacement) {
    if (part.empty()) return;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + replacement.size())) {
        text.replace(at, part.size(), replacement);
    }
}

/// Whether this byte of UTF-8 is the first of a character.
constexpr bool BeginsCharacter(char byte) {
    return (byte & 0xc0) != 0x80;
}

inline int CountCharacters(std::string_view utf8) {
    return static_cast<int>(std::ranges::count_if(utf8, BeginsCharacter));
}

}  // namespace engine
