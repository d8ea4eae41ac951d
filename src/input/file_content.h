// What a crystallographic file says about its space group: the operations as
// written, the cell and the names it gives, whatever the format it came in.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "input/triplet_reader.h"

namespace tolvex {

enum class FileKind { Cif, Shelx };

// The names as the file writes them; empty when it gives none.
struct FileNames {
  std::string HermannMauguin;
  std::string Hall;
  std::string Number;
};

// a, b, c in the file's length unit, then alpha, beta, gamma in degrees.
using CellParameters = std::array<double, 6>;

struct FileContent {
  FileKind Kind = FileKind::Cif;
  std::string BlockName;  // the CIF data block read; empty for SHELX files
  // The generating operations, each with the line it came from. For SHELX
  // files the identity, the centring translations and the inversion that the
  // LATT card implies are written out as triplets too.
  std::vector<SourceTriplet> Triplets;
  std::optional<CellParameters> Cell;
  FileNames Names;
};

}  // namespace tolvex
