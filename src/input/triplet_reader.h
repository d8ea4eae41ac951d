// Reading symmetry operations written as coordinate triplets ("-x+1/2,y,-z")
// into exact Seitz matrices, one at a time or as a list separated by ';' or line ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/seitz.h"
#include "core/status.h"

namespace tolvex {

// One operation as it was written, with the line of its file or list it came
// from (0 when there is none worth naming), so that a message can point at it.
struct SourceTriplet {
  std::string Text;
  int Line = 0;
};

// Operations in the order given: rotation parts as integers, translations in
// twelfths reduced into 0..11 (a whole-cell translation is the lattice's).
struct OperationList {
  std::vector<RTMx> Operations;
};

// One triplet, optionally in quotes. Translations may be fractions or decimals
// within 1e-4 of a multiple of 1/12. On failure records a message that quotes
// the triplet and says what is wrong, and returns nothing.
std::optional<RTMx> ReadTriplet(const SourceTriplet& triplet, Status& status);
// ReadTriplet without its one-pass reading of the plain spellings: every text
// through the reader that also names faults. The two agree on every text.
std::optional<RTMx> ReadTripletByReader(const SourceTriplet& triplet, Status& status);

// Splits a list at ';' and line ends, dropping blank items. The items carry
// their line numbers when the text has more than one line.
std::vector<SourceTriplet> SplitOperationText(std::string_view text);

// Every triplet in order; the first unreadable one ends the reading, and an
// empty list is an error too. On failure the list returned is empty.
OperationList ReadTriplets(const std::vector<SourceTriplet>& triplets, Status& status);

// SplitOperationText, then ReadTriplets.
OperationList ReadOperationList(std::string_view text, Status& status);

}  // namespace tolvex
