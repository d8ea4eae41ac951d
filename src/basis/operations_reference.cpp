// The reference setting of a group given by its operations in any basis: the
// group in a basis the classification knows, completed, then the reference search.
#include "basis/operations_reference.h"

#include "basis/basis_composition.h"
#include "basis/change_of_basis.h"
#include "basis/conventional_basis.h"
#include "basis/operations_basis_change.h"
#include "basis/reference_search.h"
#include "group/operation_record.h"

namespace tolvex {

namespace {

// The search from a completed record whose basis the pair (given to record)
// reaches, the result chained back to the given basis.
bool SearchFrom(const Tolvex& record, const RTMx& toRecord, const RTMx& fromRecord,
                OperationsReference& result, Status& status) {
  RTMx CBMx{};
  RTMx InvCBMx{};
  result.ReferenceRow = FindReferenceSpaceGroup(record, CBMx, InvCBMx, status);
  if (result.ReferenceRow == nullptr || Failed(status)) return false;
  RTMx chained{};
  RTMx chainedInverse{};
  if (!ChainChangesOfBasis(toRecord, fromRecord, CBMx, InvCBMx, chained, chainedInverse)) {
    RecordSgError(status,
                  "Error: The change of basis to the reference setting would need"
                  " translations finer than 1/72 or coefficients larger than 100");
    return false;
  }
  // The origin reduced into the reference cell keeps the pair within the
  // bounds that every reader of it accepts.
  for (int& t : chained.T) t = PositiveRemainder(t, CBTrBF);
  if (!InvertChangeOfBasis(chained, result.InvCBMx) ||
      !IsWithinChangeOfBasisBounds(chained, result.InvCBMx)) {
    RecordSgError(status,
                  "Error: The change of basis to the reference setting has a coefficient"
                  " larger than 100");
    return false;
  }
  result.CBMx = chained;
  return true;
}

}  // namespace

bool FindReferenceOfOperations(const OperationGroup& given, OperationsReference& result,
                               Status& status) {
  OwnedRecord owned;
  Tolvex& record = owned.Group;
  // A basis in tabulated form may still be one the classification cannot
  // name (a lone twofold along a face diagonal): then it is treated as any other.
  Status trial;
  result.GivenBasisUsed = IsTabulatedForm(given) && StoreAndComplete(given, record, trial) &&
                          SearchFrom(record, IdentityCBMx, IdentityCBMx, result, trial);
  if (result.GivenBasisUsed) return true;

  ConventionalBasis conventional;
  return FindConventionalBasis(given, conventional, record, status) &&
         SearchFrom(record, conventional.CBMx, conventional.InvCBMx, result, status);
}

}  // namespace tolvex
