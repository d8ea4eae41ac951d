// Reading a Hall symbol from left to right into a space-group record: the
// centre mark, the lattice letter, the generators and the origin shift.
#pragma once

#include "group/tolvex.h"

namespace tolvex {

struct HallGenerator {
  int Improper;     // 1 when a minus sign stood before the order
  int Order;        // 1, 2, 3, 4 or 6
  char AxisLetter;  // 'x', 'y', 'z' or 0
  char AxisSymbol;  // '\'', '"', '*' or 0
  int Screw;        // the screw subscript, 0 for none
  RTMx SeitzMx;
};

// Parses text into the reset record. When the status has failed afterwards the
// result is the 1-based position of the character to mark; otherwise it is the
// text length plus 1.
int ReadHallSymbol(const char* text, Tolvex& group, Status& status);

// 1 when the rotation part of the generator's SeitzMx was filled, 0 when no
// rotation fits its order, axis letter and axis symbol.
int MakeGeneratorRotMx(HallGenerator& generator);

}  // namespace tolvex
