// Exact text of fractions and coordinate triplets ("x, y+1/2, -z") for the
// group listing, the export formats and changes of basis.
#pragma once

#include "core/seitz.h"
#include "core/status.h"

namespace tolvex {

int GreatestCommonDivisor(int a, int b);
void ReduceFraction(int numerator, int denominator, int& reducedNumerator, int& reducedDenominator);

// A translation numerator moved into the range just above -1/2 .. 1/2 of its
// base factor (-5..6 in twelfths): half a cell stays positive. Inline: every
// operation of a listing asks it of each translation, mostly in twelfths.
constexpr int SignedTranslation(int value, int baseFactor) {
  const int t = PositiveRemainder(value, baseFactor);
  return t > baseFactor / 2 ? t - baseFactor : t;
}

// The reduced text of numerator/12 for -12 < numerator < 12, "-1/3" for -4:
// translations in twelfths are by far the most frequent fractions written.
const char* TwelfthText(int numerator);

// Room that holds any fraction and any triplet that the writers print.
constexpr int SizeFractionText = 40;
constexpr int SizeTripletText = 80;

// The text of numerator/denominator in the caller's buffer; null after
// recording a message when it does not fit.
const char* FormatFraction(int numerator, int denominator, int decimalForm, char* buffer,
                           int sizeBuffer, Status& status);

// How a triplet is written: the base factors of the rotation and translation
// parts, decimal fractions (".5") or exact ones ("1/2"), the translation
// before or after the letters, lower- or upper-case letters, and the text
// between the three coordinates ("," when null).
struct XYZFormat {
  int RotBaseFactor = 1;
  int TrBaseFactor = STBF;
  bool DecimalForm = false;
  bool TranslationFirst = false;
  bool LowerCase = true;
  const char* Separator = ", ";
};

// The triplet of a matrix in the caller's buffer; null after recording a
// message when it does not fit.
const char* RTMx2XYZ(const RTMx& matrix, const XYZFormat& format, char* buffer, int sizeBuffer,
                     Status& status);

}  // namespace tolvex
