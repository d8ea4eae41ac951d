// Test support for space-group records: storage for 192 operations with their
// classifications, and rotation parts written as coordinate triplets.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "group/hall_parser.h"
#include "group/tolvex.h"

namespace tolvex {
namespace testing {

// A record with room for the largest group, reset with the given ExpandMode.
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

}  // namespace testing
}  // namespace tolvex
