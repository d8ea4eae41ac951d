// Tests of the spellings files use: every setting of the groups with a double
// glide plane found by its e symbol, and screw axes written in parentheses.
#include "symbols/symbol_spelling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/status.h"
#include "support/row_helpers.h"
#include "symbols/symbol_lookup.h"

namespace tolvex {
namespace {

// Checks the spelling code in both directions against the table of settings: the e symbol made
// from a row, and the row found from a typed symbol. Found rows are compared by pointer or as text
// through RowKey, such as "67:ba-c", with "none" expected for a miss. Every FindSettingRow call
// gets the fixture's one status, which TearDown inspects after the test body, so a symbol that
// matches nothing must give no row without setting a failure.
class SymbolSpelling : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_FALSE(Failed(status)) << status.Message; }
  Status status;
};

// The e symbols of the settings of 39, 41, 64, 67 and 68: the glide letter of
// the plane parallel to the centred face becomes e. In 67 and 68 one e symbol
// stands for two settings (Cmma and Cmmb are both Cmme).
struct ESetting {
  int number;
  // Empty for a setting without an extension, otherwise the text that follows the colon in a
  // symbol.
  const char* extension;
  const char* symbol;
  bool shared;  // another setting has the same e symbol and comes first
};
// Group 68 lists each axis setting under 1 and 2, so four rows carry Ccce and only the first,
// 68:1, is not shared.
const std::vector<ESetting> ESettings = {
    {39, "", "Aem2", false},     {39, "ba-c", "Bme2", false}, {39, "cab", "B2em", false},
    {39, "-cba", "C2me", false}, {39, "bca", "Cm2e", false},  {39, "a-cb", "Ae2m", false},
    {41, "", "Aea2", false},     {41, "ba-c", "Bbe2", false}, {41, "cab", "B2eb", false},
    {41, "-cba", "C2ce", false}, {41, "bca", "Cc2e", false},  {41, "a-cb", "Ae2a", false},
    {64, "", "Cmce", false},     {64, "ba-c", "Ccme", false}, {64, "cab", "Aema", false},
    {64, "-cba", "Aeam", false}, {64, "bca", "Bbem", false},  {64, "a-cb", "Bmeb", false},
    {67, "", "Cmme", false},     {67, "ba-c", "Cmme", true},  {67, "cab", "Aemm", false},
    {67, "-cba", "Aemm", true},  {67, "bca", "Bmem", false},  {67, "a-cb", "Bmem", true},
    {68, "1", "Ccce", false},    {68, "2", "Ccce", true},     {68, "1ba-c", "Ccce", true},
    {68, "2ba-c", "Ccce", true}, {68, "1cab", "Aeaa", false}, {68, "2cab", "Aeaa", true},
    {68, "1-cba", "Aeaa", true}, {68, "2-cba", "Aeaa", true}, {68, "1bca", "Bbeb", false},
    {68, "2bca", "Bbeb", true},  {68, "1a-cb", "Bbeb", true}, {68, "2a-cb", "Bbeb", true},
};

TEST_F(SymbolSpelling, FindsEverySettingByItsESymbol) {
  for (const ESetting& s : ESettings) {
    const TabSgNameRow* row = FindRow(s.number, s.extension);
    // Fatal, because the row is dereferenced below; the settings after a missing one are not
    // checked.
    ASSERT_NE(row, nullptr);
    SCOPED_TRACE(RowKey(row) + " " + s.symbol);
    EXPECT_EQ(EGlideSymbol(*row), s.symbol);
    // The extension singles out a shared symbol: "Cmme:ba-c" must reach its own row, not the first
    // Cmme row.
    const std::string withExtension =
        s.extension[0] == '\0' ? std::string(s.symbol) : std::string(s.symbol) + ":" + s.extension;
    for (int convention : {'A', 'I'}) {
      EXPECT_EQ(FindSettingRow(withExtension.c_str(), convention, status), row);
      // A bare shared symbol finds the first row, so comparing it with this one would fail.
      if (!s.shared) {
        EXPECT_EQ(FindSettingRow(s.symbol, convention, status), row);
      }
    }
  }
}

TEST_F(SymbolSpelling, ASharedESymbolFindsTheFirstOrTheNamedSetting) {
  struct Case {
    const char* symbol;
    const char* row;
  };
  // Blanks and case do not matter, and a final S or Z selects 1 or 2. An extension must belong to
  // a setting with that same e symbol: 67:cab is Aemm, so "Cmme:cab" finds nothing.
  const std::vector<Case> cases = {
      {"Cmme", "67"},
      {"C m m e", "67"},
      {"cmme", "67"},
      {"Cmme:ba-c", "67:ba-c"},
      {"Ccce", "68:1"},
      {"Ccce:2", "68:2"},
      {"CcceZ", "68:2"},
      {"CcceS", "68:1"},
      {"Ccce:ba-c", "68:1ba-c"},
      {"Ccce:2ba-c", "68:2ba-c"},
      {"Aeaa:2-cba", "68:2-cba"},
      {"Bmem:a-cb", "67:a-cb"},
      {"Cmme:cab", "none"},
      {"Cmce:ba-c", "none"},
      {"Cmce:2", "none"},
      {"Aem2:cab", "none"},
      {"Pmme", "none"},
      {"Ceee", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.symbol);
    EXPECT_EQ(RowKey(FindSettingRow(c.symbol, 'A', status)), c.row);
  }
}

TEST_F(SymbolSpelling, OtherGroupsHaveNoESymbol) {
  for (const TabSgNameRow& row : TabSgName) {
    // A null Hall symbol marks the end of the used rows.
    if (row.HallSymbol == nullptr) break;
    // Keep these numbers in step with the groups in ESettings.
    const bool listed = row.Number == 39 || row.Number == 41 || row.Number == 64 ||
                        row.Number == 67 || row.Number == 68;
    if (!listed) {
      EXPECT_EQ(EGlideSymbol(row), "") << RowKey(&row);
    }
  }
}

TEST_F(SymbolSpelling, ReadsScrewAxesInParentheses) {
  struct Case {
    const char* symbol;
    int convention;
    const char* row;
  };
  // The parentheses hold just the screw digit after its axis, so 2(1) reads as 21. The convention
  // picks among settings sharing a symbol: P2(1)/n is 14:b2 under A but 14:c2 under I.
  const std::vector<Case> cases = {
      {"P2(1)/c", 'A', "14:b1"},     {"P 1 2(1)/c 1", 'A', "14:b1"}, {"P2(1)/n", 'A', "14:b2"},
      {"P2(1)/n", 'I', "14:c2"},     {"P4(2)/mnm", 'A', "136"},      {"P6(3)/mmc", 'A', "194"},
      {"P2(1)2(1)2(1)", 'A', "19"},  {"P4(1)2(1)2", 'A', "92"},      {"P2(1)/c:c1", 'A', "14:c1"},
      {"I4(1)/amd:2", 'A', "141:2"}, {"P2(7)/c", 'A', "none"},       {"P(2)1/c", 'A', "none"},
      {"P2(1/c", 'A', "none"},       {"P2(12)/c", 'A', "none"},      {"P2()/c", 'A', "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.symbol);
    EXPECT_EQ(RowKey(FindSettingRow(c.symbol, c.convention, status)), c.row);
  }
}

}  // namespace
}  // namespace tolvex
