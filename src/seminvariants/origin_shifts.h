// The origin shifts that map a group onto itself, and what they ask of a reflection
// for its phase to stay: a whole number of turns, and exact cancellation along free axes.
#pragma once

#include <array>
#include <cstdint>

#include "group/tolvex.h"
#include "seminvariants/region_absences.h"

namespace tolvex {

// The shifts (in twelfths) allowed by a group form a subgroup of the 12 x 12 x 12
// grid, the sum of its part in quarters and its part in thirds. A shift by
// quarters 3a turns the phase of h by a whole number of turns when h.a is a
// multiple of 4, one by thirds 4b when h.b is a multiple of 3, so the first
// depends on h modulo 4 only and the second on h modulo 3.
struct OriginShiftSummary {
  // By (h, k, l) modulo 4, bit (h * 4 + k) * 4 + l: whether every allowed
  // shift by quarters keeps the phase; the same modulo 3 for the thirds.
  std::uint64_t QuarterPhaseKept;
  std::uint32_t ThirdPhaseKept;
  // Bit p set when some allowed shift has a component prime to 12 (a
  // continuous freedom of the origin) exactly on the axes of the bits of p
  // (1 a, 2 b, 4 c).
  unsigned FreePatterns;
};

// The shift s moves the operation (R, T) to (R, T + (R - I) s); it is allowed
// when that change is a lattice translation for every operation, and for the
// inversion partner -R when the centre is implied.
bool IsAllowedOriginShift(const Tolvex& group, const Vec3& s);

OriginShiftSummary SummariseOriginShifts(const Tolvex& group);

// The reflections of the region whose phase every allowed shift keeps.
RegionBits SeminvariantReflections(const OriginShiftSummary& shifts, const ReflectionRegion& region);

}  // namespace tolvex
