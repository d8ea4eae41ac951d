// Changes of basis of a group given as its operations: carrying every operation
// into the new basis and inverting one change.
#include "basis/operations_basis_change.h"

#include <limits>

#include "basis/change_of_basis.h"
#include "core/integer_lattice.h"

namespace tolvex {

namespace {

constexpr int ProductRotationScale = CBRotBF * CBRotBF;    // 144
constexpr int ProductTranslationScale = CBRotBF * CBTrBF;  // 864

// Column j of a rotation part in twelfths: the image of the unit translation
// along axis j, in twelfths of the other basis.
Vec3 Column(const RotMx& R, int j) { return {R[j], R[3 + j], R[6 + j]}; }

bool FitsInt(long long value) {
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

}  // namespace

bool IsWithinChangeOfBasisBounds(const RTMx& CBMx, const RTMx& InvCBMx) {
  for (const RTMx* M : {&CBMx, &InvCBMx}) {
    for (int r : M->R)
      if (r > MaxChangeOfBasisEntry || r < -MaxChangeOfBasisEntry) return false;
    for (int t : M->T)
      if (t > MaxChangeOfBasisTranslation || t < -MaxChangeOfBasisTranslation) return false;
  }
  return true;
}

bool ChangeOperationsBasis(const OperationGroup& source, const RTMx& CBMx, const RTMx& InvCBMx,
                           OperationGroup& target, Status& status, ClosureOrder order) {
  if (!IsWithinChangeOfBasisBounds(CBMx, InvCBMx)) {
    RecordSgError(status, "Error: The change of basis has a coefficient larger than 100");
    return false;
  }
  // The columns of InvCBMx are the unit translations of the new basis seen in
  // the old one: each must be a translation of the group.
  for (int j = 0; j < 3; ++j) {
    if (!ContainsOperation(source, RTMx{IdentityRotMx, Column(InvCBMx.R, j)})) {
      RecordSgError(status,
                    "Error: A unit translation of the new basis is not a lattice"
                    " translation of the group (the cell is smaller than the lattice's)");
      return false;
    }
  }
  std::vector<RTMx> operations;
  for (const RTMx& S : source.Operations) {
    const RTMx product = ConjugatedProduct(CBMx, S, InvCBMx);
    RTMx carried{};
    if (!DivideExactly(product, ProductRotationScale, ProductTranslationScale / STBF, carried)) {
      RecordSgError(status,
                    "Error: In the new basis an operation has no integer rotation part"
                    " or a translation that is not in twelfths");
      return false;
    }
    operations.push_back(carried);
  }
  // The old unit translations are lattice translations in the new basis too;
  // a new cell larger than the old one gets its centring from them.
  for (int j = 0; j < 3; ++j) operations.push_back(RTMx{IdentityRotMx, Column(CBMx.R, j)});
  return CloseOperations(operations, target, status, order);
}

bool InvertChangeOfBasis(const RTMx& CBMx, RTMx& InvCBMx) {
  // With M = R/12 the inverse in twelfths is 12 M^-1 = 144 adj(R) / det(R),
  // formed wide: the entries of R may be large.
  WideMx R{};
  for (int k = 0; k < 9; ++k) R[k] = CBMx.R[k];
  const long long det = WideDeterminant(R);
  if (det == 0) return false;
  const WideMx adjugate = WideAdjugate(R);
  WideMx inverse{};
  for (int k = 0; k < 9; ++k) {
    const long long scaled = ProductRotationScale * adjugate[k];
    if (scaled % det != 0) return false;
    inverse[k] = scaled / det;
  }
  // x = M^-1 (x' - T/72): the translation is -(12 M^-1)(T) / 12 seventy-seconds.
  const WideVec turned = WideTimesVector(inverse, {CBMx.T[0], CBMx.T[1], CBMx.T[2]});
  RTMx result{};
  for (int k = 0; k < 9; ++k) {
    if (!FitsInt(inverse[k])) return false;
    result.R[k] = static_cast<int>(inverse[k]);
  }
  for (int k = 0; k < 3; ++k) {
    if (turned[k] % CBRotBF != 0 || !FitsInt(turned[k] / CBRotBF)) return false;
    result.T[k] = static_cast<int>(-turned[k] / CBRotBF);
  }
  InvCBMx = result;
  return true;
}

}  // namespace tolvex
