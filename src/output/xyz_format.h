// Exact text of fractions and coordinate triplets ("x, y+1/2, -z") for the
// group listing, the export formats and changes of basis.
#pragma once

#include "core/seitz.h"

namespace tolvex {

int GreatestCommonDivisor(int a, int b);
void ReduceFraction(int numerator, int denominator, int& reducedNumerator, int& reducedDenominator);

// A translation numerator moved into the range just above -1/2 .. 1/2 of its
// base factor (-5..6 in twelfths): half a cell stays positive.
int SignedTranslation(int value, int baseFactor);

// The text of numerator/denominator in buffer (the shared 40-byte buffer when
// null); null after recording a message when it does not fit.
const char* FormatFraction(int numerator, int denominator, int decimalForm, char* buffer, int sizeBuffer);

// The triplet of a matrix in buffer (the shared 80-byte buffer when null);
// separator "," when null. Null after recording a message when it does not fit.
const char* RTMx2XYZ(const RTMx& matrix, int rotBaseFactor, int trBaseFactor, int decimalForm,
                     int translationFirst, int lowerCase, const char* separator, char* buffer,
                     int sizeBuffer);

}  // namespace tolvex
