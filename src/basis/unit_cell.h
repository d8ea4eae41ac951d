// Unit-cell constants in double precision: completing them for the crystal
// system, checking them, and carrying them through a change of basis.
#pragma once

#include "group/tolvex.h"

namespace tolvex {

constexpr double DegreesToRadians = 0.017453292519943295;

struct UnitCell {
  double a, b, c;
  double alpha, beta, gamma;  // radians
  double SinAlpha, SinBeta, SinGamma;
  double CosAlpha, CosBeta, CosGamma;
  double Volume;
  unsigned char SinStale;
  unsigned char CosStale;
};

// Completes cell A for group A's crystal system, then carries it into B.
int TransformUnitCell(UnitCell& cellA, int valueCount, UnitCell& cellB, const Tolvex& groupA,
                      const RTMx& InvCBMx, Status& status);
// Carries cell A into B as it stands: for a basis whose axes have no names
// that the crystal system could complete the cell by.
int CarryUnitCell(UnitCell& cellA, UnitCell& cellB, const RTMx& InvCBMx, Status& status);
int HarmonizeSgLatCon(const Tolvex& group, UnitCell& cell, int valueCount, Status& status);
int ReciprocalCell(UnitCell& cell, UnitCell* reciprocal);
double CellSin(double angle);
double CellCos(double angle);
void MetricTensor(const UnitCell& cell, double out[3][3]);
void RealMatrixProduct(double* out, const double* A, const double* B, int rowsA, int colsA, int colsB);

}  // namespace tolvex
