// A completed group in the input formats of other programs (triplets, Maple
// matrices, the AVS Space file, Shelx and SCHAKAL cards) and printed changes of basis.
#include "output/export_formats.h"

#include "basis/change_of_basis.h"
#include "data/group_names.h"
#include "group/full_group.h"
#include "output/symbol_printing.h"
#include "output/xyz_format.h"
#include "symbols/symbol_lookup.h"

namespace tolvex {

namespace {

// "# +(1/2 1/2 0) Inversion-Flag = 1": the centring translation is written as
// stored, in 0..11, so the R centring shows +(2/3 1/3 1/3).
bool WriteBlockHeader(const Tolvex& group, const FullGroupPosition& at, std::FILE* out,
                      Status& status) {
  const bool centred = group.Lattice->VectorCount > 1;
  const bool inversion = InversionFlagCount(group) > 1;
  if (!centred && !inversion) return true;
  if (centred) {
    const Vec3& L = group.Lattice->Vectors[at.Lattice];
    char text[3][8];
    for (int k = 0; k < 3; ++k)
      if (FormatFraction(L[k], STBF, 0, text[k], sizeof text[k], status) == nullptr) return false;
    std::fprintf(out, "# +(%s %s %s)", text[0], text[1], text[2]);
  } else {
    std::fputs("#", out);
  }
  if (inversion) std::fprintf(out, " Inversion-Flag = %d", at.Inversion);
  std::fputs("\n", out);
  return true;
}

// WriteMapleMatrix with a result: false when a fraction could not be written
// and the matrix was left unfinished.
bool PutMapleMatrix(const RTMx& matrix, int rotBaseFactor, int trBaseFactor, const char* label,
                    std::FILE* out, Status& status) {
  char text[SizeFractionText];
  if (label != nullptr) std::fprintf(out, "%s", label);
  std::fputs(" := matrix(4,4, [", out);
  for (int r = 0; r < 3; ++r) {
    std::fputs(" ", out);
    for (int c = 0; c < 3; ++c) {
      if (FormatFraction(matrix.R[3 * r + c], rotBaseFactor, 0, text, SizeFractionText, status) ==
          nullptr)
        return false;
      std::fprintf(out, "%s,", text);
    }
    if (FormatFraction(SignedTranslation(matrix.T[r], trBaseFactor), trBaseFactor, 0, text,
                       SizeFractionText, status) == nullptr)
      return false;
    std::fprintf(out, "%s,", text);
  }
  std::fputs(" 0,0,0,1]);\n", out);
  return true;
}

// The Shelx LATT number of a centring type; 0 for the rhombohedral types that
// Shelx cannot take (R reverse, S, T), -1 for a letter that is no centring type.
int ShelxLatticeNumber(const Tolvex& group) {
  switch (group.Lattice->Code) {
    case 'P':
      return 1;
    case 'I':
      return 2;
    case 'R':
      // Shelx knows the obverse setting of the hexagonal cell only.
      return group.AuxInfo == AI_Obverse ? 3 : 0;
    case 'F':
      return 4;
    case 'A':
      return 5;
    case 'B':
      return 6;
    case 'C':
      return 7;
    case 'S':
    case 'T':
      return 0;
    default:
      return -1;
  }
}

// SCHAKAL cards separate the coordinates by a bare comma.
const char* SchakalTriplet(const RTMx& matrix, char* buffer, Status& status) {
  XYZFormat format;
  format.Separator = ",";
  return RTMx2XYZ(matrix, format, buffer, SizeTripletText, status);
}

void FailSchakal(std::FILE* out, Status& status) {
  std::fputs("\n", out);
  RecordSgError(status, "Internal Error: PutSchakal()");
}

}  // namespace

void PutAllXYZ(const Tolvex& group, std::FILE* out, Status& status) {
  char xyz[SizeTripletText];
  const bool done =
      ForEachFullGroupOperation(group, [&](const RTMx& op, const FullGroupPosition& at) {
        if (at.Entry == 0 && !WriteBlockHeader(group, at, out, status)) return false;
        if (RTMx2XYZ(op, XYZFormat{}, xyz, SizeTripletText, status) == nullptr) return false;
        std::fprintf(out, "%s\n", xyz);
        return true;
      });
  if (!done) {
    RecordSgError(status, "Internal Error: PutAllXYZ()");
    return;
  }
  std::fputs("\n", out);
}

void WriteMapleMatrix(const RTMx& matrix, int rotBaseFactor, int trBaseFactor, const char* label,
                      std::FILE* out, Status& status) {
  PutMapleMatrix(matrix, rotBaseFactor, trBaseFactor, label, out, status);
}

void WriteMapleList(const Tolvex& group, std::FILE* out, Status& status) {
  int m = 0;
  const bool done =
      ForEachFullGroupOperation(group, [&](const RTMx& op, const FullGroupPosition& at) {
        if (at.Entry == 0 && !WriteBlockHeader(group, at, out, status)) return false;
        std::fprintf(out, "m%d", ++m);
        return PutMapleMatrix(op, 1, STBF, nullptr, out, status);
      });
  if (done) std::fputs("\n", out);
}

void WriteSpaceFile(const Tolvex& group, std::FILE* out, Status& status) {
  const TabSgNameRow* row = group.TabSgName;
  if (row != nullptr && row->Labels != nullptr && row->Labels[0] != '\0') {
    std::fprintf(out, "%u '", static_cast<unsigned>(SettingCode(*row, status)));
    WriteHMSymbol(*row, 0, out);
  } else {
    std::fprintf(out, "%u '", 0u);
    std::fprintf(out, "%s", group.HallSymbol[0] != '\0' ? group.HallSymbol.data() : "Unknown");
  }
  std::fputs("'\n", out);

  // The identity is implied by the module, except when it is the whole group.
  const bool skipIdentity = group.OrderFull > 1;
  std::fprintf(out, "%d\n", skipIdentity ? group.OrderFull - 1 : group.OrderFull);
  ForEachFullGroupOperation(group, [&](const RTMx& op, const FullGroupPosition& at) {
    if (skipIdentity && at.Lattice == 0 && at.Inversion == 0 && at.Entry == 0) return true;
    for (int r = 0; r < 3; ++r)
      std::fprintf(out, " %12.8f %12.8f %12.8f %12.8f\n", static_cast<double>(op.R[3 * r]),
                   static_cast<double>(op.R[3 * r + 1]), static_cast<double>(op.R[3 * r + 2]),
                   op.T[r] / static_cast<double>(STBF));
    std::fputs(":\n", out);
    return true;
  });
}

void PutShelx(const Tolvex& group, std::FILE* out, Status& status) {
  if (group.CentreOffOrigin)
    std::fprintf(out, "***WARNING***: %s\n",
                 "Shelx manual: the origin MUST lie on a center of symmetry");

  const int n = ShelxLatticeNumber(group);
  if (n == 0) {
    RecordSgError(status, "Shelx supports R-obverse only");
    return;
  }
  if (n < 0) {
    RecordSgError(status, "Internal Error: PutShelx()");
    return;
  }
  // A positive LATT adds the inversion at the origin to the cards given.
  std::fprintf(out, "LATT %2d\n", group.CentricCode == -1 ? n : -n);

  // Shelx reads decimal fractions in front of upper-case letters.
  XYZFormat format;
  format.DecimalForm = true;
  format.TranslationFirst = true;
  format.LowerCase = false;
  char xyz[SizeTripletText];
  for (int i = 1; i < group.ListSize; ++i) {
    if (RTMx2XYZ(group.ListSeitzMx[i], format, xyz, SizeTripletText, status) == nullptr) {
      RecordSgError(status, "Internal Error: PutShelx()");
      return;
    }
    std::fprintf(out, "SYMM %s\n", xyz);
  }
  std::fputs("\n", out);
}

void PutSchakal(const Tolvex& group, std::FILE* out, Status& status) {
  char xyz[SizeTripletText];
  if (group.CentricCode == -1) std::fputs("DU -x,-y,-z\n", out);

  const LatticeTr& lattice = *group.Lattice;
  if (lattice.VectorCount > 1) {
    std::fputs("DU", out);
    for (int k = 1; k < lattice.VectorCount; ++k) {
      const RTMx centring{IdentityRotMx, lattice.Vectors[k]};
      if (SchakalTriplet(centring, xyz, status) == nullptr) {
        FailSchakal(out, status);
        return;
      }
      if (k > 1) std::fputs(" ;", out);
      std::fprintf(out, " %s", xyz);
    }
    std::fputs("\n", out);
  }

  // Four symmetry operations to an SY card.
  for (int i = 1; i < group.ListSize; ++i) {
    const int j = i - 1;
    if (SchakalTriplet(group.ListSeitzMx[i], xyz, status) == nullptr) {
      FailSchakal(out, status);
      return;
    }
    if (j % 4 == 0)
      std::fprintf(out, "%sSY %s", j == 0 ? "" : "\n", xyz);
    else
      std::fprintf(out, " ; %s", xyz);
  }
  if (group.ListSize > 1) std::fputs("\n", out);
  std::fputs("\n", out);
}

void WriteChangeOfBasis(const RTMx& CBMx, const RTMx& InvCBMx, int maple, std::FILE* out,
                        Status& status) {
  // A matrix whose text cannot be formed ends the output; its message is in
  // the status for the caller to report.
  if (maple) {
    if (PutMapleMatrix(CBMx, CBRotBF, CBTrBF, "   CBMx", out, status))
      PutMapleMatrix(InvCBMx, CBRotBF, CBTrBF, "InvCBMx", out, status);
    return;
  }
  XYZFormat format;
  format.RotBaseFactor = CBRotBF;
  format.TrBaseFactor = CBTrBF;
  char xyz[SizeTripletText];
  if (RTMx2XYZ(CBMx, format, xyz, SizeTripletText, status) == nullptr) return;
  std::fprintf(out, "   CBMx = %s\n", xyz);
  if (RTMx2XYZ(InvCBMx, format, xyz, SizeTripletText, status) == nullptr) return;
  std::fprintf(out, "InvCBMx = %s\n", xyz);
}

}  // namespace tolvex
