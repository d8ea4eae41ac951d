// The space-group record: its list of Seitz matrices with their classification,
// centring type and inversion state, and the closure operations that build it.
#pragma once

#include <array>

#include "core/rotation_info.h"
#include "core/seitz.h"
#include "core/status.h"
#include "data/lattice_types.h"
#include "data/setting_table.h"

namespace tolvex {

struct RotationIndex;

constexpr int MaxLenHallSymbol = 39;  // the HallSymbol field holds 40 characters
constexpr int MaxGroupOperations = 192;

// Seminvariance is a property of a reflection and the group, whatever the
// basis; a basis without named axes has no vectors of its own, so the
// reflection is carried into the reference setting and tested there.
struct ReferenceSeminvariants {
  int VectorCount;  // -1 in a named basis, where the record's own vectors apply
  std::array<Vec3, 3> Vector;
  Vec3 Modulus;
  // The indices in the reference basis are h IndexMx / IndexFactor (indices
  // go with the inverse of the coordinates' change of basis).
  RotMx IndexMx;
  int IndexFactor;
};

struct Tolvex {
  int ExpandMode;       // 0 full list, > 0 compact list, < 0 generators only
  int CentricCode;      // 0 no inversion at the origin known; 1 stored; -1 implied
  int CentreOffOrigin;  // 1 when an inversion off the origin is stored
  const LatticeTr* Lattice;
  int LatticeStatus;  // -1 upgraded, not yet expanded; 0 implied; 1 stored
  Vec3 OriginShift;   // twelfths
  int ListSize;
  int ListCapacity;  // set by the owner of the storage
  RTMx* ListSeitzMx;           // owner's storage, never owned by the record
  RotMxInfo* ListRotMxInfo;    // owner's storage, or null
  int OrderFull;
  int OrderPoint;
  int XtalSystem;
  int UniqueAxis;
  int UniqueAxisDirCode;
  int AuxInfo;
  int PointGroup;
  int GeneratorCount;
  std::array<int, 4> GeneratorIndex;
  std::array<char, MaxLenHallSymbol + 1> HallSymbol;
  const TabSgNameRow* TabSgName;
  const RotMx* CentringMx;
  int SiVectorCount;  // -1 when not computed
  std::array<Vec3, 3> SiVector;
  Vec3 SiModulus;
  ReferenceSeminvariants ReferenceSi;
};

// Resets every field but ListCapacity, ListSeitzMx and ListRotMxInfo.
Tolvex& ClearTolvex(Tolvex& group);

// Adds the operation and everything it generates: 0, or -1 with the message in status.
int ExpandSeitzMx(Tolvex& group, const RTMx& S, Status& status);
// The same for a caller that adds many operations in a row, most of them
// already stored: index is an index of the list (BuildRotationIndex) that
// the calls keep up to date, so the list must not change otherwise between them.
int ExpandSeitzMx(Tolvex& group, RotationIndex& index, const RTMx& S, Status& status);
int ExpandInversion(Tolvex& group, Status& status);
int ExpandInversion(Tolvex& group, RotationIndex& index, Status& status);
int ExpandLatticeTr(Tolvex& group, const LatticeTr& lattice, Status& status);
int ExpandLatticeTr(Tolvex& group, RotationIndex& index, const LatticeTr& lattice,
                    Status& status);

// What a candidate of the closure does before it is stored: a pure
// translation or inversion may widen the lattice or set the centre, or be
// illegal. -1 with the message, 0 when the candidate goes no further, 1 when
// it is to be stored unless it already is.
int AdmitCandidate(Tolvex& group, const RTMx& M, Status& status);

// Appends one operation (translation in 0..11) when it is new: 1 stored,
// 0 already present, -1 error.
int StoreSeitzMx(Tolvex& group, const RTMx& M, Status& status);

// Bits: 1 identity rotation, 2 minus the identity, 4 a centring translation of
// the lattice (possibly after an upgrade of the lattice when upgrade is set).
int ClassifyPureOperation(Tolvex& group, const RTMx& M, int upgrade);

// Conjugates every stored operation by OriginShift: 0 nothing to do, 1 applied, -1 error.
int ShiftOrigin(Tolvex& group, Status& status);

// The index of the first stored operation of the class, or -1. axis and code
// are 0 for any.
int FindOperationIndex(const Tolvex& group, int order, int exact, int axis, int code,
                       Status& status);

// An inversion belongs to the group: at the origin (stored or implied) or off it.
bool IsCentrosymmetric(const Tolvex& group);

int IsLatticeTranslation(const LatticeTr& lattice, const Vec3& t);
// Whether b = a + a centring vector of the lattice (mod 12). Inline, like the
// comparison below: the scans of the closure and the completion ask it of
// every stored operation, and most differ in the rotation.
inline bool EqualModLattice(const LatticeTr& lattice, const Vec3& a, const Vec3& b) {
  for (int k = 0; k < lattice.VectorCount; ++k) {
    const Vec3& L = lattice.Vectors[k];
    if (PositiveRemainder(L[0] + a[0], STBF) == b[0] &&
        PositiveRemainder(L[1] + a[1], STBF) == b[1] &&
        PositiveRemainder(L[2] + a[2], STBF) == b[2])
      return true;
  }
  return false;
}
// 1 rotation parts differ; 0 B.T = A.T + a centring vector (mod 12); -1 otherwise.
inline int CompareModLattice(const LatticeTr& lattice, const RTMx& A, const RTMx& B) {
  if (!SameRotation(A.R, B.R)) return 1;
  return EqualModLattice(lattice, A.T, B.T) ? 0 : -1;
}

// The classification of operation `index` of the record: its ListRotMxInfo
// entry when the record has one, else computed into buffer. Null after
// recording "Error: Illegal SeitzMx in list".
const RotMxInfo* RotMxInfoAt(const Tolvex& group, int index, RotMxInfo& buffer, Status& status);

}  // namespace tolvex
