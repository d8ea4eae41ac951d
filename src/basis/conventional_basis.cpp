// The search for a conventional basis of a group given in any basis of its
// lattice, exactly and without a metric: from its rotation axes and its centring.
#include "basis/conventional_basis.h"

#include <algorithm>
#include <array>
#include <utility>

#include "basis/change_of_basis.h"
#include "basis/operations_basis_change.h"
#include "core/integer_lattice.h"
#include "group/operation_record.h"

namespace tolvex {

namespace {

constexpr WideMx WideIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};

WideMx Widened(const RotMx& R) {
  WideMx W{};
  std::copy(R.begin(), R.end(), W.begin());
  return W;
}

WideVec Negated(const WideVec& v) { return {-v[0], -v[1], -v[2]}; }

WideVec Minus(const WideVec& a, const WideVec& b, long long factor) {
  return {a[0] - factor * b[0], a[1] - factor * b[1], a[2] - factor * b[2]};
}

WideMx Sum(const WideMx& A, const WideMx& B, long long factor) {
  WideMx result{};
  for (int k = 0; k < 9; ++k) result[k] = A[k] + factor * B[k];
  return result;
}

// Of the two senses of a direction, the one whose first nonzero entry is positive.
WideVec Normalized(const WideVec& v) {
  for (long long c : v) {
    if (c > 0) return v;
    if (c < 0) return Negated(v);
  }
  return v;
}

long long FloorDivision(long long n, long long d) {
  const long long q = n / d;
  return (n % d != 0 && ((n < 0) != (d < 0))) ? q - 1 : q;
}

// One rotation of the point group in the primitive basis: its proper part
// (the rotation times its determinant), the order of that part and its axis.
struct ProperRotation {
  WideMx Proper;
  int Order;
  WideVec Axis;  // the shortest lattice vector along the axis, normalized sense
};

// The lattice vectors along the axis of a proper rotation are the integer
// solutions of (P - I) v = 0; the shortest is the basis of that line.
WideVec AxisOf(const WideMx& proper) {
  const std::vector<WideVec> line = IntegerKernel(Sum(proper, WideIdentity, -1));
  return line.size() == 1 ? Normalized(line[0]) : WideVec{0, 0, 0};
}

// The lattice plane normal to the axis of an n-fold rotation P: the vectors
// that I + P + ... + P^(n-1) annihilates.
std::vector<WideVec> PlaneOf(const ProperRotation& rotation) {
  WideMx sum = WideIdentity;
  WideMx power = WideIdentity;
  for (int k = 1; k < rotation.Order; ++k) {
    power = WideProduct(power, rotation.Proper);
    sum = Sum(sum, power, 1);
  }
  return IntegerKernel(sum);
}

// The point group in the primitive basis, with the form that all its
// rotations keep: G = sum of W^T W is invariant, and positive definite, so it
// serves as a metric wherever the lattice alone decides what is shortest.
struct PointGroupView {
  std::vector<ProperRotation> Rotations;
  WideMx Metric{};

  long long Form(const WideVec& u, const WideVec& v) const {
    const WideVec Gv = WideTimesVector(Metric, v);
    return u[0] * Gv[0] + u[1] * Gv[1] + u[2] * Gv[2];
  }

  // The distinct axes of the rotations of this order.
  std::vector<WideVec> Axes(int order) const {
    std::vector<WideVec> axes;
    for (const ProperRotation& r : Rotations)
      if (r.Order == order && std::find(axes.begin(), axes.end(), r.Axis) == axes.end())
        axes.push_back(r.Axis);
    return axes;
  }

  const ProperRotation* First(int order) const {
    for (const ProperRotation& r : Rotations)
      if (r.Order == order) return &r;
    return nullptr;
  }

  // The two shortest independent vectors of a lattice plane (Lagrange's
  // reduction in the invariant metric), the shortest first.
  std::pair<WideVec, WideVec> ReducedPlane(const std::vector<WideVec>& plane) const {
    WideVec p = plane[0];
    WideVec q = plane[1];
    for (;;) {
      if (Form(q, q) < Form(p, p)) std::swap(p, q);
      const long long norm = Form(p, p);
      const long long m = FloorDivision(2 * Form(p, q) + norm, 2 * norm);
      if (m == 0) break;
      q = Minus(q, p, m);
    }
    return {p, q};
  }
};

// The primitive basis of the lattice: the columns of B are its vectors in
// twelfths of the given basis, det B > 0. The unit translations and the
// group's pure translations generate the lattice.
WideMx PrimitiveBasis(const OperationGroup& given) {
  std::vector<WideVec> generators = {{STBF, 0, 0}, {0, STBF, 0}, {0, 0, STBF}};
  for (const Vec3& c : CentringVectors(given)) generators.push_back({c[0], c[1], c[2]});
  const std::vector<WideVec> basis = LatticeBasis(generators);
  WideMx B = WideFromColumns(basis[0], basis[1], basis[2]);
  if (WideDeterminant(B) < 0)
    for (int i = 0; i < 3; ++i) B[3 * i] = -B[3 * i];
  return B;
}

// The rotations of the group in the primitive basis B^-1 W B; false when one
// is not integral, which the closure of a group never allows.
bool ViewInPrimitiveBasis(const OperationGroup& given, const WideMx& B, PointGroupView& view) {
  const WideMx adjugate = WideAdjugate(B);
  const long long det = WideDeterminant(B);
  for (const RTMx& S : given.Operations) {
    WideMx W = WideProduct(WideProduct(adjugate, Widened(S.R)), B);
    for (long long& w : W) {
      if (w % det != 0) return false;
      w /= det;
    }
    // W and -W share one proper part, listed once.
    const WideMx proper = Sum(WideMx{}, W, RotationDeterminant(S.R) > 0 ? 1 : -1);
    const bool listed = std::find_if(view.Rotations.begin(), view.Rotations.end(),
                                     [&proper](const ProperRotation& r) {
                                       return r.Proper == proper;
                                     }) != view.Rotations.end();
    if (!listed) view.Rotations.push_back({proper, ProperRotationOrder(S.R), AxisOf(proper)});
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k) view.Metric[3 * i + j] += W[3 * k + i] * W[3 * k + j];
  }
  return true;
}

// The rhombohedral centring in reverse setting, (1/3,2/3,1/3) in twelfths,
// is among the primitive vectors' conventional coordinates.
bool IsReverseSetting(const WideMx& M) {
  const WideMx adjugate = WideAdjugate(M);
  const long long det = WideDeterminant(M);
  for (int j = 0; j < 3; ++j) {
    WideVec v{};
    for (int i = 0; i < 3; ++i) v[i] = ((STBF * adjugate[3 * i + j] / det) % STBF + STBF) % STBF;
    if (v == WideVec{4, 8, 4} || v == WideVec{8, 4, 8}) return true;
  }
  return false;
}

// The conventional cell as columns of primitive coordinates, det > 0, or a
// zero matrix when the rotations fit no crystal family.
WideMx ConventionalCell(const PointGroupView& view) {
  const std::vector<WideVec> threefold = view.Axes(3);
  const std::vector<WideVec> fourfold = view.Axes(4);
  const std::vector<WideVec> twofold = view.Axes(2);
  WideVec a{};
  WideVec b{};
  WideVec c{};
  if (threefold.size() > 1) {
    // Cubic: the axes of the fourfolds, or of the twofolds when there are no
    // fourfolds, carried into one another by a threefold.
    const std::vector<WideVec>& axes = fourfold.empty() ? twofold : fourfold;
    if (axes.size() != 3) return WideMx{};
    const WideMx& turn = view.First(3)->Proper;
    a = axes[0];
    b = WideTimesVector(turn, a);
    c = WideTimesVector(turn, b);
    if (WideDeterminant(WideFromColumns(a, b, c)) < 0) {
      a = Negated(a);
      b = Negated(b);
      c = Negated(c);
    }
  } else if (threefold.size() == 1 || !fourfold.empty()) {
    // Hexagonal family or tetragonal: c along the principal axis, a the
    // shortest lattice vector normal to it, b its image under the rotation,
    // so that the rotation takes its tabulated form.
    const ProperRotation& principal = threefold.empty() ? *view.First(4) : *view.First(3);
    const std::vector<WideVec> plane = PlaneOf(principal);
    if (plane.size() != 2) return WideMx{};
    c = principal.Axis;
    a = view.ReducedPlane(plane).first;
    b = WideTimesVector(principal.Proper, a);
    if (WideDeterminant(WideFromColumns(a, b, c)) < 0) c = Negated(c);
    if (IsReverseSetting(WideFromColumns(a, b, c))) {
      a = Negated(a);
      b = Negated(b);
    }
  } else if (twofold.size() == 3) {
    // Orthorhombic: the three twofold axes.
    a = twofold[0];
    b = twofold[1];
    c = twofold[2];
    if (WideDeterminant(WideFromColumns(a, b, c)) < 0) c = Negated(c);
  } else if (twofold.size() == 1) {
    // Monoclinic, unique axis b: the twofold axis, and a reduced basis of
    // the lattice plane normal to it.
    const std::vector<WideVec> plane = PlaneOf(*view.First(2));
    if (plane.size() != 2) return WideMx{};
    const std::pair<WideVec, WideVec> reduced = view.ReducedPlane(plane);
    a = reduced.first;
    b = view.First(2)->Axis;
    c = reduced.second;
    if (WideDeterminant(WideFromColumns(a, b, c)) < 0) a = Negated(a);
  } else if (twofold.empty()) {
    return WideIdentity;
  } else {
    return WideMx{};
  }
  return WideFromColumns(a, b, c);
}

// Whether the conventional coordinates of every operation's translation,
// seen from the origin moved by s (72nds), are twelfths. raw holds the
// operations conjugated without the shift (rotations in 1/144, translations
// in 1/864): from the moved origin t becomes t + s - R s.
bool TwelfthsFromOrigin(const std::vector<RTMx>& raw, const Vec3& s) {
  constexpr int TwelfthIn864 = 72;
  for (const RTMx& P : raw) {
    for (int i = 0; i < 3; ++i) {
      long long Rs = 0;
      for (int k = 0; k < 3; ++k)
        Rs += static_cast<long long>(P.R[3 * i + k] / (CBRotBF * CBRotBF)) * s[k];
      const long long t = P.T[i] + 12 * (s[i] - Rs);
      if (t % TwelfthIn864 != 0) return false;
    }
  }
  return true;
}

// The origin shifts to try, in 72nds modulo 1/12 (the completion itself
// tries the shifts by twelfths). The given origin lies a twelfth of a given
// basis vector, a lattice vector, away from the origins of a tabulated
// setting, so the twelfths of the centring vectors come first: for a cell
// with centring (2/3,1/3,1/3) the origin may sit at (1/18,1/36,1/36). Every
// other shift follows.
std::vector<Vec3> OriginCandidates(const WideMx& M) {
  constexpr int Residues = 6;  // 1/12 in 72nds
  const WideMx adjugate = WideAdjugate(M);
  const long long det = WideDeterminant(M);
  std::vector<Vec3> candidates;
  std::array<bool, Residues * Residues * Residues> seen{};
  auto add = [&candidates, &seen](const Vec3& s) {
    bool& known = seen[(s[0] * Residues + s[1]) * Residues + s[2]];
    if (!known) candidates.push_back(s);
    known = true;
  };
  // The primitive vectors in conventional twelfths generate the centring;
  // its vectors c give the shifts c/12, that is c/2 seventy-seconds.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      for (int k = 0; k < 4; ++k) {
        Vec3 s{};
        for (int r = 0; r < 3; ++r) {
          const long long c =
              STBF * (i * adjugate[3 * r] + j * adjugate[3 * r + 1] + k * adjugate[3 * r + 2]) /
              det;
          s[r] = static_cast<int>(((c % STBF + STBF) % STBF) / 2 % Residues);
        }
        add(s);
      }
  for (int p = 0; p < Residues; ++p)
    for (int q = 0; q < Residues; ++q)
      for (int r = 0; r < Residues; ++r) add({p, q, r});
  return candidates;
}

// The shift of the residue class s (modulo six 72nds) whose pair stays in
// twelfths and 72nds, if any.
bool ShiftedPair(const RTMx& forward, const Vec3& s, RTMx& CBMx, RTMx& InvCBMx) {
  for (int k = 0; k < 8; ++k) {
    const Vec3 representative = {s[0] + 6 * (k & 1), s[1] + 6 * ((k >> 1) & 1),
                                 s[2] + 6 * ((k >> 2) & 1)};
    CBMx = {forward.R, representative};
    if (InvertChangeOfBasis(CBMx, InvCBMx)) return true;
  }
  return false;
}

}  // namespace

bool FindConventionalBasis(const OperationGroup& given, ConventionalBasis& result, Status& status) {
  OwnedRecord record;
  return FindConventionalBasis(given, result, record.Group, status);
}

bool FindConventionalBasis(const OperationGroup& given, ConventionalBasis& result,
                           Tolvex& record, Status& status) {
  const WideMx B = PrimitiveBasis(given);
  PointGroupView view;
  if (!ViewInPrimitiveBasis(given, B, view)) {
    RecordSgError(status, "Internal Error: FindConventionalBasis(): lattice not kept");
    return false;
  }
  const WideMx M = ConventionalCell(view);
  const long long cellIndex = WideDeterminant(M);
  if (cellIndex < 1 || cellIndex > 4) {
    RecordSgError(status, "Internal Error: FindConventionalBasis(): no conventional cell");
    return false;
  }
  // The conventional basis vectors in twelfths of the given basis.
  const WideMx cell = WideProduct(B, M);
  RTMx inverse{};
  for (int k = 0; k < 9; ++k) {
    if (cell[k] > MaxChangeOfBasisEntry || cell[k] < -MaxChangeOfBasisEntry) {
      RecordSgError(status, "Error: The change of basis has a coefficient larger than 100");
      return false;
    }
    inverse.R[k] = static_cast<int>(cell[k]);
  }
  RTMx forward{};
  if (!InvertChangeOfBasis(inverse, forward)) {
    RecordSgError(status, "Internal Error: FindConventionalBasis(): cell not in twelfths");
    return false;
  }

  std::vector<RTMx> raw;
  for (const RTMx& S : given.Operations) {
    raw.push_back(ConjugatedProduct(forward, S, inverse));
    for (int r : raw.back().R) {
      if (r % (CBRotBF * CBRotBF) != 0) {
        RecordSgError(status, "Internal Error: FindConventionalBasis(): rotation not integral");
        return false;
      }
    }
  }
  // The first origin from which the conventional group has translations in
  // twelfths and completes.
  bool twelfths = false;
  Status firstFailure;
  for (const Vec3& s : OriginCandidates(M)) {
    if (!TwelfthsFromOrigin(raw, s)) continue;
    twelfths = true;
    Status trial;
    if (!ShiftedPair(forward, s, result.CBMx, result.InvCBMx)) {
      RecordSgError(trial,
                    "Error: The origin of a conventional description would need a shift"
                    " finer than 1/72");
    } else if (ChangeOperationsBasis(given, result.CBMx, result.InvCBMx, result.Group, trial) &&
               StoreAndComplete(result.Group, record, trial)) {
      return true;
    }
    RecordSgError(firstFailure, trial.Message);
  }
  if (!twelfths) {
    RecordSgError(status,
                  "Error: A conventional description of the group would need"
                  " translations that are not twelfths");
  } else {
    RecordSgError(status, firstFailure.Message);
  }
  return false;
}

}  // namespace tolvex
