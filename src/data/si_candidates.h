// The fixed list of candidate descriptions of the structure seminvariants: sets
// of up to three vectors with moduli, tried in order against a reflection pattern.
#pragma once

#include <array>

#include "core/seitz.h"

namespace tolvex {

// A reflection h is seminvariant under the candidate when h.Vector[i] is a
// multiple of Modulus[i] for each of the first Count pairs (h.Vector[i] = 0
// where the modulus is 0).
struct SiCandidate {
  int Count;
  std::array<Vec3, 3> Vector;
  Vec3 Modulus;
};

// The order decides the result: the first candidate that fits is taken.
extern const std::array<SiCandidate, 56> SiCandidateTable;

}  // namespace tolvex
