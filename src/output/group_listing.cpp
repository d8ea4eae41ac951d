// The description of a completed group that users read: point group, Laue
// group, crystal system, orders, seminvariants and the operation list.
#include "output/group_listing.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "core/integer_lattice.h"
#include "core/rotation_info.h"
#include "data/group_names.h"
#include "output/text_line.h"
#include "output/xyz_format.h"

namespace tolvex {

namespace {

// A code outside its name table falls back to the table's "Unknown" entry.
template <std::size_t N>
const char* NameOf(const std::array<const char*, N>& names, int code) {
  if (code < 0 || static_cast<std::size_t>(code) >= N || names[code] == nullptr) return names[0];
  return names[code];
}

void WriteUniqueAxis(const Tolvex& group, std::FILE* out) {
  if (group.UniqueAxis == 0 && group.UniqueAxisDirCode == 0) return;
  std::fputs("Unique Axis  ", out);
  // 'o' only says the axis is not along a basis vector, and '=' is the plain
  // direction of that axis: neither adds anything for the reader.
  if (group.UniqueAxis != 0 && group.UniqueAxis != 'o') std::fprintf(out, "%c", group.UniqueAxis);
  if (group.UniqueAxisDirCode != 0 && group.UniqueAxisDirCode != '=')
    std::fprintf(out, "%c", group.UniqueAxisDirCode);
  std::fputs("\n", out);
}

void WriteSeminvariants(const Tolvex& group, std::FILE* out) {
  if (group.SiVectorCount < 0) return;
  std::fputs("s.i.Vector  Modulus\n", out);
  for (int i = 0; i < group.SiVectorCount && i < static_cast<int>(group.SiVector.size()); ++i) {
    const Vec3& v = group.SiVector[i];
    std::fprintf(out, " %2d %2d %2d   %d\n", v[0], v[1], v[2], group.SiModulus[i]);
  }
  std::fputs("\n", out);
}

// The classification in front of an operation: "(3)    2    [ 0  0  1] 'z' '='    ".
void AppendRotMxInfoHeader(TextLine& line, int index, const RotMxInfo& info) {
  AppendChar(line, '(');
  AppendInteger(line, index + 1, 0);
  AppendChar(line, ')');
  PadTo(line, 4);
  AppendText(line, "  ");
  AppendInteger(line, info.Order, 2);
  AppendText(line, info.IsInverse ? "^-1 [" : "    [");
  for (int i = 0; i < 3; ++i) {
    if (i > 0) AppendChar(line, ' ');
    AppendInteger(line, info.AxisDirection[i], 2);
  }
  AppendChar(line, ']');
  for (const int code : {info.PrincipalAxis, info.DirCode}) {
    if (code != 0) {
      AppendText(line, " '");
      AppendChar(line, static_cast<char>(code));
      AppendChar(line, '\'');
    } else {
      AppendText(line, "    ");
    }
  }
  AppendText(line, "    ");
}

// The signed order and the axis of a rotation in a basis without named axes:
// the primitive integer vector that its proper part leaves fixed, its first
// nonzero entry positive ((0,0,0) for the identity and the inversion). The
// sense is left out: it is named against the table's own matrices.
RotMxInfo UnnamedRotationInfo(const RotMx& R) {
  RotMxInfo info{};
  info.Order = RotationType(R);
  if (info.Order == 1 || info.Order == -1 || info.Order == 0) return info;
  const long long sign = info.Order > 0 ? 1 : -1;
  WideMx fixed{};
  for (int k = 0; k < 9; ++k) fixed[k] = sign * R[k] - (k % 4 == 0 ? 1 : 0);
  const std::vector<WideVec> kernel = IntegerKernel(fixed);
  if (kernel.size() != 1) return info;
  WideVec axis = kernel[0];
  const long long first = axis[0] != 0 ? axis[0] : axis[1] != 0 ? axis[1] : axis[2];
  for (int i = 0; i < 3; ++i) info.AxisDirection[i] = static_cast<int>(first < 0 ? -axis[i] : axis[i]);
  return info;
}

}  // namespace

TextLine SeitzMxRows(const RTMx& matrix) {
  TextLine line = EmptyLine();
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      AppendChar(line, ' ');
      AppendInteger(line, matrix.R[3 * r + c], 2);
    }
    // Translations in -5/12 .. 1/2, as in the triplets.
    const char* text = TwelfthText(SignedTranslation(matrix.T[r], STBF));
    // Right-aligned in six columns after a blank.
    AppendChar(line, ' ');
    PadTo(line, line.Length + 6 - static_cast<int>(std::strlen(text)));
    AppendText(line, text);
    AppendChar(line, '\n');
  }
  AppendChar(line, '\n');
  return line;
}

namespace {

// Each operation's line, with its classification in front and its matrix
// rows after it when verbose; up to the first that fails, and then false.
bool WriteOperations(const Tolvex& group, int verbose, bool namedAxes, std::FILE* out,
                     Status& status) {
  TextPage page = EmptyPage();
  char xyz[SizeTripletText];
  bool complete = true;
  for (int i = 0; i < group.ListSize && complete; ++i) {
    TextLine line = EmptyLine();
    if (namedAxes) {
      RotMxInfo buffer{};
      const RotMxInfo* info = RotMxInfoAt(group, i, buffer, status);
      complete = info != nullptr;
      if (!complete) break;
      if (verbose) AppendRotMxInfoHeader(line, i, *info);
    } else if (verbose) {
      AppendRotMxInfoHeader(line, i, UnnamedRotationInfo(group.ListSeitzMx[i].R));
    }
    const bool written =
        RTMx2XYZ(group.ListSeitzMx[i], XYZFormat{}, xyz, SizeTripletText, status) != nullptr;
    if (written) AppendText(line, xyz);
    AppendChar(line, '\n');
    AddLine(page, line, out);
    complete = written;
    if (complete && verbose) AddLine(page, SeitzMxRows(group.ListSeitzMx[i]), out);
  }
  WritePage(page, out);
  return complete;
}

void WriteListing(const Tolvex& group, int listXYZ, int verbose, bool namedAxes, std::FILE* out,
                  Status& status) {
  std::fprintf(out, "Point Group  %s\n", PointGroupName(group.PointGroup));
  std::fprintf(out, "Laue  Group  %s\n", LaueGroupName(group.PointGroup));
  std::fprintf(out, "%s\n", NameOf(XtalSystemNames, group.XtalSystem));
  if (namedAxes) {
    WriteUniqueAxis(group, out);
  } else {
    std::fputs("No named axes in this basis: no unique axis, no s.i. vectors\n", out);
  }
  if (group.AuxInfo != 0) std::fprintf(out, "%s\n", NameOf(AuxInfoNames, group.AuxInfo));
  if (group.CentreOffOrigin) std::fputs("Note: Inversion operation off origin\n", out);
  std::fputs("\n", out);

  std::fprintf(out, "Order   %3d\n", group.OrderFull);
  std::fprintf(out, "Order P %3d\n", group.OrderPoint);
  std::fputs("\n", out);

  WriteSeminvariants(group, out);

  if (!listXYZ && !verbose) return;

  std::fprintf(out, "#List   %3d\n", group.ListSize);
  std::fputs("\n", out);

  if (!WriteOperations(group, verbose, namedAxes, out, status)) return;
  if (group.ListSize > 0 && !verbose) std::fputs("\n", out);
}

}  // namespace

void WriteGroupListing(const Tolvex& group, int listXYZ, int verbose, std::FILE* out,
                       Status& status) {
  WriteListing(group, listXYZ, verbose, true, out, status);
}

void WriteUnnamedBasisListing(const Tolvex& group, int listXYZ, int verbose, std::FILE* out,
                              Status& status) {
  WriteListing(group, listXYZ, verbose, false, out, status);
}

}  // namespace tolvex
