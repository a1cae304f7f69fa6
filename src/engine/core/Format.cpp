/*
 * Fills the items of a text pattern with arguments. AppendFormat copies plain text and hands what
 * stands between two braces to AppendItem, which splits it into index, width and format, has
 * AppendValue write the argument, and then pads what was written. Everything goes straight to the
 * end of the caller's string, so text added before a FormatError stays there.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace engine {
namespace {

constexpr int MAX_WIDTH = 1000;

// Leading spaces are allowed, as in "{0, 5}", but the number must then fill the rest: an empty
// text, "5 " and "+5" all throw. The limit applies to indices and widths alike.
int ParseInteger(std::string_view text, std::string_view item) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < -MAX_WIDTH || value > MAX_WIDTH) {
        throw FormatError(fmt::format("'{{{0}}}' is no format item", item));
    }
    return value;
}

void AppendValue(std::string& out, const Culture& culture, const FormatArgument& argument, std::string_view format) {
    std::visit(
        [&]<class V>(const V& value) {
            // A text goes in as it is, whatever format the item has.
            if constexpr (std::is_same_v<V, std::string_view>) {
                out += value;
            } else if constexpr (std::is_same_v<V, DateTime>) {
                out += culture.FormatDate(value, format);
            } else if constexpr (std::is_same_v<V, float>) {
                // By way of its shortest digits, or 0.1f would come out as 0.10000000149.
                const std::string digits = fmt::format("{0}", value);
                double widened = value;
                // Reading the digits back gives the double nearest to 0.1, where a plain cast
                // would keep the float's error.
                std::from_chars(digits.data(), digits.data() + digits.size(), widened);
                out += culture.FormatNumber(widened, format);
            } else if (std::is_integral_v<V> && format.empty()) {
                // Written as an integer, since a double can't hold every whole number beyond 2^53.
                out += std::to_string(value);
            } else {
                out += culture.FormatNumber(static_cast<double>(value), format);
            }
        },
        argument.value);
}

void AppendItem(std::string& out, const Culture& culture, std::string_view item,
                std::span<const FormatArgument> arguments) {
    // The head ends at the first colon, so commas in the format are not taken for a width:
    // "1,-8:#,##0" has index 1, width -8 and format "#,##0".
    const std::string_view head = item.substr(0, item.find(':'));
    const std::string_view format = item.substr(std::min(head.size() + 1, item.size()));
    const std::size_t comma = head.find(',');
    const int index = ParseInteger(head.substr(0, comma), item);
    const int width = comma == std::string_view::npos ? 0 : ParseInteger(head.substr(comma + 1), item);
    if (index < 0 || index >= std::ssize(arguments)) throw FormatError(fmt::format("There is no argument {0}", index));

    const std::size_t start = out.size();
    AppendValue(out, culture, arguments[index], format);
    // Only the text appended since start counts, not what the string held before.
    const int padding = std::abs(width) - CountCharacters(std::string_view(out).substr(start));
    // A positive width puts the spaces before the value, a negative one after it; a value wider
    // than asked is never cut.
    if (padding > 0) out.insert(width > 0 ? start : out.size(), padding, ' ');
}

}  // namespace

void AppendFormat(std::string& out, const Culture& culture, std::string_view pattern,
                  std::span<const FormatArgument> arguments) {
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char character = pattern[at];
        if (character != '{' && character != '}') {
            out += character;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == character) {
            // Takes both braces of a pair and writes one.
            out += pattern[++at];
        } else {
            // An item ends at the first closing brace, so its format can't contain one. In
            // "{{{0}}}" the pairs at both ends become single braces around the value.
            const std::size_t close = pattern.find('}', at);
            if (character == '}' || close == std::string_view::npos) throw FormatError("A brace has no partner");
            AppendItem(out, culture, pattern.substr(at + 1, close - at - 1), arguments);
            at = close;
        }
    }
}

}  // namespace engine
