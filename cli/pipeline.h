// The driver's steps for one setting (lookup, generation, completion,
// listing, exports, reference setting) and the comparison of two settings.
#pragma once

#include <array>
#include <memory>

#include "basis/unit_cell.h"
#include "cli/command_line.h"
#include "group/tolvex.h"

namespace tolvex {

// Operation storage of one record, obtained once and kept to the end of the run.
struct GroupStorage {
  std::unique_ptr<RTMx[]> SeitzMx;
  std::unique_ptr<RotMxInfo[]> RotMxInfos;
};

struct RunState {
  RunOptions Options;
  std::array<Tolvex, MaxSettings> Groups;
  std::array<GroupStorage, MaxSettings> Storage;
  Tolvex VerifyRecord;
  GroupStorage VerifyStorage;
  UnitCell CellA;
  UnitCell CellB;
};

// Runs setting `index` through the pipeline; with -Standard it may append
// the reference setting as setting B.
void ProcessSetting(RunState& run, int index);

// After all settings: the change of basis from A to B, its verification and
// the unit cells, when both settings belong to one space group. Returns the
// exit status of the run.
int CompareSettings(RunState& run);

}  // namespace tolvex
