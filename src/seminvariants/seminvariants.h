// Structure-seminvariant vectors and moduli of a group, and the reflection
// tests they rest on: systematic absence, phase restriction, index region.
#pragma once

#include "group/tolvex.h"

namespace tolvex {

int ComputeSiVectors(Tolvex& group);
// 0 present; nonzero absent (a code naming the operation and lattice translation).
int TestSystematicAbsence(const Tolvex& group, int h, int k, int l, int* restrictedPhase);
void ReflectionIndexBounds(const Tolvex& group, int maxK, int maxL, int& minH, int& minK, int& minL);
// table: 1728 entries, s0 outermost.
int IsSeminvariantByShifts(int h, int k, int l, const int* originShiftTable);
int SatisfiesSiVectors(const Tolvex& group, int h, int k, int l);
void BuildOriginShiftTable(const Tolvex& group, int* originShiftTable);

}  // namespace tolvex
