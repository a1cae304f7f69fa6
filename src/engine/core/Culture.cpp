/*
 * Writes numbers and dates the way a culture does, with ICU supplying the separators and the date
 * formats. A Culture points to constant Data that its copies share. FormatNumber has its pattern
 * taken apart into a Picture, rounds the value to a whole count of the smallest decimal shown, and
 * cuts the digits of that count into whole part and decimals. FormatDate picks an ICU format by
 * the pattern and works in GMT throughout, so that the wall clock time comes out unshifted.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>

#include <fmt/core.h>
#include <unicode/dcfmtsym.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>

#include "engine/core/Format.h"

namespace engine {

struct Culture::Data {
    std::string name;
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";

    icu::Locale Locale() const {
        // An empty name, which the neutral culture has, means UK English.
        return name.empty() ? icu::Locale::getUK() : icu::Locale::createCanonical(name.c_str());
    }
};

namespace {

constexpr int MAX_PRECISION = 99;

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string utf8;
    return text.toUTF8String(utf8);
}

/// A number pattern, taken apart.
struct Picture {
    // Prefix and suffix only borrow their text, so a Picture must not outlive the pattern it was
    // made from.
    std::string_view prefix;
    std::string_view suffix;
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool isGrouped = false;
    bool isPercent = false;
};

// Reads a letter of either case with an optional precision: "F" gives two decimals, "n1" one
// decimal with grouping, "D3" at least three whole digits. The pattern must not be empty, as its
// front is read; FormatNumber deals with empty ones before.
Picture ParseStandardPattern(std::string_view pattern) {
    const char letter = static_cast<char>(std::toupper(pattern.front()));
    int precision = letter == 'D' ? 1 : 2;
    const char* const end = pattern.data() + pattern.size();
    const bool isWellFormed = pattern.size() == 1 || std::from_chars(pattern.data() + 1, end, precision).ptr == end;
    if (!isWellFormed || precision < 0 || precision > MAX_PRECISION ||
        std::string_view("DFNP").find(letter) == std::string_view::npos) {
        throw FormatError(fmt::format("'{0}' is no number format", pattern));
    }
    if (letter == 'D') return {.minWholeDigits = std::max(precision, 1)};
    return {.suffix = letter == 'P' ? " %" : "",
            .minDecimals = precision,
            .maxDecimals = precision,
            .isGrouped = letter != 'F',
            .isPercent = letter == 'P'};
}

Picture ParsePattern(std::string_view pattern) {
    const std::size_t first = pattern.find_first_of("0#.");
    // A leading letter decides first, or "F0" would be taken for a picture with the prefix "F".
    if (first == std::string_view::npos || std::isalpha(static_cast<unsigned char>(pattern.front()))) {
        return ParseStandardPattern(pattern);
    }
    const std::size_t end = std::min(pattern.find_first_not_of("0#.,", first), pattern.size());
    // "#,##0.0# m" gives the digits "#,##0.0#" and the suffix " m"; the whole part "#,##0" asks
    // for one digit and grouping, the decimals "0#" for at least one and at most two.
    const std::string_view digits = pattern.substr(first, end - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    // The limit matters when there is no point: the whole part then fills the digits, and a start
    // one past their end would throw.
    const std::string_view decimals = digits.substr(std::min(whole.size() + 1, digits.size()));
    return {.prefix = pattern.substr(0, first),
            .suffix = pattern.substr(end),
            .minWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
            .maxDecimals = std::min(static_cast<int>(decimals.size()), MAX_PRECISION),
            .isGrouped = whole.find(',') != std::string_view::npos,
            .isPercent = pattern.find('%') != std::string_view::npos};
}

std::unique_ptr<icu::DateFormat> MakeDateFormat(std::string_view pattern, const icu::Locale& locale) {
    using Style = icu::DateFormat::EStyle;
    const auto styled = [&locale](Style date, Style time) {
        return std::unique_ptr<icu::DateFormat>(icu::DateFormat::createDateTimeInstance(date, time, locale));
    };
    // The single letters have to be caught before the pictures, as ICU reads them as fields of its
    // own; its "d" is merely the day of the month.
    if (pattern == "d") return styled(Style::kShort, Style::kNone);
    if (pattern == "D") return styled(Style::kFull, Style::kNone);
    if (pattern == "t") return styled(Style::kNone, Style::kShort);
    if (pattern == "T") return styled(Style::kNone, Style::kMedium);
    if (pattern == "f") return styled(Style::kFull, Style::kShort);
    if (pattern == "g" || pattern.empty()) return styled(Style::kShort, Style::kShort);
    UErrorCode status = U_ZERO_ERROR;
    return std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString::fromUTF8(pattern), locale, status);
}

}  // namespace

DateTime DateTime::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

Culture::Culture() {
    // Default cultures share this one Data, so making them needs no ICU lookup.
    static const auto neutral = std::make_shared<const Data>();
    data = neutral;
}

Culture::Culture(std::string_view name) {
    // Only the name is given, so the separators start as point and comma and stay so if ICU has no
    // symbols to offer.
    Data made{std::string(name)};
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(made.Locale(), status);
    if (U_SUCCESS(status)) {
        made.decimalSeparator = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
        made.groupSeparator = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
    }
    data = std::make_shared<const Data>(std::move(made));
}

const std::string& Culture::Name() const {
    return data->name;
}

std::string Culture::LanguageCode() const {
    return data->Locale().getLanguage();
}

std::string Culture::DisplayName() const {
    icu::UnicodeString name;
    return ToUtf8(data->Locale().getDisplayName(icu::Locale::getEnglish(), name));
}

std::string Culture::FormatNumber(double value, std::string_view pattern) const {
    // Without a pattern the shortest digits that give back the same value are written, ungrouped.
    // Infinity and NaN come here whatever the pattern, as they have no digits to arrange.
    if (pattern.empty() || !std::isfinite(value)) {
        std::string text = fmt::format("{0}", value);
        if (const std::size_t point = text.find('.'); point != std::string::npos) {
            text.replace(point, 1, data->decimalSeparator);
        }
        return text;
    }

    // Halves go away from zero, as a person would round them.
    const Picture picture = ParsePattern(pattern);
    // 12.345 with "0.0" becomes 123 tenths; a percentage is scaled by 100 first, so 0.256 with "0
    // %" becomes 26. The sign is left out and put back at the end.
    const double units =
        std::round(std::abs(value) * (picture.isPercent ? 100 : 1) * std::pow(10, picture.maxDecimals));
    // The zero padding guarantees enough digits for the cut below: 0.05 with "0.00" is 5 units,
    // written "005", and so falls into "0" and "05".
    const std::string digits = fmt::format("{0:0{1}.0f}", units, picture.maxDecimals + picture.minWholeDigits);
    std::string whole = digits.substr(0, digits.size() - picture.maxDecimals);
    std::string decimals = digits.substr(whole.size());
    while (std::ssize(decimals) > picture.minDecimals && decimals.back() == '0') decimals.pop_back();
    // Going from right to left keeps the remaining places valid: "1234567" gets its separator at
    // 4, then at 1, giving "1,234,567".
    for (auto at = std::ssize(whole) - 3; picture.isGrouped && at > 0; at -= 3) whole.insert(at, data->groupSeparator);

    // The sign depends on the rounded units too, so that -0.001 with "0.00" gives "0.00" and not
    // "-0.00". The decimal separator goes when no decimals are left: 12 with "0.#" is "12".
    return fmt::format("{0}{1}{2}{3}{4}{5}", value < 0 && units > 0 ? "-" : "", picture.prefix, whole,
                       decimals.empty() ? "" : data->decimalSeparator, decimals, picture.suffix);
}

std::string Culture::FormatDate(const DateTime& date, std::string_view pattern) const {
    const std::unique_ptr<icu::DateFormat> format = MakeDateFormat(pattern, data->Locale());
    if (!format) throw FormatError(fmt::format("'{0}' is no date format", pattern));

    UErrorCode status = U_ZERO_ERROR;
    // Calendar and format must use the same zone, or the hour would shift between them. GMT has no
    // summer time, so no time of day is skipped.
    icu::GregorianCalendar calendar(*icu::TimeZone::getGMT(), status);
    // ICU counts months from 0.
    calendar.set(date.year, date.month - 1, date.day, date.hour, date.minute, date.second);
    format->setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString text;
    return ToUtf8(format->format(calendar.getTime(status), text));
}

}  // namespace engine
