// Rows of the table of settings as public setting values, and back: the
// Hermann-Mauguin symbol without extension and Hall symbols without the blank.
#pragma once

#include <string>

#include "data/setting_table.h"
#include "tolvex/settings.h"

namespace tolvex {

Setting SettingOfRow(const TabSgNameRow& row);
// The row of a setting value, or null when its index is outside the table.
const TabSgNameRow* RowOfSetting(const Setting& setting);
// The text from its first character that is neither blank nor tab.
std::string WithoutLeadingBlanks(const char* text);

}  // namespace tolvex
