// The origin shift between a group and a candidate reference group: exact
// integer solving of (W - I) s = b modulo lattice translations, with backtracking.
#include "basis/origin_fixing.h"

#include <cstdlib>

#include "basis/change_of_basis.h"
#include "data/reference_tables.h"

namespace tolvex {

namespace {

// The row and column pairs of the 2x2 minors, in the order they are offered.
constexpr int PairFirst[3] = {0, 0, 1};
constexpr int PairOther[3] = {1, 2, 2};

int PairIndex(int first, int second) {
  for (int p = 0; p < 3; ++p)
    if (PairFirst[p] == first && PairOther[p] == second) return p;
  return -1;
}

int Entry(const RotMx& M, int r, int c) { return M[3 * r + c]; }

// Offers the 2x2 minors from position `next` on (row pair major, column pair
// minor); 0 when every remaining one vanishes.
int NextMinor(const RotMx& M, SolverState& state, int next) {
  for (int k = next; k < 9; ++k) {
    const int r0 = PairFirst[k / 3];
    const int r1 = PairOther[k / 3];
    const int c0 = PairFirst[k % 3];
    const int c1 = PairOther[k % 3];
    const int minor = Entry(M, r0, c0) * Entry(M, r1, c1) - Entry(M, r1, c0) * Entry(M, r0, c1);
    if (minor == 0) continue;
    state.Adjugate = {Entry(M, r1, c1), -Entry(M, r0, c1), -Entry(M, r1, c0), Entry(M, r0, c0),
                      0, 0, 0, 0, 0};
    state.Rows = {r0, r1};
    state.Cols = {c0, c1};
    state.State = 2;
    return minor;
  }
  return 0;
}

// Offers the single entries from index `next` on, in row order.
int NextEntry(const RotMx& M, SolverState& state, int next) {
  for (int k = next; k < 9; ++k) {
    if (M[k] == 0) continue;
    state.Rows = {k / 3, 0};
    state.Cols = {k % 3, 0};
    state.State = 1;
    return M[k];
  }
  return 0;
}

RotMx Subtract(const RotMx& A, const RotMx& B) {
  RotMx result{};
  for (int k = 0; k < 9; ++k) result[k] = A[k] - B[k];
  return result;
}

int StartFailed(Status& status) {
  RecordSgError(status, "Internal Error: StartFixAxes()");
  return -1;
}

// The trial solution x of M x = d b for the equations the solver picked.
Vec3 TrialSolution(const SolverState& state, const Vec3& b) {
  Vec3 x{0, 0, 0};
  const RotMx& A = state.Adjugate;
  const int r0 = state.Rows[0];
  const int r1 = state.Rows[1];
  switch (state.State) {
    case 1:
      x[state.Cols[0]] = b[r0];
      break;
    case 2:
      x[state.Cols[0]] = b[r0] * A[0] + b[r1] * A[1];
      x[state.Cols[1]] = b[r0] * A[2] + b[r1] * A[3];
      break;
    case 3:
      x = RotationTimesVector(A, b, 0);
      break;
    default:
      break;
  }
  return x;
}

}  // namespace

int NextSolvingMinor(const RotMx& M, SolverState& state) {
  switch (state.State) {
    case 0:
    case 3:
      return 0;
    case -1: {
      const int d = RotationDeterminant(M);
      if (d != 0) {
        state.Adjugate = RotationAdjugate(M);
        state.State = 3;
        return d;
      }
      const int minor = NextMinor(M, state, 0);
      if (minor != 0) return minor;
      break;
    }
    case 2: {
      const int last = 3 * PairIndex(state.Rows[0], state.Rows[1]) +
                       PairIndex(state.Cols[0], state.Cols[1]);
      return NextMinor(M, state, last + 1);
    }
    case 1:
      return NextEntry(M, state, 3 * state.Rows[0] + state.Cols[0] + 1);
    default:
      return 0;
  }
  // Every 2x2 minor vanishes: the single entries, or the trivial solution x = 0.
  const int entry = NextEntry(M, state, 0);
  if (entry != 0) return entry;
  state.State = 0;
  return 1;
}

int BuildFreeMx(const RotMxInfo* generator, int order, RotMx& FreeMx, Status& status) {
  FreeMx = RotMx{};
  // Rotoinversions and the inversion leave a single point fixed.
  if (order == -1 || order == -3 || order == -4 || order == -6) return 0;
  if (generator != nullptr) {
    for (const FreeDirectionRow& row : TabFreeDirection) {
      if (row.Direction != generator->AxisDirection) continue;
      if (order == -2 && row.HasPlane) {
        FreeMx = row.InPlane;
      } else if (order == 2 || order == 3 || order == 4 || order == 6) {
        FreeMx = row.AlongAxis;
      } else {
        break;
      }
      // Shifts free along a diagonal direction couple two axes; the next entry
      // of the origin search then has to try every solution of its equations.
      for (int k = 0; k < 9; ++k)
        if (k % 4 != 0 && FreeMx[k] != 0) return 1;
      return 0;
    }
  }
  RecordSgError(status, "Internal Error: BuildFreeMx()");
  return -1;
}

int SetInvCBMxT(const Vec3& CBMxT, RTMx& InvCBMx, Status& status) {
  // Twelfths times seventy-seconds give 864ths.
  const Vec3 v = RotationTimesVector(InvCBMx.R, CBMxT, CBRotBF * CBTrBF);
  for (int k = 0; k < 3; ++k) {
    if (v[k] % CBRotBF != 0) {
      RecordSgError(status, "Internal Error: SetInvCBMxT()");
      return -1;
    }
  }
  for (int k = 0; k < 3; ++k) InvCBMx.T[k] = v[k] == 0 ? 0 : CBTrBF - v[k] / CBRotBF;
  return 0;
}

int StartFixAxes(const Tolvex& group, const Tolvex& candidate, const int* fixSequence,
                 const RTMx& CBMx, const RTMx& InvCBMx, RTMx& W, RTMx& U, RotMx& FreeMx, int& flag,
                 Status& status) {
  const int a = *fixSequence;
  RotMxInfo buffer{};
  const RotMxInfo* info = nullptr;
  int order = 0;
  if (a == -3 || a >= 1) {
    const int position = a == -3 ? 1 : a;
    if (position >= candidate.ListSize) return StartFailed(status);
    info = RotMxInfoAt(candidate, position, buffer, status);
    if (info == nullptr) return -1;
    order = info->Order;
    if (a == -3) {
      if (order != 3) return StartFailed(status);
      // The threefold times the inversion: a threefold rotoinversion.
      W = NegatedSeitzMx(candidate.ListSeitzMx[position]);
      order = -3;
    } else if (order != -1) {
      W = candidate.ListSeitzMx[position];
    }
  } else if (a == -1) {
    order = -1;
  } else {
    return StartFailed(status);
  }
  if (order == -1) {
    if (candidate.CentricCode == -1) {
      W = RTMx{InversionRotMx, {0, 0, 0}};
    } else {
      int k = 1;
      RotMxInfo entryBuffer{};
      for (; k < candidate.ListSize; ++k) {
        const RotMxInfo* entry = RotMxInfoAt(candidate, k, entryBuffer, status);
        if (entry == nullptr) return -1;
        if (entry->Order == -1) break;
      }
      if (k >= candidate.ListSize) return StartFailed(status);
      W = candidate.ListSeitzMx[k];
    }
  }

  // W in the basis of the given group, to find the operation it must match.
  RTMx T1{};
  if (ConjugateSMx(T1, InvCBMx, W, CBMx, status) != 0) return -1;
  const RotMx minusT1 = NegatedRotation(T1.R);
  const RTMx* match = nullptr;
  RTMx partner{};
  for (int k = 0; k < group.ListSize && match == nullptr; ++k) {
    const RTMx& S = group.ListSeitzMx[k];
    if (SameRotation(S.R, T1.R)) {
      match = &S;
    } else if (group.CentricCode == -1 && SameRotation(S.R, minusT1)) {
      // Only one of S and -S is listed when the inversion is implied.
      partner = NegatedSeitzMx(S);
      match = &partner;
    }
  }
  if (match == nullptr) return 0;

  if (ConjugateSMx(U, CBMx, *match, InvCBMx, status) != 0) return -1;
  if (U.R != W.R) return StartFailed(status);
  flag = BuildFreeMx(info, order, FreeMx, status);
  return flag < 0 ? -1 : 1;
}

int FixAxes(const Tolvex& group, const Tolvex& candidate, const int* fixSequence, RTMx& CBMx,
            RTMx& InvCBMx, const RotMx* previousFree, int continueFlag, Status& status) {
  if (previousFree == nullptr) {
    CBMx.T = {0, 0, 0};
    InvCBMx.T = {0, 0, 0};
  }
  RTMx W{};
  RTMx U{};
  RotMx F{};
  int flag = 0;
  const int started =
      StartFixAxes(group, candidate, fixSequence, CBMx, InvCBMx, W, U, F, flag, status);
  if (started != 1) return started;

  // Shifts allowed from here on keep every operation fixed so far.
  const RotMx nextFree = previousFree != nullptr ? RotationProduct(F, *previousFree) : F;
  const RotMx M0 = Subtract(W.R, IdentityRotMx);
  const RotMx M = previousFree != nullptr ? RotationProduct(M0, *previousFree) : M0;

  SolverState state{};
  state.State = -1;
  const Vec3 start = CBMx.T;
  const LatticeTr& lattice = *candidate.Lattice;

  for (int d = NextSolvingMinor(M, state); d != 0; d = NextSolvingMinor(M, state)) {
    const int modulus = CBTrBF * std::abs(d);
    for (int l = 0; l < lattice.VectorCount; ++l) {
      const Vec3& t = lattice.Vectors[l];
      // Replacing the origin p by p + s changes the translation u of (W, u)
      // into u - (W - I) s; solve (W - I) s = U.T - W.T - t modulo 1.
      Vec3 b{};
      for (int k = 0; k < 3; ++k) b[k] = ((U.T[k] - W.T[k] - t[k]) % STBF) * (CBTrBF / STBF);

      const Vec3 x = TrialSolution(state, b);
      Vec3 s = previousFree != nullptr ? RotationTimesVector(*previousFree, x, 0) : x;
      for (int& component : s) component %= modulus;

      const Vec3 check = RotationTimesVector(M0, s, 0);
      bool solves = true;
      for (int k = 0; k < 3; ++k)
        if ((check[k] - d * b[k]) % modulus != 0) solves = false;
      if (!solves) continue;

      if (d != 1) {
        for (int k = 0; k < 3; ++k) {
          if (s[k] % d != 0) {
            RecordSgError(status, "Internal Error: FixAxes()");
            return -1;
          }
        }
        for (int& component : s) component /= d;
      }
      for (int k = 0; k < 3; ++k) {
        const int shifted = start[k] + s[k] % CBTrBF;
        CBMx.T[k] = shifted < 0 ? shifted + CBTrBF : shifted;
      }
      if (SetInvCBMxT(CBMx.T, InvCBMx, status) != 0) return -1;
      if (fixSequence[1] == 0) return 1;
      const int deeper =
          FixAxes(group, candidate, fixSequence + 1, CBMx, InvCBMx, &nextFree, flag, status);
      if (deeper != 0) return deeper;
    }
    if (continueFlag == 0) return 0;
  }
  return 0;
}

}  // namespace tolvex
