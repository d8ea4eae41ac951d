// The full group behind a compact list: every operation (s R, s T + L) over
// the centring translations L and, for an implied inversion, both signs s.
#pragma once

#include "group/tolvex.h"

namespace tolvex {

// Where one operation of the full group comes from: the centring translation,
// the inversion flag (1 for the partner under the inversion at the origin)
// and the list entry.
struct FullGroupPosition {
  int Lattice;
  int Inversion;
  int Entry;
};

inline int InversionFlagCount(const Tolvex& group) { return group.CentricCode == -1 ? 2 : 1; }

// The compact list holds one operation per coset of the centring translations
// and, with CentricCode -1, one of each inversion pair. Operations are visited
// translation by translation, then flag 0 before flag 1, then in list order,
// each translation reduced into 0..11; visit returns false to stop, and so
// does this routine then.
template <typename Visit>
bool ForEachFullGroupOperation(const Tolvex& group, Visit visit) {
  const LatticeTr& lattice = *group.Lattice;
  for (int l = 0; l < lattice.VectorCount; ++l) {
    const Vec3& L = lattice.Vectors[l];
    for (int f = 0; f < InversionFlagCount(group); ++f) {
      const int s = f == 0 ? 1 : -1;
      for (int e = 0; e < group.ListSize; ++e) {
        const RTMx& entry = group.ListSeitzMx[e];
        RTMx op{};
        for (int k = 0; k < 9; ++k) op.R[k] = s * entry.R[k];
        for (int k = 0; k < 3; ++k) op.T[k] = PositiveRemainder(s * entry.T[k] + L[k], STBF);
        if (!visit(op, FullGroupPosition{l, f, e})) return false;
      }
    }
  }
  return true;
}

}  // namespace tolvex
