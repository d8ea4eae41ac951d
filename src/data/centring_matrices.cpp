// The fifteen centring matrices that take the coordinates of a centred cell to
// those of a smaller cell (rows 12 to 14: an F cell to an I cell).
#include "data/centring_matrices.h"

namespace tolvex {

const std::array<RotMx, 15> TabCentringMx = {{
    {1, 0, 0, 0, 1, 0, 0, 0, 1},     //  1 P
    {-1, 0, 0, 0, -1, 1, 0, 1, 1},   //  2 A
    {-1, 0, 1, 0, -1, 0, 1, 0, 1},   //  3 B
    {1, 1, 0, 1, -1, 0, 0, 0, -1},   //  4 C
    {0, 1, 1, 1, 0, 1, 1, 1, 0},     //  5 I
    {1, 0, 1, -1, 1, 1, 0, -1, 1},   //  6 R, threefold along z
    {1, 1, -1, -1, 1, 0, 0, 1, 1},   //  7 S, threefold along y
    {1, 0, -1, 1, 1, 0, 1, -1, 1},   //  8 T, threefold along x
    {-1, 0, 1, 1, -1, 1, 0, 1, 1},   //  9 T, threefold along z
    {-1, 1, 1, 1, 1, 0, 0, 1, -1},   // 10 R, threefold along y
    {1, 0, 1, 1, -1, 0, 1, 1, -1},   // 11 S, threefold along x
    {1, 1, 0, -1, 1, 0, 0, 0, 1},    // 12 F to I, about z
    {1, 0, -1, 0, 1, 0, 1, 0, 1},    // 13 F to I, about y
    {1, 0, 0, 0, 1, 1, 0, -1, 1},    // 14 F to I, about x
    {-1, 1, 1, 1, -1, 1, 1, 1, -1},  // 15 F
}};

// A rhombohedral centring fits only the directions that its threefold axis can
// take; a group that has no unique axis gets the first row of its letter.
const std::array<CentringMxChoice, 15> TabCentringMxChoice = {{
    {'P', AnyUniqueAxis, 1},
    {'A', AnyUniqueAxis, 2},
    {'B', AnyUniqueAxis, 3},
    {'C', AnyUniqueAxis, 4},
    {'I', AnyUniqueAxis, 5},
    {'F', AnyUniqueAxis, 15},
    {'R', 0, 6},
    {'R', 'z', 6},
    {'R', 'y', 10},
    {'S', 0, 7},
    {'S', 'y', 7},
    {'S', 'x', 11},
    {'T', 0, 8},
    {'T', 'x', 8},
    {'T', 'z', 9},
}};

}  // namespace tolvex
