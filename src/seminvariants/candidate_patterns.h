// The reflections of the index region that each candidate description of the
// seminvariants accepts, as bit sets in region order laid out at compile time.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "data/si_candidates.h"
#include "seminvariants/region_absences.h"

namespace tolvex {

// Whether h.Vector[j] is a multiple of Modulus[j] (zero where the modulus is
// 0) for the first count vectors.
constexpr bool SatisfiesVectors(int count, const std::array<Vec3, 3>& vectors, const Vec3& moduli,
                                int h, int k, int l) {
  for (int j = 0; j < count; ++j) {
    const Vec3& v = vectors[static_cast<std::size_t>(j)];
    const int e = h * v[0] + k * v[1] + l * v[2];
    const int m = moduli[static_cast<std::size_t>(j)];
    if (m == 0 ? e != 0 : e % m != 0) return false;
  }
  return true;
}

// The four shapes of the region: k and l each from 0 or from -RegionMaxIndex.
constexpr int RegionShapeCount = 4;
constexpr ReflectionRegion RegionOfShape(int shape) {
  return {0, (shape & 1) != 0 ? -RegionMaxIndex : 0, (shape & 2) != 0 ? -RegionMaxIndex : 0};
}
constexpr int ShapeOfRegion(const ReflectionRegion& region) {
  return (region.MinK != 0 ? 1 : 0) + (region.MinL != 0 ? 2 : 0);
}

constexpr RegionBits CandidateBits(const SiCandidate& candidate, const ReflectionRegion& region) {
  RegionBits bits{};
  int index = 0;
  for (int h = region.MinH; h <= RegionMaxIndex; ++h)
    for (int k = region.MinK; k <= RegionMaxIndex; ++k)
      for (int l = region.MinL; l <= RegionMaxIndex; ++l, ++index)
        if (SatisfiesVectors(candidate.Count, candidate.Vector, candidate.Modulus, h, k, l))
          SetBit(bits, index);
  return bits;
}

// One constant per candidate and shape, so that each is a computation of its own.
template <int Shape, std::size_t Candidate>
inline constexpr RegionBits CandidateBitsOf = CandidateBits(SiCandidateTable[Candidate], RegionOfShape(Shape));

template <int Shape, std::size_t... Candidates>
constexpr std::array<RegionBits, sizeof...(Candidates)> ShapePatterns(std::index_sequence<Candidates...>) {
  return {{CandidateBitsOf<Shape, Candidates>...}};
}

using ShapeCandidatePatterns = std::array<RegionBits, SiCandidateTable.size()>;
constexpr std::make_index_sequence<SiCandidateTable.size()> AllCandidates{};

// By shape, then by candidate in table order.
inline constexpr std::array<ShapeCandidatePatterns, RegionShapeCount> SiCandidatePatterns = {{
    ShapePatterns<0>(AllCandidates), ShapePatterns<1>(AllCandidates),
    ShapePatterns<2>(AllCandidates), ShapePatterns<3>(AllCandidates)}};

}  // namespace tolvex
