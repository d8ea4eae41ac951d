// The simple reflection listing: multiplicity, representative, phase
// restriction, seminvariance and primitive indices of a small region of reflections.
#pragma once

#include <array>
#include <cstdio>

#include "group/tolvex.h"

namespace tolvex {

struct EquivalentReflection {
  Vec3 hkl;
  int PhaseShift;  // twelfths
};
struct EquivalentList {
  int M;  // multiplicity, Friedel mates included
  int N;  // number of distinct reflections kept
  std::array<EquivalentReflection, 24> Kept;
};

void Simple_hklList(const Tolvex& group, int maxH, int maxK, int maxL, int verbose, std::FILE* out,
                    Status& status);
int CountEquivalents(const Tolvex& group, EquivalentList* list, int h, int k, int l,
                     Status& status);
int FindSmallerEquivalent(const Tolvex& group, int minH, int minK, int minL, int maxK, int maxL,
                          int h, int k, int l);
// values: one per seminvariant vector.
void ComputeSiValues(const Tolvex& group, int h, int k, int l, int values[3]);

}  // namespace tolvex
