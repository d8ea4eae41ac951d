// Symbols as files and programs spell them besides the table's own labels:
// screw axes in parentheses ("P2(1)/c") and the e of double glide planes ("Cmce").
#include "symbols/symbol_spelling.h"

#include <array>
#include <cctype>
#include <cstring>
#include <string_view>

namespace tolvex {

namespace {

// The groups whose symbols carry an e: in each, a glide plane lies parallel
// to the face that the centring vector lies in (Aem2 = Abm2, Aea2 = Aba2,
// Cmce = Cmca, Cmme = Cmma, Ccce = Ccca).
constexpr std::array<int, 5> EGlideNumbers = {39, 41, 64, 67, 68};

bool IsNoise(char c) { return c == ' ' || c == '_' || c == '\t'; }

std::string Compact(std::string_view text) {
  std::string compact;
  for (char c : text)
    if (!IsNoise(c)) compact += c;
  return compact;
}

bool SameSymbol(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "P2(1)/c" -> "P21/c": a screw subscript in parentheses after its axis digit.
std::string WithoutScrewParentheses(std::string_view name) {
  std::string plain;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '(' && i > 0 && IsDigit(name[i - 1]) && i + 2 < name.size() &&
        IsDigit(name[i + 1]) && name[i + 2] == ')') {
      plain += name[i + 1];
      i += 2;
    } else {
      plain += name[i];
    }
  }
  return plain;
}

// The table's first label of the row, without its blanks ("Cmca").
std::string FirstLabel(const TabSgNameRow& row) {
  const std::string_view labels = row.Labels;
  return Compact(labels.substr(0, labels.find_first_of(" =")));
}

// A trailing S or Z names the origin choice, as in plain lookup.
bool IsOriginSuffix(char c) { return c == 'S' || c == 's' || c == 'Z' || c == 'z'; }

// The row among those whose e-glide symbol is name that the table lookup of
// its own label, with the suffix and extension given, finds.
const TabSgNameRow* FindEGlideRow(const std::string& name, const std::string& suffix,
                                  const std::string& extension, int convention,
                                  TabulatedLookup lookup, Status& status) {
  for (const TabSgNameRow& row : TabSgName) {
    if (row.HallSymbol == nullptr) break;
    const std::string symbol = EGlideSymbol(row);
    if (symbol.empty() || !SameSymbol(symbol, name)) continue;
    const std::string classic = FirstLabel(row) + suffix + extension;
    if (lookup(classic.c_str(), convention, status) == &row) return &row;
  }
  return nullptr;
}

}  // namespace

std::string EGlideSymbol(const TabSgNameRow& row) {
  bool listed = false;
  for (int number : EGlideNumbers) listed = listed || number == row.Number;
  if (!listed) return std::string();
  // The lattice letter names the centred face: A the one normal to a, B to
  // b, C to c. A glide plane parallel to that face, gliding along one edge,
  // is carried by the centring into a second glide along the other edge:
  // the double glide plane e, the symbol at the face's position.
  std::string symbol = FirstLabel(row);
  if (symbol.size() != 4 || symbol[0] < 'A' || symbol[0] > 'C') return std::string();
  char& plane = symbol[static_cast<std::size_t>(1 + symbol[0] - 'A')];
  if (plane != 'a' && plane != 'b' && plane != 'c') return std::string();
  plane = 'e';
  return symbol;
}

const TabSgNameRow* FindRespelledRow(const char* symbol, int convention, TabulatedLookup lookup,
                                     Status& status) {
  const TabSgNameRow* row = lookup(symbol, convention, status);
  if (row != nullptr || symbol == nullptr) return row;

  const std::string_view text = symbol;
  const std::size_t colon = text.find(':');
  const std::string extension =
      colon == std::string_view::npos ? std::string() : std::string(text.substr(colon));
  const std::string name = WithoutScrewParentheses(text.substr(0, colon));
  if (name != text.substr(0, colon)) {
    row = lookup((name + extension).c_str(), convention, status);
    if (row != nullptr) return row;
  }

  std::string compact = Compact(name);
  row = FindEGlideRow(compact, "", extension, convention, lookup, status);
  if (row != nullptr || compact.empty() || !IsOriginSuffix(compact.back())) return row;
  const std::string suffix(1, compact.back());
  compact.pop_back();
  return FindEGlideRow(compact, suffix, extension, convention, lookup, status);
}

}  // namespace tolvex
