// Exact algebra of integer lattices in three dimensions: a basis of the lattice
// that vectors generate, the lattice of integer solutions of M v = 0, 3x3 products.
#include "core/integer_lattice.h"

#include <cstdlib>
#include <utility>

namespace tolvex {

namespace {

// A vector of the lattice being reduced (the first three entries) together
// with the integer combination of the starting rows that produced it.
using Row = std::array<long long, 6>;

void SubtractMultiple(Row& target, const Row& source, long long factor) {
  for (int k = 0; k < 6; ++k) target[k] -= factor * source[k];
}

// Brings the rows by unimodular row operations (exchanges and adding integer
// multiples of one row to another) into echelon form on the first three
// entries. The rows then start with the lattice's basis vectors and end with
// zero vectors; the last three entries of a zero row are an integer relation
// of the starting rows, and these relations span all of them.
void EchelonForm(std::vector<Row>& rows) {
  std::size_t pivot = 0;
  for (int column = 0; column < 3 && pivot < rows.size(); ++column) {
    for (;;) {
      // Euclid on the column: the smallest nonzero entry reduces the others.
      std::size_t smallest = rows.size();
      for (std::size_t r = pivot; r < rows.size(); ++r) {
        if (rows[r][column] == 0) continue;
        if (smallest == rows.size() ||
            std::llabs(rows[r][column]) < std::llabs(rows[smallest][column]))
          smallest = r;
      }
      if (smallest == rows.size()) break;
      std::swap(rows[pivot], rows[smallest]);
      bool reduced = true;
      for (std::size_t r = pivot + 1; r < rows.size(); ++r) {
        SubtractMultiple(rows[r], rows[pivot], rows[r][column] / rows[pivot][column]);
        if (rows[r][column] != 0) reduced = false;
      }
      if (reduced) {
        ++pivot;
        break;
      }
    }
  }
}

}  // namespace

WideMx WideProduct(const WideMx& A, const WideMx& B) {
  WideMx result{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) result[3 * i + j] += A[3 * i + k] * B[3 * k + j];
  return result;
}

WideVec WideTimesVector(const WideMx& M, const WideVec& v) {
  WideVec result{};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) result[i] += M[3 * i + k] * v[k];
  return result;
}

long long WideDeterminant(const WideMx& M) {
  return M[0] * (M[4] * M[8] - M[5] * M[7]) - M[1] * (M[3] * M[8] - M[5] * M[6]) +
         M[2] * (M[3] * M[7] - M[4] * M[6]);
}

WideMx WideAdjugate(const WideMx& M) {
  return {M[4] * M[8] - M[5] * M[7], M[2] * M[7] - M[1] * M[8], M[1] * M[5] - M[2] * M[4],
          M[5] * M[6] - M[3] * M[8], M[0] * M[8] - M[2] * M[6], M[2] * M[3] - M[0] * M[5],
          M[3] * M[7] - M[4] * M[6], M[1] * M[6] - M[0] * M[7], M[0] * M[4] - M[1] * M[3]};
}

WideMx WideFromColumns(const WideVec& a, const WideVec& b, const WideVec& c) {
  return {a[0], b[0], c[0], a[1], b[1], c[1], a[2], b[2], c[2]};
}

std::vector<WideVec> LatticeBasis(const std::vector<WideVec>& generators) {
  std::vector<Row> rows;
  for (const WideVec& v : generators) rows.push_back({v[0], v[1], v[2], 0, 0, 0});
  EchelonForm(rows);
  std::vector<WideVec> basis;
  for (const Row& row : rows) {
    if (row[0] == 0 && row[1] == 0 && row[2] == 0) break;
    basis.push_back({row[0], row[1], row[2]});
  }
  return basis;
}

std::vector<WideVec> IntegerKernel(const WideMx& M) {
  // Row j holds column j of M: a relation among these rows is a solution.
  std::vector<Row> rows;
  for (int j = 0; j < 3; ++j) {
    Row row{M[j], M[3 + j], M[6 + j], 0, 0, 0};
    row[3 + j] = 1;
    rows.push_back(row);
  }
  EchelonForm(rows);
  std::vector<WideVec> kernel;
  for (const Row& row : rows) {
    if (row[0] == 0 && row[1] == 0 && row[2] == 0) kernel.push_back({row[3], row[4], row[5]});
  }
  return kernel;
}

}  // namespace tolvex
