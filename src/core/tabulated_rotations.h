// The rotations and rotoinversions of the canonical table numbered once, with their
// product table, so that a closure multiplies numbers and a classification is one look-up.
#pragma once

#include <array>
#include <cstdint>

#include "core/rotation_info.h"
#include "core/seitz.h"

namespace tolvex {

// Numbers 0 to 47 are the proper rotations of the table, each row's rotation
// carried to every direction of its family, in both senses where there are
// two, in the order a search of the table meets them; 48 to 95 their
// negatives, the rotoinversions.
constexpr int TabulatedRotationCount = 96;
constexpr int NotTabulated = -1;
constexpr int IdentityRotationId = 0;
constexpr int InversionRotationId = TabulatedRotationCount / 2;

struct TabulatedRotation {
  RotMx R;
  RotMxInfo Info;
};

extern const std::array<TabulatedRotation, TabulatedRotationCount> TabulatedRotations;

// The code of a matrix with entries -1, 0 and 1 (each tabulated one has
// such entries) is the sum of (R[k] + 1) 3^k. Its remainder modulo
// RotationSlotCount, under which the tabulated codes all differ, picks the
// slot of the one tabulated rotation that may have it: its number, or
// NotTabulated. A run looks up a few dozen rotations, and a table of all
// 19683 codes would spread them over five pages of memory.
constexpr int RotationSlotCount = 583;
extern const std::array<std::int8_t, RotationSlotCount> TabulatedRotationBySlot;
extern const std::array<std::int16_t, TabulatedRotationCount> TabulatedRotationCodes;

// Row a, column b: the number of the product of rotations a and b, or NotTabulated.
extern const std::array<std::int8_t, TabulatedRotationCount * TabulatedRotationCount>
    TabulatedProducts;

// Number a's inverse rotation: every tabulated rotation has one in the table.
extern const std::array<std::int8_t, TabulatedRotationCount> TabulatedInverses;

// The code of a matrix with entries -1, 0 and 1; -1 for any other.
constexpr int RotationCode(const RotMx& R) {
  int code = 0;
  for (int k = 8; k >= 0; --k) {
    if (R[k] < -1 || R[k] > 1) return -1;
    code = 3 * code + R[k] + 1;
  }
  return code;
}

constexpr int TabulatedRotationId(const RotMx& R) {
  const int code = RotationCode(R);
  if (code < 0) return NotTabulated;
  const int id = TabulatedRotationBySlot[static_cast<std::size_t>(code % RotationSlotCount)];
  return id != NotTabulated && TabulatedRotationCodes[static_cast<std::size_t>(id)] == code
             ? id
             : NotTabulated;
}

inline int TabulatedProductId(int a, int b) {
  return TabulatedProducts[static_cast<std::size_t>(a * TabulatedRotationCount + b)];
}

inline int TabulatedInverseId(int a) { return TabulatedInverses[static_cast<std::size_t>(a)]; }

// The number of minus rotation a.
constexpr int NegatedRotationId(int a) {
  return a < InversionRotationId ? a + InversionRotationId : a - InversionRotationId;
}

}  // namespace tolvex
