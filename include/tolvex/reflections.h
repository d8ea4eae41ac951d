// What the symmetry of a group says about one reflection hkl: systematic
// absence, restricted phase, multiplicity and structure seminvariance.
#pragma once

#include <optional>

#include "tolvex/export.h"
#include "tolvex/group.h"
#include "tolvex/result.h"

namespace tolvex {

struct Reflection {
  int h = 0, k = 0, l = 0;
  bool absent = false;
  // When symmetry restricts the phase: the shift r in twelfths of a turn that
  // an operation carrying h to -h adds (the hkl listing prints "r/12"); the
  // phase is then r/12 of a half turn, or that plus a half turn.
  std::optional<int> restricted_phase;
  // The number of equivalent reflections, Friedel mates included.
  int multiplicity = 0;
  // A structure seminvariant: its phase does not depend on the choice of origin.
  bool seminvariant = false;
};

// Fails only for a group whose operations contradict each other.
TOLVEX_API Result<Reflection> describe_reflection(const Group& group, int h, int k, int l);

}  // namespace tolvex
