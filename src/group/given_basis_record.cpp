// A group in a basis the classification does not know, held as a record so
// that the listings, exports and changes of basis can work on it as given.
#include "group/given_basis_record.h"

namespace tolvex {

void StoreGivenBasis(const OperationGroup& given, const Tolvex& classified, Tolvex& record,
                     Status& status) {
  // A cleared record is primitive, without inversion and without seminvariants.
  ClearTolvex(record);
  const int size = static_cast<int>(given.Operations.size());
  if (size > record.ListCapacity) {
    RecordSgError(status, "Internal Error: Allocated space for ListSeitzMx too small");
    return;
  }
  // The classification of a rotation names its axis in a tabulated basis;
  // here there is none to name.
  record.ListRotMxInfo = nullptr;
  for (int k = 0; k < size; ++k) record.ListSeitzMx[k] = given.Operations[k];
  record.ListSize = size;
  record.OrderFull = size;
  record.OrderPoint = classified.OrderPoint;
  record.XtalSystem = classified.XtalSystem;
  record.PointGroup = classified.PointGroup;
}

}  // namespace tolvex
