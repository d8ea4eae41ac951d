// The keys under which the index of the table finds the rows a typed name can spell:
// the same key for every spelling that may match, so that only a few rows are tried.
#pragma once

#include <cstddef>

#include "data/setting_table.h"

namespace tolvex {

// The start of the first (index 1) or second (index 2) label of a row, or null
// when the row has no such label. Later labels are never matched.
const char* RowLabel(const TabSgNameRow& row, int index);

// Room for the key of any label of the table and of any typed name.
constexpr std::size_t MaxSymbolKeyLength = 31;

// The key of a Hermann-Mauguin label (up to its '=' or end) or of a typed
// name: lower case, without blanks, underscores, bars and the letter b (a bar
// may be typed as b). A name that spells a label has the label's key.
// False when the key would be longer than MaxSymbolKeyLength.
bool HermannMauguinKey(const char* text, char (&key)[MaxSymbolKeyLength + 1]);

// The key of a Schoenflies symbol or of a typed name: lower case, with every
// mark that is neither letter nor digit written as the circumflex.
bool SchoenfliesKey(const char* text, char (&key)[MaxSymbolKeyLength + 1]);

}  // namespace tolvex
