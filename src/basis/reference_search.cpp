// The reference setting of a group: a first change of basis from the crystal
// system and lattice, a walk over the table's reference settings, and the axis changes tried.
#include "basis/reference_search.h"

#include <array>
#include <cstdlib>

#include "basis/candidate_shape.h"
#include "basis/change_of_basis.h"
#include "basis/origin_fixing.h"
#include "data/centring_matrices.h"
#include "data/group_names.h"
#include "data/reference_tables.h"
#include "group/hall_parser.h"

namespace tolvex {

namespace {

const char* const FindFailed = "Internal Error: FindReferenceSpaceGroup()";
const char* const InitialFailed = "Internal Error: InitialCBMxR()";
const char* const CompleteFailed = "Internal Error: CompleteCBMx()";
const char* const AlignFailed = "Internal Error: AlignUniqueAxis()";

int Fail(const char* message, Status& status) {
  RecordSgError(status, message);
  return -1;
}

const LatticeTr& LatticeOf(int code) { return *FindLatticeTr(code); }

// The sequence of operations that fixes the origin of a reference group of
// this point group, or null.
const int* FixSequenceFor(int pointGroup) {
  for (const FixSequenceRow& row : FixSequenceRows()) {
    if (row.PointGroup == pointGroup) return row.Sequence.data();
  }
  return nullptr;
}

int FixOrigin(const Tolvex& group, const Tolvex& candidate, RTMx& CBMx, RTMx& InvCBMx,
              Status& status) {
  const int* sequence = FixSequenceFor(candidate.PointGroup);
  if (sequence == nullptr) return Fail(CompleteFailed, status);
  return FixAxes(group, candidate, sequence, CBMx, InvCBMx, nullptr, 0, status);
}

// The centring vector of a centred lattice row, which tells the cell choices apart.
const Vec3* CentringVector(const LatticeTr& lattice) {
  return lattice.VectorCount == 2 ? &lattice.Vectors[1] : nullptr;
}

bool SameCentring(const Vec3& v, const LatticeTr& lattice) {
  const Vec3* reference = CentringVector(lattice);
  return reference != nullptr && *reference == v;
}

// The matrix of a family turned so that its c axis lies along `axis` of the candidate.
RotMx TurnedToAxis(const RotMx& R, int axis) {
  if (axis == 'x') return RotationProduct(RotationProduct(Rot3_111, R), InvRot3_111);
  if (axis == 'y') return RotationProduct(RotationProduct(InvRot3_111, R), Rot3_111);
  return R;
}

// Monoclinic: the unique axis is aligned first; then the two axes normal to
// it may be exchanged (A) and the three cell choices cycled (B), six trials.
int CompleteMonoclinic(const Tolvex& group, const LatticeTr& expectedLattice,
                       const Tolvex& candidate, const RotMx& Mx, const RotMx& InvMx, RTMx& CBMx,
                       RTMx& InvCBMx, Status& status) {
  if (expectedLattice.VectorCount != 1 && expectedLattice.VectorCount != 2)
    return Fail(CompleteFailed, status);
  RotMx M = Mx;
  RotMx MI = InvMx;
  RotMx alignment = IdentityRotMx;
  const int aligned = AlignUniqueAxis(group, candidate, M, MI, &alignment, status);
  if (aligned != 1) return aligned;

  RotMxInfo buffer{};
  const RotMxInfo* first = RotMxInfoAt(candidate, 1, buffer, status);
  if (first == nullptr) return -1;
  const int axis = first->PrincipalAxis;
  if (axis != 'x' && axis != 'y' && axis != 'z') return Fail(CompleteFailed, status);
  const RotMx A = TurnedToAxis(Rot2_110, axis);
  const RotMx B = TurnedToAxis(Rot3_001, axis);
  const RotMx BI = RotationAdjugate(B);

  const std::array<const RotMx*, 2> exchanges = {&IdentityRotMx, &A};
  const std::array<const RotMx*, 3> cycles = {&IdentityRotMx, &B, &BI};
  const std::array<const RotMx*, 3> inverseCycles = {&IdentityRotMx, &BI, &B};
  const Vec3* centring = CentringVector(expectedLattice);
  for (const RotMx* P : exchanges) {
    for (std::size_t q = 0; q < cycles.size(); ++q) {
      const RotMx& Q = *cycles[q];
      if (centring != nullptr) {
        const Vec3 turned = RotationTimesVector(
            *P, RotationTimesVector(Q, RotationTimesVector(alignment, *centring, STBF), STBF),
            STBF);
        if (!SameCentring(turned, *candidate.Lattice)) continue;
      }
      CBMx.R = RotationProduct(RotationProduct(*P, Q), M);
      InvCBMx.R = RotationProduct(RotationProduct(MI, *inverseCycles[q]), *P);
      const int fixed = FixOrigin(group, candidate, CBMx, InvCBMx, status);
      if (fixed != 0) return fixed;
    }
  }
  return 0;
}

// Orthorhombic: the six permutations of the axes, each tried when it carries
// a face centring onto the candidate's.
int CompleteOrthorhombic(const Tolvex& group, const LatticeTr& expectedLattice,
                         const Tolvex& candidate, const RotMx& Mx, const RotMx& InvMx, RTMx& CBMx,
                         RTMx& InvCBMx, Status& status) {
  const bool bodyCentred = expectedLattice.Code == 'I';
  if (bodyCentred != (candidate.Lattice->Code == 'I')) return 0;
  const int code = expectedLattice.Code;
  const bool testCentring = code == 'A' || code == 'B' || code == 'C';
  const Vec3 c = testCentring ? expectedLattice.Vectors[1] : Vec3{0, 0, 0};

  struct Permutation {
    const RotMx* R;
    const RotMx* RI;
  };
  const std::array<Permutation, 3> cyclic = {
      {{&IdentityRotMx, &IdentityRotMx}, {&Rot3_111, &InvRot3_111}, {&InvRot3_111, &Rot3_111}}};
  for (const Permutation& p : cyclic) {
    CBMx.R = RotationProduct(*p.R, Mx);
    InvCBMx.R = RotationProduct(InvMx, *p.RI);
    Vec3 v = RotationTimesVector(*p.R, c, STBF);
    for (int exchanged = 0; exchanged < 2; ++exchanged) {
      if (exchanged) {
        CBMx.R = RotationProduct(Rot2_110, CBMx.R);
        InvCBMx.R = RotationProduct(InvCBMx.R, Rot2_110);
        v = RotationTimesVector(Rot2_110, v, STBF);
      }
      if (testCentring && !SameCentring(v, *candidate.Lattice)) continue;
      const int fixed = FixOrigin(group, candidate, CBMx, InvCBMx, status);
      if (fixed != 0) return fixed;
    }
  }
  return 0;
}

}  // namespace

int CBR_SMx(RotMx& out, const RotMx& Mx, const RotMx& S, const RotMx& InvMx, Status& status) {
  const RotMx product = RotationProduct(Mx, RotationProduct(S, InvMx));
  constexpr int Scale = 12 * 12;
  for (int k = 0; k < 9; ++k) {
    if (product[k] % Scale != 0) {
      RecordSgError(status, "Internal Error: CBR_SMx()");
      return -1;
    }
  }
  for (int k = 0; k < 9; ++k) out[k] = product[k] / Scale;
  return 0;
}

void PreRotateCBMx(const RotMx& R, const RotMx& RI, RotMx& Mx, RotMx& InvMx) {
  Mx = RotationProduct(R, Mx);
  InvMx = RotationProduct(InvMx, RI);
}

int AlignUniqueAxis(const Tolvex& group, const Tolvex& candidate, RotMx& Mx, RotMx& InvMx,
                    RotMx* alignment, Status& status) {
  if (candidate.ListSize < 2) return Fail(AlignFailed, status);
  RotMxInfo buffer{};
  const RotMxInfo* generator = RotMxInfoAt(candidate, 1, buffer, status);
  if (generator == nullptr) return -1;
  const RotMxInfo g = *generator;
  const int filter = std::abs(g.Order) == 3 ? 0 : '=';

  RotMx S{};
  const int index = FindOperationIndex(group, g.Order, 1, 0, filter, status);
  if (index >= 0) {
    S = group.ListSeitzMx[index].R;
  } else {
    if (group.CentricCode == 0) return 0;
    // Only one of each pair S, -S is listed when the inversion is implied.
    const int partner = FindOperationIndex(group, -g.Order, 1, 0, filter, status);
    if (partner < 0) return Fail(AlignFailed, status);
    S = NegatedRotation(group.ListSeitzMx[partner].R);
  }

  RotMx turned{};
  if (CBR_SMx(turned, Mx, S, InvMx, status) != 0) return -1;
  RotMxInfo h{};
  if (GetRotMxInfo(turned, &h, status) != g.Order) return Fail(AlignFailed, status);
  if (h.DirCode != g.DirCode) return 0;

  struct Trial {
    const RotMx* R;
    const RotMx* RI;
  };
  // '=': the cyclic permutations of the three axes; '*': the turns about c
  // that carry one body diagonal onto another.
  const std::array<Trial, 4> principal = {{{&IdentityRotMx, &IdentityRotMx},
                                           {&Rot3_111, &InvRot3_111},
                                           {&InvRot3_111, &Rot3_111},
                                           {nullptr, nullptr}}};
  const std::array<Trial, 4> diagonal = {{{&IdentityRotMx, &IdentityRotMx},
                                          {&Rot4_001, &InvRot4_001},
                                          {&Rot2_001, &Rot2_001},
                                          {&InvRot4_001, &Rot4_001}}};
  const std::array<Trial, 4>* trials = nullptr;
  if (h.DirCode == '=') trials = &principal;
  if (h.DirCode == '*') trials = &diagonal;
  if (trials == nullptr) return Fail(AlignFailed, status);

  for (const Trial& trial : *trials) {
    if (trial.R == nullptr) break;
    if (RotationTimesVector(*trial.R, h.AxisDirection, 0) != g.AxisDirection) continue;
    if (trial.R != &IdentityRotMx) PreRotateCBMx(*trial.R, *trial.RI, Mx, InvMx);
    if (alignment != nullptr) *alignment = *trial.R;
    return 1;
  }
  return Fail(AlignFailed, status);
}

int InitialCBMxR(const Tolvex& group, const LatticeTr*& expectedLattice, int& expectedPointGroup,
                 RotMx& Mx, RotMx& InvMx, Status& status) {
  const RotMx* s = &TabCentringMx[0];
  expectedLattice = group.Lattice;
  expectedPointGroup = group.PointGroup;
  const int lattice = group.Lattice->Code;

  switch (group.XtalSystem) {
    case XS_Triclinic:
    case XS_Trigonal:
      // The reference settings are primitive (rhombohedral axes for R).
      s = group.CentringMx;
      expectedLattice = &LatticeOf('P');
      break;
    case XS_Monoclinic:
    case XS_Tetragonal: {
      // Centring on the face normal to the unique axis is removed; an F cell
      // becomes the I cell of half its volume, turned by 45 degrees.
      int face = 0;
      int fRow = 0;
      switch (group.UniqueAxis) {
        case 'x':
          face = 'A';
          fRow = 14;
          break;
        case 'y':
          face = 'B';
          fRow = 13;
          break;
        case 'z':
          face = 'C';
          fRow = 12;
          break;
        default:
          return Fail(InitialFailed, status);
      }
      if (lattice == face) {
        s = group.CentringMx;
        expectedLattice = &LatticeOf('P');
      } else if (lattice == 'F') {
        s = &TabCentringMx[fRow - 1];
        expectedLattice = &LatticeOf('I');
      }
      break;
    }
    case XS_Orthorhombic:
    case XS_Hexagonal:
    case XS_Cubic:
      break;
    default:
      return Fail(InitialFailed, status);
  }
  if (s == nullptr) return Fail(InitialFailed, status);

  if (group.XtalSystem == XS_Tetragonal && expectedLattice != group.Lattice) {
    // The cell has been turned by 45 degrees about c: the twofolds along the
    // axes and those along the diagonals trade places.
    if (expectedPointGroup == PG_Bar42m)
      expectedPointGroup = PG_Bar4m2;
    else if (expectedPointGroup == PG_Bar4m2)
      expectedPointGroup = PG_Bar42m;
  }
  if (group.XtalSystem == XS_Trigonal && (lattice == 'R' || lattice == 'S' || lattice == 'T')) {
    // Hexagonal axes are replaced by rhombohedral axes.
    if (expectedPointGroup == PG_321)
      expectedPointGroup = PG_32;
    else if (expectedPointGroup == PG_3m1)
      expectedPointGroup = PG_3m;
    else if (expectedPointGroup == PG_Bar3m1)
      expectedPointGroup = PG_Bar3m;
  }

  const int d = RotationDeterminant(*s);
  if (d <= 0 || 12 % d != 0) return Fail(InitialFailed, status);
  const RotMx adjugate = RotationAdjugate(*s);
  for (int k = 0; k < 9; ++k) {
    Mx[k] = CBRotBF * (*s)[k];
    InvMx[k] = (CBRotBF / d) * adjugate[k];
  }
  return d;
}

int CompleteCBMx(const Tolvex& group, const LatticeTr& expectedLattice, const Tolvex& candidate,
                 const RotMx& Mx, const RotMx& InvMx, RTMx& CBMx, RTMx& InvCBMx, Status& status) {
  if (group.XtalSystem == XS_Monoclinic)
    return CompleteMonoclinic(group, expectedLattice, candidate, Mx, InvMx, CBMx, InvCBMx, status);

  CBMx.R = Mx;
  InvCBMx.R = InvMx;
  switch (group.XtalSystem) {
    case XS_Triclinic:
      if (candidate.PointGroup == PG_1) {
        CBMx.T = {0, 0, 0};
        InvCBMx.T = {0, 0, 0};
        return 1;
      }
      return FixOrigin(group, candidate, CBMx, InvCBMx, status);
    case XS_Orthorhombic:
      return CompleteOrthorhombic(group, expectedLattice, candidate, Mx, InvMx, CBMx, InvCBMx,
                                  status);
    case XS_Tetragonal:
    case XS_Hexagonal:
      // The principal axis of these systems always exists in both groups; a
      // failure to align it is a failure of the search.
      if (AlignUniqueAxis(group, candidate, CBMx.R, InvCBMx.R, nullptr, status) != 1) return -1;
      return FixOrigin(group, candidate, CBMx, InvCBMx, status);
    case XS_Trigonal: {
      const int aligned = AlignUniqueAxis(group, candidate, CBMx.R, InvCBMx.R, nullptr, status);
      if (aligned != 1) return aligned;
      return FixOrigin(group, candidate, CBMx, InvCBMx, status);
    }
    case XS_Cubic: {
      const int fixed = FixOrigin(group, candidate, CBMx, InvCBMx, status);
      if (fixed != 0) return fixed;
      // Without fourfolds the cubic axes have two inequivalent orientations,
      // related by the twofold along [110].
      CBMx.R = RotationProduct(Rot2_110, Mx);
      InvCBMx.R = RotationProduct(InvMx, Rot2_110);
      return FixOrigin(group, candidate, CBMx, InvCBMx, status);
    }
    default:
      return 0;
  }
}

const TabSgNameRow* FindReferenceSpaceGroup(const Tolvex& group, RTMx& CBMx, RTMx& InvCBMx,
                                            Status& status) {
  CandidateRecord record;
  Tolvex& candidate = record.Group;

  const LatticeTr* expectedLattice = nullptr;
  int expectedPointGroup = 0;
  RotMx Mx{};
  RotMx InvMx{};
  const int d = InitialCBMxR(group, expectedLattice, expectedPointGroup, Mx, InvMx, status);
  if (d < 0) return nullptr;
  if (group.OrderFull % d != 0) {
    RecordSgError(status, FindFailed);
    return nullptr;
  }
  // The order counted in the cell of the first change of basis.
  const int targetOrder = group.OrderFull / d;
  const bool centric = IsCentrosymmetric(group);

  int lastNumber = 0;
  for (const TabSgNameRow& row : SettingRows()) {
    // Hexagonal-axes settings of rhombohedral groups are never the reference.
    if (row.HallSymbol[0] == '\0' || row.HallSymbol[1] == 'R') continue;
    if (row.Number < 1 || row.Number >= static_cast<int>(TabRefPointGroup.size())) continue;
    if (TabRefPointGroup[row.Number] != expectedPointGroup) continue;
    if (row.Number == lastNumber) continue;
    lastNumber = row.Number;

    // The shape of the candidate is known from the build: only a candidate of
    // the right order is read.
    const CandidateShape& shape =
        TableCandidateShape(static_cast<std::size_t>(&row - SettingRows().begin()));
    if (shape.Centric != centric || (!shape.Centric && shape.CentreGenerator)) {
      RecordSgError(status, FindFailed);
      return nullptr;
    }
    if (shape.Order != targetOrder) continue;

    if (ReadCandidate(row.HallSymbol, candidate, status) < 0) return nullptr;
    if (expectedLattice->VectorCount != candidate.Lattice->VectorCount) {
      RecordSgError(status, FindFailed);
      return nullptr;
    }
    candidate.PointGroup = expectedPointGroup;

    const int r =
        CompleteCBMx(group, *expectedLattice, candidate, Mx, InvMx, CBMx, InvCBMx, status);
    if (r < 0) return nullptr;
    if (r > 0) return &row;
  }
  RecordSgError(status, "Internal Error: Space Group not found");
  return nullptr;
}

}  // namespace tolvex
