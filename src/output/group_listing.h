// The description of a completed group that users read: point group, Laue
// group, crystal system, orders, seminvariants and the operation list.
#pragma once

#include <cstdio>

#include "group/tolvex.h"
#include "output/text_line.h"

namespace tolvex {

void WriteGroupListing(const Tolvex& group, int listXYZ, int verbose, std::FILE* out,
                       Status& status);
// The same for a group in a basis without named axes (a record filled by
// StoreGivenBasis): one line says so in place of the unique axis and the
// seminvariants, and the verbose listing gives each rotation's order and axis
// without the names of the axis, which it has none of there.
void WriteUnnamedBasisListing(const Tolvex& group, int listXYZ, int verbose, std::FILE* out,
                              Status& status);
// The three rows of a Seitz matrix and the blank line after them.
TextLine SeitzMxRows(const RTMx& matrix);

}  // namespace tolvex
