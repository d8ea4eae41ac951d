// An index of a group's stored operations by rotation part, so that the closure asks
// only the operations with the same rotation whether a new product is already stored.
#include "group/rotation_index.h"

namespace tolvex {

namespace {

int Bucket(const RotationIndex& index, const RTMx& M) {
  std::uint32_t hash = 2166136261u;
  for (const int entry : M.R) hash = (hash ^ static_cast<std::uint32_t>(entry)) * 16777619u;
  // Modulo the primitive lattice the translations compare reduced into the cell.
  if (index.ByTranslation)
    for (const int entry : M.T)
      hash = (hash ^ static_cast<std::uint32_t>(PositiveRemainder(entry, STBF))) * 16777619u;
  return static_cast<int>((hash ^ (hash >> 15)) & (RotationIndex::BucketCount - 1));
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
    const int bucket = Bucket(index, group.ListSeitzMx[index.Indexed]);
    index.Next[index.Indexed] = index.Head[bucket];
    index.Head[bucket] = static_cast<std::int16_t>(index.Indexed);
  }
}

bool IsStoredModLattice(const Tolvex& group, const RotationIndex& index,
                        const LatticeTr& lattice, const RTMx& M) {
  for (int k = index.Head[Bucket(index, M)]; k >= 0; k = index.Next[k])
    if (CompareModLattice(lattice, M, group.ListSeitzMx[k]) == 0) return true;
  for (int k = index.Indexed; k < group.ListSize; ++k)
    if (CompareModLattice(lattice, M, group.ListSeitzMx[k]) == 0) return true;
  return false;
}

}  // namespace tolvex
