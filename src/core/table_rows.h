// The rows of a constant table without its terminating row, as a range that
// callers iterate or index instead of walking the table to its sentinel.
#pragma once

#include <array>
#include <cstddef>

namespace tolvex {

template <typename Row>
struct TableRows {
  const Row* First;
  const Row* Last;

  const Row* begin() const { return First; }
  const Row* end() const { return Last; }
  std::size_t size() const { return static_cast<std::size_t>(Last - First); }
  const Row& operator[](std::size_t index) const { return First[index]; }
};

// Every row of the table but the last, which terminates it.
template <typename Row, std::size_t N>
constexpr TableRows<Row> RowsBeforeTerminator(const std::array<Row, N>& table) {
  return {table.data(), table.data() + (N - 1)};
}

}  // namespace tolvex
