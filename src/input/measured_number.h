// Reading the numbers of crystallographic files: a decimal with an optional
// exponent and an optional standard uncertainty in parentheses, "5.4310(3)".
#pragma once

#include <optional>
#include <string_view>

namespace tolvex {

// The value of the whole text with its uncertainty dropped, or nothing when
// the text is no such number (infinities and NaN are none).
std::optional<double> ReadMeasuredNumber(std::string_view text);

}  // namespace tolvex
