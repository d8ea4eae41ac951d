// The names printed for crystal systems, extra-information codes and point
// groups, and the Laue group that belongs to each point-group name.
#include "data/group_names.h"

namespace tolvex {

const std::array<const char*, 8> XtalSystemNames = {
    "Unknown", "Triclinic", "Monoclinic", "Orthorhombic", "Tetragonal", "Trigonal", "Hexagonal", "Cubic",
};

const std::array<const char*, 4> AuxInfoNames = {"Unknown", "Enantiomorphic", "Obverse", "Reverse"};

// The trigonal classes 32, 3m and -3m and the classes -42m and -6m2 carry one
// name per orientation of their twofold axes relative to the lattice.
const std::array<const char*, 42> PointGroupNames = {
    "Unknown", "1",    "-1",   "2",    "m",    "2/m",  "222",  "mm2",   "mmm",  "4",   "-4",
    "4/m",     "422",  "4mm",  "-42m", "-4m2", "4/mmm", "3",   "-3",    "321",  "312", "32",
    "3m1",     "31m",  "3m",   "-3m1", "-31m", "-3m",  "6",    "-6",    "6/m",  "622", "6mm",
    "-6m2",    "-62m", "6/mmm", "23",  "m-3",  "432",  "-43m", "m-3m",  nullptr,
};

// The Laue group of an oriented trigonal class keeps its orientation (321 and
// 3m1 go with -3m1, 312 and 31m with -31m, 32 and 3m with -3m).
const std::array<int, 42> LaueCodeTable = {
    PG_Unknown,                                                      // Unknown
    PG_Bar1,    PG_Bar1,                                             // 1 -1
    PG_2_m,     PG_2_m,    PG_2_m,                                   // 2 m 2/m
    PG_mmm,     PG_mmm,    PG_mmm,                                   // 222 mm2 mmm
    PG_4_m,     PG_4_m,    PG_4_m,                                   // 4 -4 4/m
    PG_4_mmm,   PG_4_mmm,  PG_4_mmm,  PG_4_mmm,  PG_4_mmm,           // 422 4mm -42m -4m2 4/mmm
    PG_Bar3,    PG_Bar3,                                             // 3 -3
    PG_Bar3m1,  PG_Bar31m, PG_Bar3m,                                 // 321 312 32
    PG_Bar3m1,  PG_Bar31m, PG_Bar3m,                                 // 3m1 31m 3m
    PG_Bar3m1,  PG_Bar31m, PG_Bar3m,                                 // -3m1 -31m -3m
    PG_6_m,     PG_6_m,    PG_6_m,                                   // 6 -6 6/m
    PG_6_mmm,   PG_6_mmm,  PG_6_mmm,  PG_6_mmm,  PG_6_mmm,           // 622 6mm -6m2 -62m 6/mmm
    PG_m3,      PG_m3,                                               // 23 m-3
    PG_m3m,     PG_m3m,    PG_m3m,                                   // 432 -43m m-3m
    0,
};

namespace {

// The name index of a code, or 0 when the code lies outside the table.
int NameIndex(int code) {
  const int index = code < 0 ? 0 : PointGroupNameIndex(code);
  return index < static_cast<int>(PointGroupNames.size()) - 1 ? index : 0;
}

}  // namespace

const char* PointGroupName(int code) { return PointGroupNames[NameIndex(code)]; }

const char* LaueGroupName(int code) {
  return PointGroupNames[NameIndex(LaueCodeTable[NameIndex(code)])];
}

}  // namespace tolvex
