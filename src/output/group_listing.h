// The description of a completed group that users read: point group, Laue
// group, crystal system, orders, seminvariants and the operation list.
#pragma once

#include <cstdio>

#include "group/tolvex.h"

namespace tolvex {

void WriteGroupListing(const Tolvex& group, int listXYZ, int verbose, std::FILE* out,
                       Status& status);
void WriteSeitzMxRows(const RTMx& matrix, std::FILE* out, Status& status);

}  // namespace tolvex
