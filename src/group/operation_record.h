// A group given by its operations in a basis the classification tabulates,
// stored into a space-group record and completed there.
#pragma once

#include <memory>
#include <vector>

#include "core/status.h"
#include "group/operation_closure.h"
#include "group/tolvex.h"

namespace tolvex {

// A record with storage of its own for the largest group, left uninitialised:
// a record writes each entry before it reads it.
struct OwnedRecord {
  std::unique_ptr<RTMx[]> Operations;
  std::unique_ptr<RotMxInfo[]> Infos;
  Tolvex Group{};

  OwnedRecord();
  OwnedRecord(const OwnedRecord&) = delete;
  OwnedRecord& operator=(const OwnedRecord&) = delete;
};

// Whether every rotation has a row in the table of canonical rotations and
// the centring vectors are those of one of P A B C I R S T F.
bool IsTabulatedForm(const OperationGroup& group);

// Fills the record with the group, which a closure formed, in compact form
// as for a table row's Hall symbol (ExpandMode 1): its centring, an implied
// inversion at the origin, and one operation for each rotation part. False
// with a message: pure translations that are no tabulated centring, or a
// rotation outside the table.
bool StoreOperations(const OperationGroup& group, Tolvex& record, Status& status);

// StoreOperations, then the completion (crystal system, generators, Hall
// symbol, table row): false with the first message. The group is one that a
// closure formed. Rotations that are each
// tabulated may still mix settings (a twofold of hexagonal axes in a
// monoclinic group), which the classification names wrongly: the rebuilt
// Hall symbol must read back into the same operations.
bool StoreAndComplete(const OperationGroup& group, Tolvex& record, Status& status);

// Whether the group of the Hall symbol is the given one, which a closure
// formed: false, with a message, when the symbol cannot be read or, where
// its generators leave it open, its operations generate no group; else
// true, with same set to the answer.
bool CompareWithHallSymbol(const char* hall, const OperationGroup& group, bool& same,
                           Status& status);

// Every operation of a Hall symbol, its origin shift applied. mark is the
// parser's result: after a failure the 1-based position to mark.
bool GroupOfHallSymbol(const char* hall, OperationGroup& group, int& mark, Status& status,
                       ClosureOrder order = ClosureOrder::AsGenerated);

}  // namespace tolvex
