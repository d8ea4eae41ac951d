// A symmetry operation x -> R x + t as an owned value that knows its scale:
// an integer rotation part and a translation counted in twelfths.
#pragma once

#include <array>
#include <string>

#include "tolvex/export.h"

namespace tolvex {

using Rotation = std::array<int, 9>;     // row by row
using Translation = std::array<int, 3>;  // numerators over Operation::denominator

// How a triplet is written. The defaults give the listing's "-x, y+1/2, -z+1/2".
struct TripletStyle {
  std::string separator = ", ";
  bool upper_case = false;         // "X, Y, Z"
  bool decimals = false;           // "0.5" in place of "1/2"
  bool translation_first = false;  // "1/2+x" in place of "x+1/2"
};

class TOLVEX_API Operation {
 public:
  // Every translation of a space-group operation is a whole number of twelfths.
  static constexpr int denominator = 12;

  // The identity.
  Operation() = default;
  Operation(const Rotation& rotation, const Translation& translation)
      : rotation_(rotation), translation_(translation) {}

  const Rotation& rotation() const { return rotation_; }
  const Translation& translation() const { return translation_; }

  // This operation after other: (R1 R2, R1 t2 + t1), translations not reduced.
  Operation operator*(const Operation& other) const;
  // (R^-1, -R^-1 t); exact for every rotation part of determinant +1 or -1.
  Operation inverse() const;
  // The same operation with each translation reduced into 0..11 twelfths, the
  // form in which a group holds its operations.
  Operation wrapped() const;
  // +1 for a proper rotation, -1 for an improper one.
  int determinant() const;

  // The triplet, with each translation written modulo whole cell translations
  // (from -5/12 to 1/2, as the listing writes it); empty if it cannot be written.
  std::string triplet(const TripletStyle& style = TripletStyle{}) const;

  bool operator==(const Operation& other) const {
    return rotation_ == other.rotation_ && translation_ == other.translation_;
  }
  bool operator!=(const Operation& other) const { return !(*this == other); }

 private:
  Rotation rotation_{1, 0, 0, 0, 1, 0, 0, 0, 1};
  Translation translation_{0, 0, 0};
};

}  // namespace tolvex
