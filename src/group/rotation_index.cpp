// An index of a group's stored operations by rotation part, so that the closure asks
// only the operations with the same rotation whether a new product is already stored.
#include "group/rotation_index.h"

namespace tolvex {

namespace {

// The primitive lattice, whose only vector is zero: equal modulo it is equal
// once reduced into the cell.
bool IsPrimitive(const LatticeTr& lattice) {
  const Vec3& zero = lattice.Vectors[0];
  return lattice.VectorCount == 1 && zero[0] == 0 && zero[1] == 0 && zero[2] == 0;
}

Vec3 ReducedTranslation(const Vec3& t) {
  return {PositiveRemainder(t[0], STBF), PositiveRemainder(t[1], STBF),
          PositiveRemainder(t[2], STBF)};
}

}  // namespace

void BuildRotationIndex(const Tolvex& group, RotationIndex& index) {
  index.Head.fill(-1);
  index.Indexed = 0;
  index.GroupSize = -1;
  index.GeneratorCount = 0;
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
  const int first = index.Head[static_cast<std::size_t>(
      rotationId == NotTabulated ? RotationIndex::OtherRotations : rotationId)];
  if (rotationId == NotTabulated) {
    // One chain holds every rotation outside the table: their matrices are compared.
    for (int k = first; k >= 0; k = index.Next[static_cast<std::size_t>(k)])
      if (CompareModLattice(lattice, M, group.ListSeitzMx[k]) == 0) return true;
  } else if (IsPrimitive(lattice)) {
    // A stored translation outside the cell has code -1 and equals none.
    const int code = TranslationCode(ReducedTranslation(M.T));
    for (int k = first; k >= 0; k = index.Next[static_cast<std::size_t>(k)])
      if (index.Translation[static_cast<std::size_t>(k)] == code) return true;
  } else {
    for (int k = first; k >= 0; k = index.Next[static_cast<std::size_t>(k)])
      if (EqualModLattice(lattice, M.T, group.ListSeitzMx[k].T)) return true;
  }
  for (int k = index.Indexed; k < group.ListSize; ++k)
    if (CompareModLattice(lattice, M, group.ListSeitzMx[k]) == 0) return true;
  return false;
}

}  // namespace tolvex
