// The C++ string literal of a text, for the programs that write tables as source code
// at build time: quotes and backslashes escaped, other characters outside ASCII in octal.
#pragma once

#include <cstdio>
#include <string>

namespace tolvex {

inline std::string SourceLiteral(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u == '"' || u == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20 || u >= 0x7f) {
      char octal[8];
      std::snprintf(octal, sizeof octal, "\\%03o", u);
      out += octal;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace tolvex
