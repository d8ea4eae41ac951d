// The change-of-basis pair CBMx/InvCBMx (rotation in twelfths, translation in
// seventy-seconds), one Seitz matrix in the new basis, and a whole group carried over.
#include "basis/change_of_basis.h"

#include "group/rotation_index.h"

namespace tolvex {

RTMx ConjugatedProduct(const RTMx& CBMx, const RTMx& SMx, const RTMx& InvCBMx) {
  // SMx InvCBMx: rotation in twelfths; the factor turns the twelfths of SMx
  // into seventy-seconds.
  const RTMx right = RTMxProduct(SMx, InvCBMx, CBTrBF / STBF, CBTrBF);
  // CBMx (SMx InvCBMx): rotation in 1/144, translation in 1/864.
  return RTMxProduct(CBMx, right, CBRotBF, CBRotBF * CBTrBF);
}

bool DivideExactly(const RTMx& M, int rotationDivisor, int translationDivisor, RTMx& quotient) {
  for (int r : M.R)
    if (r % rotationDivisor != 0) return false;
  for (int t : M.T)
    if (t % translationDivisor != 0) return false;
  for (int k = 0; k < 9; ++k) quotient.R[k] = M.R[k] / rotationDivisor;
  for (int k = 0; k < 3; ++k) quotient.T[k] = M.T[k] / translationDivisor;
  return true;
}

int ConjugateSMx(RTMx& result, const RTMx& CBMx, const RTMx& SMx, const RTMx& InvCBMx,
                 Status& status) {
  const RTMx product = ConjugatedProduct(CBMx, SMx, InvCBMx);

  constexpr int RotationDivisor = CBRotBF * CBRotBF;
  constexpr int TranslationDivisor = CBRotBF * CBTrBF / STBF;
  RTMx conjugated{};
  for (int i = 0; i < 9; ++i) {
    if (product.R[i] % RotationDivisor != 0) {
      RecordSgError(status, "Internal Error: Corrupt CBMx/SMx/InvCBMx");
      return -1;
    }
    conjugated.R[i] = product.R[i] / RotationDivisor;
  }
  for (int i = 0; i < 3; ++i) {
    if (product.T[i] % TranslationDivisor != 0) {
      RecordSgError(status, "Internal Error: Out of STBF range");
      return -1;
    }
    conjugated.T[i] = product.T[i] / TranslationDivisor;
  }
  result = conjugated;
  return 0;
}

int ChangeGroupBasis(const Tolvex& source, const RTMx& CBMx, const RTMx& InvCBMx, Tolvex& target,
                     Status& status) {
  // A compact list with an implied inversion at the origin holds one member
  // of each pair S, -S; both are fed.
  const int signCount = source.CentricCode == -1 ? 2 : 1;
  const LatticeTr& lattice = *source.Lattice;
  // Most representatives are already stored once the first few have been
  // closed: an index kept across the calls answers for them.
  RotationIndex index;
  BuildRotationIndex(target, index);
  // A representative -S is (-1) S and S + v with a centring vector v is
  // (1, v) S. When the source list starts with the identity, the image of -1
  // is the first one fed with the sign, that of (1, v) the first one with v,
  // and that of S or -S came before: the image of the representative is the
  // product of two images fed already. Once the full target list is a group,
  // that product is stored and feeding it changes nothing, unless it is a
  // pure translation or inversion, whose checks still count. The image is
  // integral when both factors are, so no failure is passed over either.
  const bool identityFirst = source.ListSize > 0 &&
                             SameRotation(source.ListSeitzMx[0].R, IdentityRotMx) &&
                             source.ListSeitzMx[0].T == Vec3{0, 0, 0} &&
                             lattice.Vectors[0] == Vec3{0, 0, 0};
  for (int v = 0; v < lattice.VectorCount; ++v) {
    const Vec3& centring = lattice.Vectors[v];
    for (int s = 0; s < signCount; ++s) {
      const int sign = s == 0 ? 1 : -1;
      for (int k = 0; k < source.ListSize; ++k) {
        const RTMx& S = source.ListSeitzMx[k];
        const bool pure = SameRotation(S.R, IdentityRotMx) || SameRotation(S.R, InversionRotMx);
        if ((v > 0 || s > 0) && identityFirst && !pure && target.ExpandMode == 0 &&
            index.GroupSize == target.ListSize)
          continue;
        RTMx representative{};
        for (int i = 0; i < 9; ++i) representative.R[i] = sign * S.R[i];
        for (int i = 0; i < 3; ++i) representative.T[i] = sign * S.T[i] + centring[i];
        RTMx transformed;
        if (ConjugateSMx(transformed, CBMx, representative, InvCBMx, status) != 0) return -1;
        if (ExpandSeitzMx(target, index, transformed, status) < 0) return -1;
      }
    }
  }
  // The images of the source's unit translations are lattice translations of
  // the target. Column j of CBMx's rotation part, read in twelfths, is the
  // image of the unit translation along axis j; a target cell with more
  // lattice points than the source's gets its centring only from these.
  for (int column = 0; column < 3; ++column) {
    const RTMx translation{IdentityRotMx, {CBMx.R[column], CBMx.R[3 + column], CBMx.R[6 + column]}};
    if (ExpandSeitzMx(target, index, translation, status) < 0) return -1;
  }
  return 0;
}

}  // namespace tolvex
