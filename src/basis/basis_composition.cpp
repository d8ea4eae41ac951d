// Two changes of basis chained into one, and the change from one setting to
// another of the same group composed through their common reference setting.
#include "basis/basis_composition.h"

#include "basis/change_of_basis.h"
#include "basis/operations_basis_change.h"

namespace tolvex {

bool ChainChangesOfBasis(const RTMx& firstCBMx, const RTMx& firstInvCBMx, const RTMx& secondCBMx,
                         const RTMx& secondInvCBMx, RTMx& CBMx, RTMx& InvCBMx) {
  if (!IsWithinChangeOfBasisBounds(firstCBMx, firstInvCBMx) ||
      !IsWithinChangeOfBasisBounds(secondCBMx, secondInvCBMx))
    return false;
  // Products of two pairs have rotations in 1/144 and translations in 1/864.
  const RTMx forward = RTMxProduct(secondCBMx, firstCBMx, CBRotBF, 0);
  const RTMx backward = RTMxProduct(firstInvCBMx, secondInvCBMx, CBRotBF, 0);
  RTMx chained{};
  RTMx chainedInverse{};
  if (!DivideExactly(forward, CBRotBF, CBRotBF, chained) ||
      !DivideExactly(backward, CBRotBF, CBRotBF, chainedInverse))
    return false;
  CBMx = chained;
  InvCBMx = chainedInverse;
  return true;
}

bool ComposeThroughReference(const RTMx& aCBMx, const RTMx& aInvCBMx, const RTMx& bCBMx,
                             const RTMx& bInvCBMx, RTMx& CBMx, RTMx& InvCBMx) {
  if (!ChainChangesOfBasis(aCBMx, aInvCBMx, bInvCBMx, bCBMx, CBMx, InvCBMx)) return false;
  // The origins of both directions taken into the cell they are written in.
  for (RTMx* M : {&CBMx, &InvCBMx})
    for (int& t : M->T) t = PositiveRemainder(t, CBTrBF);
  return true;
}

}  // namespace tolvex
