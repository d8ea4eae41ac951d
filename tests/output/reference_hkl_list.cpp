// The reflection listing as it was first written, kept as the reference of the tests:
// each reflection's equivalents compared with every one kept, one routine per question.
#include "reference_hkl_list.h"

#include "seminvariants/seminvariants.h"

namespace tolvex {
namespace reference {

namespace {

// Lists the reflections h k l of a group with multiplicity, restricted phase, seminvariant values
// and, for centred lattices, primitive indices. Simple_hklList walks the index region and asks for
// each reflection whether it is absent, how many equivalents it has and, if it is present, whether
// an equivalent comes earlier. The three routines that answer multiply the indices by the
// rotations of the operation list. Two of them start at operation 1 and so rely on the identity
// being first. Errors go into the status, and the listing returns at once, leaving the text
// written so far.
constexpr const char* InconsistentMessage = "Internal Error: Inconsistent symmetry matrices";
constexpr const char* ListingMessage = "Internal Error: Simple_hklList()";

bool SameIndices(const Vec3& a, const Vec3& b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

Vec3 Negated(const Vec3& v) { return {-v[0], -v[1], -v[2]}; }

// True if c lies in the listed region and comes before (h k l) in its order, h first, then k, then
// l. The given h serves as upper limit, since a larger one can't come earlier. Equal indices give
// false.
bool IsSmallerInBox(const Vec3& c, int minH, int minK, int minL, int maxK, int maxL, int h,
                    int k, int l) {
  if (c[0] < minH || c[0] > h || c[1] < minK || c[1] > maxK || c[2] < minL || c[2] > maxL)
    return false;
  if (c[0] != h) return c[0] < h;
  if (c[1] != k) return c[1] < k;
  return c[2] < l;
}

void PadToColumn(std::FILE* out, int& column, int target) {
  for (; column < target; ++column) std::fputc(' ', out);
}

}  // namespace

// Returns 0 for a present reflection. Otherwise the code names the operation and lattice vector
// that forbid it: with 4 operations, the identity and the second vector give 0 + 4 * 1 = 4,
// returned as 5. The complement is returned when the operation maps the indices to their negative.
int TestSystematicAbsence(const Tolvex& group, int h, int k, int l, int* restrictedPhase,
                          Status& status) {
  // Set before the loop, so that an early return for an absent reflection leaves \"no
  // restriction\" behind.
  if (restrictedPhase != nullptr) *restrictedPhase = -1;
  int restriction = -1;
  bool inconsistent = false;
  const LatticeTr& lattice = *group.Lattice;
  for (int i = 0; i < group.ListSize; ++i) {
    const RTMx& S = group.ListSeitzMx[i];
    const Vec3 hR = IndicesTimesRotation(h, k, l, S.R);
    // The null reflection equals its own negative and takes this branch; its phase shift is 0, so
    // it is never absent.
    const bool toNegative = hR[0] == -h && hR[1] == -k && hR[2] == -l;
    if (!toNegative && !(hR[0] == h && hR[1] == k && hR[2] == l)) continue;
    for (int j = 0; j < lattice.VectorCount; ++j) {
      const Vec3& L = lattice.Vectors[j];
      const int p = PositiveRemainder(
          h * (S.T[0] + L[0]) + k * (S.T[1] + L[1]) + l * (S.T[2] + L[2]), STBF);
      const int code = i + group.ListSize * j;
      if (toNegative) {
        // With the inversion at the origin only a shift of 0 fits an operation that negates the
        // indices; any other makes the reflection absent.
        if (p != 0 && group.CentricCode == -1) return ~code;
        if (restriction == -1)
          restriction = p;
        else if (restriction != p)
          inconsistent = true;
      } else if (p != 0) {
        return code + 1;
      }
    }
  }
  // A conflict is reported only after the loop, because a later operation may still show that the
  // reflection is absent, and then it is no error.
  if (restriction != -1 && inconsistent) RecordSgError(status, InconsistentMessage);
  if (restrictedPhase != nullptr) *restrictedPhase = group.CentricCode == -1 ? 0 : restriction;
  return 0;
}

int CountEquivalents(const Tolvex& group, EquivalentList* list, int h, int k, int l,
                     Status& status) {
  EquivalentList local;
  EquivalentList& equivalents = list != nullptr ? *list : local;
  equivalents.M = 1;
  equivalents.N = 1;
  equivalents.Kept[0] = {{h, k, l}, 0};
  if (h == 0 && k == 0 && l == 0) return 1;

  equivalents.M = 2;
  for (int i = 1; i < group.ListSize; ++i) {
    const RTMx& S = group.ListSeitzMx[i];
    const Vec3 hR = IndicesTimesRotation(h, k, l, S.R);
    const Vec3 minusHR = Negated(hR);
    bool known = false;
    for (int n = 0; !known && n < equivalents.N; ++n)
      known = SameIndices(hR, equivalents.Kept[n].hkl) ||
              SameIndices(minusHR, equivalents.Kept[n].hkl);
    if (known) continue;
    // Kept has a fixed size; more distinct images than it holds are reported as an error instead
    // of being written past its end.
    if (equivalents.N == static_cast<int>(equivalents.Kept.size())) {
      RecordSgError(status, InconsistentMessage);
      return 0;
    }
    // The shift is the product of the original indices with the translation, reduced to one turn
    // of STBF steps.
    equivalents.Kept[equivalents.N] = {hR, PositiveRemainder(IndicesDot(h, k, l, S.T), STBF)};
    ++equivalents.N;
    equivalents.M += 2;
  }
  // In a group the operations fall into equal cosets, so the number kept divides the list size.
  // With 3 operations and 2 kept, 3 % 2 is 1 and the list is rejected.
  if (group.ListSize % equivalents.N != 0) {
    RecordSgError(status, InconsistentMessage);
    return 0;
  }
  return equivalents.M;
}

// The first hit in list order decides the code, with the plain negative tried before all
// operations and each image before its own negative.
int FindSmallerEquivalent(const Tolvex& group, int minH, int minK, int minL, int maxK, int maxL,
                          int h, int k, int l) {
  if (IsSmallerInBox({-h, -k, -l}, minH, minK, minL, maxK, maxL, h, k, l)) return -1;
  for (int i = 1; i < group.ListSize; ++i) {
    const Vec3 hR = IndicesTimesRotation(h, k, l, group.ListSeitzMx[i].R);
    if (IsSmallerInBox(hR, minH, minK, minL, maxK, maxL, h, k, l)) return i + 1;
    if (IsSmallerInBox(Negated(hR), minH, minK, minL, maxK, maxL, h, k, l)) return ~i;
  }
  return 0;
}

void Simple_hklList(const Tolvex& group, int maxH, int maxK, int maxL, int verbose, std::FILE* out,
                    Status& status) {
  const bool centred = group.Lattice->Code != 'P';
  int determinant = 1;
  RotMx adjugate = IdentityRotMx;
  if (centred) {
    // A missing matrix counts as determinant 0, so it is refused together with singular ones
    // before any output.
    determinant = group.CentringMx != nullptr ? RotationDeterminant(*group.CentringMx) : 0;
    if (determinant < 1) {
      RecordSgError(status, ListingMessage);
      return;
    }
    // The adjugate is the inverse times the determinant, which keeps the primitive indices in
    // whole numbers until the final division.
    adjugate = RotationAdjugate(*group.CentringMx);
  }

  int minH = 0;
  int minK = 0;
  int minL = 0;
  ReflectionIndexBounds(group, maxK, maxL, minH, minK, minL);

  std::fputs(">Begin hklList\n", out);
  for (int h = minH; h <= maxH; ++h) {
    for (int k = minK; k <= maxK; ++k) {
      for (int l = minL; l <= maxL; ++l) {
        int restrictedPhase = -1;
        // The namespace is spelled out because the argument types also bring in functions of the
        // same names from tolvex, which would make the call ambiguous.
        const int absent = reference::TestSystematicAbsence(group, h, k, l, &restrictedPhase, status);
        if (Failed(status)) return;
        const int multiplicity = reference::CountEquivalents(group, nullptr, h, k, l, status);
        if (Failed(status)) return;

        if (absent != 0) {
          if (verbose)
            std::fprintf(out, "# %3d %3d %3d  %3d  (%d)\n", h, k, l, multiplicity, absent);
          continue;
        }

        // Counts the characters written on this line, so that a field follows at its column
        // whether or not the optional ones before it were printed.
        int column = 0;
        const int smaller = reference::FindSmallerEquivalent(group, minH, minK, minL, maxK, maxL, h, k, l);
        if (smaller != 0)
          column += std::fprintf(out, "# %3d %3d %3d  %3d  [%d]", h, k, l, multiplicity, smaller);
        else
          column += std::fprintf(out, "  %3d %3d %3d  %3d", h, k, l, multiplicity);

        if (restrictedPhase >= 0) {
          PadToColumn(out, column, 27);
          column += std::fprintf(out, " %2d/%d", restrictedPhase, STBF);
        }

        PadToColumn(out, column, 34);
        if (SatisfiesSiVectors(group, h, k, l) == 1) column += std::fprintf(out, " s.i.");

        PadToColumn(out, column, 41);
        int values[3] = {0, 0, 0};
        ComputeSiValues(group, h, k, l, values);
        for (int j = 0; j < group.SiVectorCount; ++j)
          column += std::fprintf(out, " %3d", values[j]);

        if (centred) {
          const Vec3 p = IndicesTimesRotation(h, k, l, adjugate);
          // A remainder means that the matrix does not fit the lattice. The line has been started
          // by then and stays without its end.
          if (p[0] % determinant != 0 || p[1] % determinant != 0 || p[2] % determinant != 0) {
            RecordSgError(status, ListingMessage);
            return;
          }
          PadToColumn(out, column, 55);
          std::fprintf(out, " P  %3d %3d %3d", p[0] / determinant, p[1] / determinant,
                       p[2] / determinant);
        }
        std::fputc('\n', out);
      }
    }
  }
  std::fputs(">End hklList\n", out);
}

}  // namespace reference
}  // namespace tolvex
