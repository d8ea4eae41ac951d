// The change of basis from one setting to another of the same group, composed
// from the changes of both to their common reference setting.
#include "basis/basis_composition.h"

namespace tolvex {

namespace {

bool ReduceProductToBaseFactors(RTMx& product) {
  for (int& r : product.R) {
    if (r % 12 != 0) return false;
    r /= 12;
  }
  for (int& t : product.T) {
    if (t % 12 != 0) return false;
    t /= 12;
  }
  return true;
}

}  // namespace

bool ComposeThroughReference(const RTMx& aCBMx, const RTMx& aInvCBMx, const RTMx& bCBMx,
                             const RTMx& bInvCBMx, RTMx& CBMx, RTMx& InvCBMx) {
  CBMx = RTMxProduct(bInvCBMx, aCBMx, 12, 864);
  InvCBMx = RTMxProduct(aInvCBMx, bCBMx, 12, 864);
  return ReduceProductToBaseFactors(CBMx) && ReduceProductToBaseFactors(InvCBMx);
}

}  // namespace tolvex
