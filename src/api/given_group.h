// A group given by its symmetry operations in whatever basis they are written
// in, and how it is described: its own Hall symbol or an extended one.
#pragma once

#include <string>
#include <vector>

#include "basis/operations_reference.h"
#include "core/seitz.h"
#include "core/status.h"
#include "group/operation_closure.h"
#include "group/tolvex.h"

namespace tolvex {

struct GivenGroup {
  // Closed, in the basis it was given in; sorted (SortOperations) in an unnamed basis.
  OperationGroup Group;
  // In a basis the classification knows, the Hall symbol that rebuilds the
  // group (a table row's when the group is one); otherwise the extended Hall
  // symbol of the reference setting, which reads back into the group.
  std::string HallSymbol;
  bool UnnamedBasis = false;
  OperationsReference Reference;  // filled for an unnamed basis
};

// Closes the operations into a group and chooses its description. In a
// basis the classification knows, record (which has storage for the largest
// group) is left completed: the record the Hall symbol reads into, but
// built compact, whatever its ExpandMode and LatticeStatus say. False with a
// message: operations that generate no space group, or a conventional
// description that would need translations finer than twelfths.
bool DescribeGivenGroup(std::vector<RTMx> operations, GivenGroup& given, Tolvex& record,
                        Status& status);

// The record of a group in an unnamed basis: its operations as given and the
// invariants of its reference setting, whose record is completed in scratch.
void StoreUnnamedBasis(const GivenGroup& given, Tolvex& scratch, Tolvex& record, Status& status);

}  // namespace tolvex
