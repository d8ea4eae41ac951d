// The origin shifts that map a group onto itself, and what they ask of a reflection
// for its phase to stay: a whole number of turns, and exact cancellation along free axes.
#include "seminvariants/origin_shifts.h"

#include <cstdint>
#include <type_traits>

namespace tolvex {

namespace {

// The grid of twelfths splits into the shifts by quarters (components 0, 3, 6,
// 9) and the shifts by thirds (0, 4, 8): every shift is one of each, added.
// Since the centring vectors of every lattice form a group, so do the allowed
// shifts, and a shift is allowed exactly when both of its parts are. A shift
// of a part is held by its steps (a, b, c), each modulo Order, at index
// (a * Order + b) * Order + c.
template <int Order>
struct ShiftPart {
  static constexpr int Step = Order == 4 ? 3 : 4;
  static constexpr int Count = Order * Order * Order;
  // A set of shifts of the part, or of indices modulo Order: bit index.
  using Set = std::conditional_t<Order == 4, std::uint64_t, std::uint32_t>;

  static constexpr Vec3 Steps(int index) {
    return {index / (Order * Order), index / Order % Order, index % Order};
  }
  static constexpr int Index(const Vec3& steps) {
    return ((steps[0] % Order) * Order + steps[1] % Order) * Order + steps[2] % Order;
  }
  static constexpr int Multiple(int index, int factor) {
    const Vec3 a = Steps(index);
    return Index({factor * a[0], factor * a[1], factor * a[2]});
  }
  // The axes along which the shift has a component that is not a multiple of 2
  // (for quarters) or of 3 (for thirds) twelfths.
  static constexpr unsigned OffAxisPattern(int index) {
    const Vec3 a = Steps(index);
    const int divisor = Order == 4 ? 2 : 3;
    unsigned pattern = 0;
    for (int i = 0; i < 3; ++i)
      if (a[i] % divisor != 0) pattern |= 1u << i;
    return pattern;
  }
  // The indices h modulo Order whose phase the shift keeps: h.a a multiple of Order.
  static constexpr Set PhaseKeepers(int index) {
    const Vec3 a = Steps(index);
    Set keepers = 0;
    for (int x = 0; x < Count; ++x) {
      const Vec3 h = Steps(x);
      if ((h[0] * a[0] + h[1] * a[1] + h[2] * a[2]) % Order == 0) keepers |= Set{1} << x;
    }
    return keepers;
  }
};

// What the summary asks of each shift of a part, by index.
template <int Order>
struct ShiftEntry {
  Vec3 Steps;
  int Negative;
  int Twice;
  unsigned OffAxisPattern;
  typename ShiftPart<Order>::Set PhaseKeepers;
};

template <int Order>
constexpr std::array<ShiftEntry<Order>, ShiftPart<Order>::Count> ShiftEntries() {
  using Part = ShiftPart<Order>;
  std::array<ShiftEntry<Order>, Part::Count> table{};
  for (int index = 0; index < Part::Count; ++index)
    table[static_cast<std::size_t>(index)] = {Part::Steps(index), Part::Multiple(index, Order - 1),
                                              Part::Multiple(index, 2), Part::OffAxisPattern(index),
                                              Part::PhaseKeepers(index)};
  return table;
}

template <int Order>
inline constexpr std::array<ShiftEntry<Order>, ShiftPart<Order>::Count> ShiftTable =
    ShiftEntries<Order>();

// The test of a shift of one part, s = Step a, against every operation:
// (sign R - I) s, with sign -1 for the inversion partner when the centre is
// implied, must be a centring vector. It is Step times x = (sign R - I) a,
// and modulo 12 it is Step times x modulo Order, so that the centring vectors
// are a set over the part and no twelfths are needed.
template <int Order>
struct PartShiftTest {
  using Part = ShiftPart<Order>;
  const Tolvex& Group;
  typename Part::Set Lattice;  // the u with Step u the negative of a centring vector

  explicit PartShiftTest(const Tolvex& group) : Group(group), Lattice(0) {
    for (int j = 0; j < group.Lattice->VectorCount; ++j) {
      const Vec3& L = group.Lattice->Vectors[j];
      Vec3 u{};
      bool onPart = true;
      for (std::size_t k = 0; k < 3; ++k) {
        const int d = PositiveRemainder(-L[k], STBF);
        onPart = onPart && d % Part::Step == 0;
        u[k] = d / Part::Step;
      }
      if (onPart) Lattice |= typename Part::Set{1} << Part::Index(u);
    }
  }

  // x modulo Order; for quarters the two low bits, negative x included.
  static int Residue(int x) { return Order == 4 ? x & 3 : PositiveRemainder(x, Order); }

  bool Keeps(const Vec3& Ra, const Vec3& a, int sign) const {
    const int index = (Residue(sign * Ra[0] - a[0]) * Order + Residue(sign * Ra[1] - a[1])) * Order +
                      Residue(sign * Ra[2] - a[2]);
    return (Lattice >> index & 1u) != 0;
  }

  bool Allows(const Vec3& a) const {
    for (int i = 0; i < Group.ListSize; ++i) {
      const Vec3 Ra = RotationTimesVector(Group.ListSeitzMx[i].R, a, 0);
      if (!Keeps(Ra, a, 1)) return false;
      if (Group.CentricCode == -1 && !Keeps(Ra, a, -1)) return false;
    }
    return true;
  }
};

// Which shifts of the part are allowed, testing as few as the structure of a
// group of shifts permits: a shift is allowed exactly when its negative is,
// and a shift by quarters only when its double (a shift by halves) is, so the
// halves are settled first.
template <int Order>
std::array<bool, ShiftPart<Order>::Count> AllowedShiftsOfPart(const PartShiftTest<Order>& test) {
  std::array<bool, ShiftPart<Order>::Count> allowed{};
  allowed[0] = true;
  for (const bool halves : {true, false}) {
    for (std::size_t index = 1; index < allowed.size(); ++index) {
      const ShiftEntry<Order>& shift = ShiftTable<Order>[index];
      const bool isHalf = Order == 4 && shift.Twice == 0;
      if (isHalf != halves) continue;
      if (static_cast<std::size_t>(shift.Negative) < index)
        allowed[index] = allowed[static_cast<std::size_t>(shift.Negative)];
      else if (Order == 3 || isHalf || allowed[static_cast<std::size_t>(shift.Twice)])
        allowed[index] = test.Allows(shift.Steps);
    }
  }
  return allowed;
}

// The indices h modulo Order whose phase every allowed shift of the part
// keeps (the phase is linear in the shift); returns the set of off-axis
// patterns of the allowed shifts.
template <int Order>
unsigned SummarisePart(const PartShiftTest<Order>& test, typename ShiftPart<Order>::Set& kept) {
  const std::array<bool, ShiftPart<Order>::Count> allowed = AllowedShiftsOfPart<Order>(test);
  kept = ShiftTable<Order>[0].PhaseKeepers;  // every index: the zero shift keeps every phase
  unsigned patterns = 1u;                     // the zero shift
  for (std::size_t index = 1; index < allowed.size(); ++index) {
    if (!allowed[index]) continue;
    patterns |= 1u << ShiftTable<Order>[index].OffAxisPattern;
    kept &= ShiftTable<Order>[index].PhaseKeepers;
  }
  return patterns;
}

// Index h modulo n for the indices of the region, which are never below -8.
constexpr int Reduced(int index, int n) { return (index + 12) % n; }

}  // namespace

bool IsAllowedOriginShift(const Tolvex& group, const Vec3& s) {
  // The part by quarters is 9 s = 3 (3 s mod 4), the part by thirds 4 s = 4 (s mod 3).
  Vec3 quarters{};
  Vec3 thirds{};
  for (std::size_t k = 0; k < 3; ++k) {
    quarters[k] = PositiveRemainder(3 * s[k], 4);
    thirds[k] = PositiveRemainder(s[k], 3);
  }
  return PartShiftTest<4>(group).Allows(quarters) && PartShiftTest<3>(group).Allows(thirds);
}

OriginShiftSummary SummariseOriginShifts(const Tolvex& group) {
  OriginShiftSummary summary{};
  const unsigned quarters = SummarisePart<4>(PartShiftTest<4>(group), summary.QuarterPhaseKept);
  const unsigned thirds = SummarisePart<3>(PartShiftTest<3>(group), summary.ThirdPhaseKept);
  // A component is prime to 12 exactly when its quarter part is odd and its
  // third part is not zero.
  for (unsigned p = 0; p < 8; ++p)
    for (unsigned q = 0; q < 8; ++q)
      if ((quarters >> p & 1u) != 0 && (thirds >> q & 1u) != 0)
        summary.FreePatterns |= 1u << (p & q);
  return summary;
}

RegionBits SeminvariantReflections(const OriginShiftSummary& shifts, const ReflectionRegion& region) {
  // A run of l (at most 15 reflections) is one mask, bit l - MinL: the runs
  // of l in each class modulo 4 and modulo 3 put together the phase tests,
  // for every h and k modulo 4 and modulo 3.
  const int width = RegionMaxIndex + 1 - region.MinL;
  std::array<std::uint32_t, 4> quarterClass{};
  std::array<std::uint32_t, 3> thirdClass{};
  for (int l = region.MinL; l <= RegionMaxIndex; ++l) {
    const std::uint32_t bit = std::uint32_t{1} << (l - region.MinL);
    quarterClass[static_cast<std::size_t>(Reduced(l, 4))] |= bit;
    thirdClass[static_cast<std::size_t>(Reduced(l, 3))] |= bit;
  }
  std::array<std::uint32_t, 16> quarterRuns{};
  for (std::size_t c = 0; c < 64; ++c)
    if ((shifts.QuarterPhaseKept >> c & 1u) != 0) quarterRuns[c / 4] |= quarterClass[c % 4];
  std::array<std::uint32_t, 9> thirdRuns{};
  for (std::size_t c = 0; c < 27; ++c)
    if ((shifts.ThirdPhaseKept >> c & 1u) != 0) thirdRuns[c / 3] |= thirdClass[c % 3];

  // The axis patterns along which the indices must cancel exactly.
  std::array<unsigned, 7> free{};
  std::size_t freeCount = 0;
  for (unsigned p = 1; p < 8; ++p)
    if ((shifts.FreePatterns >> p & 1u) != 0) free[freeCount++] = p;

  // k modulo 4 and 3 along a run of k.
  std::array<std::size_t, 2 * RegionMaxIndex + 1> kQuarter{};
  std::array<std::size_t, 2 * RegionMaxIndex + 1> kThird{};
  for (int k = region.MinK; k <= RegionMaxIndex; ++k) {
    kQuarter[static_cast<std::size_t>(k - region.MinK)] = static_cast<std::size_t>(Reduced(k, 4));
    kThird[static_cast<std::size_t>(k - region.MinK)] = static_cast<std::size_t>(Reduced(k, 3));
  }

  RegionBits bits{};
  int index = 0;
  for (int h = region.MinH; h <= RegionMaxIndex; ++h) {
    const std::size_t hQuarter = 4 * static_cast<std::size_t>(Reduced(h, 4));
    const std::size_t hThird = 3 * static_cast<std::size_t>(Reduced(h, 3));
    for (int k = region.MinK; k <= RegionMaxIndex; ++k, index += width) {
      // The phase changes by h.s turns; it must be a whole number of turns.
      const std::size_t kRun = static_cast<std::size_t>(k - region.MinK);
      std::uint32_t run =
          quarterRuns[hQuarter + kQuarter[kRun]] & thirdRuns[hThird + kThird[kRun]];
      // Along the axes of a free pattern the indices must cancel: a pattern
      // with c leaves one l of the run, one without it all or none.
      for (std::size_t f = 0; f < freeCount && run != 0; ++f) {
        const unsigned p = free[f];
        const int rest = (p & 1u ? h : 0) + (p & 2u ? k : 0);
        if ((p & 4u) == 0)
          run = rest == 0 ? run : 0;
        else
          run &= -rest >= region.MinL && -rest <= RegionMaxIndex
                     ? std::uint32_t{1} << (-rest - region.MinL)
                     : 0;
      }
      SetBits(bits, index, run);
    }
  }
  return bits;
}

}  // namespace tolvex
