#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace engine {

/// Works out `+ - * /`, brackets, and sin, cos, tan (of degrees), atan, sqrt and abs. `variable` is asked for what
/// follows each `$`. Gives nothing for a text that is no such sum, or whose result is not finite.
std::optional<double> Evaluate(std::string_view text, const std::function<double(std::string_view)>& variable);

}  // namespace engine
