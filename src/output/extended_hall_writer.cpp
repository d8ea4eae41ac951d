// Writing an extended Hall symbol "H (V)": a Hall symbol and the operator V
// that takes the coordinates of its setting to those of the setting named.
#include "output/extended_hall_writer.h"

#include "output/xyz_format.h"

namespace tolvex {

namespace {

// Three coordinates of three terms and a translation each, with room to spare.
constexpr int SizeOperatorText = 160;

}  // namespace

std::string ExtendedHallSymbol(const char* hallSymbol, const RTMx& V, Status& status) {
  XYZFormat format;
  format.RotBaseFactor = 12;
  format.TrBaseFactor = 72;
  format.Separator = ",";
  char triplet[SizeOperatorText];
  const char* text = RTMx2XYZ(V, format, triplet, SizeOperatorText, status);
  if (text == nullptr) return std::string();
  return std::string(hallSymbol) + " (" + text + ")";
}

}  // namespace tolvex
