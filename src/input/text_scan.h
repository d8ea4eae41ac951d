// The character tests and small text operations that the readers of
// operations, CIF and SHELX files share.
#pragma once

#include <string>
#include <string_view>

namespace tolvex {

bool IsAsciiDigit(char c);
// Blank, tab, carriage return or line feed.
bool IsWhiteSpace(char c);
std::string_view TrimWhiteSpace(std::string_view text);
// Letters compared without regard to case, all other bytes as they are.
bool EqualIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view text, std::string_view start);
std::string UpperCase(std::string_view text);

}  // namespace tolvex
