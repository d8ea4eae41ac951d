// Structure-seminvariant vectors and moduli of a group, and the reflection
// tests they rest on: systematic absence, phase restriction, index region.
#pragma once

#include "group/tolvex.h"

namespace tolvex {

// h v0 + k v1 + l v2.
inline int IndicesDot(int h, int k, int l, const Vec3& v) { return h * v[0] + k * v[1] + l * v[2]; }

// The row vector of indices times a rotation part: component j is
// h R[0][j] + k R[1][j] + l R[2][j]. Inline: the listings ask it of every
// operation for every reflection.
inline Vec3 IndicesTimesRotation(int h, int k, int l, const RotMx& R) {
  return {h * R[0] + k * R[3] + l * R[6], h * R[1] + k * R[4] + l * R[7],
          h * R[2] + k * R[5] + l * R[8]};
}

int ComputeSiVectors(Tolvex& group, Status& status);
// 0 present; nonzero absent (a code naming the operation and lattice translation).
int TestSystematicAbsence(const Tolvex& group, int h, int k, int l, int* restrictedPhase,
                          Status& status);

// The same test taken one operation at a time, in the order of the list, for
// a caller that runs through the operations for other questions as well and
// multiplies h by each rotation only once. Only the operations that leave h
// fixed or turn it over take part.
struct AbsenceScan {
  int Code;           // once nonzero the answer, and later operations change nothing
  int Restriction;    // the phase of the first operation that turns h over, or -1
  bool Inconsistent;  // a later one gave another phase
};
constexpr AbsenceScan StartAbsenceScan() { return {0, -1, false}; }
void ScanFixingOperation(const Tolvex& group, int i, const Vec3& hkl, bool toNegative,
                         AbsenceScan& scan);
// Operation i, with hR = h R: whether it sends h to h or -h.
inline bool ScanForAbsence(const Tolvex& group, int i, const Vec3& hkl, const Vec3& hR,
                          AbsenceScan& scan) {
  // Tested first, so that the null reflection counts as mapped to its negative.
  const bool toNegative = hR[0] == -hkl[0] && hR[1] == -hkl[1] && hR[2] == -hkl[2];
  if (!toNegative && !(hR[0] == hkl[0] && hR[1] == hkl[1] && hR[2] == hkl[2])) return false;
  if (scan.Code == 0) ScanFixingOperation(group, i, hkl, toNegative, scan);
  return true;
}
// What TestSystematicAbsence answers once the code is set or every operation
// has been scanned.
int FinishAbsenceScan(const Tolvex& group, const AbsenceScan& scan, int* restrictedPhase,
                      Status& status);
void ReflectionIndexBounds(const Tolvex& group, int maxK, int maxL, int& minH, int& minK, int& minL);
// 1 when h k l is a structure seminvariant: by the record's own vectors, or in
// a basis without named axes by those of the reference setting; else 0.
int SatisfiesSiVectors(const Tolvex& group, int h, int k, int l);

}  // namespace tolvex
