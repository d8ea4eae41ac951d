// The constant table of the 530 space-group settings with its companions:
// Schoenflies names, setting names, the listing help text and the CIF texts.
#pragma once

#include <array>

#include "core/table_rows.h"

namespace tolvex {

struct TabSgNameRow {
  const char* HallSymbol;  // null in the terminating row
  int Number;
  const char* Extension;  // "" when none
  const char* Labels;     // "P_21/c = P_1_21/c_1", blanks written as underscores
};

// 530 rows in table order, then a terminating row with a null HallSymbol.
extern const std::array<TabSgNameRow, 531> TabSgName;

// Index 0 null, 1..230 the Schoenflies symbols ("C2h^5").
extern const std::array<const char*, 231> SchoenfliesNames;

struct SettingName {
  const char* Entry;      // the text matched in an extension
  const char* Canonical;  // a pointer to the Entry text of the canonical row
};
// The 24 entries and a terminating null entry. Canonical names are shared
// texts: two settings are the same exactly when their Canonical pointers are.
extern const std::array<SettingName, 25> SettingNames;

extern const std::array<const char*, 22> ExtensionsHelp;
extern const std::array<const char*, 29> MonoclinicSettings;
extern const std::array<const char*, 4> CifDataNames;

// The 530 settings in table order.
TableRows<TabSgNameRow> SettingRows();
// The 24 setting names.
TableRows<SettingName> SettingNameRows();

// The Schoenflies symbol of a number, or null outside 1..230.
const char* SchoenfliesName(int number);

// Numbers 3 to 15: the monoclinic groups, whose settings name a unique axis.
bool IsMonoclinic(int number);

}  // namespace tolvex
