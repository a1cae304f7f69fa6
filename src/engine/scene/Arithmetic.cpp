/*
 * Evaluates a short arithmetic text by recursive descent: Sum calls Product, Product calls Factor,
 * and Factor comes back to Sum for brackets, so * and / bind tighter than + and -. They all
 * consume the same `rest` from the front. A failure travels through the calculation as NaN, and
 * Evaluate turns it, or any text left over, into nullopt.
 */
#include "engine/scene/Arithmetic.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {
namespace {

constexpr double INVALID = std::numeric_limits<double>::quiet_NaN();
constexpr double DEGREE = std::numbers::pi / 180;
constexpr std::size_t MAX_LENGTH = 300;  // which also bounds the recursion

struct Parser {
    // Skips spaces even when the wanted character isn't there, so that a number starts right at
    // the front of `rest` and spaces at the end don't count as leftovers in Evaluate.
    bool Take(char wanted) {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        if (!rest.starts_with(wanted)) return false;
        rest.remove_prefix(1);
        return true;
    }

    std::string_view TakeWord() {
        std::size_t length = 0;
        while (length < rest.size() &&
               (std::isalnum(static_cast<unsigned char>(rest[length])) || rest[length] == '.')) {
            ++length;
        }
        const std::string_view word = rest.substr(0, length);
        rest.remove_prefix(length);
        return word;
    }

    // Loops rather than recurses on the right, so equal operators group from the left: 10 - 4 - 3
    // is 3, not 9.
    double Sum() {
        double value = Product();
        while (true) {
            if (Take('+')) {
                value += Product();
            } else if (Take('-')) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        double value = Factor();
        while (true) {
            if (Take('*')) {
                value *= Factor();
            } else if (Take('/')) {
                value /= Factor();
            } else {
                return value;
            }
        }
    }

    double Bracketed() {
        const double value = Sum();
        return Take(')') ? value : INVALID;
    }

    double Factor() {
        if (Take('-')) return -Factor();
        if (Take('+')) return Factor();
        if (Take('(')) return Bracketed();
        if (Take('$')) return variable(TakeWord());
        if (!rest.empty() && std::isalpha(static_cast<unsigned char>(rest.front()))) return Function();

        double value = INVALID;
        // Where no number stands, from_chars moves nothing and leaves `value` NaN; for one out of
        // range it moves past the digits but leaves NaN as well.
        rest.remove_prefix(std::from_chars(rest.data(), rest.data() + rest.size(), value).ptr - rest.data());
        return value;
    }

    // The name may contain digits, so atan2 is read as one unknown word and not as atan.
    double Function() {
        const std::string_view name = TakeWord();
        const double argument = Take('(') ? Bracketed() : INVALID;
        if (name == "sin") return std::sin(argument * DEGREE);
        if (name == "cos") return std::cos(argument * DEGREE);
        if (name == "tan") return std::tan(argument * DEGREE);
        if (name == "atan") return std::atan(argument) / DEGREE;
        if (name == "sqrt") return std::sqrt(argument);
        return name == "abs" ? std::abs(argument) : INVALID;
    }

    std::string_view rest;
    // Only a reference, so the function must outlive the parser.
    const std::function<double(std::string_view)>& variable;
};

}  // namespace

std::optional<double> Evaluate(std::string_view text, const std::function<double(std::string_view)>& variable) {
    if (text.size() > MAX_LENGTH) return std::nullopt;
    Parser parser{text, variable};
    const double value = parser.Sum();
    return parser.rest.empty() && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace engine
