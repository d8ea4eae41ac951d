// The reference setting of a group given by its operations in any basis: the
// group in a basis the classification knows, completed, then the reference search.
#pragma once

#include "core/seitz.h"
#include "core/status.h"
#include "data/setting_table.h"
#include "group/operation_closure.h"

namespace tolvex {

struct OperationsReference {
  const TabSgNameRow* ReferenceRow = nullptr;
  // x' = CBMx x takes the given coordinates to those of the reference setting.
  RTMx CBMx{};
  RTMx InvCBMx{};
  // True when the search started from the given basis itself, false when a
  // conventional basis came in between.
  bool GivenBasisUsed = false;
};

// The reference setting and the change of basis to it: the given basis is
// used as it stands when the classification knows it and the search succeeds
// from it, else a conventional basis is found first. False with a message.
bool FindReferenceOfOperations(const OperationGroup& given, OperationsReference& result,
                               Status& status);

}  // namespace tolvex
