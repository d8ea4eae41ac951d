// The -ListTable and -CIF listings: the whole table from the texts written at build
// time, a single number composed from its rows.
#pragma once

#include <cstdio>
#include <string>

namespace tolvex {

// request -1: the help text and the whole table; 1..230: that number only.
void ListSettingsTable(int request, int convention, std::FILE* out);

// What ListSettingsTable(-1, convention) writes, as a string.
std::string WholeTableText(int convention);

// The table in CIF form.
std::string CifText();
void WriteCifTable(std::FILE* out);

}  // namespace tolvex
