// The operation list of every table setting in its own basis and in one random
// basis, built once for the benchmarks of groups given by their operations.
#pragma once

#include <vector>

#include "core/seitz.h"

namespace tolvex {

struct OperationLists {
  std::vector<std::vector<RTMx>> Own;
  std::vector<std::vector<RTMx>> Transformed;  // origin shifted, primitive cell, axes mixed
};

const OperationLists& Lists();

}  // namespace tolvex
