// An index of a group's stored operations by rotation part, so that the closure asks
// only the operations with the same rotation whether a new product is already stored.
#pragma once

#include <array>
#include <cstdint>

#include "core/tabulated_rotations.h"
#include "group/tolvex.h"

namespace tolvex {

// Operations 0 up to Indexed - 1 of the list are in the index, chained by
// rotation from the newest to the oldest: one chain for each tabulated
// rotation and one for every other. The list may grow past the index
// (beyond MaxGroupOperations), where membership falls back to a scan.
struct RotationIndex {
  static constexpr int OtherRotations = TabulatedRotationCount;
  std::array<std::int16_t, TabulatedRotationCount + 1> Head;  // -1 for an empty chain
  std::array<std::int16_t, MaxGroupOperations> Next;
  // The number of each indexed operation's rotation among the tabulated
  // ones (NotTabulated for any other), which stands for the matrix in the
  // comparisons and products of the closure.
  std::array<std::int8_t, MaxGroupOperations> RotationId;
  // The translation as one number, TranslationCode, so that operations
  // compared modulo the primitive lattice compare one integer.
  std::array<std::int16_t, MaxGroupOperations> Translation;
  int Indexed;
  // The size of the list when a closure last ended with every operation of
  // the group the list generates stored, so that the list is that group;
  // -1 when the closure since has not, or no closure has ended yet.
  int GroupSize;
  // The lattice modulo which the list was that group.
  const LatticeTr* GroupLattice;
  // The positions in the list of operations that generate that group. Each
  // generator the closure takes at least doubles the group it has, so that
  // no group of MaxGroupOperations needs more than seven.
  static constexpr int MaxGenerators = 8;
  std::array<int, MaxGenerators> Generators;
  int GeneratorCount;
};

// t[0] 144 + t[1] 12 + t[2] for a translation in 0..11, -1 for any other.
inline int TranslationCode(const Vec3& t) {
  for (const int c : t)
    if (c < 0 || c >= STBF) return -1;
  return (t[0] * STBF + t[1]) * STBF + t[2];
}

// The translation in 0..11 of a code of TranslationCode.
inline Vec3 TranslationOfCode(int code) {
  return {code / (STBF * STBF), code / STBF % STBF, code % STBF};
}

// An index of no operations.
void ClearRotationIndex(RotationIndex& index);

// An index of the operations stored so far.
void BuildRotationIndex(const Tolvex& group, RotationIndex& index);

// Takes in the operations appended to the list since the last call.
void UpdateRotationIndex(const Tolvex& group, RotationIndex& index);

// Takes in the one operation appended since the last update, whose rotation
// number and translation code the caller knows.
inline void IndexAppended(RotationIndex& index, int rotationId, int translationCode) {
  if (index.Indexed >= MaxGroupOperations) return;
  const std::size_t k = static_cast<std::size_t>(index.Indexed++);
  const std::size_t chain = static_cast<std::size_t>(
      rotationId == NotTabulated ? RotationIndex::OtherRotations : rotationId);
  index.RotationId[k] = static_cast<std::int8_t>(rotationId);
  index.Translation[k] = static_cast<std::int16_t>(translationCode);
  index.Next[k] = index.Head[chain];
  index.Head[chain] = static_cast<std::int16_t>(k);
}

// Whether some stored operation equals M modulo the lattice: what a scan of
// the whole list with CompareModLattice would find.
bool IsStoredModLattice(const Tolvex& group, const RotationIndex& index,
                        const LatticeTr& lattice, const RTMx& M);
// The same for an M whose rotation number (TabulatedRotationId) is known.
bool IsStoredModLattice(const Tolvex& group, const RotationIndex& index,
                        const LatticeTr& lattice, int rotationId, const RTMx& M);

// Whether an operation of the chain from position first on has a translation
// equal to t modulo the lattice. t and the centring vectors lie in the cell,
// so that each centring vector moves t to one translation code, which the
// operations of the chain compare.
inline bool ChainHoldsModLattice(const RotationIndex& index, int first, const LatticeTr& lattice,
                                 const Vec3& t) {
  if (first < 0) return false;
  for (int v = 0; v < lattice.VectorCount; ++v) {
    const Vec3& L = lattice.Vectors[v];
    int code = 0;
    for (int c = 0; c < 3; ++c) {
      const int moved = L[c] + t[c];
      code = code * STBF + (moved < STBF ? moved : moved - STBF);
    }
    for (int k = first; k >= 0; k = index.Next[static_cast<std::size_t>(k)])
      if (index.Translation[static_cast<std::size_t>(k)] == code) return true;
  }
  return false;
}

// Whether an indexed operation with tabulated rotation number id has a
// translation equal to t (in the cell) modulo the lattice: what
// IsStoredModLattice answers for a list indexed to its end.
inline bool IsIndexedModLattice(const RotationIndex& index, const LatticeTr& lattice, int id,
                                const Vec3& t) {
  return ChainHoldsModLattice(index, index.Head[static_cast<std::size_t>(id)], lattice, t);
}

// Whether the first count stored operations, all indexed, with tabulated
// rotations and translations in the cell, differ pairwise modulo the lattice:
// a list may hold two that a lattice grown since equates.
bool IndexedDifferModLattice(const Tolvex& group, const RotationIndex& index,
                             const LatticeTr& lattice, int count);

// The rotation number of the product of indexed operations a and b
// (operation a applied after b), NotTabulated when either or the product is
// not a tabulated rotation.
inline int IndexedProductId(const RotationIndex& index, int a, int b) {
  const int idA = index.RotationId[static_cast<std::size_t>(a)];
  const int idB = index.RotationId[static_cast<std::size_t>(b)];
  return idA == NotTabulated || idB == NotTabulated ? NotTabulated : TabulatedProductId(idA, idB);
}

}  // namespace tolvex
