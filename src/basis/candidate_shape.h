// What the reference search needs to know of a candidate reference setting before it
// reads its Hall symbol: the order its generators give and where its inversion stands.
#pragma once

#include <array>
#include <cstddef>

#include "core/status.h"
#include "group/tolvex.h"

namespace tolvex {

// A candidate holds the generators of a Hall symbol only: the identity, at
// most three generators and an inversion moved off the origin.
constexpr int CandidateCapacity = 5;

// A record with room for one candidate. It points into its own storage, so it
// is never copied.
struct CandidateRecord {
  std::array<RTMx, CandidateCapacity> Operations{};
  std::array<RotMxInfo, CandidateCapacity> Infos{};
  Tolvex Group{};

  CandidateRecord() {
    Group.ListCapacity = CandidateCapacity;
    Group.ListSeitzMx = Operations.data();
    Group.ListRotMxInfo = Infos.data();
  }
  CandidateRecord(const CandidateRecord&) = delete;
  CandidateRecord& operator=(const CandidateRecord&) = delete;
};

// Reads the generators of a Hall symbol into the candidate and applies its
// origin shift: 0, or -1 with the message in status.
int ReadCandidate(const char* hallSymbol, Tolvex& candidate, Status& status);

struct CandidateShape {
  int Order;             // the lattice, the inversion and the generators' orders together
  bool Centric;          // an inversion belongs to the group
  bool CentreGenerator;  // a generator of order -1 or -3
};

// The shape of a candidate: generators only, with its origin shift applied.
CandidateShape ShapeOfCandidate(const Tolvex& candidate);

// The shape of the candidate read from row `row` of the table of settings
// (its position), as the build computed it with ShapeOfCandidate.
const CandidateShape& TableCandidateShape(std::size_t row);

}  // namespace tolvex
