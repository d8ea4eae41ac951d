// The typed codes of the classification: crystal system, point group, Laue
// class, lattice type, the extra facts of a group and the symbol conventions.
#pragma once

#include <string_view>

#include "tolvex/export.h"

namespace tolvex {

enum class CrystalSystem {
  unknown,
  triclinic,
  monoclinic,
  orthorhombic,
  tetragonal,
  trigonal,
  hexagonal,
  cubic,
};

// The point groups as the listing names them. The orientations that a setting
// can show are told apart (321, 312 and 32 are one crystal class on three kinds
// of axes); get_class_number gives the crystal class 1..32.
enum class PointGroup {
  unknown,
  pg_1,
  pg_1bar,
  pg_2,
  pg_m,
  pg_2_m,
  pg_222,
  pg_mm2,
  pg_mmm,
  pg_4,
  pg_4bar,
  pg_4_m,
  pg_422,
  pg_4mm,
  pg_4bar2m,
  pg_4barm2,
  pg_4_mmm,
  pg_3,
  pg_3bar,
  pg_321,
  pg_312,
  pg_32,
  pg_3m1,
  pg_31m,
  pg_3m,
  pg_3barm1,
  pg_3bar1m,
  pg_3barm,
  pg_6,
  pg_6bar,
  pg_6_m,
  pg_622,
  pg_6mm,
  pg_6barm2,
  pg_6bar2m,
  pg_6_mmm,
  pg_23,
  pg_m3bar,
  pg_432,
  pg_4bar3m,
  pg_m3barm,
};

// The eleven Laue classes, in the order of the point groups they contain.
enum class LaueClass {
  unknown,
  lc_1bar,
  lc_2_m,
  lc_mmm,
  lc_4_m,
  lc_4_mmm,
  lc_3bar,
  lc_3barm,
  lc_6_m,
  lc_6_mmm,
  lc_m3bar,
  lc_m3barm,
};

// The centring types by their letters: R is the obverse rhombohedral centring
// of a hexagonal cell, S and T the other two rhombohedral centrings.
enum class LatticeType : char {
  P = 'P',
  A = 'A',
  B = 'B',
  C = 'C',
  I = 'I',
  R = 'R',
  S = 'S',
  T = 'T',
  F = 'F',
};

// The extra line of the listing: an enantiomorphic group, or the obverse or
// reverse setting of a rhombohedrally centred hexagonal cell.
enum class ExtraInfo {
  none,
  enantiomorphic,
  obverse,
  reverse,
};

// How a symbol is looked up in the table, as the command line reads it: with
// no convention option, after -VolA, or after -VolI (the unique axis c first
// for monoclinic groups, hexagonal axes second for rhombohedral ones).
enum class Convention : char {
  none = 0,
  vol_a = 'A',
  vol_i = 'I',
};

// The names the listing prints ("Monoclinic", "2/m", "-3m1"); "Unknown" for unknown.
TOLVEX_API std::string_view get_name(CrystalSystem system);
TOLVEX_API std::string_view get_name(PointGroup point_group);
TOLVEX_API std::string_view get_name(LaueClass laue_class);

// The crystal class 1..32 of a point group, 0 for unknown.
TOLVEX_API int get_class_number(PointGroup point_group);
// The Laue class the point group belongs to.
TOLVEX_API LaueClass get_laue_class(PointGroup point_group);

}  // namespace tolvex
