// Two changes of basis chained into one, and the change from one setting to
// another of the same group composed through their common reference setting.
#pragma once

#include "core/seitz.h"

namespace tolvex {

// The change `second` after `first`, the pair as a whole (rotation in
// twelfths, translation in seventy-seconds); false when a pair lies beyond
// the bounds of a change of basis or the product is finer than twelfths and
// 72nds, and then CBMx and InvCBMx are left as they were.
bool ChainChangesOfBasis(const RTMx& firstCBMx, const RTMx& firstInvCBMx, const RTMx& secondCBMx,
                         const RTMx& secondInvCBMx, RTMx& CBMx, RTMx& InvCBMx);

// A to B goes through the reference setting: A's change to it, then B's
// inverse, chained as above, with the origins of both directions reduced
// into the cell (translations 0..71); false when they cannot be chained.
bool ComposeThroughReference(const RTMx& aCBMx, const RTMx& aInvCBMx, const RTMx& bCBMx,
                             const RTMx& bInvCBMx, RTMx& CBMx, RTMx& InvCBMx);

}  // namespace tolvex
