// Symbol lookup through the index against the reference that walks the whole table:
// the same row (or none) for every spelling of every setting, under every convention.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "core/status.h"
#include "data/setting_table.h"
#include "support/row_helpers.h"
#include "symbols/reference_symbol_lookup.h"
#include "symbols/symbol_lookup.h"
#include "symbols/symbol_spelling.h"

namespace tolvex {
namespace {

// Valid letters, their other cases and spellings, and letters that are none.
constexpr std::array<int, 10> AllConventions = {0, 'A', 'a', 'I', 'i', '1', ' ', '\t', 'H', '2'};
// One spelling of each valid convention and one invalid letter.
constexpr std::array<int, 3> TwoConventions = {'A', 'I', 'H'};

// False after reporting the first symbol on which the two lookups differ.
template <std::size_t N>
bool SameAsReference(const std::string& symbol, const std::array<int, N>& conventions) {
  for (const int convention : conventions) {
    Status fastStatus;
    const TabSgNameRow* fast = FindSettingRow(symbol.c_str(), convention, fastStatus);
    Status slowStatus;
    const TabSgNameRow* slow = FindRespelledRow(symbol.c_str(), convention,
                                                reference::FindTabulatedRow, slowStatus);
    if (fast != slow || fastStatus.Message != slowStatus.Message) {
      ADD_FAILURE() << "\"" << symbol << "\" convention " << convention << ": " << RowKey(fast)
                    << " / " << RowKey(slow);
      return false;
    }
  }
  if (FindSchoenfliesNumber(symbol.c_str()) != reference::FindSchoenfliesNumber(symbol.c_str())) {
    ADD_FAILURE() << "\"" << symbol << "\": Schoenflies number differs";
    return false;
  }
  return true;
}

std::string Replaced(std::string text, char from, const std::string& to) {
  std::string out;
  for (char c : text) out += c == from ? to : std::string(1, c);
  return out;
}

// A bar written after its digit: "-4" becomes "4-".
std::string BarAfterDigit(const std::string& text) {
  std::string out = text;
  for (std::size_t i = 0; i + 1 < out.size(); ++i)
    if (out[i] == '-' && std::isdigit(static_cast<unsigned char>(out[i + 1]))) std::swap(out[i], out[i + 1]), ++i;
  return out;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The ways a user may write one name: as tabulated, with blanks, without
// them, in lower case, with the bars spelled otherwise; with suffixes too
// when withSuffixes is set.
std::vector<std::string> Spellings(const std::string& name, bool withSuffixes) {
  const std::string blanks = Replaced(name, '_', " ");
  const std::string compact = Replaced(blanks, ' ', "");
  std::vector<std::string> out = {name, blanks, compact, Lower(compact),
                                  Replaced(compact, '-', "b"), Replaced(compact, '-', ""),
                                  BarAfterDigit(compact)};
  if (withSuffixes)
    for (const char* suffix : {"S", "Z", "H", "R", "a", "b", "c"}) out.push_back(compact + suffix);
  return out;
}

// Every label of the row (the third too), its number, its Schoenflies symbol
// and its e-glide symbol, each alone and with the row's extension and others.
std::vector<std::string> RowSpellings(const TabSgNameRow& row) {
  std::vector<std::string> names = {std::to_string(row.Number), "0" + std::to_string(row.Number)};
  // The e-glide symbol of a row whose group has a double glide plane.
  const std::string eGlide = EGlideSymbol(row);
  if (!eGlide.empty()) names.push_back(eGlide);
  const std::string schoenflies = SchoenfliesName(row.Number);
  for (const std::string& s : {schoenflies, Replaced(schoenflies, '^', "_"),
                               Replaced(schoenflies, '^', "-"), Lower(schoenflies)})
    names.push_back(s);
  std::string labels = row.Labels;
  for (std::size_t start = 0; start < labels.size();) {
    std::size_t end = labels.find('=', start);
    if (end == std::string::npos) end = labels.size();
    std::string label = labels.substr(start, end - start);
    while (!label.empty() && label.back() == ' ') label.pop_back();
    while (!label.empty() && label.front() == ' ') label.erase(0, 1);
    for (const std::string& s : Spellings(label, start == 0)) names.push_back(s);
    start = end + 1;
  }
  // Besides none and the row's own, one other extension, a different one for
  // each row in turn.
  static constexpr std::array<const char*, 14> Others = {
      ":1", ":2", ":H", ":R", ":b", ":c", ":-c", ":a1", ":c2", ":b3", ":cab", ":ba-c", ":1cab", ":x"};
  const std::size_t position = static_cast<std::size_t>(&row - SettingRows().begin());
  const std::string extensions[] = {"", std::string(":") + row.Extension,
                                    Others[position % Others.size()]};
  std::vector<std::string> out;
  for (const std::string& name : names)
    for (const std::string& extension : extensions) out.push_back(name + extension);
  return out;
}

TEST(SymbolLookupReferenceTest, EverySpellingOfEveryTableSetting) {
  for (const TabSgNameRow& row : SettingRows()) {
    for (const std::string& symbol : RowSpellings(row))
      if (!SameAsReference(symbol, TwoConventions)) return;
  }
}

TEST(SymbolLookupReferenceTest, SpellingsAtTheEdges) {
  const char* symbols[] = {"", " ", ":", "::", "14:", ":b1", "+14", "-1", "0", "231", "H3",
                           "00000000000000000014", "000000000000000000014",
                           "P 1 2 1 1 1 1 1 1 1 1 1 1 1", "68:1 ba-c", "R-3:1", "R-3S",
                           "PnnnZ:2", "PnnnZ:1", "P21/ca", "P2a", "Pbnm", "Pnma:cab",
                           "Oh-3", "Oh 3", "Oh3", "C2h^5:b", "P-3m", "Fm3m", "Fm-3m", "Pn3n",
                           "Im3", "P4/nmm:1", "P4/nmm:2", "P4/nmmZ", "R3m:r", "r-3m:H",
                           // Spellings of files: screw axes in parentheses, e glides.
                           "P2(1)/c", "P 4(2)/m n m", "P2(1)2(1)2(1)", "P6(3)/mmc:1", "Cmce",
                           "Cmme", "Ccce:1", "Ccce:2", "Aem2", "Aea2", "Ccme", "Aema", "Bmeb",
                           "Cmce:ba-c", "P2(", "P2(1"};
  for (const char* symbol : symbols)
    if (!SameAsReference(symbol, AllConventions)) return;
}

TEST(SymbolLookupReferenceTest, RandomStrings) {
  // Mostly the letters, digits and marks of space-group symbols; now and then any byte.
  constexpr const char* Alphabet = "PABCIRFpmnabcdehx0123456789-/:_ ^SZHR123-()e";
  std::mt19937 random(20261222);
  const auto draw = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  const int alphabetSize = static_cast<int>(std::char_traits<char>::length(Alphabet));
  for (int i = 0; i < 5000; ++i) {
    std::string symbol;
    const int length = draw(0, 14);
    for (int j = 0; j < length; ++j)
      symbol += draw(0, 19) == 0 ? static_cast<char>(draw(1, 255)) : Alphabet[draw(0, alphabetSize - 1)];
    if (!SameAsReference(symbol, TwoConventions)) return;
  }
}

}  // namespace
}  // namespace tolvex
