// Solving for the origin shift that carries the operations of a group onto
// those of a candidate reference group, with backtracking over the solutions.
#pragma once

#include <array>

#include "group/tolvex.h"

namespace tolvex {

// fixSequence points at the current entry of a list ending with 0.
// previousFree is null at the first level. 1 found, 0 none, -1 error.
int FixAxes(const Tolvex& group, const Tolvex& candidate, const int* fixSequence, RTMx& CBMx,
            RTMx& InvCBMx, const RotMx* previousFree, int continueFlag, Status& status);

int StartFixAxes(const Tolvex& group, const Tolvex& candidate, const int* fixSequence,
                 const RTMx& CBMx, const RTMx& InvCBMx, RTMx& W, RTMx& U, RotMx& FreeMx, int& flag,
                 Status& status);

// 0 diagonal or zero, 1 not diagonal, -1 error. generator may be null (inversion).
int BuildFreeMx(const RotMxInfo* generator, int order, RotMx& FreeMx, Status& status);

int SetInvCBMxT(const Vec3& CBMxT, RTMx& InvCBMx, Status& status);

struct SolverState {
  int State;  // -1 not started, 3 full, 2 minor, 1 entry, 0 trivial
  std::array<int, 2> Rows;
  std::array<int, 2> Cols;
  RotMx Adjugate;
};

// The next nonzero divisor of M s = d b, or 0 when none is left.
int NextSolvingMinor(const RotMx& M, SolverState& state);

}  // namespace tolvex
