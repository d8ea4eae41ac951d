// Structure-seminvariant vectors and moduli of a group, and the reflection
// tests they rest on: systematic absence, phase restriction, index region.
#pragma once

#include "group/tolvex.h"

namespace tolvex {

// h v0 + k v1 + l v2.
int IndicesDot(int h, int k, int l, const Vec3& v);

// The row vector of indices times a rotation part: component j is
// h R[0][j] + k R[1][j] + l R[2][j].
Vec3 IndicesTimesRotation(int h, int k, int l, const RotMx& R);

int ComputeSiVectors(Tolvex& group, Status& status);
// 0 present; nonzero absent (a code naming the operation and lattice translation).
int TestSystematicAbsence(const Tolvex& group, int h, int k, int l, int* restrictedPhase,
                          Status& status);
void ReflectionIndexBounds(const Tolvex& group, int maxK, int maxL, int& minH, int& minK, int& minL);
// 1 when h k l is a structure seminvariant: by the record's own vectors, or in
// a basis without named axes by those of the reference setting; else 0.
int SatisfiesSiVectors(const Tolvex& group, int h, int k, int l);

}  // namespace tolvex
