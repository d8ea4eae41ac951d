// The reflection listing as it was first written, kept as the reference of the tests:
// each reflection's equivalents compared with every one kept, one routine per question.
#pragma once

#include <cstdio>

#include "core/status.h"
#include "group/tolvex.h"
#include "output/hkl_list.h"

namespace tolvex {
namespace reference {

int TestSystematicAbsence(const Tolvex& group, int h, int k, int l, int* restrictedPhase,
                          Status& status);
int CountEquivalents(const Tolvex& group, EquivalentList* list, int h, int k, int l,
                     Status& status);
int FindSmallerEquivalent(const Tolvex& group, int minH, int minK, int minL, int maxK, int maxL,
                          int h, int k, int l);
void Simple_hklList(const Tolvex& group, int maxH, int maxK, int maxL, int verbose, std::FILE* out,
                    Status& status);

}  // namespace reference
}  // namespace tolvex
