// Random changes of basis of the kinds a list of operations comes in: origin
// shifts by twelfths, the change to a primitive cell and mixed axes.
#pragma once

#include <random>

#include "basis/basis_composition.h"
#include "basis/operations_basis_change.h"

namespace tolvex {
namespace testing {

// A random change of axes with entries -1, 0, 1 and determinant +1.
inline RTMx RandomAxes(std::mt19937& random) {
  std::uniform_int_distribution<int> entry(-1, 1);
  RTMx M{};
  do {
    for (int& r : M.R) r = 12 * entry(random);
  } while (RotationDeterminant(M.R) != 1728);
  return M;
}

// A random origin shift by twelfths (in 72nds).
inline RTMx RandomShift(std::mt19937& random) {
  std::uniform_int_distribution<int> twelfth(0, 11);
  return {IdentityCBMx.R, {6 * twelfth(random), 6 * twelfth(random), 6 * twelfth(random)}};
}

// The steps, each as a pair: an origin shift in twelfths of the conventional
// cell first, then the change to a primitive cell (the centring matrix of a
// completed group; the identity for P), a random change of axes, and at last
// an origin shift in twelfths of the new basis, which a list of operations
// may have as well. False when a step could not be chained, which no step
// of these kinds allows.
inline bool MakeRandomChange(std::mt19937& random, const RotMx& centringMx, RTMx& CBMx,
                             RTMx& InvCBMx) {
  RTMx primitive{{}, {0, 0, 0}};
  for (int k = 0; k < 9; ++k) primitive.R[k] = 12 * centringMx[k];
  const RTMx steps[] = {RandomShift(random), primitive, RandomAxes(random), RandomShift(random)};
  CBMx = IdentityCBMx;
  InvCBMx = IdentityCBMx;
  for (const RTMx& step : steps) {
    RTMx stepInverse{};
    const RTMx first = CBMx;
    const RTMx firstInverse = InvCBMx;
    if (!InvertChangeOfBasis(step, stepInverse) ||
        !ChainChangesOfBasis(first, firstInverse, step, stepInverse, CBMx, InvCBMx))
      return false;
  }
  return true;
}

}  // namespace testing
}  // namespace tolvex
