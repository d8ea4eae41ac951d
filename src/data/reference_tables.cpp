// The point group of each reference setting, the rotations that relabel axes,
// the origin-fixing sequences and the directions along which origin shifts stay free.
#include "data/reference_tables.h"

#include "data/group_names.h"

namespace tolvex {

// Indexed directly by space-group number, so the unused entry 0 must stay to keep number 1 at
// index 1 and number 230 at index 230. If an entry were dropped the table would still compile: the
// later numbers would each shift by one and the last would be filled with 0, which is PG_Unknown.
// The codes keep the orientation of a class: 149 (PG_312) and 150 (PG_321) share point-group
// number 18 but differ in name index, and TabFixSequence lists them with different sequences, {1,
// 2, 0} and {2, 1, 0}. Each code used here has its own row there.
const std::array<int, 231> TabRefPointGroup = {{
    PG_Unknown,                                                         // no number 0
    PG_1,                                                               // 1
    PG_Bar1,                                                            // 2
    PG_2, PG_2, PG_2,                                                   // 3-5
    PG_m, PG_m, PG_m, PG_m,                                             // 6-9
    PG_2_m, PG_2_m, PG_2_m, PG_2_m, PG_2_m, PG_2_m,                     // 10-15
    PG_222, PG_222, PG_222, PG_222, PG_222, PG_222,                     // 16-24
    PG_222, PG_222, PG_222,
    PG_mm2, PG_mm2, PG_mm2, PG_mm2, PG_mm2, PG_mm2,                     // 25-46
    PG_mm2, PG_mm2, PG_mm2, PG_mm2, PG_mm2, PG_mm2,
    PG_mm2, PG_mm2, PG_mm2, PG_mm2, PG_mm2, PG_mm2,
    PG_mm2, PG_mm2, PG_mm2, PG_mm2,
    PG_mmm, PG_mmm, PG_mmm, PG_mmm, PG_mmm, PG_mmm,                     // 47-74
    PG_mmm, PG_mmm, PG_mmm, PG_mmm, PG_mmm, PG_mmm,
    PG_mmm, PG_mmm, PG_mmm, PG_mmm, PG_mmm, PG_mmm,
    PG_mmm, PG_mmm, PG_mmm, PG_mmm, PG_mmm, PG_mmm,
    PG_mmm, PG_mmm, PG_mmm, PG_mmm,
    PG_4, PG_4, PG_4, PG_4, PG_4, PG_4,                                 // 75-80
    PG_Bar4, PG_Bar4,                                                   // 81-82
    PG_4_m, PG_4_m, PG_4_m, PG_4_m, PG_4_m, PG_4_m,                     // 83-88
    PG_422, PG_422, PG_422, PG_422, PG_422, PG_422,                     // 89-98
    PG_422, PG_422, PG_422, PG_422,
    PG_4mm, PG_4mm, PG_4mm, PG_4mm, PG_4mm, PG_4mm,                     // 99-110
    PG_4mm, PG_4mm, PG_4mm, PG_4mm, PG_4mm, PG_4mm,
    PG_Bar42m, PG_Bar42m, PG_Bar42m, PG_Bar42m,                         // 111-114
    PG_Bar4m2, PG_Bar4m2, PG_Bar4m2, PG_Bar4m2, PG_Bar4m2, PG_Bar4m2,   // 115-120
    PG_Bar42m, PG_Bar42m,                                               // 121-122
    PG_4_mmm, PG_4_mmm, PG_4_mmm, PG_4_mmm, PG_4_mmm, PG_4_mmm,         // 123-142
    PG_4_mmm, PG_4_mmm, PG_4_mmm, PG_4_mmm, PG_4_mmm, PG_4_mmm,
    PG_4_mmm, PG_4_mmm, PG_4_mmm, PG_4_mmm, PG_4_mmm, PG_4_mmm,
    PG_4_mmm, PG_4_mmm,
    PG_3, PG_3, PG_3, PG_3,                                             // 143-146
    PG_Bar3, PG_Bar3,                                                   // 147-148
    PG_312,                                                             // 149
    PG_321,                                                             // 150
    PG_312,                                                             // 151
    PG_321,                                                             // 152
    PG_312,                                                             // 153
    PG_321,                                                             // 154
    PG_32,                                                              // 155
    PG_3m1,                                                             // 156
    PG_31m,                                                             // 157
    PG_3m1,                                                             // 158
    PG_31m,                                                             // 159
    PG_3m, PG_3m,                                                       // 160-161
    PG_Bar31m, PG_Bar31m,                                               // 162-163
    PG_Bar3m1, PG_Bar3m1,                                               // 164-165
    PG_Bar3m, PG_Bar3m,                                                 // 166-167
    PG_6, PG_6, PG_6, PG_6, PG_6, PG_6,                                 // 168-173
    PG_Bar6,                                                            // 174
    PG_6_m, PG_6_m,                                                     // 175-176
    PG_622, PG_622, PG_622, PG_622, PG_622, PG_622,                     // 177-182
    PG_6mm, PG_6mm, PG_6mm, PG_6mm,                                     // 183-186
    PG_Bar6m2, PG_Bar6m2,                                               // 187-188
    PG_Bar62m, PG_Bar62m,                                               // 189-190
    PG_6_mmm, PG_6_mmm, PG_6_mmm, PG_6_mmm,                             // 191-194
    PG_23, PG_23, PG_23, PG_23, PG_23,                                  // 195-199
    PG_m3, PG_m3, PG_m3, PG_m3, PG_m3, PG_m3,                           // 200-206
    PG_m3,
    PG_432, PG_432, PG_432, PG_432, PG_432, PG_432,                     // 207-214
    PG_432, PG_432,
    PG_Bar43m, PG_Bar43m, PG_Bar43m, PG_Bar43m, PG_Bar43m, PG_Bar43m,   // 215-220
    PG_m3m, PG_m3m, PG_m3m, PG_m3m, PG_m3m, PG_m3m,                     // 221-230
    PG_m3m, PG_m3m, PG_m3m, PG_m3m,
}};

// Takes (x, y, z) to (-x, -y, z). It is its own inverse, so no inverse constant goes with it.
const RotMx Rot2_001 = {-1, 0, 0, 0, -1, 0, 0, 0, 1};
// Takes (x, y, z) to (y, x, -z). Exchanging x and y alone has determinant -1; the -1 on z brings
// it to +1 and makes this a proper twofold. It too is its own inverse.
const RotMx Rot2_110 = {0, 1, 0, 1, 0, 0, 0, 0, -1};
// Takes (x, y, z) to (z, x, y), which carries a to b, b to c and c to a.
const RotMx Rot3_111 = {0, 0, 1, 1, 0, 0, 0, 1, 0};
// Takes (x, y, z) to (y, z, x) and so undoes Rot3_111: (z, x, y) goes back to (x, y, z). The two
// must be changed together.
const RotMx InvRot3_111 = {0, 1, 0, 0, 0, 1, 1, 0, 0};
// Takes (x, y, z) to (-y, x - y, z): a goes to b and b to -a - b, as in a hexagonal cell. The
// matrix is not orthogonal, so its transpose is not its inverse; the inverse is its square, (y -
// x, -x, z).
const RotMx Rot3_001 = {0, -1, 0, 1, -1, 0, 0, 0, 1};
// Takes (x, y, z) to (-y, x, z). Trace and sum of principal minors are both 1, the case for which
// ProperPartOrder gives 4.
const RotMx Rot4_001 = {0, -1, 0, 1, 0, 0, 0, 0, 1};
// Takes (x, y, z) to (y, -x, z), the inverse and also the cube of Rot4_001.
const RotMx InvRot4_001 = {0, 1, 0, -1, 0, 0, 0, 0, 1};

// Mostly the principal operation first and the inversion last; groups with a
// threefold rotoinversion fix the origin with it at once, since it leaves a
// single point fixed.
const std::array<FixSequenceRow, 41> TabFixSequence = {{
    {PG_1, {0}},
    {PG_Bar1, {-1, 0}},
    {PG_2, {1, 0}},
    {PG_m, {1, 0}},
    {PG_2_m, {1, -1, 0}},
    {PG_222, {1, 2, 0}},
    {PG_mm2, {1, 2, 0}},
    {PG_mmm, {1, 2, -1, 0}},
    {PG_4, {1, 0}},
    {PG_Bar4, {1, 0}},
    {PG_4_m, {1, -1, 0}},
    {PG_422, {1, 2, 0}},
    {PG_4mm, {1, 2, 0}},
    {PG_Bar42m, {1, 2, 0}},
    {PG_Bar4m2, {1, 2, 0}},
    {PG_4_mmm, {1, 2, -1, 0}},
    {PG_3, {1, 0}},
    {PG_Bar3, {-3, 0}},
    {PG_312, {1, 2, 0}},
    {PG_32, {1, 2, 0}},
    {PG_3m1, {1, 2, 0}},
    {PG_3m, {1, 2, 0}},
    {PG_321, {2, 1, 0}},
    {PG_31m, {2, 1, 0}},
    {PG_Bar3m1, {-3, 2, 0}},
    {PG_Bar31m, {-3, 2, 0}},
    {PG_Bar3m, {-3, 2, 0}},
    {PG_6, {1, 0}},
    {PG_Bar6, {1, 0}},
    {PG_6_m, {1, -1, 0}},
    {PG_622, {1, 2, 0}},
    {PG_6mm, {1, 2, 0}},
    {PG_Bar6m2, {2, 1, 0}},
    {PG_Bar62m, {2, 1, 0}},
    {PG_6_mmm, {1, 2, -1, 0}},
    {PG_23, {3, 1, 2, 0}},
    {PG_m3, {3, 1, 2, -1, 0}},
    {PG_432, {3, 1, 2, 0}},
    {PG_Bar43m, {3, 1, 2, 0}},
    {PG_m3m, {3, 1, 2, -1, 0}},
    {PG_Unknown, {0}},
}};

// Leaves out the PG_Unknown row, so a search of this range for PG_Unknown finds nothing. A new row
// has to go before that one, or the last real row would be cut off instead. The range points into
// the table and copies nothing.
TableRows<FixSequenceRow> FixSequenceRows() { return RowsBeforeTerminator(TabFixSequence); }

// In each row the first matrix maps any vector to a multiple of the row's direction, and the
// second, where it is not zero, to a vector whose component product with that direction is 0. For
// (1, 1, 0) the vector (2, 5, 7) gives (2, 2, 0) and (5, -5, 7), and 5 - 5 + 0 = 0. The (1, 1, 1)
// row has a zero second matrix, and the integer before it is 0 instead of 1. All six rows are
// data: there is no terminating row, so RowsBeforeTerminator would lose (1, 1, 1).
const std::array<FreeDirectionRow, 6> TabFreeDirection = {{
    {{0, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 1}, 1, {1, 0, 0, 0, 1, 0, 0, 0, 0}},
    {{0, 1, 0}, {0, 0, 0, 0, 1, 0, 0, 0, 0}, 1, {1, 0, 0, 0, 0, 0, 0, 0, 1}},
    {{1, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 0}, 1, {0, 0, 0, 0, 1, 0, 0, 0, 1}},
    {{1, 1, 0}, {1, 0, 0, 1, 0, 0, 0, 0, 0}, 1, {0, 1, 0, 0, -1, 0, 0, 0, 1}},
    {{1, -1, 0}, {1, 0, 0, -1, 0, 0, 0, 0, 0}, 1, {0, 1, 0, 0, 1, 0, 0, 0, 1}},
    {{1, 1, 1}, {1, 0, 0, 1, 0, 0, 1, 0, 0}, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
}};

}  // namespace tolvex
