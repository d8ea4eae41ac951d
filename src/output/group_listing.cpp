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

// A line of its label and text, or of its label and a number as "%3d".
void AddTextLine(TextPage& page, const char* label, const char* text, std::FILE* out) {
  TextLine line = EmptyLine();
  AppendText(line, label);
  AppendText(line, text);
  AppendChar(line, '\n');
  AddLine(page, line, out);
}

void AddNumberLine(TextPage& page, const char* label, int value, std::FILE* out) {
  TextLine line = EmptyLine();
  AppendText(line, label);
  AppendInteger(line, value, 3);
  AppendChar(line, '\n');
  AddLine(page, line, out);
}

void AddUniqueAxis(const Tolvex& group, TextPage& page, std::FILE* out) {
  if (group.UniqueAxis == 0 && group.UniqueAxisDirCode == 0) return;
  TextLine line = EmptyLine();
  AppendText(line, "Unique Axis  ");
  // 'o' only says the axis is not along a basis vector, and '=' is the plain
  // direction of that axis: neither adds anything for the reader.
  if (group.UniqueAxis != 0 && group.UniqueAxis != 'o')
    AppendChar(line, static_cast<char>(group.UniqueAxis));
  if (group.UniqueAxisDirCode != 0 && group.UniqueAxisDirCode != '=')
    AppendChar(line, static_cast<char>(group.UniqueAxisDirCode));
  AppendChar(line, '\n');
  AddLine(page, line, out);
}

void AddSeminvariants(const Tolvex& group, TextPage& page, std::FILE* out) {
  if (group.SiVectorCount < 0) return;
  AddTextLine(page, "s.i.Vector  Modulus", "", out);
  for (int i = 0; i < group.SiVectorCount && i < static_cast<int>(group.SiVector.size()); ++i) {
    const Vec3& v = group.SiVector[i];
    TextLine line = EmptyLine();
    for (const int e : v) {
      AppendChar(line, ' ');
      AppendInteger(line, e, 2);
    }
    AppendText(line, "   ");
    AppendInteger(line, group.SiModulus[i], 0);
    AppendChar(line, '\n');
    AddLine(page, line, out);
  }
  AddTextLine(page, "", "", out);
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
bool AddOperations(const Tolvex& group, int verbose, bool namedAxes, TextPage& page,
                   std::FILE* out, Status& status) {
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
  return complete;
}

void WriteListing(const Tolvex& group, int listXYZ, int verbose, bool namedAxes, std::FILE* out,
                  Status& status) {
  TextPage page = EmptyPage();
  AddTextLine(page, "Point Group  ", PointGroupName(group.PointGroup), out);
  AddTextLine(page, "Laue  Group  ", LaueGroupName(group.PointGroup), out);
  AddTextLine(page, "", NameOf(XtalSystemNames, group.XtalSystem), out);
  if (namedAxes)
    AddUniqueAxis(group, page, out);
  else
    AddTextLine(page, "No named axes in this basis: no unique axis, no s.i. vectors", "", out);
  if (group.AuxInfo != 0) AddTextLine(page, "", NameOf(AuxInfoNames, group.AuxInfo), out);
  if (group.CentreOffOrigin) AddTextLine(page, "Note: Inversion operation off origin", "", out);
  AddTextLine(page, "", "", out);

  AddNumberLine(page, "Order   ", group.OrderFull, out);
  AddNumberLine(page, "Order P ", group.OrderPoint, out);
  AddTextLine(page, "", "", out);

  AddSeminvariants(group, page, out);

  if (listXYZ || verbose) {
    AddNumberLine(page, "#List   ", group.ListSize, out);
    AddTextLine(page, "", "", out);
    if (AddOperations(group, verbose, namedAxes, page, out, status) && group.ListSize > 0 &&
        !verbose)
      AddTextLine(page, "", "", out);
  }
  WritePage(page, out);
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
