// The systematic absences of a group over the region of indices whose pattern decides
// its seminvariants, found from the reflections each operation leaves fixed.
#include "seminvariants/region_absences.h"

#include <algorithm>
#include <cstdlib>

namespace tolvex {

namespace {

constexpr int RegionSide = RegionMaxIndex + 1;

int Side(int minimum) { return RegionMaxIndex + 1 - minimum; }

int RegionIndex(const ReflectionRegion& region, int h, int k, int l) {
  return ((h - region.MinH) * Side(region.MinK) + (k - region.MinK)) * Side(region.MinL) +
         (l - region.MinL);
}

bool InRange(int value, int minimum) { return value >= minimum && value < RegionSide; }

int Gcd(int a, int b) {
  a = std::abs(a);
  b = std::abs(b);
  while (b != 0) {
    const int r = a % b;
    a = b;
    b = r;
  }
  return a;
}

// The largest integer not above n / d, d not zero.
int FloorQuotient(int n, int d) {
  const int q = n / d;
  return n % d != 0 && (n < 0) != (d < 0) ? q - 1 : q;
}

// Column j of M: h M = 0 says that h is orthogonal to every column.
Vec3 Column(const RotMx& M, int j) { return {M[j], M[3 + j], M[6 + j]}; }

Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

bool IsZero(const Vec3& v) { return v[0] == 0 && v[1] == 0 && v[2] == 0; }

// The phase bookkeeping of one operation (R, T) for the reflections h with
// h R = sign h, sign -1 meaning that it carries h to its negative: p is the
// phase shift h.(T + L) in twelfths for one centring vector L.
struct PhaseRecord {
  bool MarksAbsences;  // else it collects the restrictions of the phase
  RegionAbsences& Out;
  std::array<signed char, RegionMaxSize>& Restriction;  // -1 none yet, else the phase
  RegionBits& Inconsistent;

  void operator()(int index, int p) const {
    if (MarksAbsences) {
      if (p != 0) SetBit(Out.Absent, index);
    } else if (Restriction[index] == -1) {
      Restriction[index] = static_cast<signed char>(p);
    } else if (Restriction[index] != p) {
      SetBit(Inconsistent, index);
    }
  }
};

// The translations T + L (reduced into the cell) whose phase shifts matter:
// when only absences are marked, those that shift no phase are left out.
struct PhaseTranslations {
  int Count;
  std::array<Vec3, 4> T;  // no lattice has more than four centring vectors
};

// alike: every reflection that still matters (see FindRegionAbsences) has its
// phase shifted alike by all the T + L, so the first stands for all; and when
// one of them vanishes, the operation marks no absence that is not marked.
PhaseTranslations TranslationsOf(const LatticeTr& lattice, const Vec3& T, bool marksAbsences,
                                 bool alike) {
  PhaseTranslations out{};
  for (int j = 0; j < lattice.VectorCount; ++j) {
    const Vec3& L = lattice.Vectors[j];
    const Vec3 t = {PositiveRemainder(T[0] + L[0], STBF), PositiveRemainder(T[1] + L[1], STBF),
                    PositiveRemainder(T[2] + L[2], STBF)};
    if (marksAbsences && IsZero(t)) {
      if (alike) return PhaseTranslations{};
      continue;
    }
    out.T[static_cast<std::size_t>(out.Count++)] = t;
  }
  if (alike && out.Count > 1) out.Count = 1;
  return out;
}

// The phase shifts of the operation for every translation, at one reflection.
// A reflection already absent stays so: marking absences, it is passed over,
// and so are the other translations once one shifts the phase.
struct PhaseVisit {
  const PhaseTranslations& Translations;
  const PhaseRecord& Record;
  int StrideH;  // the position of h k l in the region is h StrideH + k StrideK + l + Offset
  int StrideK;
  int Offset;

  PhaseVisit(const ReflectionRegion& region, const PhaseTranslations& translations,
             const PhaseRecord& record)
      : Translations(translations),
        Record(record),
        StrideH(Side(region.MinK) * Side(region.MinL)),
        StrideK(Side(region.MinL)),
        Offset(RegionIndex(region, 0, 0, 0)) {}

  void operator()(int h, int k, int l) const {
    const int index = h * StrideH + k * StrideK + l + Offset;
    if (Record.MarksAbsences) {
      if (IsSet(Record.Out.Absent, index)) return;
      for (int j = 0; j < Translations.Count; ++j) {
        const Vec3& t = Translations.T[static_cast<std::size_t>(j)];
        if ((h * t[0] + k * t[1] + l * t[2]) % STBF != 0) {
          SetBit(Record.Out.Absent, index);
          return;
        }
      }
      return;
    }
    for (int j = 0; j < Translations.Count; ++j) {
      const Vec3& t = Translations.T[static_cast<std::size_t>(j)];
      Record(index, PositiveRemainder(h * t[0] + k * t[1] + l * t[2], STBF));
    }
  }
};

// The same over the whole region (the identity, or the inversion stored as an
// operation): the phase advances by a fixed step along l.
void RecordWholeRegion(const ReflectionRegion& region, const PhaseTranslations& translations,
                       const PhaseRecord& record) {
  const int width = RegionSide - region.MinL;
  for (int j = 0; j < translations.Count; ++j) {
    const Vec3& t = translations.T[static_cast<std::size_t>(j)];
    // Marking absences only, a run of l is marked at once: by the phase at its
    // start, the reflections of the run whose phase is shifted.
    std::array<std::uint64_t, STBF> shiftedRun{};
    if (record.MarksAbsences) {
      for (int start = 0; start < STBF; ++start) {
        int p = start;
        for (int l = 0; l < width; ++l) {
          if (p != 0) shiftedRun[static_cast<std::size_t>(start)] |= std::uint64_t{1} << l;
          p += t[2];
          if (p >= STBF) p -= STBF;
        }
      }
    }
    int index = 0;
    for (int h = region.MinH; h < RegionSide; ++h)
      for (int k = region.MinK; k < RegionSide; ++k, index += width) {
        const int start = PositiveRemainder(h * t[0] + k * t[1] + region.MinL * t[2], STBF);
        if (record.MarksAbsences) {
          SetBits(record.Out.Absent, index, shiftedRun[static_cast<std::size_t>(start)]);
          continue;
        }
        int p = start;
        for (int l = 0; l < width; ++l) {
          record(index + l, p);
          p += t[2];
          if (p >= STBF) p -= STBF;
        }
      }
  }
}

// Calls visit on every reflection h of the region with h.c = 0, index Q solved
// for, its coefficient the smallest nonzero one: the other two run through
// the region, the sum of their terms changing by a fixed step along the inner.
template <int Q, typename Visit>
void ForEachInPlane(const Vec3& c, const std::array<int, 3>& minima, const Visit& visit) {
  constexpr int U = (Q + 1) % 3;
  constexpr int V = (Q + 2) % 3;
  const bool unit = std::abs(c[Q]) == 1;
  const bool two = std::abs(c[Q]) == 2;
  for (int x = minima[U]; x < RegionSide; ++x) {
    int rest = -(x * c[U] + minima[V] * c[V]);
    for (int y = minima[V]; y < RegionSide; ++y, rest -= c[V]) {
      if (!unit && (two ? (rest & 1) != 0 : rest % c[Q] != 0)) continue;
      Vec3 h{};
      h[U] = x;
      h[V] = y;
      h[Q] = unit ? rest * c[Q] : rest / c[Q];
      if (InRange(h[Q], minima[Q])) visit(h[0], h[1], h[2]);
    }
  }
}

// Calls visit on every reflection h of the region with h M = 0, M not zero.
template <typename Visit>
void ForEachInKernel(const RotMx& M, const ReflectionRegion& region, const Visit& visit) {
  const std::array<Vec3, 3> columns = {Column(M, 0), Column(M, 1), Column(M, 2)};
  const std::array<int, 3> minima = {region.MinH, region.MinK, region.MinL};
  if (RotationDeterminant(M) != 0) {
    visit(0, 0, 0);
    return;
  }
  // Rank two: the reflections on the line orthogonal to two independent columns.
  for (int a = 0; a < 3; ++a) {
    const Vec3 d = Cross(columns[a], columns[(a + 1) % 3]);
    if (IsZero(d)) continue;
    const int g = Gcd(Gcd(d[0], d[1]), d[2]);
    const Vec3 step = {d[0] / g, d[1] / g, d[2] / g};
    // The multiples t step in the region: each index bounds t on both sides.
    int first = -RegionMaxIndex;
    int last = RegionMaxIndex;
    for (int j = 0; j < 3; ++j) {
      const int s = step[j];
      if (s > 0) {
        first = std::max(first, -FloorQuotient(-minima[j], s));
        last = std::min(last, FloorQuotient(RegionMaxIndex, s));
      } else if (s < 0) {
        first = std::max(first, -FloorQuotient(-RegionMaxIndex, s));
        last = std::min(last, FloorQuotient(minima[j], s));
      }
    }
    for (int t = first; t <= last; ++t) visit(t * step[0], t * step[1], t * step[2]);
    return;
  }
  // Rank one: the plane orthogonal to the one direction of the columns; the
  // index with the smallest nonzero coefficient is solved for.
  const Vec3& c = !IsZero(columns[0]) ? columns[0] : !IsZero(columns[1]) ? columns[1] : columns[2];
  int q = -1;
  for (int i = 2; i >= 0; --i)
    if (c[i] != 0 && (q < 0 || std::abs(c[i]) < std::abs(c[q]))) q = i;
  if (q == 0)
    ForEachInPlane<0>(c, minima, visit);
  else if (q == 1)
    ForEachInPlane<1>(c, minima, visit);
  else
    ForEachInPlane<2>(c, minima, visit);
}

}  // namespace

int RegionSize(const ReflectionRegion& region) {
  return Side(region.MinH) * Side(region.MinK) * Side(region.MinL);
}

void FindRegionAbsences(const Tolvex& group, const ReflectionRegion& region, RegionAbsences& out) {
  // The phase restrictions are collected only when the inversion is not
  // implied; with it every turned-over reflection with a phase shift is absent.
  std::array<signed char, RegionMaxSize> restriction;
  if (group.CentricCode != -1) restriction.fill(-1);
  RegionBits inconsistent{};
  out.Absent = RegionBits{};
  // The pure identity first marks every reflection with h.L not a whole
  // number of turns for some centring vector L. Any other reflection has its
  // phase shifted alike by T + L for every L; the lattice-absent ones, passed
  // over when absences are marked, count for nothing else either, as only
  // present reflections can be inconsistent.
  const bool identityFirst =
      group.ListSize > 0 && group.ListSeitzMx[0].R == IdentityRotMx &&
      PositiveRemainder(group.ListSeitzMx[0].T[0], STBF) == 0 &&
      PositiveRemainder(group.ListSeitzMx[0].T[1], STBF) == 0 &&
      PositiveRemainder(group.ListSeitzMx[0].T[2], STBF) == 0;
  for (int i = 0; i < group.ListSize; ++i) {
    const RTMx& S = group.ListSeitzMx[i];
    for (const int sign : {1, -1}) {
      // A fixed reflection with a phase shift is absent; so is one turned over
      // when the inversion is implied at the origin, as their product fixes it.
      const bool marksAbsences = sign > 0 || group.CentricCode == -1;
      const PhaseTranslations translations =
          TranslationsOf(*group.Lattice, S.T, marksAbsences, identityFirst && i > 0);
      if (translations.Count == 0) continue;
      RotMx M = S.R;
      for (int d = 0; d < 9; d += 4) M[d] -= sign;
      const PhaseRecord record{marksAbsences, out, restriction, inconsistent};
      if (M == RotMx{})
        RecordWholeRegion(region, translations, record);
      else
        ForEachInKernel(M, region, PhaseVisit{region, translations, record});
    }
  }
  out.FirstInconsistent = -1;
  for (std::size_t w = 0; w < inconsistent.size(); ++w) {
    const std::uint64_t present = inconsistent[w] & ~out.Absent[w];
    if (present == 0) continue;
    int bit = 0;
    while ((present >> bit & 1u) == 0) ++bit;
    out.FirstInconsistent = static_cast<int>(64 * w) + bit;
    break;
  }
}

}  // namespace tolvex
