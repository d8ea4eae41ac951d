// Crystal-system, extra-information and point-group codes with the names that
// the group listing prints for them.
#pragma once

#include <array>

namespace tolvex {

// Crystal systems (XtalSystem).
constexpr int XS_Unknown = 0;
constexpr int XS_Triclinic = 1;
constexpr int XS_Monoclinic = 2;
constexpr int XS_Orthorhombic = 3;
constexpr int XS_Tetragonal = 4;
constexpr int XS_Trigonal = 5;
constexpr int XS_Hexagonal = 6;
constexpr int XS_Cubic = 7;
extern const std::array<const char*, 8> XtalSystemNames;

// Extra information (AuxInfo).
constexpr int AI_Unknown = 0;
constexpr int AI_Enantiomorphic = 1;
constexpr int AI_Obverse = 2;
constexpr int AI_Reverse = 3;
extern const std::array<const char*, 4> AuxInfoNames;

// A point-group code packs the index of its name, the number of the
// crystallographic point group (1..32) and the number of its Laue class (1..11).
constexpr int MakePointGroupCode(int nameIndex, int number, int laue) {
  return 12 * (33 * nameIndex + number) + laue;
}
constexpr int PointGroupNameIndex(int code) { return code / 396; }
constexpr int PointGroupNumber(int code) { return (code / 12) % 33; }
constexpr int LaueNumber(int code) { return code % 12; }

constexpr int PG_Unknown = 0;
constexpr int PG_1 = MakePointGroupCode(1, 1, 1);
constexpr int PG_Bar1 = MakePointGroupCode(2, 2, 1);
constexpr int PG_2 = MakePointGroupCode(3, 3, 2);
constexpr int PG_m = MakePointGroupCode(4, 4, 2);
constexpr int PG_2_m = MakePointGroupCode(5, 5, 2);
constexpr int PG_222 = MakePointGroupCode(6, 6, 3);
constexpr int PG_mm2 = MakePointGroupCode(7, 7, 3);
constexpr int PG_mmm = MakePointGroupCode(8, 8, 3);
constexpr int PG_4 = MakePointGroupCode(9, 9, 4);
constexpr int PG_Bar4 = MakePointGroupCode(10, 10, 4);
constexpr int PG_4_m = MakePointGroupCode(11, 11, 4);
constexpr int PG_422 = MakePointGroupCode(12, 12, 5);
constexpr int PG_4mm = MakePointGroupCode(13, 13, 5);
constexpr int PG_Bar42m = MakePointGroupCode(14, 14, 5);
constexpr int PG_Bar4m2 = MakePointGroupCode(15, 14, 5);
constexpr int PG_4_mmm = MakePointGroupCode(16, 15, 5);
constexpr int PG_3 = MakePointGroupCode(17, 16, 6);
constexpr int PG_Bar3 = MakePointGroupCode(18, 17, 6);
constexpr int PG_321 = MakePointGroupCode(19, 18, 7);
constexpr int PG_312 = MakePointGroupCode(20, 18, 7);
constexpr int PG_32 = MakePointGroupCode(21, 18, 7);
constexpr int PG_3m1 = MakePointGroupCode(22, 19, 7);
constexpr int PG_31m = MakePointGroupCode(23, 19, 7);
constexpr int PG_3m = MakePointGroupCode(24, 19, 7);
constexpr int PG_Bar3m1 = MakePointGroupCode(25, 20, 7);
constexpr int PG_Bar31m = MakePointGroupCode(26, 20, 7);
constexpr int PG_Bar3m = MakePointGroupCode(27, 20, 7);
constexpr int PG_6 = MakePointGroupCode(28, 21, 8);
constexpr int PG_Bar6 = MakePointGroupCode(29, 22, 8);
constexpr int PG_6_m = MakePointGroupCode(30, 23, 8);
constexpr int PG_622 = MakePointGroupCode(31, 24, 9);
constexpr int PG_6mm = MakePointGroupCode(32, 25, 9);
constexpr int PG_Bar6m2 = MakePointGroupCode(33, 26, 9);
constexpr int PG_Bar62m = MakePointGroupCode(34, 26, 9);
constexpr int PG_6_mmm = MakePointGroupCode(35, 27, 9);
constexpr int PG_23 = MakePointGroupCode(36, 28, 10);
constexpr int PG_m3 = MakePointGroupCode(37, 29, 10);
constexpr int PG_432 = MakePointGroupCode(38, 30, 11);
constexpr int PG_Bar43m = MakePointGroupCode(39, 31, 11);
constexpr int PG_m3m = MakePointGroupCode(40, 32, 11);

// By name index 0..40, then a null entry.
extern const std::array<const char*, 42> PointGroupNames;
// By name index: the code of the point group printed as the Laue group; then 0.
extern const std::array<int, 42> LaueCodeTable;

// The name of a point-group code ("Unknown" for codes out of range) and the
// name of its Laue group.
const char* PointGroupName(int code);
const char* LaueGroupName(int code);

}  // namespace tolvex
