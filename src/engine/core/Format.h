#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Names.h"

namespace engine {

/// A date and time of day as a wall clock shows it, without a zone.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static DateTime Now();
};

/// How a language and region write numbers and dates. Cheap to copy.
class Culture {
public:
    /// The neutral culture: a decimal point, and English dates.
    Culture();
    /// From a name such as "de-DE".
    explicit Culture(std::string_view name);

    const std::string& Name() const;
    /// "de"
    std::string LanguageCode() const;
    /// "German (Germany)"
    std::string DisplayName() const;

    /// `pattern` is empty, a picture ("00", "0.00", "0.", "#,##0.#", "0 %") or one of D, F, N and P with a precision.
    std::string FormatNumber(double value, std::string_view pattern) const;
    /// `pattern` is "d" (short date), "D" (full date), "t" (short time), "T" (time with seconds), "f" (full date and
    /// short time), "g" or empty (short date and time), or a picture such as "HH:mm".
    std::string FormatDate(const DateTime& date, std::string_view pattern) const;

private:
    struct Data;
    std::shared_ptr<const Data> data;
};

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One argument of Format. It only borrows a text.
struct FormatArgument {
    template <class V>
    FormatArgument(const V& given) {
        if constexpr (std::is_same_v<V, bool>) {
            value = std::string_view(given ? "True" : "False");
        } else if constexpr (std::is_enum_v<V>) {
            value = EnumName(given);
        } else if constexpr (std::is_integral_v<V>) {
            value = static_cast<std::int64_t>(given);
        } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
            value = std::string_view(given);
        } else {
            value = given;
        }
    }

    std::variant<std::string_view, std::int64_t, float, double, DateTime> value;
};

/// Appends `pattern` with its items `{index[,width][:format]}` filled in; a negative width pads on the right, and
/// `{{` and `}}` are braces. This is for patterns that come from content. Throws FormatError.
void AppendFormat(std::string& out, const Culture& culture, std::string_view pattern,
                  std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(const Culture& culture, std::string_view pattern, const Args&... args) {
    const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
    std::string out;
    AppendFormat(out, culture, pattern, arguments);
    return out;
}

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return Format(Culture(), pattern, args...);
}

}  // namespace engine
