// Products, inverses and the cell-wrapped form of symmetry operations, and
// their triplets as the listing writes them.
#include "tolvex/operation.h"

#include "api/memory_guard.h"
#include "core/seitz.h"
#include "core/status.h"
#include "output/xyz_format.h"

namespace tolvex {

Operation Operation::operator*(const Operation& other) const {
  // The right operand acts first. The factor 1 fits rotations in whole numbers, and the 0 leaves
  // the translation unwrapped.
  const RTMx product = RTMxProduct(RTMx{rotation_, translation_},
                                   RTMx{other.rotation_, other.translation_}, 1, 0);
  return Operation(product.R, product.T);
}

Operation Operation::inverse() const {
  // The inverse rotation is the adjugate over the determinant, +1 or -1.
  const int d = determinant();
  // Multiplying by d equals dividing by it, as d is +1 or -1, so the entries stay whole.
  Rotation R = RotationAdjugate(rotation_);
  for (int& r : R) r *= d;
  // R is the inverse already, and the new translation is -R t: for -x,-y,z+1/2 the inverse is
  // -x,-y,z-1/2, which stays outside the cell until wrapped.
  Translation T = RotationTimesVector(R, translation_, 0);
  for (int& t : T) t = -t;
  return Operation(R, T);
}

Operation Operation::wrapped() const {
  Translation T = translation_;
  // With a denominator of 12, -1 becomes 11, where a plain % would keep the sign.
  for (int& t : T) t = PositiveRemainder(t, denominator);
  return Operation(rotation_, T);
}

// Gives the sign alone, which inverse() can use as the determinant because symmetry rotations have
// +1 or -1.
int Operation::determinant() const { return RotationDeterminant(rotation_) < 0 ? -1 : 1; }

std::string Operation::triplet(const TripletStyle& style) const {
  return WithoutExceptions([&]() -> std::string {
    XYZFormat format;
    format.DecimalForm = style.decimals;
    format.TranslationFirst = style.translation_first;
    format.LowerCase = !style.upper_case;
    format.Separator = style.separator.c_str();
    char buffer[SizeTripletText];
    Status status;
    const char* text =
        RTMx2XYZ(RTMx{rotation_, translation_}, format, buffer, sizeof buffer, status);
    return text != nullptr ? std::string(text) : std::string();
  }, std::string());
}

}  // namespace tolvex
