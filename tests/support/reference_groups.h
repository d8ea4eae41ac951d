// Test support for the change-of-basis search: groups parsed from Hall symbols
// and completed as the driver does, and the reference row of a space-group number.
#pragma once

#include "support/group_fixture.h"
#include "group/completion.h"
#include "data/setting_table.h"

namespace tolvex {
namespace testing {

// The identity rotation of a change of basis, in twelfths.
constexpr RotMx Identity12 = {12, 0, 0, 0, 12, 0, 0, 0, 12};

// Parses and completes a Hall symbol into the record: compact (ExpandMode 1)
// with its table row preset, as for a symbol looked up in the table, or in
// full (ExpandMode 0) without a row, as for a typed Hall symbol. False when
// either step left a message.
inline bool BuildCompleted(GroupRecord& record, const char* hall, const TabSgNameRow* row,
                           Status& status) {
  ClearTolvex(record.Group);
  record.Group.ExpandMode = row != nullptr ? 1 : 0;
  record.Group.TabSgName = row;
  record.Parse(hall, status);
  if (Failed(status)) return false;
  return CompleteTolvex(record.Group, status) == 0 && !Failed(status);
}

// A candidate reference group as the search builds it: the generators of the
// Hall symbol only, with the origin shift applied.
inline bool BuildCandidate(GroupRecord& record, const char* hall, Status& status) {
  ClearTolvex(record.Group);
  record.Group.ExpandMode = -1;
  record.Parse(hall, status);
  return !Failed(status) && ShiftOrigin(record.Group, status) >= 0;
}

// The reference setting of a number: its first row whose Hall symbol does not
// use the hexagonal-axes lattice letter R.
inline const TabSgNameRow* ReferenceRow(int number) {
  for (const TabSgNameRow& row : TabSgName) {
    if (row.HallSymbol == nullptr) break;
    if (row.Number == number && row.HallSymbol[1] != 'R') return &row;
  }
  return nullptr;
}

}  // namespace testing
}  // namespace tolvex
