// The space-group record of the tests: storage for the largest group, records
// parsed and completed from Hall symbols, and groups assembled operation by operation.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>

#include "data/group_names.h"
#include "data/lattice_types.h"
#include "data/setting_table.h"
#include "group/completion.h"
#include "group/hall_parser.h"
#include "group/tolvex.h"

namespace tolvex {
namespace testing {

// Rotation parts, row by row.
constexpr RotMx MinusIdentity = {-1, 0, 0, 0, -1, 0, 0, 0, -1};
constexpr RotMx Two_x = {1, 0, 0, 0, -1, 0, 0, 0, -1};
constexpr RotMx Two_y = {-1, 0, 0, 0, 1, 0, 0, 0, -1};
constexpr RotMx Two_z = {-1, 0, 0, 0, -1, 0, 0, 0, 1};
constexpr RotMx Mirror_x = {-1, 0, 0, 0, 1, 0, 0, 0, 1};
constexpr RotMx Mirror_y = {1, 0, 0, 0, -1, 0, 0, 0, 1};
constexpr RotMx Four_z = {0, -1, 0, 1, 0, 0, 0, 0, 1};
constexpr RotMx FourInverse_z = {0, 1, 0, -1, 0, 0, 0, 0, 1};
constexpr RotMx Three_z = {0, -1, 0, 1, -1, 0, 0, 0, 1};

inline RTMx Op(const RotMx& R, const Vec3& T = {0, 0, 0}) { return RTMx{R, T}; }

// The identity rotation of a change of basis, in twelfths.
constexpr RotMx Identity12 = {12, 0, 0, 0, 12, 0, 0, 0, 12};

// A record with room for the largest group, reset with the given ExpandMode.
// The record points into its own storage, so it is never copied.
struct GroupRecord {
  std::array<RTMx, MaxGroupOperations> Operations{};
  std::array<RotMxInfo, MaxGroupOperations> Infos{};
  Tolvex Group{};

  explicit GroupRecord(int expandMode = 0, int capacity = MaxGroupOperations) {
    Group.ListCapacity = capacity;
    Group.ListSeitzMx = Operations.data();
    Group.ListRotMxInfo = Infos.data();
    ClearTolvex(Group);
    Group.ExpandMode = expandMode;
  }
  GroupRecord(const GroupRecord&) = delete;
  GroupRecord& operator=(const GroupRecord&) = delete;

  // Parses a Hall symbol; the status holds the message, if any.
  int Parse(const char* hall, Status& status) { return ReadHallSymbol(hall, Group, status); }

  // The list index of the operation with this rotation and translation, or -1.
  int IndexOf(const RotMx& R, const Vec3& T) const {
    for (int k = 0; k < Group.ListSize; ++k)
      if (Operations[k].R == R && Operations[k].T == T) return k;
    return -1;
  }
  int IndexOf(const RotMx& R) const {
    for (int k = 0; k < Group.ListSize; ++k)
      if (Operations[k].R == R) return k;
    return -1;
  }
};

// Every test owns the status that the routines it calls report into.
class GroupTest : public ::testing::Test {
 protected:
  Status status;
};

// The rotation part of a triplet such as "-y,x-y,z": row i holds the
// coefficients of x, y and z in the i-th coordinate.
inline RotMx RotationFromXYZ(const std::string& xyz) {
  RotMx R{};
  int row = 0;
  int sign = 1;
  for (char c : xyz) {
    if (c == ',') {
      ++row;
      sign = 1;
    } else if (c == '-') {
      sign = -1;
    } else if (c == '+') {
      sign = 1;
    } else if (c >= 'x' && c <= 'z') {
      R[3 * row + (c - 'x')] = sign;
      sign = 1;
    }
  }
  return R;
}

// Parses and completes; false, after a test failure naming the message, when
// either step fails.
inline bool ParseAndComplete(GroupRecord& record, const char* hall) {
  Status status;
  record.Parse(hall, status);
  if (!Failed(status)) CompleteTolvex(record.Group, status);
  if (!Failed(status)) return true;
  ADD_FAILURE() << hall << ": " << status.Message;
  return false;
}

// Parses and completes a Hall symbol into the record: compact (ExpandMode 1)
// with its table row preset, as for a symbol looked up in the table, or in
// full (ExpandMode 0) without a row, as for a typed Hall symbol. False when
// either step left a message.
inline bool BuildCompleted(GroupRecord& record, const char* hall, const TabSgNameRow* row,
                           Status& status) {
  ClearTolvex(record.Group);
  record.Group.ExpandMode = row != nullptr ? 1 : 0;
  record.Group.TabSgName = row;
  record.Parse(hall, status);
  if (Failed(status)) return false;
  return CompleteTolvex(record.Group, status) == 0 && !Failed(status);
}

// A candidate reference group as the search builds it: the generators of the
// Hall symbol only, with the origin shift applied.
inline bool BuildCandidate(GroupRecord& record, const char* hall, Status& status) {
  ClearTolvex(record.Group);
  record.Group.ExpandMode = -1;
  record.Parse(hall, status);
  return !Failed(status) && ShiftOrigin(record.Group, status) >= 0;
}

// The reference setting of a number: its first row whose Hall symbol does not
// use the hexagonal-axes lattice letter R.
inline const TabSgNameRow* ReferenceRow(int number) {
  for (const TabSgNameRow& row : SettingRows()) {
    if (row.Number == number && row.HallSymbol[1] != 'R') return &row;
  }
  return nullptr;
}

// The operations of a group written by hand, at most eight, held without heap
// storage so that tables of cases stay plain constant data.
struct OperationList {
  std::array<RTMx, 8> Items{};
  int Count = 0;
  OperationList(std::initializer_list<RTMx> list) {
    for (const RTMx& op : list) Items[Count++] = op;
  }
};

// A group given by hand with the classification completion would give it.
struct GroupSpec {
  int LatticeCode;
  int CentricCode;           // -1: the inversion at the origin is implied
  OperationList Operations;  // the identity is put in front
  int XtalSystem;
  int UniqueAxis;
  int UniqueAxisDirCode;
};

// A record filled by hand, without classification storage, so that every
// reader classifies on demand; no closure is run, so the list is taken as given.
struct HandGroup : GroupRecord {
  // The list exactly as given, with the orders it implies.
  HandGroup(int latticeCode, int centricCode, std::initializer_list<RTMx> list) {
    Fill(latticeCode, centricCode);
    for (const RTMx& op : list) Operations[Group.ListSize++] = op;
    const int centrings = Group.Lattice == nullptr ? 1 : Group.Lattice->VectorCount;
    Group.OrderPoint = Group.ListSize * (centricCode == -1 ? 2 : 1);
    Group.OrderFull = Group.OrderPoint * centrings;
  }
  // The compact list that the GroupSpec gives, after the identity.
  explicit HandGroup(const GroupSpec& given) {
    Fill(given.LatticeCode, given.CentricCode);
    Group.ExpandMode = 1;
    Operations[Group.ListSize++] = {IdentityRotMx, {0, 0, 0}};
    for (int k = 0; k < given.Operations.Count; ++k)
      Operations[Group.ListSize++] = given.Operations.Items[k];
    Group.XtalSystem = given.XtalSystem;
    Group.UniqueAxis = given.UniqueAxis;
    Group.UniqueAxisDirCode = given.UniqueAxisDirCode;
  }

 private:
  void Fill(int latticeCode, int centricCode) {
    Group.ListRotMxInfo = nullptr;
    Group.Lattice = FindLatticeTr(latticeCode);
    Group.CentricCode = centricCode;
  }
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
  return {
      'P', 0, {{Two_z, {0, 0, 0}}, {Mirror_x, {0, 0, 0}}, {Mirror_y, {0, 0, 0}}}, XS_Orthorhombic,
      0,   0};
}
inline GroupSpec P212121() {
  return {'P', 0, {{Two_z, {6, 0, 6}}, {Two_x, {6, 6, 0}}, {Two_y, {0, 6, 6}}}, XS_Orthorhombic,
          0,   0};
}
// 222 with a centred lattice: I 2 2 2 or F 2 2 2.
inline GroupSpec Centred222(int latticeCode) {
  return {latticeCode,     0, {{Two_z, {0, 0, 0}}, {Two_x, {0, 0, 0}}, {Two_y, {0, 0, 0}}},
          XS_Orthorhombic, 0, 0};
}
inline GroupSpec P4() {
  return {'P',           0,   {{Four_z, {0, 0, 0}}, {Two_z, {0, 0, 0}}, {FourInverse_z, {0, 0, 0}}},
          XS_Tetragonal, 'z', '='};
}

}  // namespace testing
}  // namespace tolvex
