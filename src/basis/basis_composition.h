// The change of basis from one setting to another of the same group, composed
// from the changes of both to their common reference setting.
#pragma once

#include "core/seitz.h"

namespace tolvex {

// A to B goes through the reference setting: B's inverse after A's change, and
// back. The products (rotation in 1/144, translation in 1/864) are brought
// back to twelfths and seventy-seconds; false when they are not divisible.
bool ComposeThroughReference(const RTMx& aCBMx, const RTMx& aInvCBMx, const RTMx& bCBMx,
                             const RTMx& bInvCBMx, RTMx& CBMx, RTMx& InvCBMx);

}  // namespace tolvex
