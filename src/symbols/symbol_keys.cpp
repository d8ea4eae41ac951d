// The keys under which the index of the table finds the rows a typed name can spell:
// the same key for every spelling that may match, so that only a few rows are tried.
#include "symbols/symbol_keys.h"

#include <cctype>
#include <cstring>

namespace tolvex {

namespace {

// Copies text through map (which returns 0 to drop a character) until the end
// or the stop character; false when the key does not fit.
template <typename Map>
bool MakeKey(const char* text, char stop, Map map, char (&key)[MaxSymbolKeyLength + 1]) {
  std::size_t length = 0;
  for (; *text != '\0' && *text != stop; ++text) {
    const char c = map(static_cast<unsigned char>(*text));
    if (c == '\0') continue;
    if (length == MaxSymbolKeyLength) return false;
    key[length++] = c;
  }
  key[length] = '\0';
  return true;
}

const char* SkipLabelSeparators(const char* text) {
  while (*text == ' ' || *text == '=' || *text == '\t') ++text;
  return text;
}

}  // namespace

const char* RowLabel(const TabSgNameRow& row, int index) {
  const char* label = row.Labels;
  for (int i = 1; label != nullptr; ++i) {
    label = SkipLabelSeparators(label);
    if (*label == '\0') return nullptr;
    if (i == index) return label;
    label = std::strchr(label, '=');
  }
  return nullptr;
}

bool HermannMauguinKey(const char* text, char (&key)[MaxSymbolKeyLength + 1]) {
  return MakeKey(text, '=', [](unsigned char c) -> char {
    if (c == ' ' || c == '_' || c == '-' || c == 'b' || c == 'B') return '\0';
    return static_cast<char>(std::tolower(c));
  }, key);
}

bool SchoenfliesKey(const char* text, char (&key)[MaxSymbolKeyLength + 1]) {
  return MakeKey(text, '\0', [](unsigned char c) -> char {
    return std::isalnum(c) ? static_cast<char>(std::tolower(c)) : '^';
  }, key);
}

}  // namespace tolvex
