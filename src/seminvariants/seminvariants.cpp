// Structure seminvariants: the origin shifts that map the group onto itself decide which
// reflections keep their phase; the first candidate that fits the present ones is kept.
#include "seminvariants/seminvariants.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "data/group_names.h"
#include "data/si_candidates.h"
#include "seminvariants/candidate_patterns.h"
#include "seminvariants/origin_shifts.h"
#include "seminvariants/region_absences.h"

namespace tolvex {

void ScanFixingOperation(const Tolvex& group, int i, const Vec3& hkl, bool toNegative,
                         AbsenceScan& scan) {
  const RTMx& S = group.ListSeitzMx[i];
  const LatticeTr& lattice = *group.Lattice;
  for (int j = 0; j < lattice.VectorCount; ++j) {
    const Vec3& L = lattice.Vectors[j];
    const int p = PositiveRemainder(hkl[0] * (S.T[0] + L[0]) + hkl[1] * (S.T[1] + L[1]) +
                                        hkl[2] * (S.T[2] + L[2]),
                                    STBF);
    const int code = i + group.ListSize * j;
    if (toNegative) {
      // With the inversion implied at the origin, its product with this
      // operation leaves h unchanged and carries the phase shift -p.
      if (p != 0 && group.CentricCode == -1) {
        scan.Code = ~code;
        return;
      }
      if (scan.Restriction == -1)
        scan.Restriction = p;
      else if (scan.Restriction != p)
        scan.Inconsistent = true;
    } else if (p != 0) {
      // The identity with a centring vector gives the lattice conditions, a
      // screw or glide the zonal and serial ones.
      scan.Code = code + 1;
      return;
    }
  }
}

int FinishAbsenceScan(const Tolvex& group, const AbsenceScan& scan, int* restrictedPhase,
                      Status& status) {
  if (restrictedPhase != nullptr) *restrictedPhase = -1;
  if (scan.Code != 0) return scan.Code;
  if (scan.Restriction != -1 && scan.Inconsistent)
    RecordSgError(status, "Internal Error: Inconsistent symmetry matrices");
  // With the inversion at the origin every phase is restricted (to 0 or a half turn).
  if (restrictedPhase != nullptr)
    *restrictedPhase = group.CentricCode == -1 ? 0 : scan.Restriction;
  return 0;
}

int TestSystematicAbsence(const Tolvex& group, int h, int k, int l, int* restrictedPhase,
                          Status& status) {
  const Vec3 hkl = {h, k, l};
  AbsenceScan scan = StartAbsenceScan();
  for (int i = 0; i < group.ListSize && scan.Code == 0; ++i)
    ScanForAbsence(group, i, hkl, IndicesTimesRotation(h, k, l, group.ListSeitzMx[i].R), scan);
  return FinishAbsenceScan(group, scan, restrictedPhase, status);
}

void ReflectionIndexBounds(const Tolvex& group, int maxK, int maxL, int& minH, int& minK,
                           int& minL) {
  minH = 0;
  minK = 0;
  minL = 0;
  if (group.XtalSystem == XS_Triclinic) {
    minK = -maxK;
    minL = -maxL;
  } else if (group.XtalSystem == XS_Monoclinic) {
    if (group.UniqueAxis == 'z')
      minK = -maxK;
    else
      minL = -maxL;
  } else if (group.XtalSystem == XS_Trigonal && group.UniqueAxisDirCode == '*') {
    minK = -maxK;
  }
}

int SatisfiesSiVectors(const Tolvex& group, int h, int k, int l) {
  const ReferenceSeminvariants& reference = group.ReferenceSi;
  if (reference.VectorCount < 0)
    return SatisfiesVectors(group.SiVectorCount, group.SiVector, group.SiModulus, h, k, l) ? 1 : 0;
  const Vec3 scaled = IndicesTimesRotation(h, k, l, reference.IndexMx);
  const int f = reference.IndexFactor;
  // Indices that are not whole in the reference basis name no reflection of
  // the lattice: the lattice extinguishes it, and it has no phase to keep.
  if (f <= 0 || scaled[0] % f != 0 || scaled[1] % f != 0 || scaled[2] % f != 0) return 0;
  return SatisfiesVectors(reference.VectorCount, reference.Vector, reference.Modulus,
                          scaled[0] / f, scaled[1] / f, scaled[2] / f)
             ? 1
             : 0;
}

int ComputeSiVectors(Tolvex& group, Status& status) {
  group.SiVectorCount = -1;
  if (Failed(status)) return -1;

  ReflectionRegion region{};
  ReflectionIndexBounds(group, RegionMaxIndex, RegionMaxIndex, region.MinH, region.MinK,
                        region.MinL);
  RegionAbsences absences;
  FindRegionAbsences(group, region, absences);
  if (absences.FirstInconsistent >= 0) {
    RecordSgError(status, "Internal Error: Inconsistent symmetry matrices");
    return -1;
  }

  // The present reflections of the region, and the reflections whose phase
  // the allowed origin shifts keep.
  const int size = RegionSize(region);
  const int words = (size + 63) / 64;
  RegionBits present{};
  for (int w = 0; w < words; ++w) present[w] = ~absences.Absent[w];
  if (size % 64 != 0) present[words - 1] &= (std::uint64_t{1} << (size % 64)) - 1;
  const RegionBits seminvariant = SeminvariantReflections(SummariseOriginShifts(group), region);

  // The first candidate that accepts exactly the seminvariant ones among them.
  const ShapeCandidatePatterns& patterns = SiCandidatePatterns[ShapeOfRegion(region)];
  for (std::size_t c = 0; c < SiCandidateTable.size(); ++c) {
    const SiCandidate& candidate = SiCandidateTable[c];
    group.SiVectorCount = candidate.Count;
    group.SiVector = candidate.Vector;
    group.SiModulus = candidate.Modulus;
    int w = 0;
    while (w < words && ((patterns[c][w] ^ seminvariant[w]) & present[w]) == 0) ++w;
    if (w == words) return 0;
  }

  group.SiVectorCount = -1;
  RecordSgError(status, "Internal Error: Can't determine s.i. vectors and moduli");
  return -1;
}

}  // namespace tolvex
