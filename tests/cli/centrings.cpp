// The centring types of the table settings for the command-line tests: their
// centring vectors, Shelx LATT numbers and the change to a primitive cell.
#include "centrings.h"

#include <cctype>

namespace tolvex_cli {

const std::vector<Centring>& Centrings() {
  static const std::vector<Centring> rows = {
      {'P', 1, {{0, 0, 0}}, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
      {'A', 5, {{0, 0, 0}, {0, 6, 6}}, {-1, 0, 0, 0, -1, 1, 0, 1, 1}},
      {'B', 6, {{0, 0, 0}, {6, 0, 6}}, {-1, 0, 1, 0, -1, 0, 1, 0, 1}},
      {'C', 7, {{0, 0, 0}, {6, 6, 0}}, {1, 1, 0, 1, -1, 0, 0, 0, -1}},
      {'I', 2, {{0, 0, 0}, {6, 6, 6}}, {0, 1, 1, 1, 0, 1, 1, 1, 0}},
      {'R', 3, {{0, 0, 0}, {8, 4, 4}, {4, 8, 8}}, {1, 0, 1, -1, 1, 1, 0, -1, 1}},
      {'F', 4, {{0, 0, 0}, {0, 6, 6}, {6, 0, 6}, {6, 6, 0}}, {-1, 1, 1, 1, -1, 1, 1, 1, -1}},
  };
  return rows;
}

const Centring* CentringWhere(const std::function<bool(const Centring&)>& match) {
  for (const Centring& c : Centrings())
    if (match(c)) return &c;
  return nullptr;
}

const Centring* CentringOfHallSymbol(const char* hallSymbol) {
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(hallSymbol[1])));
  return CentringWhere([letter](const Centring& c) { return c.Letter == letter; });
}

}  // namespace tolvex_cli
