// Small space groups assembled operation by operation, for testing the
// reflection routines without going through the Hall symbol parser.
#pragma once

#include <array>
#include <vector>

#include "group/tolvex.h"
#include "data/group_names.h"
#include "data/lattice_types.h"

namespace tolvex {
namespace testing_groups {

// Rotation parts, row by row.
constexpr RotMx Two_x = {1, 0, 0, 0, -1, 0, 0, 0, -1};
constexpr RotMx Two_y = {-1, 0, 0, 0, 1, 0, 0, 0, -1};
constexpr RotMx Two_z = {-1, 0, 0, 0, -1, 0, 0, 0, 1};
constexpr RotMx Mirror_x = {-1, 0, 0, 0, 1, 0, 0, 0, 1};
constexpr RotMx Mirror_y = {1, 0, 0, 0, -1, 0, 0, 0, 1};
constexpr RotMx Four_z = {0, -1, 0, 1, 0, 0, 0, 0, 1};
constexpr RotMx FourInverse_z = {0, 1, 0, -1, 0, 0, 0, 0, 1};
constexpr RotMx Three_z = {0, -1, 0, 1, -1, 0, 0, 0, 1};

struct GroupSpec {
  int LatticeCode;
  int CentricCode;  // -1: the inversion at the origin is implied
  std::vector<RTMx> Operations;  // the identity is put in front
  int XtalSystem;
  int UniqueAxis;
  int UniqueAxisDirCode;
};

// A record with its own storage. The classification fields are set as
// completion would set them; no closure is run, so the list is taken as given.
struct HandGroup {
  std::array<RTMx, MaxGroupOperations> Storage{};
  Tolvex Group{};

  explicit HandGroup(const GroupSpec& spec) {
    Group.ListCapacity = MaxGroupOperations;
    Group.ListSeitzMx = Storage.data();
    Group.ListRotMxInfo = nullptr;
    ClearTolvex(Group);
    Group.ExpandMode = 1;
    Group.Lattice = FindLatticeTr(spec.LatticeCode);
    Group.CentricCode = spec.CentricCode;
    Storage[0] = {IdentityRotMx, {0, 0, 0}};
    Group.ListSize = 1;
    for (const RTMx& op : spec.Operations) Storage[Group.ListSize++] = op;
    Group.XtalSystem = spec.XtalSystem;
    Group.UniqueAxis = spec.UniqueAxis;
    Group.UniqueAxisDirCode = spec.UniqueAxisDirCode;
  }
  HandGroup(const HandGroup&) = delete;
  HandGroup& operator=(const HandGroup&) = delete;
};

// The groups used across the tests, in the compact form (inversion implied).
inline GroupSpec P1() { return {'P', 0, {}, XS_Triclinic, 0, 0}; }
inline GroupSpec PBar1() { return {'P', -1, {}, XS_Triclinic, 0, 0}; }
inline GroupSpec P2UniqueB() { return {'P', 0, {{Two_y, {0, 0, 0}}}, XS_Monoclinic, 'y', '='}; }
inline GroupSpec P21UniqueB() { return {'P', 0, {{Two_y, {0, 6, 0}}}, XS_Monoclinic, 'y', '='}; }
inline GroupSpec P21OverCUniqueB() {
  return {'P', -1, {{Two_y, {0, 6, 6}}}, XS_Monoclinic, 'y', '='};
}
inline GroupSpec C2OverCUniqueB() {
  return {'C', -1, {{Two_y, {0, 0, 6}}}, XS_Monoclinic, 'y', '='};
}
inline GroupSpec Pmm2() {
  return {'P',
          0,
          {{Two_z, {0, 0, 0}}, {Mirror_x, {0, 0, 0}}, {Mirror_y, {0, 0, 0}}},
          XS_Orthorhombic,
          0,
          0};
}
inline GroupSpec P212121() {
  return {'P',
          0,
          {{Two_z, {6, 0, 6}}, {Two_x, {6, 6, 0}}, {Two_y, {0, 6, 6}}},
          XS_Orthorhombic,
          0,
          0};
}
// 222 with a centred lattice: I 2 2 2 or F 2 2 2.
inline GroupSpec Centred222(int latticeCode) {
  return {latticeCode,
          0,
          {{Two_z, {0, 0, 0}}, {Two_x, {0, 0, 0}}, {Two_y, {0, 0, 0}}},
          XS_Orthorhombic,
          0,
          0};
}
inline GroupSpec P4() {
  return {'P',
          0,
          {{Four_z, {0, 0, 0}}, {Two_z, {0, 0, 0}}, {FourInverse_z, {0, 0, 0}}},
          XS_Tetragonal,
          'z',
          '='};
}

}  // namespace testing_groups
}  // namespace tolvex
