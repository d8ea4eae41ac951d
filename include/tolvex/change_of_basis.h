// Exact changes of basis between settings (to the reference setting, between
// two settings of one group) with their inverses, and unit cells carried along.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tolvex/export.h"
#include "tolvex/group.h"
#include "tolvex/operation.h"
#include "tolvex/result.h"
#include "tolvex/settings.h"

namespace tolvex {

// One matrix of a change of basis: its rotation part in twelfths and its
// translation part in seventy-seconds, the scales that every change between
// two table settings fits.
struct TOLVEX_API BasisMatrix {
  static constexpr int rotation_denominator = 12;
  static constexpr int translation_denominator = 72;
  std::array<int, 9> rotation{12, 0, 0, 0, 12, 0, 0, 0, 12};  // row by row, numerators
  std::array<int, 3> translation{0, 0, 0};                    // numerators

  // "-x+z, y, -x", as the command line prints it after "CBMx = ".
  std::string triplet() const;
  bool operator==(const BasisMatrix& other) const {
    return rotation == other.rotation && translation == other.translation;
  }
};

// A change of basis with its inverse: matrix() carries coordinates of the old
// basis to the new one, and an operation S of the old basis becomes
// matrix() S inverse_matrix().
class TOLVEX_API ChangeOfBasis {
 public:
  // The identity.
  ChangeOfBasis() = default;
  // The pair as given; the library never builds a pair whose halves are not
  // inverse to each other.
  ChangeOfBasis(const BasisMatrix& matrix, const BasisMatrix& inverse_matrix)
      : matrix_(matrix), inverse_(inverse_matrix) {}

  const BasisMatrix& matrix() const { return matrix_; }
  const BasisMatrix& inverse_matrix() const { return inverse_; }
  // The change back: the same pair, swapped.
  ChangeOfBasis inverse() const { return ChangeOfBasis(inverse_, matrix_); }
  std::string triplet() const { return matrix_.triplet(); }

  bool operator==(const ChangeOfBasis& other) const {
    return matrix_ == other.matrix_ && inverse_ == other.inverse_;
  }

 private:
  BasisMatrix matrix_;
  BasisMatrix inverse_;
};

// The reference setting of a group's space-group type and the change of basis
// from the group's basis to it.
struct Reference {
  Setting setting;
  ChangeOfBasis change;
};

// Lengths and angles in degrees.
struct Cell {
  double a = 1, b = 1, c = 1;
  double alpha = 90, beta = 90, gamma = 90;
};

TOLVEX_API Result<Reference> find_reference(const Group& group);

// The change of basis from setting a to setting b, through their common
// reference setting; fails when the two are not settings of one space-group type.
TOLVEX_API Result<ChangeOfBasis> find_change_of_basis(const Group& a, const Group& b);

// The group in the new basis, completed like any other group.
TOLVEX_API Result<Group> apply(const ChangeOfBasis& change, const Group& group);

// True when the change carries from onto to (the command line's -Verify): the
// transformed group has the same operations as to. The answer is value(); the
// result itself converts to true whenever it holds one.
TOLVEX_API Result<bool> verify(const ChangeOfBasis& change, const Group& from, const Group& to);

// The cell of the group from the values a user types (as after -UnitCell=): a,
// b, c, alpha, beta, gamma, of which the crystal system needs only some (one
// length for a cubic cell, a and c for a tetragonal one, a, b, c and the
// monoclinic angle as the fourth value for a monoclinic one). Fails with
// "Error: Illegal UnitCell or SpaceGroup" when the values do not fit the
// crystal system, and with "Error: Illegal UnitCell" when they span no cell.
TOLVEX_API Result<Cell> complete_cell(const Group& group, const std::vector<double>& values);

// The cell of the new basis. The cell is first made to agree with the crystal
// system of group, the group it belongs to in the old basis.
TOLVEX_API Result<Cell> apply(const ChangeOfBasis& change, const Group& group, const Cell& cell);

}  // namespace tolvex
