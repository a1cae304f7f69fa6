/*
 * Turns the bytes of a text file into UTF-8 and keeps what came before the first fault.
 * DecodeUnicode looks for a byte-order mark: one for UTF-16 or UTF-32 sends the rest through
 * DecodeUnits, which builds code points and writes them with AppendUtf8, while other input is
 * checked by Utf8Length and copied as it is. Both paths ask IsScalarValue, so they refuse the same
 * code points.
 */
#include "engine/core/Strings.h"

#include <array>

namespace engine {
namespace {

using namespace std::string_view_literals;

struct Marked {
    std::string_view mark;
    std::size_t unitSize;
    bool isBigEndian;
};

// UTF-32's little-endian mark begins like UTF-16's, so it is tried first.
constexpr std::array<Marked, 4> MARKED_ENCODINGS{
    {{"\xff\xfe\0\0"sv, 4, false}, {"\0\0\xfe\xff"sv, 4, true}, {"\xff\xfe"sv, 2, false}, {"\xfe\xff"sv, 2, true}}};
constexpr std::string_view UTF8_MARK = "\xef\xbb\xbf";

constexpr bool IsScalarValue(char32_t code) {
    return code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
}

char32_t ReadUnit(std::string_view bytes, const Marked& encoding) {
    char32_t unit = 0;
    for (std::size_t i = 0; i < encoding.unitSize; ++i) {
        // The most significant byte is shifted in first, so a little-endian unit is read from its
        // last byte: 41 00 gives 0x41.
        const std::size_t at = encoding.isBigEndian ? i : encoding.unitSize - 1 - i;
        unit = unit << 8 | static_cast<unsigned char>(bytes[at]);
    }
    return unit;
}

void AppendUtf8(std::string& text, char32_t code) {
    constexpr std::array<unsigned char, 4> LEAD{0x00, 0xc0, 0xe0, 0xf0};
    const int extra = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // U+20AC needs two extra bytes: 0xe0 | 0x2 gives E2, then the six-bit groups 0x02 and 0x2c
    // give 82 and AC.
    text += static_cast<char>(LEAD[extra] | code >> (6 * extra));
    for (int i = extra - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> (6 * i) & 0x3f));
}

/// The length of the well-formed UTF-8 character at the start, or 0.
std::size_t Utf8Length(std::string_view bytes) {
    constexpr std::array<char32_t, 4> SMALLEST{0, 0x80, 0x800, 0x10000};
    // `bytes` must not be empty.
    const auto lead = static_cast<unsigned char>(bytes[0]);
    // 0x80 to 0xbf can only continue a character, 0xc0 and 0xc1 could only begin overlong ones,
    // and from 0xf5 on the code would exceed U+10FFFF.
    const int extra = lead < 0x80 ? 0 : lead < 0xc2 ? -1 : lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : lead < 0xf5 ? 3 : -1;
    if (extra < 0 || bytes.size() <= static_cast<std::size_t>(extra)) return 0;
    char32_t code = lead & (extra == 0 ? 0x7f : 0x3f >> extra);
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xc0) != 0x80) return 0;
        code = code << 6 | (next & 0x3f);
    }
    // E0 80 80 has the right shape but decodes to 0, below the 0x800 that three bytes must reach,
    // so it is refused as overlong.
    return code >= SMALLEST[extra] && IsScalarValue(code) ? extra + 1 : 0;
}

UnicodeText DecodeUnits(std::string_view bytes, const Marked& encoding) {
    UnicodeText decoded;
    const auto take = [&bytes, &encoding] {
        const char32_t unit = ReadUnit(bytes, encoding);
        bytes.remove_prefix(encoding.unitSize);
        return unit;
    };
    while (bytes.size() >= encoding.unitSize) {
        char32_t code = take();
        if (encoding.unitSize == 2 && code >= 0xd800 && code < 0xdc00 && bytes.size() >= 2) {
            const char32_t low = take();
            // D83D DE00 gives 0x10000 + (0x3d << 10) + 0x200 = 0x1f600. Without a low half the
            // high one stays in `code`, and the check below refuses it.
            code = low >= 0xdc00 && low < 0xe000 ? 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00) : code;
        }
        if (!IsScalarValue(code)) return {std::move(decoded.utf8), false};
        AppendUtf8(decoded.utf8, code);
    }
    // Bytes left over are fewer than one unit, so the text was cut off.
    decoded.isValid = bytes.empty();
    return decoded;
}

}  // namespace

UnicodeText DecodeUnicode(std::string_view bytes) {
    for (const Marked& encoding : MARKED_ENCODINGS) {
        if (bytes.starts_with(encoding.mark)) return DecodeUnits(bytes.substr(encoding.mark.size()), encoding);
    }
    if (bytes.starts_with(UTF8_MARK)) bytes.remove_prefix(UTF8_MARK.size());
    std::size_t valid = 0;
    while (valid < bytes.size()) {
        const std::size_t length = Utf8Length(bytes.substr(valid));
        if (length == 0) break;
        valid += length;
    }
    return {std::string(bytes.substr(0, valid)), valid == bytes.size()};
}

}  // namespace engine
