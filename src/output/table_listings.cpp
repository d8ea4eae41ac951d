// The -ListTable and -CIF listings: the whole table from the texts written at build
// time, a single number composed from its rows.
#include "output/table_listings.h"

#include <cstring>

#include "output/listing_texts.h"
#include "output/symbol_printing.h"

namespace tolvex {

namespace {

// The convention is folded before the choice, so 'a' selects the same text as 'A' and '1' the same
// as 'I'; any other value, 0 included, gets the listing with every row.
const ListingText& WholeTable(int convention) {
  const int letter = ListingConvention(convention);
  return letter == 'A'   ? WholeTableListingA
         : letter == 'I' ? WholeTableListingI
                         : WholeTableListing;
}

void WriteListing(const ListingText& text, std::FILE* out) {
  for (int k = 0; k < text.LineCount; ++k) std::fputs(text.Lines[k], out);
}

// Two passes: the lengths are summed first so that the appends need no reallocation, and the
// result holds the same characters that WriteListing puts out.
std::string JoinedListing(const ListingText& text) {
  std::size_t size = 0;
  for (int k = 0; k < text.LineCount; ++k) size += std::strlen(text.Lines[k]);
  std::string joined;
  joined.reserve(size);
  for (int k = 0; k < text.LineCount; ++k) joined += text.Lines[k];
  return joined;
}

}  // namespace

void ListSettingsTable(int request, int convention, std::FILE* out) {
  // The stored texts cover only the whole table, so a single number is filtered from the rows; a
  // number that no row carries writes nothing.
  if (request != -1) {
    ComposeSettingsTable(request, convention, out);
    return;
  }
  WriteListing(WholeTable(convention), out);
}

std::string WholeTableText(int convention) { return JoinedListing(WholeTable(convention)); }

std::string CifText() { return JoinedListing(CifListing); }

void WriteCifTable(std::FILE* out) { WriteListing(CifListing, out); }

}  // namespace tolvex
