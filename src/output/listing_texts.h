// The whole-table listings, which never change: the table under each convention that
// chooses rows and in CIF form, written line by line at build time by the row writers.
#pragma once

namespace tolvex {

// Lines[0..LineCount) written one after the other give the listing; each
// line keeps its line end.
struct ListingText {
  const char* const* Lines;
  int LineCount;
};

// The help text and every row, under a convention other than 'A' and 'I'.
extern const ListingText WholeTableListing;
extern const ListingText WholeTableListingA;
extern const ListingText WholeTableListingI;
extern const ListingText CifListing;

}  // namespace tolvex
