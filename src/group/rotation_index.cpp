// An index of a group's stored operations by rotation part, so that the closure asks
// only the operations with the same rotation whether a new product is already stored.
#include "group/rotation_index.h"

namespace tolvex {

namespace {

Vec3 ReducedTranslation(const Vec3& t) {
  return {PositiveRemainder(t[0], STBF), PositiveRemainder(t[1], STBF),
          PositiveRemainder(t[2], STBF)};
}

}  // namespace

void ClearRotationIndex(RotationIndex& index) {
  index.Head.fill(-1);
  index.Indexed = 0;
  index.GroupSize = -1;
  index.GroupLattice = nullptr;
  index.GeneratorCount = 0;
}

void BuildRotationIndex(const Tolvex& group, RotationIndex& index) {
  ClearRotationIndex(index);
  UpdateRotationIndex(group, index);
}

void UpdateRotationIndex(const Tolvex& group, RotationIndex& index) {
  while (index.Indexed < group.ListSize && index.Indexed < MaxGroupOperations) {
    const RTMx& M = group.ListSeitzMx[index.Indexed];
    IndexAppended(index, TabulatedRotationId(M.R), TranslationCode(M.T));
  }
}

bool IsStoredModLattice(const Tolvex& group, const RotationIndex& index,
                        const LatticeTr& lattice, const RTMx& M) {
  return IsStoredModLattice(group, index, lattice, TabulatedRotationId(M.R), M);
}

bool IsStoredModLattice(const Tolvex& group, const RotationIndex& index,
                        const LatticeTr& lattice, int rotationId, const RTMx& M) {
  if (rotationId != NotTabulated) {
    if (IsIndexedModLattice(index, lattice, rotationId, ReducedTranslation(M.T))) return true;
  } else {
    // One chain holds every rotation outside the table: their matrices are compared.
    for (int k = index.Head[RotationIndex::OtherRotations]; k >= 0;
         k = index.Next[static_cast<std::size_t>(k)])
      if (CompareModLattice(lattice, M, group.ListSeitzMx[k]) == 0) return true;
  }
  for (int k = index.Indexed; k < group.ListSize; ++k)
    if (CompareModLattice(lattice, M, group.ListSeitzMx[k]) == 0) return true;
  return false;
}

bool IndexedDifferModLattice(const Tolvex& group, const RotationIndex& index,
                             const LatticeTr& lattice, int count) {
  if (count > index.Indexed) return false;
  for (int k = 0; k < count; ++k)
    if (ChainHoldsModLattice(index, index.Next[static_cast<std::size_t>(k)], lattice,
                             group.ListSeitzMx[k].T))
      return false;
  return true;
}

}  // namespace tolvex
