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

/// The line of a byte, counted from 1.
inline int LineAt(std::string_view text, std::size_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + std::min(offset, text.size()), '\n'));
}

struct UnicodeText {
    std::string utf8;
    bool isValid = true;  ///< false: `utf8` holds what came before the first fault
};

/// A text file as UTF-8. It is read as UTF-8 unless a byte-order mark says UTF-16 or UTF-32; the mark is dropped.
/// Malformed, overlong and cut-off sequences, lone surrogates and code points beyond U+10FFFF are faults.
UnicodeText DecodeUnicode(std::string_view bytes);

}  // namespace engine
