// An index of a group's stored operations by rotation part, so that the closure asks
// only the operations with the same rotation whether a new product is already stored.
#include "group/rotation_index.h"

namespace tolvex {

namespace {

// A tabulated rotation is keyed by its number; any other is hashed entry by entry.
std::uint32_t RotationKey(int rotationId, const RotMx& R) {
  if (rotationId != NotTabulated) return static_cast<std::uint32_t>(rotationId);
  std::uint32_t hash = 2166136261u;
  for (const int entry : R) hash = (hash ^ static_cast<std::uint32_t>(entry)) * 16777619u;
  return hash;
}

int Bucket(const RotationIndex& index, int rotationId, const RTMx& M) {
  std::uint32_t key = RotationKey(rotationId, M.R);
  // Modulo the primitive lattice the translations compare reduced into the cell.
  if (index.ByTranslation)
    for (const int entry : M.T)
      key = key * STBF + static_cast<std::uint32_t>(PositiveRemainder(entry, STBF));
  const std::uint32_t hash = key * 2654435761u;
  return static_cast<int>((hash >> 16) & (RotationIndex::BucketCount - 1));
}

}  // namespace

void BuildRotationIndex(const Tolvex& group, bool byTranslation, RotationIndex& index) {
  index.Head.fill(-1);
  index.Indexed = 0;
  index.ByTranslation = byTranslation;
  UpdateRotationIndex(group, index);
}

void UpdateRotationIndex(const Tolvex& group, RotationIndex& index) {
  for (; index.Indexed < group.ListSize && index.Indexed < MaxGroupOperations; ++index.Indexed) {
    const RTMx& M = group.ListSeitzMx[index.Indexed];
    const int id = TabulatedRotationId(M.R);
    const int bucket = Bucket(index, id, M);
    const std::size_t k = static_cast<std::size_t>(index.Indexed);
    index.RotationId[k] = static_cast<std::int8_t>(id);
    index.Next[k] = index.Head[bucket];
    index.Head[bucket] = static_cast<std::int16_t>(index.Indexed);
  }
}

bool IsStoredModLattice(const Tolvex& group, const RotationIndex& index,
                        const LatticeTr& lattice, const RTMx& M) {
  return IsStoredModLattice(group, index, lattice, TabulatedRotationId(M.R), M);
}

bool IsStoredModLattice(const Tolvex& group, const RotationIndex& index,
                        const LatticeTr& lattice, int rotationId, const RTMx& M) {
  // Equal numbers are equal tabulated rotations; operations outside the
  // table compare their matrices.
  for (int k = index.Head[Bucket(index, rotationId, M)]; k >= 0; k = index.Next[k]) {
    const RTMx& S = group.ListSeitzMx[k];
    if (index.RotationId[k] != rotationId) continue;
    if (rotationId == NotTabulated && !SameRotation(M.R, S.R)) continue;
    if (EqualModLattice(lattice, M.T, S.T)) return true;
  }
  for (int k = index.Indexed; k < group.ListSize; ++k)
    if (CompareModLattice(lattice, M, group.ListSeitzMx[k]) == 0) return true;
  return false;
}

}  // namespace tolvex
