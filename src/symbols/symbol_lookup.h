// Turning what a user types for a space group (number, Schoenflies or
// Hermann-Mauguin symbol, extension) into one row of the table of settings.
#pragma once

#include <cstddef>

#include "core/status.h"
#include "data/setting_table.h"

namespace tolvex {

// convention: 'A'/'a' (also 0 or white space) or 'I'/'i'/'1'; null when the
// symbol is unknown. Records a message only for a corrupt table. Screw axes in
// parentheses and e-glide symbols are understood too (symbol_spelling.h).
const TabSgNameRow* FindSettingRow(const char* symbol, int convention, Status& status);

// The number whose Schoenflies symbol the name spells, or -1.
int FindSchoenfliesNumber(const char* name);

// 0 when the name spells the label (up to its '=' or end), -1 otherwise.
int MatchLabel(int number, const char* label, const char* name);

// The full monoclinic form of a short symbol for unique axis a, b or c
// ("P21/c" -> "P121/c1"); writes at most size bytes including the NUL.
void MonoclinicFullForm(int axis, const char* name, char* out, std::size_t size);

// The number combined with the code of its extension, 0 after recording
// "Internal Error: Corrupt TabSgName".
int SettingCode(const TabSgNameRow& row, Status& status);

}  // namespace tolvex
