// A group in a basis the classification does not know, held as a record so
// that the listings, exports and changes of basis can work on it as given.
#pragma once

#include "core/status.h"
#include "group/operation_closure.h"
#include "group/tolvex.h"

namespace tolvex {

// Fills the record with every operation of the given group on a primitive
// lattice (its centring translations are operations of their own there, as
// are the inversion partners), and with what does not depend on the basis
// taken from the completed record of the same group in a known basis: point
// group, crystal system, order of the point group. The record names no axis,
// carries no seminvariant vectors of its own and keeps no classification of
// its rotations.
void StoreGivenBasis(const OperationGroup& given, const Tolvex& classified, Tolvex& record,
                     Status& status);

}  // namespace tolvex
