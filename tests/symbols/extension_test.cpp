// Tests of reading setting extensions: the token and setting shapes, aliases
// that resolve to one canonical setting, and every extension of the table.
#include "symbols/extension.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/row_helpers.h"
#include "data/setting_table.h"

namespace tolvex {
namespace {

// The canonical text that a setting-name entry stands for.
const char* CanonicalOf(const char* entry) {
  if (entry == nullptr) return nullptr;
  for (const SettingName& name : SettingNames)
    if (name.Entry != nullptr && std::strcmp(name.Entry, entry) == 0) return name.Canonical;
  return nullptr;
}

TEST(ParseExtension, ReadsTokensAndSettings) {
  struct Case {
    const char* text;
    bool ok;
    char origin;
    char cell;
    char axes;
    const char* setting;  // an entry of SettingNames, resolved to its canonical name
  };
  const Case cases[] = {
      {"", true, ' ', ' ', ' ', nullptr},
      {"2ba-c", true, '2', '2', ' ', "ba-c"},
      {"bac", true, ' ', ' ', ' ', "ba-c"},
      {"-b3", true, ' ', '3', ' ', "-b"},
      {"z", true, '2', ' ', ' ', nullptr},
      {"S", true, '1', ' ', ' ', nullptr},
      {"1cab", true, '1', '1', ' ', "cab"},
      {"cab1", true, '1', '1', ' ', "cab"},
      {"b1", true, '1', '1', ' ', "b"},
      {"-B2", true, '2', '2', ' ', "-b"},
      {"c-", true, ' ', ' ', ' ', "-c"},
      {"cba", true, ' ', ' ', ' ', "-cba"},
      {"h", true, ' ', ' ', 'H', nullptr},
      {"R", true, ' ', ' ', 'R', nullptr},
      {"2", true, '2', '2', ' ', nullptr},
      {"12", false, 0, 0, 0, nullptr},
      {"b12", false, 0, 0, 0, nullptr},
      {"cabcab", false, 0, 0, 0, nullptr},
      {"x", false, 0, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ParsedExtension ext;
    ASSERT_EQ(ParseExtension(c.text, ext), c.ok);
    if (!c.ok) continue;
    EXPECT_EQ(ext.OriginChoice, c.origin);
    EXPECT_EQ(ext.CellChoice, c.cell);
    EXPECT_EQ(ext.Axes, c.axes);
    // Settings are compared by identity of their canonical text.
    EXPECT_EQ(ext.Setting, CanonicalOf(c.setting));
  }
}

TEST(ParseExtension, ReadsEveryExtensionOfTheTable) {
  for (const TabSgNameRow& row : SettingRows()) {
    SCOPED_TRACE(RowKey(&row));
    ParsedExtension ext;
    EXPECT_TRUE(ParseExtension(row.Extension, ext));
  }
}

}  // namespace
}  // namespace tolvex
