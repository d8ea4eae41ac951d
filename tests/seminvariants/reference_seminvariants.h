// The structure seminvariants as they were first computed, kept as the reference of the
// tests: the whole grid of origin shifts tested, then every reflection of the region.
#pragma once

#include "core/status.h"
#include "group/tolvex.h"

namespace tolvex {
namespace reference {

// Shifts on the grid of twelfths: 12 x 12 x 12.
constexpr int OriginShiftCount = STBF * STBF * STBF;

int ComputeSiVectors(Tolvex& group, Status& status);
// table: OriginShiftCount entries, s0 outermost.
int IsSeminvariantByShifts(int h, int k, int l, const int* originShiftTable);
void BuildOriginShiftTable(const Tolvex& group, int* originShiftTable);

}  // namespace reference
}  // namespace tolvex
