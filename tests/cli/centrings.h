// The centring types of the table settings for the command-line tests: their
// centring vectors, Shelx LATT numbers and the change to a primitive cell.
#pragma once

#include <array>
#include <functional>
#include <vector>

namespace tolvex_cli {

// A centring type: its letter, its centring vectors in twelfths (the zero
// vector first), its Shelx LATT number, and the matrix (rows) that takes
// centred-cell coordinates to those of a primitive cell. Rhombohedral table
// settings all have the threefold along c, so R carries the matrix for that axis.
struct Centring {
  char Letter;
  int ShelxNumber;
  std::vector<std::array<int, 3>> Vectors;
  std::array<int, 9> PrimitiveMx;
};

const std::vector<Centring>& Centrings();

const Centring* CentringWhere(const std::function<bool(const Centring&)>& match);

// The lattice letter of a Hall symbol follows its leading blank or minus sign.
const Centring* CentringOfHallSymbol(const char* hallSymbol);

}  // namespace tolvex_cli
