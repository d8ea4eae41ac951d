// Exact algebra of integer lattices in three dimensions: a basis of the lattice
// that vectors generate, the lattice of integer solutions of M v = 0, 3x3 products.
#pragma once

#include <array>
#include <vector>

namespace tolvex {

using WideVec = std::array<long long, 3>;
using WideMx = std::array<long long, 9>;  // rows M[0..2], M[3..5], M[6..8]

WideMx WideProduct(const WideMx& A, const WideMx& B);
WideVec WideTimesVector(const WideMx& M, const WideVec& v);
long long WideDeterminant(const WideMx& M);
// The transposed cofactor matrix: M adj(M) = det(M) I.
WideMx WideAdjugate(const WideMx& M);
// The matrix whose columns are the three vectors.
WideMx WideFromColumns(const WideVec& a, const WideVec& b, const WideVec& c);

// A basis of the lattice the vectors generate: as many vectors as its rank.
std::vector<WideVec> LatticeBasis(const std::vector<WideVec>& generators);

// A basis of the lattice of integer vectors v with M v = 0.
std::vector<WideVec> IntegerKernel(const WideMx& M);

}  // namespace tolvex
