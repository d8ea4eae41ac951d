// The translation letters of Hall symbols with their vectors in twelfths; the
// vectors are absolute and do not turn with the axis of a generator.
#include "data/hall_translations.h"

namespace tolvex {

const std::array<HallTranslation, 9> TabHallTranslation = {{
    {'n', {6, 6, 6}},
    {'a', {6, 0, 0}},
    {'b', {0, 6, 0}},
    {'c', {0, 0, 6}},
    {'d', {3, 3, 3}},
    {'u', {3, 0, 0}},
    {'v', {0, 3, 0}},
    {'w', {0, 0, 3}},
    {0, {0, 0, 0}},
}};

TableRows<HallTranslation> HallTranslationRows() {
  return RowsBeforeTerminator(TabHallTranslation);
}

}  // namespace tolvex
