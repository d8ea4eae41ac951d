// The translation letters of Hall symbols (n a b c d u v w) with their
// vectors in twelfths, shared by the parser and the Hall-symbol rebuild.
#pragma once

#include <array>

#include "core/seitz.h"
#include "core/table_rows.h"

namespace tolvex {

struct HallTranslation {
  char Letter;  // 0 in the terminating row
  Vec3 Vector;
};

extern const std::array<HallTranslation, 9> TabHallTranslation;

// The eight letters in the order in which a translation is spelled.
TableRows<HallTranslation> HallTranslationRows();

}  // namespace tolvex
