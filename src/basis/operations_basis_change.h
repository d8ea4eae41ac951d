// Changes of basis of a group given as its operations: carrying every operation
// into the new basis and inverting one change.
#pragma once

#include "core/seitz.h"
#include "core/status.h"
#include "group/operation_closure.h"

namespace tolvex {

// The largest coefficient of a pair taken in, in twelfths (a coefficient of
// 100), and the largest translation, in 72nds: with the rotations of at most
// MaxRotationEntry every product stays exact in integers, and the inverse of
// a pair within the first bound, its origin reduced into the cell, lies
// within the second.
constexpr int MaxChangeOfBasisEntry = 1200;
constexpr int MaxChangeOfBasisTranslation = 18 * MaxChangeOfBasisEntry;

bool IsWithinChangeOfBasisBounds(const RTMx& CBMx, const RTMx& InvCBMx);

// The change of basis that changes nothing, at the scale of a pair.
constexpr RTMx IdentityCBMx = {{12, 0, 0, 0, 12, 0, 0, 0, 12}, {0, 0, 0}};

// The group in the basis x' = CBMx x (rotation part in twelfths, translation
// in seventy-seconds). False, with a message, when a unit translation of the
// new basis is no translation of the group (a cell smaller than the
// lattice's), when an operation has no integer rotation part or no
// translation in twelfths there, or when the pair lies beyond the bounds.
bool ChangeOperationsBasis(const OperationGroup& source, const RTMx& CBMx, const RTMx& InvCBMx,
                           OperationGroup& target, Status& status,
                           ClosureOrder order = ClosureOrder::AsGenerated);

// The inverse of a change of basis at the same scales; false when it has
// none there (a singular matrix, entries finer than twelfths and 72nds, or
// entries beyond the range of int).
bool InvertChangeOfBasis(const RTMx& CBMx, RTMx& InvCBMx);

}  // namespace tolvex
