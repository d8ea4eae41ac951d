// What the reference search needs to know of a candidate reference setting before it
// reads its Hall symbol: the order its generators give and where its inversion stands.
#include "basis/candidate_shape.h"

#include <cstdlib>

#include "group/hall_parser.h"

namespace tolvex {

int ReadCandidate(const char* hallSymbol, Tolvex& candidate, Status& status) {
  ClearTolvex(candidate);
  candidate.ExpandMode = -1;
  ReadHallSymbol(hallSymbol, candidate, status);
  if (Failed(status)) return -1;
  return ShiftOrigin(candidate, status) < 0 ? -1 : 0;
}

CandidateShape ShapeOfCandidate(const Tolvex& candidate) {
  CandidateShape shape{};
  shape.Centric = IsCentrosymmetric(candidate);
  // The candidate holds only generators, so its order comes from theirs.
  shape.Order = candidate.Lattice->VectorCount * (shape.Centric ? 2 : 1);
  for (int k = 1; k < candidate.ListSize; ++k) {
    const int generatorOrder = candidate.ListRotMxInfo[k].Order;
    if (generatorOrder == -1 || generatorOrder == -3) shape.CentreGenerator = true;
    shape.Order *= std::abs(generatorOrder);
  }
  return shape;
}

}  // namespace tolvex
