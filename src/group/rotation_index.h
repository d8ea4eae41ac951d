// An index of a group's stored operations by rotation part, so that the closure asks
// only the operations with the same rotation whether a new product is already stored.
#pragma once

#include <array>
#include <cstdint>

#include "core/tabulated_rotations.h"
#include "group/tolvex.h"

namespace tolvex {

// Operations 0 up to Indexed - 1 of the list are in the index: chained from
// the bucket of their rotation part, or of their rotation and translation
// together when ByTranslation is set. The list may grow past the index
// (beyond MaxGroupOperations), where membership falls back to a scan.
struct RotationIndex {
  static constexpr int BucketCount = 512;  // a power of two, well above 192
  std::array<std::int16_t, BucketCount> Head;  // -1 for an empty bucket
  std::array<std::int16_t, MaxGroupOperations> Next;
  // The number of each indexed operation's rotation among the tabulated
  // ones (NotTabulated for any other), which stands for the matrix in the
  // comparisons and products of the closure.
  std::array<std::int8_t, MaxGroupOperations> RotationId;
  int Indexed;
  // A full list keeps the centring translations of an operation apart, so
  // its operations are compared modulo the primitive lattice only: equal ones
  // have equal translations, and the translation may be hashed as well.
  bool ByTranslation;
};

// An index of the operations stored so far; byTranslation only for lookups
// modulo the primitive lattice.
void BuildRotationIndex(const Tolvex& group, bool byTranslation, RotationIndex& index);

// Takes in the operations appended to the list since the last call.
void UpdateRotationIndex(const Tolvex& group, RotationIndex& index);

// Whether some stored operation equals M modulo the lattice (the primitive one
// for an index by translation): what a scan of the whole list with
// CompareModLattice would find.
bool IsStoredModLattice(const Tolvex& group, const RotationIndex& index,
                        const LatticeTr& lattice, const RTMx& M);
// The same for an M whose rotation number (TabulatedRotationId) is known.
bool IsStoredModLattice(const Tolvex& group, const RotationIndex& index,
                        const LatticeTr& lattice, int rotationId, const RTMx& M);

// The rotation number of the product of indexed operations a and b
// (operation a applied after b), NotTabulated when either or the product is
// not a tabulated rotation.
inline int IndexedProductId(const RotationIndex& index, int a, int b) {
  const int idA = index.RotationId[static_cast<std::size_t>(a)];
  const int idB = index.RotationId[static_cast<std::size_t>(b)];
  return idA == NotTabulated || idB == NotTabulated ? NotTabulated : TabulatedProductId(idA, idB);
}

}  // namespace tolvex
