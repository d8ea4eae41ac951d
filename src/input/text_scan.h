// The character tests and small text operations that the readers of
// operations, CIF and SHELX files share.
#pragma once

#include <string>
#include <string_view>

namespace tolvex {

// Inline: the readers ask them of every character.
inline bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
// Blank, tab, carriage return or line feed.
inline bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
inline std::string_view TrimWhiteSpace(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}
// ASCII letters compared without regard to case (as in the C locale, which
// the command line keeps), all other bytes as they are.
bool EqualIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view text, std::string_view start);
std::string UpperCase(std::string_view text);

}  // namespace tolvex
