// Reading the symmetry of a SHELX instruction or result file (.ins, .res):
// the CELL, LATT and SYMM cards, and a space-group name in the title.
#pragma once

#include <string_view>

#include "core/status.h"
#include "input/file_content.h"

namespace tolvex {

// The cards up to END. The operations are the implied identity, the SYMM
// cards, the centring translations of the lattice type and, for a positive
// LATT (also when the card is missing, which means LATT 1), the inversion.
// The cell is CELL without its wavelength. A title such as "TITL x in
// P2(1)/c" gives the Hermann-Mauguin name. Records a message for a card that
// cannot be read.
FileContent ReadShelxContent(std::string_view text, Status& status);

}  // namespace tolvex
