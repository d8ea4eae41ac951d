// Crystal system, unique axis and point group of a completed group, its
// generator list, and the rebuilding of its Hall symbol from those generators.
#pragma once

#include "group/tolvex.h"

namespace tolvex {

// The crystal-system code, 0 after recording a message.
int FindXtalSystem(Tolvex& group, Status& status);
// Picks at most four generators and sets PointGroup: 0 or -1.
int BuildGeneratorList(Tolvex& group, Status& status);
// Spells the generators for the present OriginShift: 1 built, 0 not
// spellable with this shift, -1 error.
int BuildHSym(Tolvex& group, Status& status);
// Tries the 216 trial origin shifts until BuildHSym succeeds: 0 or -1.
int FindHallSymbol(Tolvex& group, Status& status);

}  // namespace tolvex
