// A group given by its operations in a basis the classification tabulates,
// stored into a space-group record and completed there.
#include "group/operation_record.h"

#include <algorithm>

#include "core/rotation_info.h"
#include "group/completion.h"
#include "group/hall_parser.h"

namespace tolvex {

namespace {

bool IsCentringOf(const std::vector<Vec3>& vectors, const LatticeTr& lattice) {
  if (static_cast<int>(vectors.size()) != lattice.VectorCount) return false;
  return std::all_of(vectors.begin(), vectors.end(), [&lattice](const Vec3& v) {
    return std::find(lattice.Vectors, lattice.Vectors + lattice.VectorCount, v) !=
           lattice.Vectors + lattice.VectorCount;
  });
}

}  // namespace

OwnedRecord::OwnedRecord() : Operations(MaxGroupOperations), Infos(MaxGroupOperations) {
  Group.ListCapacity = MaxGroupOperations;
  Group.ListSeitzMx = Operations.data();
  Group.ListRotMxInfo = Infos.data();
  ClearTolvex(Group);
}

bool IsTabulatedForm(const OperationGroup& group) {
  // A rotation the classification cannot name (a corrupt table included)
  // leaves the basis untabulated; the search for a conventional one follows.
  Status unnamed;
  for (const RTMx& S : group.Operations)
    if (GetRotMxInfo(S.R, nullptr, unnamed) == 0) return false;
  const std::vector<Vec3> centring = CentringVectors(group);
  return std::any_of(LatticeTrTable.begin(), LatticeTrTable.end(),
                     [&centring](const LatticeTr& lattice) { return IsCentringOf(centring, lattice); });
}

bool StoreOperations(const OperationGroup& group, Tolvex& record, Status& status) {
  ClearTolvex(record);
  for (const RTMx& S : group.Operations) {
    if (ExpandSeitzMx(record, S, status) != 0 || Failed(status)) return false;
  }
  return true;
}

bool StoreAndComplete(const OperationGroup& group, Tolvex& record, Status& status) {
  if (!StoreOperations(group, record, status)) return false;
  CompleteTolvex(record, status);
  if (Failed(status)) return false;
  OperationGroup rebuilt;
  int mark = 0;
  if (!GroupOfHallSymbol(record.HallSymbol.data(), rebuilt, mark, status)) return false;
  if (SameOperations(rebuilt, group)) return true;
  RecordSgError(status, "Error: The classification does not know the basis of the operations");
  return false;
}

bool GroupOfHallSymbol(const char* hall, OperationGroup& group, int& mark, Status& status) {
  OwnedRecord owned;
  Tolvex& record = owned.Group;
  mark = ReadHallSymbol(hall, record, status);
  if (Failed(status)) return false;
  ShiftOrigin(record, status);
  if (Failed(status)) return false;
  const std::vector<RTMx> operations(record.ListSeitzMx, record.ListSeitzMx + record.ListSize);
  return CloseOperations(operations, group, status);
}

}  // namespace tolvex
