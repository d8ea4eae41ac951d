// Naming rows of the table of settings in tests: finding a row by number and
// extension or by Hall symbol, and writing a row back as "number:extension".
#pragma once

#include <cstring>
#include <string>

#include "data/setting_table.h"

namespace tolvex {

// The row with this number and extension, or null.
inline const TabSgNameRow* FindRow(int number, const char* extension) {
  for (const TabSgNameRow& row : SettingRows()) {
    if (row.Number == number && std::strcmp(row.Extension, extension) == 0) return &row;
  }
  return nullptr;
}

// The first row that carries the Hall symbol (68 has three shared pairs), or null.
inline const TabSgNameRow* FirstRowWithHallSymbol(const char* hallSymbol) {
  for (const TabSgNameRow& row : SettingRows()) {
    if (std::strcmp(row.HallSymbol, hallSymbol) == 0) return &row;
  }
  return nullptr;
}

// "14:b1", "223", or "none" for a null row: the symbol a user types for it.
inline std::string RowKey(const TabSgNameRow* row) {
  if (row == nullptr) return "none";
  std::string key = std::to_string(row->Number);
  if (row->Extension[0] != '\0') key += std::string(":") + row->Extension;
  return key;
}

}  // namespace tolvex
