// Unit-cell constants: completing a typed cell from the crystal system,
// the reciprocal cell as a validity check, and the metric carried through a change of basis.
#include "basis/unit_cell.h"

#include <cmath>

#include "data/group_names.h"

namespace tolvex {

namespace {

constexpr double OneTwelfth = 0.08333333333333333;
constexpr double RightAngle = 1.5707963267948966;
constexpr double Angle120 = 2.0943951023931953;
// An angle this close to 90 degrees is taken as exactly 90 degrees, so that a
// typed right angle gives exact zeros in the metric tensor.
constexpr double NearRightLow = 1.5707953267948966;
constexpr double NearRightHigh = 1.5707973267948965;

const char* const IllegalCellForGroup = "Error: Illegal UnitCell or SpaceGroup";
const char* const HarmonizeFailed = "Internal Error: HarmonizeSgLatCon()";
const char* const CorruptInverse = "InternalError: Corrupt InvCBMxR";
const char* const IllegalCell = "Error: Illegal UnitCell";

bool CountIs(int n, int first, int second) { return n == first || n == second; }

// The unique axis of a monoclinic, tetragonal or hexagonal-axes cell as 0, 1
// or 2 for x, y, z; -1 after recording the message for anything else.
int RequireUniqueAxis(const Tolvex& group, Status& status) {
  switch (group.UniqueAxis) {
    case 'x':
      return 0;
    case 'y':
      return 1;
    case 'z':
      return 2;
    default:
      RecordSgError(status, HarmonizeFailed);
      return -1;
  }
}

// Tetragonal and hexagonal-axes cells: the two lengths perpendicular to the
// unique axis are equal. With only two values typed for axis z, the second is c.
void EqualizePerpendicularLengths(UnitCell& cell, int axis, int n) {
  if (axis == 0) {
    cell.c = cell.b;
  } else if (axis == 1) {
    cell.c = cell.a;
  } else {
    if (n == 2) cell.c = cell.b;
    cell.b = cell.a;
  }
}

// Sets every angle to a right angle except the one about the unique axis
// (none for axis -1), which becomes `special`.
void SetAnglesAround(UnitCell& cell, int axis, double special) {
  cell.alpha = axis == 0 ? special : RightAngle;
  cell.beta = axis == 1 ? special : RightAngle;
  cell.gamma = axis == 2 ? special : RightAngle;
}

void SetRightAngles(UnitCell& cell) { SetAnglesAround(cell, -1, RightAngle); }

double AngleAbout(const UnitCell& cell, int axis) {
  return axis == 0 ? cell.alpha : axis == 1 ? cell.beta : cell.gamma;
}

bool IsCosine(double value) { return value >= -1.0 && value <= 1.0; }

// Lengths and angles that are numbers of finite size; a cell given or carried
// with an infinite or undefined value has no metric to speak of.
bool IsFiniteCell(const UnitCell& cell) {
  for (const double value : {cell.a, cell.b, cell.c, cell.alpha, cell.beta, cell.gamma})
    if (!std::isfinite(value)) return false;
  return true;
}

bool IsFiniteMetric(const double G[3][3]) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (!std::isfinite(G[i][j])) return false;
  return true;
}

// An angle within 1e-6 rad of 90 degrees is a right angle exactly. Anything
// outside that closed interval, a value that is not a number included, keeps
// its ordinary sine and cosine, so an impossible angle makes the cell invalid.
bool IsNearRightAngle(double angle) { return angle >= NearRightLow && angle <= NearRightHigh; }

}  // namespace

double CellSin(double angle) { return IsNearRightAngle(angle) ? 1.0 : std::sin(angle); }

double CellCos(double angle) { return IsNearRightAngle(angle) ? 0.0 : std::cos(angle); }

void MetricTensor(const UnitCell& cell, double out[3][3]) {
  out[0][0] = cell.a * cell.a;
  out[0][1] = cell.CosGamma * cell.b * cell.a;
  out[0][2] = cell.CosBeta * cell.c * cell.a;
  out[1][0] = out[0][1];
  out[1][1] = cell.b * cell.b;
  out[1][2] = cell.CosAlpha * cell.c * cell.b;
  out[2][0] = out[0][2];
  out[2][1] = out[1][2];
  out[2][2] = cell.c * cell.c;
}

void RealMatrixProduct(double* out, const double* A, const double* B, int rowsA, int colsA,
                       int colsB) {
  for (int i = 0; i < rowsA; ++i)
    for (int j = 0; j < colsB; ++j) {
      double sum = 0.0;
      for (int m = 0; m < colsA; ++m) sum += B[m * colsB + j] * A[i * colsA + m];
      out[i * colsB + j] = sum;
    }
}

int ReciprocalCell(UnitCell& cell, UnitCell* reciprocal) {
  if (cell.SinStale) {
    cell.SinAlpha = CellSin(cell.alpha);
    cell.SinBeta = CellSin(cell.beta);
    cell.SinGamma = CellSin(cell.gamma);
    cell.SinStale = 0;
  }
  if (cell.CosStale) {
    cell.CosAlpha = CellCos(cell.alpha);
    cell.CosBeta = CellCos(cell.beta);
    cell.CosGamma = CellCos(cell.gamma);
    cell.CosStale = 0;
  }
  const double ca = cell.CosAlpha;
  const double cb = cell.CosBeta;
  const double cg = cell.CosGamma;
  const double D = ((1.0 - ca * ca) - cb * cb) - cg * cg + 2.0 * (cg * ca * cb);
  if (!(D >= 0.0)) return -1;

  cell.Volume = std::sqrt(D) * cell.a * cell.c * cell.b;
  const double V = cell.Volume;
  // A negative volume (from negative lengths) is accepted; only a flat cell is not.
  if (V == 0.0 || cell.SinAlpha == 0.0 || cell.SinBeta == 0.0 || cell.SinGamma == 0.0)
    return -1;
  if (reciprocal == nullptr) return 0;

  const double sa = cell.SinAlpha;
  const double sb = cell.SinBeta;
  const double sg = cell.SinGamma;
  UnitCell& r = *reciprocal;
  r.a = sa * cell.c * cell.b / V;
  r.b = cell.a * sb * cell.c / V;
  r.c = sg * cell.a * cell.b / V;
  r.CosAlpha = (cg * cb - ca) / (sg * sb);
  r.CosBeta = (cg * ca - cb) / (sa * sg);
  r.CosGamma = (ca * cb - cg) / (sa * sb);
  r.alpha = std::acos(r.CosAlpha);
  r.beta = std::acos(r.CosBeta);
  r.gamma = std::acos(r.CosGamma);
  r.SinAlpha = CellSin(r.alpha);
  r.SinBeta = CellSin(r.beta);
  r.SinGamma = CellSin(r.gamma);
  r.SinStale = 0;
  r.CosStale = 0;
  r.Volume = 1.0 / V;
  return 0;
}

int HarmonizeSgLatCon(const Tolvex& group, UnitCell& cell, int valueCount, Status& status) {
  const int n = valueCount;
  switch (group.XtalSystem) {
    case XS_Triclinic:
      if (n != 6) break;
      return 0;
    case XS_Monoclinic: {
      if (!CountIs(n, 4, 6)) break;
      const int axis = RequireUniqueAxis(group, status);
      if (axis < 0) return -1;
      // With four values the fourth, read into alpha, is the monoclinic angle.
      SetAnglesAround(cell, axis, n == 4 ? cell.alpha : AngleAbout(cell, axis));
      return 0;
    }
    case XS_Orthorhombic:
      if (!CountIs(n, 3, 6)) break;
      SetRightAngles(cell);
      return 0;
    case XS_Tetragonal: {
      if (!CountIs(n, 2, 6)) break;
      const int axis = RequireUniqueAxis(group, status);
      if (axis < 0) return -1;
      EqualizePerpendicularLengths(cell, axis, n);
      SetRightAngles(cell);
      return 0;
    }
    case XS_Trigonal:
    case XS_Hexagonal: {
      if (!CountIs(n, 2, 6)) break;
      if (group.XtalSystem == XS_Trigonal && group.UniqueAxisDirCode == '*') {
        // Rhombohedral axes: the second value typed is the angle, in degrees.
        if (n == 2) cell.alpha = cell.b * DegreesToRadians;
        cell.b = cell.c = cell.a;
        cell.beta = cell.gamma = cell.alpha;
        return 0;
      }
      const int axis = RequireUniqueAxis(group, status);
      if (axis < 0) return -1;
      EqualizePerpendicularLengths(cell, axis, n);
      SetAnglesAround(cell, axis, Angle120);
      return 0;
    }
    case XS_Cubic:
      if (!CountIs(n, 1, 6)) break;
      cell.b = cell.c = cell.a;
      SetRightAngles(cell);
      return 0;
    default:
      RecordSgError(status, HarmonizeFailed);
      return -1;
  }
  RecordSgError(status, IllegalCellForGroup);
  return -1;
}

int TransformUnitCell(UnitCell& cellA, int valueCount, UnitCell& cellB, const Tolvex& groupA,
                      const RTMx& InvCBMx, Status& status) {
  if (HarmonizeSgLatCon(groupA, cellA, valueCount, status) != 0) return -1;
  return CarryUnitCell(cellA, cellB, InvCBMx, status);
}

int CarryUnitCell(UnitCell& cellA, UnitCell& cellB, const RTMx& InvCBMx, Status& status) {
  cellA.SinStale = 1;
  cellA.CosStale = 1;
  if (!IsFiniteCell(cellA) || ReciprocalCell(cellA, &cellB) != 0) {
    RecordSgError(status, IllegalCell);
    return -1;
  }

  double G[3][3];
  MetricTensor(cellA, G);
  if (!IsFiniteMetric(G)) {
    RecordSgError(status, IllegalCell);
    return -1;
  }
  double Q[3][3];
  double Qt[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      Q[i][j] = InvCBMx.R[3 * i + j] * OneTwelfth;
      Qt[j][i] = Q[i][j];
    }
  // The basis vectors of B are those of A combined by the inverse change of
  // basis, so B's metric is Q^T G Q.
  double GQ[3][3];
  double Gb[3][3];
  RealMatrixProduct(&GQ[0][0], &G[0][0], &Q[0][0], 3, 3, 3);
  RealMatrixProduct(&Gb[0][0], &Qt[0][0], &GQ[0][0], 3, 3, 3);
  // A finite metric can still overflow on its way into the other basis.
  if (!IsFiniteMetric(Gb)) {
    RecordSgError(status, IllegalCell);
    return -1;
  }

  if (!(Gb[0][0] >= 0.0) || !(Gb[1][1] >= 0.0) || !(Gb[2][2] >= 0.0)) {
    RecordSgError(status, CorruptInverse);
    return -1;
  }
  cellB.a = std::sqrt(Gb[0][0]);
  cellB.b = std::sqrt(Gb[1][1]);
  cellB.c = std::sqrt(Gb[2][2]);
  const double cosAlpha = (Gb[1][2] / cellB.b) / cellB.c;
  const double cosBeta = (Gb[0][2] / cellB.c) / cellB.a;
  const double cosGamma = (Gb[0][1] / cellB.a) / cellB.b;
  if (!IsCosine(cosAlpha) || !IsCosine(cosBeta) || !IsCosine(cosGamma)) {
    RecordSgError(status, CorruptInverse);
    return -1;
  }
  cellB.alpha = std::acos(cosAlpha);
  cellB.beta = std::acos(cosBeta);
  cellB.gamma = std::acos(cosGamma);
  cellB.SinStale = 1;
  cellB.CosStale = 1;
  return 0;
}

}  // namespace tolvex
