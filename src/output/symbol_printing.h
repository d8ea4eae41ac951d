// Writing rows of the table of settings as text: the row symbol, the
// Hermann-Mauguin symbol alone, the -ListTable listing and the CIF listing.
#pragma once

#include <cstdio>

#include "core/status.h"
#include "data/setting_table.h"

namespace tolvex {

// Writes from text up to a blank or the end; an underscore is written as
// blank, or dropped when blank is 0. Adds one to *counter (when given) per
// character written; returns where it stopped.
const char* PutLabel(const char* text, int blank, int* counter, std::FILE* out);

// The Hermann-Mauguin symbol (full symbol for monoclinic rows) with ":" and
// the first character of an origin or axes extension; returns the count written.
int WriteHMSymbol(const TabSgNameRow& row, int blank, std::FILE* out);

// Number:extension, Schoenflies, Hermann-Mauguin and Hall symbol of a row,
// padded to columns when columns is nonzero; no line end.
void PrintSettingRow(const TabSgNameRow& row, int columns, int blank, std::FILE* out);

// The convention letter as the -ListTable listing reads it: upper case, with
// '1' for 'I'. Only 'A' and 'I' choose rows; every other value lists them all.
int ListingConvention(int convention);

// The -ListTable listing composed row by row. request -1: the help text and
// the whole table; 1..230: that number only.
void ComposeSettingsTable(int request, int convention, std::FILE* out);

// The table in CIF form composed row by row; records "Internal Error:
// ListCIF()" for a corrupt row.
void ComposeCIF(std::FILE* out, Status& status);

}  // namespace tolvex
