// Symbols as files and programs spell them besides the table's own labels:
// screw axes in parentheses ("P2(1)/c") and the e of double glide planes ("Cmce").
#pragma once

#include <string>

#include "core/status.h"
#include "data/setting_table.h"

namespace tolvex {

// The lookup of a symbol as the table spells it.
using TabulatedLookup = const TabSgNameRow* (*)(const char* symbol, int convention,
                                                 Status& status);

// The row the symbol names: as typed first, so that every symbol the table
// finds finds the same row; then with screw axes out of their parentheses;
// then as an e-glide symbol, where the first row that the symbol and its
// extension or origin suffix name is taken.
const TabSgNameRow* FindRespelledRow(const char* symbol, int convention, TabulatedLookup lookup,
                                     Status& status);

// The symbol of the row with its double glide plane written e ("Cmce" for
// "C_m_c_a"), or empty for a row of a group that has none.
std::string EGlideSymbol(const TabSgNameRow& row);

}  // namespace tolvex
