// The structure seminvariants as they were first computed, kept as the reference of the
// tests: the whole grid of origin shifts tested, then every reflection of the region.
#include "seminvariants/reference_seminvariants.h"

#include <array>

#include "data/si_candidates.h"
#include "seminvariants/seminvariants.h"

namespace tolvex {
namespace reference {

namespace {

// Upper bound of h, k and l in the region whose pattern decides the vectors.
constexpr int SiMaxIndex = 7;
// The largest region of the pattern: h from 0, k and l from -SiMaxIndex.
constexpr int SiMaxRegion = (SiMaxIndex + 1) * (2 * SiMaxIndex + 1) * (2 * SiMaxIndex + 1);

// A shift component of 1, 5, 7 or 11 twelfths is prime to 12: its multiples run
// through every twelfth along that axis, the trace of a continuous freedom of
// the origin there.
bool IsPrimeToTwelve(int twelfths) {
  return twelfths == 1 || twelfths == 5 || twelfths == 7 || twelfths == 11;
}

// Visits the reflections of the region in the fixed order h, k, l (l innermost)
// with a running index; stops as soon as visit returns false.
template <typename Visit>
bool ForEachReflection(int minH, int minK, int minL, Visit visit) {
  int index = 0;
  for (int h = minH; h <= SiMaxIndex; ++h)
    for (int k = minK; k <= SiMaxIndex; ++k)
      for (int l = minL; l <= SiMaxIndex; ++l)
        if (!visit(h, k, l, index++)) return false;
  return true;
}

}  // namespace

void BuildOriginShiftTable(const Tolvex& group, int* originShiftTable) {
  const LatticeTr& lattice = *group.Lattice;
  int index = 0;
  for (int s0 = 0; s0 < STBF; ++s0) {
    for (int s1 = 0; s1 < STBF; ++s1) {
      for (int s2 = 0; s2 < STBF; ++s2) {
        const Vec3 s = {s0, s1, s2};
        // The shift s moves the operation (R, T) to (R, T + (R - I) s); it is
        // allowed when that change is a lattice translation for every
        // operation, and for the inversion partner -R when the centre is implied.
        bool allowed = true;
        for (int i = 0; allowed && i < group.ListSize; ++i) {
          const Vec3 Rs = RotationTimesVector(group.ListSeitzMx[i].R, s, 0);
          Vec3 d = {PositiveRemainder(Rs[0] - s0, STBF), PositiveRemainder(Rs[1] - s1, STBF),
                    PositiveRemainder(Rs[2] - s2, STBF)};
          allowed = IsLatticeTranslation(lattice, d) != 0;
          if (allowed && group.CentricCode == -1) {
            d = {PositiveRemainder(-Rs[0] - s0, STBF), PositiveRemainder(-Rs[1] - s1, STBF),
                 PositiveRemainder(-Rs[2] - s2, STBF)};
            allowed = IsLatticeTranslation(lattice, d) != 0;
          }
        }
        originShiftTable[index++] = allowed ? 1 : 0;
      }
    }
  }
}

int IsSeminvariantByShifts(int h, int k, int l, const int* originShiftTable) {
  for (int index = 0; index < OriginShiftCount; ++index) {
    if (originShiftTable[index] == 0) continue;
    const int s0 = index / (STBF * STBF);
    const int s1 = index / STBF % STBF;
    const int s2 = index % STBF;
    // The phase changes by h.s turns; it must be a whole number of turns.
    if ((h * s0 + k * s1 + l * s2) % STBF != 0) return 0;
    // Along axes of unrestricted shift the indices must cancel exactly.
    int free = 0;
    if (IsPrimeToTwelve(s0)) free += h;
    if (IsPrimeToTwelve(s1)) free += k;
    if (IsPrimeToTwelve(s2)) free += l;
    if (free != 0) return 0;
  }
  return 1;
}

int ComputeSiVectors(Tolvex& group, Status& status) {
  group.SiVectorCount = -1;

  std::array<int, OriginShiftCount> shifts;
  BuildOriginShiftTable(group, shifts.data());

  int minH = 0;
  int minK = 0;
  int minL = 0;
  ReflectionIndexBounds(group, SiMaxIndex, SiMaxIndex, minH, minK, minL);
  // The bounds never reach below -SiMaxIndex, so the region fits.
  std::array<int, SiMaxRegion> pattern;

  // -1 absent, 1 seminvariant, 0 otherwise.
  const bool consistent = ForEachReflection(minH, minK, minL, [&](int h, int k, int l, int index) {
    const int absent = TestSystematicAbsence(group, h, k, l, nullptr, status);
    if (Failed(status)) return false;
    pattern[index] = absent != 0 ? -1 : IsSeminvariantByShifts(h, k, l, shifts.data());
    return true;
  });
  if (!consistent) return -1;

  for (const SiCandidate& candidate : SiCandidateTable) {
    group.SiVectorCount = candidate.Count;
    group.SiVector = candidate.Vector;
    group.SiModulus = candidate.Modulus;
    const bool fits = ForEachReflection(minH, minK, minL, [&](int h, int k, int l, int index) {
      return pattern[index] == -1 || pattern[index] == SatisfiesSiVectors(group, h, k, l);
    });
    if (fits) return 0;
  }

  group.SiVectorCount = -1;
  RecordSgError(status, "Internal Error: Can't determine s.i. vectors and moduli");
  return -1;
}

}  // namespace reference
}  // namespace tolvex
