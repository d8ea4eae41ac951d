// Reading the numbers of crystallographic files: a decimal with an optional
// exponent and an optional standard uncertainty in parentheses, "5.4310(3)".
#include "input/measured_number.h"

#include <charconv>
#include <cmath>

#include "input/text_scan.h"

namespace tolvex {

namespace {

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!IsAsciiDigit(c)) return false;
  return true;
}

}  // namespace

std::optional<double> ReadMeasuredNumber(std::string_view text) {
  const std::size_t open = text.find('(');
  if (open != std::string_view::npos) {
    if (text.back() != ')' || !AllDigits(text.substr(open + 1, text.size() - open - 2)))
      return std::nullopt;
    text = text.substr(0, open);
  }
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // The value begins with a digit or a point, after at most one sign; the
  // reading below would also take "inf" and "nan".
  const std::size_t first = !text.empty() && text.front() == '-' ? 1 : 0;
  if (first >= text.size() || !(IsAsciiDigit(text[first]) || text[first] == '.'))
    return std::nullopt;
  double value = 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace tolvex
