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

// Every matrix with entries -1, 0 and 1 (each tabulated one is) by its code,
// the sum of (R[k] + 1) 3^k: its number or NotTabulated.
constexpr int RotationCodeCount = 19683;
extern const std::array<std::int8_t, RotationCodeCount> TabulatedRotationByCode;

// Row a, column b: the number of the product of rotations a and b, or NotTabulated.
extern const std::array<std::int8_t, TabulatedRotationCount * TabulatedRotationCount>
    TabulatedProducts;

// Number a's inverse rotation: every tabulated rotation has one in the table.
extern const std::array<std::int8_t, TabulatedRotationCount> TabulatedInverses;

inline int TabulatedRotationId(const RotMx& R) {
  int code = 0;
  for (int k = 8; k >= 0; --k) {
    if (R[k] < -1 || R[k] > 1) return NotTabulated;
    code = 3 * code + R[k] + 1;
  }
  return TabulatedRotationByCode[static_cast<std::size_t>(code)];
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
