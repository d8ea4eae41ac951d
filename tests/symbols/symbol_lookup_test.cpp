// Tests of symbol lookup: numbers, Schoenflies and Hermann-Mauguin symbols
// under both conventions, label spellings, full monoclinic forms and setting codes.
#include "symbols/symbol_lookup.h"

#include <gtest/gtest.h>

#include <string>

#include "core/status.h"
#include "support/row_helpers.h"

namespace tolvex {
namespace {

// Runs symbols through the lookup and compares the rows found, mostly as RowKey text such as
// "14:b1", with "none" for no row. The fixture gives each of its tests a fresh Status, which all
// lookups of that test share and which must still hold no message at the end. The label matcher,
// the Schoenflies search and the monoclinic full form are also tested directly, without a Status.
// The one case that expects an error stays outside the fixture and brings its own Status.
class SymbolLookup : public ::testing::Test {
 protected:
  Status status;
  // A symbol that names no row is an ordinary result, not an error, so the "none" cases must leave
  // the message empty too.
  void TearDown() override { EXPECT_EQ(status.Message, ""); }
};

TEST_F(SymbolLookup, ChoosesTheSettingUnderEitherConvention) {
  struct Case {
    const char* symbol;
    const char* underA;
    const char* underI;
  };
  // A bare number follows the convention: 14 gives 14:b1 under 'A' and 14:c3 under 'I', while
  // P21/c gives 14:b1 under both. A suffix must agree with the extension, so PnnnZ:2 is found and
  // PnnnZ:1 is not. The two long runs of zeros mark the length limit: 20 characters are still read
  // as 14, 21 are refused.
  const Case cases[] = {
      {"P21/c", "14:b1", "14:b1"},
      {"P 1 21/c 1", "14:b1", "14:b1"},
      {"P2_1/c", "14:b1", "14:b1"},
      {"p21/c", "14:b1", "14:b1"},
      {"14", "14:b1", "14:c3"},
      {"014", "14:b1", "14:c3"},
      {"14:c1", "14:c1", "14:c1"},
      {"P21/n", "14:b2", "14:c2"},
      {"C2/m", "12:b1", "12:b1"},
      {"C2/m:c2", "12:c2", "12:c2"},
      {"5", "5:b1", "5:c2"},
      {"P2/m", "10:b", "10:c"},
      {"Pm", "6:b", "6:c"},
      {"Am", "8:b2", "8:c1"},
      {"Im", "8:b3", "8:c3"},
      {"P2/b", "13:c3", "13:c3"},
      {"P21/b", "14:c3", "14:c3"},
      {"B2/b", "15:-c1", "15:-c1"},
      {"Oh^3", "223", "223"},
      {"oh^3", "223", "223"},
      {"Oh-3", "223", "223"},
      {"R-3:H", "148:H", "148:H"},
      {"R-3H", "148:H", "148:H"},
      {"R-3", "148:H", "148:R"},
      {"148", "148:H", "148:R"},
      {"R3", "146:H", "146:R"},
      {"R-3:R", "148:R", "148:R"},
      {"R-3R", "148:R", "148:R"},
      {"167:R", "167:R", "167:R"},
      {"D3d^6R", "167:R", "167:R"},
      {"48", "48:1", "48:1"},
      {"Pnnn", "48:1", "48:1"},
      {"48:2", "48:2", "48:2"},
      {"Pnnn:2", "48:2", "48:2"},
      {"PnnnZ", "48:2", "48:2"},
      {"Pbnm", "62:cab", "62:cab"},
      {"62:cab", "62:cab", "62:cab"},
      {"Pnma:cab", "none", "none"},
      {"Pbca:ba-c", "none", "none"},
      {"47:cab", "none", "none"},
      {"P-1", "2", "2"},
      {"Pb1", "2", "2"},
      {"P4-2m", "111", "111"},
      {"Pm3m", "221", "221"},
      {"Ia3d", "230", "230"},
      {"P2a", "3:a", "3:a"},
      {"P21/ca", "14:a3", "14:a3"},
      {"231", "none", "none"},
      {"0", "none", "none"},
      {"H3", "none", "none"},
      {"+14", "none", "none"},
      {"-1", "none", "none"},
      {"", "none", "none"},
      {"R-3:1", "none", "none"},
      {"R-3S", "none", "none"},
      {"PnnnZ:2", "48:2", "48:2"},
      {"PnnnZ:1", "none", "none"},
      {"00000000000000000014", "14:b1", "14:c3"},
      {"000000000000000000014", "none", "none"},
      {"68:1 ba-c", "68:1ba-c", "68:1ba-c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.symbol);
    EXPECT_EQ(RowKey(FindSettingRow(c.symbol, 'A', status)), c.underA);
    EXPECT_EQ(RowKey(FindSettingRow(c.symbol, 'I', status)), c.underI);
  }
}

TEST_F(SymbolLookup, ReadsTheConventionLetter) {
  // Number 14 suits this test because its row differs between the conventions, so the row found
  // shows how the letter was read. Zero and white space count as 'A', and '1' counts as 'I'.
  const struct {
    int convention;
    const char* row;
  } cases[] = {
      {0, "14:b1"},   {' ', "14:b1"},  {'\t', "14:b1"}, {'a', "14:b1"}, {'A', "14:b1"},
      {'i', "14:c3"}, {'I', "14:c3"}, {'1', "14:c3"},  {'H', "none"},  {'2', "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.convention);
    EXPECT_EQ(RowKey(FindSettingRow("14", c.convention, status)), c.row);
  }
}

// Every setting must be reachable by its number with its extension, and by
// its short symbol with its extension, whatever the convention.
TEST_F(SymbolLookup, FindsEveryRowByNumberAndByLabel) {
  for (const TabSgNameRow& row : SettingRows()) {
    SCOPED_TRACE(RowKey(&row));
    std::string byNumber = RowKey(&row);
    // Labels starts with the short symbol, which ends at the first blank. Its underscores stay in,
    // since the lookup ignores them.
    std::string label(row.Labels, std::strcspn(row.Labels, " "));
    if (row.Extension[0] != '\0') label += std::string(":") + row.Extension;
    for (int convention : {'A', 'I'}) {
      SCOPED_TRACE(convention);
      // Compares addresses, so another row with an equal label does not pass.
      EXPECT_EQ(FindSettingRow(byNumber.c_str(), convention, status), &row);
      EXPECT_EQ(FindSettingRow(label.c_str(), convention, status), &row) << label;
    }
  }
}

TEST(FindSchoenfliesNumber, AcceptsAnyMarkForTheCircumflex) {
  const struct {
    const char* name;
    int number;
  } cases[] = {
      {"Oh^3", 223}, {"oh^3", 223}, {"Oh-3", 223}, {"oh.3", 223}, {"OH^3", 223},
      {"Oh3", -1},   {"Oh^1", 221}, {"Oh^10", 230}, {"C2h^5", 14}, {"C1^1", 1},
      {"C3h^1", 174}, {"Oh^", -1},  {"Oh^11", -1},  {"Oh^3x", -1}, {"", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindSchoenfliesNumber(c.name), c.number);
  }
}

TEST(MatchLabel, SpellingsOfBarsAndBlanks) {
  // A result of 0 means a match, as with strcmp. The bar may be typed as b in either case, so PB1
  // matches P_-1. The number matters because it decides whether a bar may be left out: Pm3m passes
  // for 221, but R3 fails for 148.
  const struct {
    int number;
    const char* label;
    const char* name;
    int result;
  } cases[] = {
      {14, "P_21/c = P_1_21/c_1", "P21/c", 0},
      {14, "P_21/c = P_1_21/c_1", "P21/c1", -1},
      {14, "P_21/c = P_1_21/c_1", "P 21/C", 0},
      {2, "P_-1", "P-1", 0},
      {2, "P_-1", "PB1", 0},
      {2, "P_-1", "P1", -1},
      {111, "P_-4_2_m", "P4-2m", 0},
      {111, "P_-4_2_m", "P4b2m", 0},
      {111, "P_-4_2_m", "P42m", -1},
      // The bar of -3 may be left out in cubic symbols only.
      {221, "P_m_-3_m", "Pm3m", 0},
      {221, "P_m_-3_m", "Pmb3m", 0},
      {148, "R_-3", "R3", -1},
      {215, "P_-4_3_m", "P43m", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " / " + c.name);
    EXPECT_EQ(MatchLabel(c.number, c.label, c.name), c.result);
  }
}

TEST(MonoclinicFullForm, PlacesTheSymbolOnItsUniqueAxis) {
  // The symbol goes to the place of its axis and 1 fills the other two, so P21/c on axis b becomes
  // P121/c1. The axis may be the first character of a setting such as -b, hence '-', which is read
  // as b. With a size of 5 the result is cut to four characters and the terminator, P112.
  const struct {
    int axis;
    const char* name;
    std::size_t size;
    const char* full;
  } cases[] = {
      {'b', "P21/c", 21, "P121/c1"}, {'c', "P21/c", 21, "P1121/c"}, {'a', "P21/c", 21, "P21/c11"},
      {'-', "P21/c", 21, "P121/c1"}, {'c', "P21/c", 5, "P112"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, static_cast<char>(c.axis)) + c.name);
    // Must hold the largest size in the cases, 21.
    char out[21];
    MonoclinicFullForm(c.axis, c.name, out, c.size);
    EXPECT_STREQ(out, c.full);
  }
}

TEST_F(SymbolLookup, SettingCodeCombinesNumberAndExtension) {
  // The expected codes are written as sums to show what the extension adds to the number: 68:2ba-c
  // is 68 + 20000 + 2000 = 22068. The additions here are whole thousands, so the last three digits
  // keep the number. Some extensions add nothing, as b1 does for 14 and H for 146.
  const struct {
    int number;
    const char* extension;
    int code;
  } cases[] = {
      {14, "b1", 14},
      {14, "b2", 14 + 10000 + 2000},
      {9, "-b2", 9 + 3000 + 10000 + 2000},
      {5, "c1", 5 + 20000 + 1000},
      {3, "a", 3 + 30000},
      {3, "b", 3},
      {62, "cab", 62 + 10000 + 3000},
      {62, "", 62},
      {48, "2", 48 + 20000},
      {68, "2ba-c", 68 + 20000 + 2000},
      {68, "1ba-c", 68 + 10000 + 2000},
      {146, "H", 146},
      {146, "R", 146 + 20000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.number) + ":" + c.extension);
    const TabSgNameRow* row = FindRow(c.number, c.extension);
    // Stops the test if the table has no such row, since the pointer is dereferenced next.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(SettingCode(*row, status), c.code);
  }
}

TEST(SettingCode, CorruptExtensionIsAnInternalError) {
  Status status;
  // A row built by hand, since "q" is no valid extension and the table's own rows all parse.
  const TabSgNameRow bad = {" P 2y", 3, "q", "P_2 = P_1_2_1"};
  // The code 0 comes with a message in the status, which is why this test cannot use the fixture:
  // its TearDown would fail.
  EXPECT_EQ(SettingCode(bad, status), 0);
  EXPECT_EQ(status.Message, "Internal Error: Corrupt TabSgName");
}

}  // namespace
}  // namespace tolvex
