// The search for a conventional basis of a group given in any basis of its
// lattice, exactly and without a metric: from its rotation axes and its centring.
#pragma once

#include "core/seitz.h"
#include "core/status.h"
#include "group/operation_closure.h"
#include "group/tolvex.h"

namespace tolvex {

struct ConventionalBasis {
  // x' = CBMx x takes the given coordinates to the conventional ones:
  // rotation part in twelfths, translation part (the origin) in 72nds.
  RTMx CBMx;
  RTMx InvCBMx;
  // The group in the conventional basis: every rotation in the form the
  // classification tabulates, the centring one of P A B C I R F.
  OperationGroup Group;
};

// False, with a message, when the conventional description would need
// translations that are not twelfths.
bool FindConventionalBasis(const OperationGroup& given, ConventionalBasis& result, Status& status);

// The same, and the record (with storage for the largest group) holds the
// group in the conventional basis, stored and completed.
bool FindConventionalBasis(const OperationGroup& given, ConventionalBasis& result,
                           Tolvex& record, Status& status);

}  // namespace tolvex
