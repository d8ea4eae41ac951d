// Exact text of fractions and coordinate triplets ("x, y+1/2, -z") for the
// group listing, the export formats and changes of basis.
#include "output/xyz_format.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "output/text_line.h"

namespace tolvex {

namespace {

constexpr int SizeTranslationText = 32;

// The reduced texts of -11/12 .. 11/12.
constexpr std::array<const char*, 2 * STBF - 1> TwelfthTexts = {
    "-11/12", "-5/6", "-3/4", "-2/3", "-7/12", "-1/2", "-5/12", "-1/3",
    "-1/4",   "-1/6", "-1/12", "0",   "1/12",  "1/6",  "1/4",   "1/3",
    "5/12",   "1/2",  "7/12",  "2/3", "3/4",   "5/6",  "11/12"};

// Euclid on 64-bit values, so that the absolute value of the most negative
// int is representable while the divisor is formed.
long long WideGcd(long long a, long long b) {
  a = std::llabs(a);
  if (b == 0) return a;
  while (b != 0) {
    const long long r = a % b;
    a = b;
    b = r;
  }
  return std::llabs(a);
}

void WideReduce(long long n, long long d, long long& rn, long long& rd) {
  long long g = WideGcd(n, d);
  if (g == 0) g = 1;  // only for 0/0, which no caller passes
  rn = n / g;
  rd = d / g;
  if (rd < 0) {
    rn = -rn;
    rd = -rd;
  }
}

// Text assembled piece by piece into a caller's buffer. Every piece is tested
// against the room left (counting the terminating zero) before a byte of it is
// stored, so nothing ever lands beyond the buffer.
struct TextBuilder {
  char* Buffer;
  int Size;
  int Length;
  bool Overflow;
};

void Append(TextBuilder& text, const char* piece) {
  if (text.Overflow) return;
  const std::size_t n = std::strlen(piece);
  if (static_cast<long long>(text.Length) + static_cast<long long>(n) + 1 > text.Size) {
    text.Overflow = true;
    return;
  }
  std::memcpy(text.Buffer + text.Length, piece, n);
  text.Length += static_cast<int>(n);
  text.Buffer[text.Length] = '\0';
}

// The same for a piece of one character, the signs and letters of a triplet.
void Append(TextBuilder& text, char c) {
  if (text.Overflow) return;
  if (static_cast<long long>(text.Length) + 2 > text.Size) {
    text.Overflow = true;
    return;
  }
  text.Buffer[text.Length++] = c;
  text.Buffer[text.Length] = '\0';
}

}  // namespace

const char* TwelfthText(int numerator) {
  return TwelfthTexts[static_cast<std::size_t>(numerator + STBF - 1)];
}

int GreatestCommonDivisor(int a, int b) { return static_cast<int>(WideGcd(a, b)); }

void ReduceFraction(int numerator, int denominator, int& reducedNumerator, int& reducedDenominator) {
  long long n = 0;
  long long d = 0;
  WideReduce(numerator, denominator, n, d);
  reducedNumerator = static_cast<int>(n);
  reducedDenominator = static_cast<int>(d);
}

const char* FormatFraction(int numerator, int denominator, int decimalForm, char* buffer,
                           int sizeBuffer, Status& status) {
  // Large enough for any pair of 64-bit values and for any "%.6g" text.
  char text[64];
  if (decimalForm == 0 && denominator == STBF && numerator > -STBF && numerator < STBF) {
    const char* twelfths = TwelfthText(numerator);
    std::memcpy(text, twelfths, std::strlen(twelfths) + 1);
  } else if (decimalForm == 0) {
    long long n = 0;
    long long d = 0;
    WideReduce(numerator, denominator, n, d);
    // Written digit by digit: the listings write thousands of fractions a run.
    const DecimalText numeratorText = Decimal(n);
    std::memcpy(text, numeratorText.Text.data(), static_cast<std::size_t>(numeratorText.Length) + 1);
    if (d != 1) {
      const DecimalText denominatorText = Decimal(d);
      text[numeratorText.Length] = '/';
      std::memcpy(text + numeratorText.Length + 1, denominatorText.Text.data(),
                  static_cast<std::size_t>(denominatorText.Length) + 1);
    }
  } else {
    const double value = numerator == 0 ? 0.0 : static_cast<double>(numerator) / denominator;
    std::snprintf(text, sizeof text, "%.6g", value);
    // Shelx style drops the zero before the decimal point: .5, -.25.
    char* digits = text[0] == '-' ? text + 1 : text;
    if (digits[0] == '0' && digits[1] == '.') std::memmove(digits, digits + 1, std::strlen(digits));
  }
  const std::size_t length = std::strlen(text);
  if (static_cast<long long>(length) + 1 > sizeBuffer) {
    if (sizeBuffer > 0) buffer[0] = '\0';
    RecordSgError(status, "Internal Error: FormatFraction(): Buffer too small");
    return nullptr;
  }
  std::memcpy(buffer, text, length + 1);
  return buffer;
}

const char* RTMx2XYZ(const RTMx& matrix, const XYZFormat& format, char* buffer, int sizeBuffer,
                     Status& status) {
  const char* letters = format.LowerCase ? "xyz" : "XYZ";
  const char* separator = format.Separator != nullptr ? format.Separator : ",";

  TextBuilder text{buffer, sizeBuffer, 0, false};
  Append(text, "");
  for (int i = 0; i < 3 && !text.Overflow; ++i) {
    if (i > 0) Append(text, separator);

    // A zero translation is never written, so it needs no text; one in
    // twelfths, signed, is one of the table's.
    const int t = SignedTranslation(matrix.T[i], format.TrBaseFactor);
    char translationText[SizeTranslationText] = "";
    const char* translation = translationText;
    if (t != 0 && format.TrBaseFactor == STBF && !format.DecimalForm) {
      translation = TwelfthText(t);
    } else if (t != 0 && FormatFraction(t, format.TrBaseFactor, format.DecimalForm, translationText,
                                        SizeTranslationText, status) == nullptr) {
      if (sizeBuffer > 0) buffer[0] = '\0';
      return nullptr;
    }

    bool written = false;
    if (format.TranslationFirst && t != 0 && translation[0] != '\0') {
      Append(text, translation);
      written = true;
    }
    for (int j = 0; j < 3; ++j) {
      const int c = matrix.R[3 * i + j];
      if (c == 0) continue;
      // Plus or minus one, the common case, reads "1" or "-1" in either form.
      char coefficientText[SizeFractionText];
      const char* coefficient =
          c == format.RotBaseFactor    ? "1"
          : c == -format.RotBaseFactor ? "-1"
                                       : FormatFraction(c, format.RotBaseFactor, format.DecimalForm,
                                                        coefficientText, SizeFractionText, status);
      if (coefficient == nullptr) {
        if (sizeBuffer > 0) buffer[0] = '\0';
        return nullptr;
      }
      if (coefficient[0] == '-') {
        Append(text, '-');
        ++coefficient;
      } else if (coefficient[0] != '\0' && written) {
        Append(text, '+');
      }
      // A unit coefficient is implied: x, -x; any other is written with "*".
      if (std::strcmp(coefficient, "1") != 0) {
        Append(text, coefficient);
        Append(text, '*');
      }
      Append(text, letters[j]);
      written = true;
    }
    if (!format.TranslationFirst && t != 0) {
      if (translation[0] != '\0' && translation[0] != '-' && written) Append(text, '+');
      Append(text, translation);
    }
  }
  if (text.Overflow) {
    if (sizeBuffer > 0) buffer[0] = '\0';
    RecordSgError(status, "Internal Error: RTMx2XYZ(): BufferXYZ too small");
    return nullptr;
  }
  return buffer;
}

}  // namespace tolvex
