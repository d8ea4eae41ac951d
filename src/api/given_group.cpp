// A group given by its symmetry operations in whatever basis they are written
// in, and how it is described: its own Hall symbol or an extended one.
#include "api/given_group.h"

#include "basis/change_of_basis.h"
#include "basis/extended_hall_reader.h"
#include "group/completion.h"
#include "group/given_basis_record.h"
#include "group/hall_parser.h"
#include "group/operation_record.h"
#include "output/extended_hall_writer.h"
#include "seminvariants/seminvariants.h"

namespace tolvex {

namespace {

// In a basis the classification knows, the group is described by the Hall
// symbol it rebuilds to; in any other, by the reference setting's Hall
// symbol and the operator that carries it back into the given basis, which
// must read back into the group.
bool ChooseDescription(GivenGroup& given, Tolvex& record, Status& status) {
  // The completed record and its Hall symbol are the group's whatever the
  // order of its operations.
  Status trial;
  if (IsTabulatedForm(given.Group) && StoreAndComplete(given.Group, record, trial)) {
    given.HallSymbol = record.HallSymbol.data();
    return true;
  }
  ClearTolvex(record);
  // Here the order of the operations shows, in the listing and in the
  // change of basis found: one that the list given does not decide, so
  // that neither does the description.
  SortOperations(given.Group);
  if (!FindReferenceOfOperations(given.Group, given.Reference, status)) return false;
  if (given.Reference.ReferenceRow == nullptr) {
    RecordSgError(status, "Internal Error: Space Group not found");
    return false;
  }
  given.UnnamedBasis = true;
  given.HallSymbol =
      ExtendedHallSymbol(given.Reference.ReferenceRow->HallSymbol, given.Reference.InvCBMx, status);
  if (Failed(status)) return false;
  OperationGroup readBack;
  ReadExtendedHallSymbol(given.HallSymbol.c_str(), readBack, status, ClosureOrder::Any);
  if (Failed(status)) return false;
  if (!SameOperations(readBack, given.Group)) {
    RecordSgError(status, "Internal Error: Extended Hall symbol does not rebuild the group");
    return false;
  }
  return true;
}

}  // namespace

bool DescribeGivenGroup(std::vector<RTMx> operations, GivenGroup& given, Tolvex& record,
                        Status& status) {
  given = GivenGroup{};
  if (!CloseOperationsInAnyOrder(operations, given.Group, status)) return false;
  // The list given gives its room back: a list of the largest group takes
  // pages that the description needs as much again.
  std::vector<RTMx>().swap(operations);
  return ChooseDescription(given, record, status);
}

void StoreUnnamedBasis(const GivenGroup& given, Tolvex& scratch, Tolvex& record, Status& status) {
  ClearTolvex(scratch);
  ReadHallSymbol(given.Reference.ReferenceRow->HallSymbol, scratch, status);
  if (Failed(status) || CompleteTolvex(scratch, status) != 0) {
    if (!Failed(status)) RecordSgError(status, "Internal Error: Space Group not found");
    return;
  }
  if (ComputeSiVectors(scratch, status) < 0) return;
  StoreGivenBasis(given.Group, scratch, record, status);
  if (Failed(status)) return;
  // The record keeps no vectors of its own; a reflection is tested for
  // seminvariance where the reference setting's vectors hold.
  ReferenceSeminvariants& si = record.ReferenceSi;
  si.VectorCount = scratch.SiVectorCount;
  si.Vector = scratch.SiVector;
  si.Modulus = scratch.SiModulus;
  si.IndexMx = given.Reference.InvCBMx.R;
  si.IndexFactor = CBRotBF;
  // The export for the visualisation module names the group by its Hall
  // symbol, when the extended one fits the record's field.
  if (given.HallSymbol.size() < record.HallSymbol.size())
    given.HallSymbol.copy(record.HallSymbol.data(), given.HallSymbol.size());
}

}  // namespace tolvex
