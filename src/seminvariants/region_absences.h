// The systematic absences of a group over the region of indices whose pattern decides
// its seminvariants, found from the reflections each operation leaves fixed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "group/tolvex.h"

namespace tolvex {

// The region runs from the minima up to RegionMaxIndex in each index, in the
// order h, k, l with l innermost.
constexpr int RegionMaxIndex = 7;
constexpr int RegionMaxSize = (RegionMaxIndex + 1) * (2 * RegionMaxIndex + 1) * (2 * RegionMaxIndex + 1);

struct ReflectionRegion {
  int MinH;
  int MinK;
  int MinL;
};

int RegionSize(const ReflectionRegion& region);

constexpr int RegionWordCount = (RegionMaxSize + 63) / 64;
// A set of reflections of the region: bit i % 64 of word i / 64 stands for the
// reflection at position i.
using RegionBits = std::array<std::uint64_t, RegionWordCount>;

constexpr void SetBit(RegionBits& bits, int index) {
  bits[static_cast<std::size_t>(index / 64)] |= std::uint64_t{1} << (index % 64);
}

constexpr bool IsSet(const RegionBits& bits, int index) {
  return (bits[static_cast<std::size_t>(index / 64)] >> (index % 64) & 1u) != 0;
}

// Sets the bits of run (at most 64 of them) from position index on.
constexpr void SetBits(RegionBits& bits, int index, std::uint64_t run) {
  const std::size_t word = static_cast<std::size_t>(index / 64);
  const int offset = index % 64;
  bits[word] |= run << offset;
  if (offset != 0 && word + 1 < bits.size()) bits[word + 1] |= run >> (64 - offset);
}

struct RegionAbsences {
  // The systematically absent reflections.
  RegionBits Absent;
  // The first present reflection whose phase is restricted to two different
  // values by the operations that carry it to its negative, or -1.
  int FirstInconsistent;
};

// What TestSystematicAbsence answers for every reflection of the region, with
// the work done only where an operation fixes a reflection or turns it over.
void FindRegionAbsences(const Tolvex& group, const ReflectionRegion& region, RegionAbsences& out);

}  // namespace tolvex
