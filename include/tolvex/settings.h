// The table of the 530 space-group settings and the lookup of a symbol as a
// user types it: a number, a Schoenflies or a Hermann-Mauguin symbol.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tolvex/codes.h"
#include "tolvex/export.h"
#include "tolvex/result.h"

namespace tolvex {

// One row of the table of settings.
struct Setting {
  int index = 0;                // 0..529, the position in the table
  int number = 0;               // 1..230
  std::string extension;        // "b1", "1cab", "H"; empty when the number has one setting
  std::string schoenflies;      // "C2h^5"
  std::string hermann_mauguin;  // "P 1 21/c 1": the full symbol for monoclinic groups
  std::string hall;             // "-P 2ybc"

  // The number with its extension: "14:b1", "68:1cab", "230".
  std::string symbol() const {
    return extension.empty() ? std::to_string(number) : std::to_string(number) + ":" + extension;
  }
  bool operator==(const Setting& other) const { return index == other.index; }
  bool operator!=(const Setting& other) const { return index != other.index; }
};

constexpr int TableSettingCount = 530;

// Every setting of the table, in table order.
TOLVEX_API std::vector<Setting> get_settings();

// The setting a symbol names under a convention: "14", "P21/c", "P 1 21/c 1",
// "C2h^5", "C2/m:c2", "R-3:R", "Oh^3". Fails with "Error: Unknown Space Group
// Symbol" when the table has no such setting.
TOLVEX_API Result<Setting> find_setting(std::string_view symbol,
                                        Convention convention = Convention::none);

}  // namespace tolvex
