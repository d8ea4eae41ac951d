// The centring types P A B C I R S T F with their centring translations in
// twelfths; the first vector of every row is the zero vector.
#pragma once

#include <array>

#include "core/seitz.h"

namespace tolvex {

struct LatticeTr {
  int Code;         // the centring letter
  int VectorCount;  // including the zero vector
  const Vec3* Vectors;
};

// In the order P, A, B, C, I, R, S, T, F, which is also the order in which a
// primitive lattice is upgraded.
extern const std::array<LatticeTr, 9> LatticeTrTable;

// The row of a centring letter (upper case), or null.
const LatticeTr* FindLatticeTr(int code);

// The row of P, whose only centring vector is the zero vector.
const LatticeTr& PrimitiveLattice();

}  // namespace tolvex
