// The simple reflection listing: for each reflection of a small region its
// multiplicity, representative, phase restriction, seminvariance and primitive indices.
#include "output/hkl_list.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "output/point_group_check.h"
#include "output/text_line.h"
#include "seminvariants/seminvariants.h"

namespace tolvex {

namespace {

constexpr const char* InconsistentMessage = "Internal Error: Inconsistent symmetry matrices";
constexpr const char* ListingMessage = "Internal Error: Simple_hklList()";

bool SameIndices(const Vec3& a, const Vec3& b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

Vec3 Negated(const Vec3& v) { return {-v[0], -v[1], -v[2]}; }

// The kept reflections of CountEquivalents are found through a small
// open-addressed table. A reflection and its Friedel mate hash alike, and
// nothing is ever removed, so a probe from the slot of h R meets every kept
// reflection equal to h R or -h R before it reaches an empty slot: the answer
// is the one a comparison with every kept reflection gives.
constexpr int SlotBits = 6;
constexpr int SlotCount = 1 << SlotBits;  // more than twice the most reflections kept

unsigned FriedelSlot(const Vec3& v) {
  const unsigned u = 7u * static_cast<unsigned>(v[0]) + 31u * static_cast<unsigned>(v[1]) +
                     131u * static_cast<unsigned>(v[2]);
  const unsigned even = u < 0u - u ? u : 0u - u;  // the same for -v
  return (even * 0x9E3779B1u) >> (32 - SlotBits);
}

// The region of the listing: h from MinH up, k and l between their bounds.
struct ListingBox {
  int MinH;
  int MinK;
  int MinL;
  int MaxK;
  int MaxL;
};

// Lexicographic order on (h k l), restricted to the box of the listing: h' runs
// only up to the reflection's own h.
bool IsSmallerInBox(const Vec3& c, const ListingBox& box, const Vec3& hkl) {
  if (c[0] < box.MinH || c[0] > hkl[0] || c[1] < box.MinK || c[1] > box.MaxK ||
      c[2] < box.MinL || c[2] > box.MaxL)
    return false;
  if (c[0] != hkl[0]) return c[0] < hkl[0];
  if (c[1] != hkl[1]) return c[1] < hkl[1];
  return c[2] < hkl[2];
}

// The search of FindSmallerEquivalent one operation at a time: Code is its
// answer once nonzero.
struct SmallerScan {
  ListingBox Box;
  int Code;
};

SmallerScan StartSmallerScan(const ListingBox& box, const Vec3& hkl) {
  return {box, IsSmallerInBox(Negated(hkl), box, hkl) ? -1 : 0};
}

// Operation i with hR = h R. For the identity it changes nothing: h is not
// smaller than itself, and -h has been tried first.
void ScanSmaller(SmallerScan& scan, int i, const Vec3& hkl, const Vec3& hR) {
  if (scan.Code != 0) return;
  if (IsSmallerInBox(hR, scan.Box, hkl))
    scan.Code = i + 1;
  else if (IsSmallerInBox(Negated(hR), scan.Box, hkl))
    scan.Code = ~i;
}

// What the listing says of one reflection, with TestSystematicAbsence,
// CountEquivalents and FindSmallerEquivalent's answers.
struct ReflectionFacts {
  int Absent;
  int RestrictedPhase;
  int Multiplicity;
  int Smaller;
};

ReflectionFacts FactsFromEachRoutine(const Tolvex& group, const ListingBox& box, const Vec3& hkl,
                                     Status& status) {
  ReflectionFacts facts{0, -1, 0, 0};
  facts.Absent = TestSystematicAbsence(group, hkl[0], hkl[1], hkl[2], &facts.RestrictedPhase, status);
  if (Failed(status)) return facts;
  facts.Multiplicity = CountEquivalents(group, nullptr, hkl[0], hkl[1], hkl[2], status);
  if (Failed(status) || facts.Absent != 0) return facts;
  facts.Smaller = FindSmallerEquivalent(group, box.MinH, box.MinK, box.MinL, box.MaxK, box.MaxL,
                                        hkl[0], hkl[1], hkl[2]);
  return facts;
}

// A reflection's image c = h R is named by one number, its key
// (c0 B + c1) B + c2. While every component of an image is at most M =
// (B - 1) / 2 in size the components are balanced digits of base B: the key
// names the image, and keys are ordered as the images are, lexicographically.
// So h R = +-h exactly when its key is +-key(h), and an image in the box
// smaller than h has a key from that of (MinH MinK MinL) up to, not including,
// key(h). The key is linear in h: along a row of l it grows by the key of the
// last row of R. Keys are below B^3 / 2 in size, and B^3 <= 2^31: the sum or
// difference of two stays within an int, and a difference read as unsigned is
// below a nonnegative one exactly when it is nonnegative and below it.
constexpr int KeyBase = 1289;
constexpr int MaxKeyedComponent = (KeyBase - 1) / 2;
static_assert(std::int64_t{KeyBase} * KeyBase * KeyBase <= std::int64_t{1} << 31,
              "keys and their differences fit an int");

// The rows of l of a keyed listing are no longer than this.
constexpr int MaxRowLength = 64;

int KeyOf(int c0, int c1, int c2) { return (c0 * KeyBase + c1) * KeyBase + c2; }

// A compact list, a table setting's, holds one operation for each rotation
// of its point group, at most the 48 of m-3m. Only such lists are keyed: a
// full list lists each rotation once for each centring vector and takes the
// routines' own way, so that room for 48 is all a keyed listing takes on
// the stack, where every page it reaches is a fresh one.
constexpr int MaxKeyedOperations = 48;

// Whether every image of the listing is keyed: with indices at most N in size
// and entries of the rotations at most E, the components are at most 3 E N.
// Rows without reflections have nothing to key.
bool IsKeyed(const Tolvex& group, const ListingBox& box, int maxH) {
  if (group.ListSize > MaxKeyedOperations) return false;
  const std::int64_t rowLength = std::int64_t{box.MaxL} - box.MinL + 1;
  if (rowLength < 1 || rowLength > MaxRowLength) return false;
  std::int64_t N = 0;
  for (const int bound : {box.MinH, maxH, box.MinK, box.MaxK, box.MinL, box.MaxL})
    N = std::max(N, std::abs(std::int64_t{bound}));
  int E = 0;
  for (int i = 0; i < group.ListSize; ++i)
    for (const int e : group.ListSeitzMx[i].R) E = std::max(E, std::abs(e));
  return 3 * E * N <= MaxKeyedComponent;
}

// An equation a t = b for the step t along a row of l, a fixed and b
// changing from row to row. A whole quotient in the row, 0 <= t < n, has b
// between 0 and a (n - 1), from Least to Least + Span, bounds cut to the
// values of an int that b takes; other values of b are told by one
// comparison.
struct StepEquation {
  int Factor;
  int Least;
  unsigned Span;
};

StepEquation EquationWithFactor(int a, int rowLength) {
  const std::int64_t last = std::int64_t{a} * (rowLength - 1);
  const std::int64_t least = std::max(std::min(std::int64_t{0}, last), std::int64_t{INT_MIN});
  const std::int64_t most = std::min(std::max(std::int64_t{0}, last), std::int64_t{INT_MAX});
  return {a, static_cast<int>(least), static_cast<unsigned>(most - least)};
}

// The steps t of a row where a t = b, as a range First <= t < End: all when
// a = b = 0, else the whole quotient if it lies in the row.
struct StepRange {
  int First;
  int End;
};

StepRange Solve(const StepEquation& equation, int b, int rowLength) {
  if (static_cast<unsigned>(b) - static_cast<unsigned>(equation.Least) > equation.Span)
    return {0, 0};
  if (equation.Factor == 0) return {0, rowLength};  // b = 0, the only value in range
  if (b % equation.Factor != 0) return {0, 0};
  const int t = b / equation.Factor;
  return {t, t + 1};
}

// Along a row the key of h grows by one and that of h R by the key s of the
// last row of R: from key(h) + t and A + t s, h R = h where (s - 1) t =
// key(h) - A, and h R = -h where (s + 1) t = -key(h) - A. Both hold only for
// the null reflection, which counts as sent to its negative.
struct OperationKeys {
  std::array<int, 3> OfRows;  // the key of each row of R
  StepEquation ToItself;
  StepEquation ToNegative;
};

struct KeyedList {
  int RowLength;
  std::array<OperationKeys, MaxKeyedOperations> Operations;
};

void KeyOperations(const Tolvex& group, const ListingBox& box, KeyedList& list) {
  list.RowLength = box.MaxL - box.MinL + 1;
  for (int i = 0; i < group.ListSize; ++i) {
    const RotMx& R = group.ListSeitzMx[i].R;
    OperationKeys& keys = list.Operations[static_cast<std::size_t>(i)];
    for (int j = 0; j < 3; ++j)
      keys.OfRows[static_cast<std::size_t>(j)] = KeyOf(R[3 * j], R[3 * j + 1], R[3 * j + 2]);
    keys.ToItself = EquationWithFactor(keys.OfRows[2] - 1, list.RowLength);
    keys.ToNegative = EquationWithFactor(keys.OfRows[2] + 1, list.RowLength);
  }
}

// A row of l, the reflections (h k MinL + t): the key of the image of the
// first under each operation, and for each t the operations that send the
// reflection to +-h in the order of the list, each as 2 i, plus one when it
// goes to -h. Those of t begin at t times the number of operations, so that
// a small group's entries lie together at the front of the room.
struct RowImages {
  int Stride;
  std::array<int, MaxKeyedOperations> Start;
  std::array<int, MaxRowLength> FixingCount;
  std::array<short, MaxRowLength * MaxKeyedOperations> Fixing;
};

void AddFixing(RowImages& row, int t, int entry) {
  int& count = row.FixingCount[static_cast<std::size_t>(t)];
  row.Fixing[static_cast<std::size_t>(t * row.Stride + count++)] = static_cast<short>(entry);
}

const short* FixingOf(const RowImages& row, std::size_t t) {
  return row.Fixing.data() + t * static_cast<std::size_t>(row.Stride);
}

void StartRow(int size, const KeyedList& list, int h, int k, int minL, RowImages& row) {
  row.Stride = size;
  row.FixingCount.fill(0);
  const int target = KeyOf(h, k, minL);
  for (int i = 0; i < size; ++i) {
    const OperationKeys& keys = list.Operations[static_cast<std::size_t>(i)];
    const int start = h * keys.OfRows[0] + k * keys.OfRows[1] + minL * keys.OfRows[2];
    row.Start[static_cast<std::size_t>(i)] = start;
    const StepRange negative = Solve(keys.ToNegative, -target - start, list.RowLength);
    const StepRange itself = Solve(keys.ToItself, target - start, list.RowLength);
    for (int t = negative.First; t < negative.End; ++t) AddFixing(row, t, 2 * i + 1);
    for (int t = itself.First; t < itself.End; ++t)
      if (t < negative.First || t >= negative.End) AddFixing(row, t, 2 * i);
  }
}

// The first operation that sends h to an image in the box smaller than h, or
// the negative of one; only those whose key, or its negative, lies in the
// range of smaller images are tried. h, the t-th reflection of the row, and
// -h have been tried first.
void FindSmaller(const Tolvex& group, const KeyedList& list, const RowImages& row, int t,
                 const Vec3& hkl, SmallerScan& smaller) {
  const ListingBox& box = smaller.Box;
  const unsigned low = static_cast<unsigned>(KeyOf(box.MinH, box.MinK, box.MinL));
  const unsigned span = static_cast<unsigned>(KeyOf(hkl[0], hkl[1], hkl[2])) - low;
  for (int i = 1; i < group.ListSize && smaller.Code == 0; ++i) {
    const int key = row.Start[static_cast<std::size_t>(i)] +
                    t * list.Operations[static_cast<std::size_t>(i)].OfRows[2];
    if (static_cast<unsigned>(key) - low >= span && static_cast<unsigned>(-key) - low >= span)
      continue;
    ScanSmaller(smaller, i, hkl,
                IndicesTimesRotation(hkl[0], hkl[1], hkl[2], group.ListSeitzMx[i].R));
  }
}

// The same facts from the row's images under a list that is a point group
// (RotationsFormPointGroup), where the multiplicity follows from the
// operations that send h to +-h, the identity first among them.
ReflectionFacts FactsInPointGroup(const Tolvex& group, const KeyedList& list,
                                  const RowImages& row, const ListingBox& box, const Vec3& hkl,
                                  Status& status) {
  const std::size_t t = static_cast<std::size_t>(hkl[2] - box.MinL);
  AbsenceScan absence = StartAbsenceScan();
  const int fixing = row.FixingCount[t];
  for (int n = 0; n < fixing && absence.Code == 0; ++n) {
    const int entry = FixingOf(row, t)[n];
    ScanFixingOperation(group, entry / 2, hkl, entry % 2 != 0, absence);
  }
  ReflectionFacts facts{0, -1, 0, 0};
  facts.Absent = FinishAbsenceScan(group, absence, &facts.RestrictedPhase, status);
  const bool null = hkl[0] == 0 && hkl[1] == 0 && hkl[2] == 0;
  facts.Multiplicity = null ? 1 : 2 * (group.ListSize / fixing);
  if (Failed(status) || facts.Absent != 0) return facts;
  SmallerScan smaller = StartSmallerScan(box, hkl);
  FindSmaller(group, list, row, static_cast<int>(t), hkl, smaller);
  facts.Smaller = smaller.Code;
  return facts;
}

void AppendIndices(TextLine& line, const Vec3& hkl) {
  AppendInteger(line, hkl[0], 3);
  AppendChar(line, ' ');
  AppendInteger(line, hkl[1], 3);
  AppendChar(line, ' ');
  AppendInteger(line, hkl[2], 3);
}

// The start of every line of a row of l, "  %3d %3d ": composed once for the
// row.
TextLine RowStart(int h, int k) {
  TextLine line = EmptyLine();
  AppendText(line, "  ");
  AppendInteger(line, h, 3);
  AppendChar(line, ' ');
  AppendInteger(line, k, 3);
  AppendChar(line, ' ');
  return line;
}

// "# %3d %3d %3d  %3d" with the comment mark, else the same after two blanks.
TextLine StartReflectionLine(const TextLine& rowStart, bool comment, int l, int multiplicity) {
  TextLine line = CopyOfLine(rowStart);
  if (comment) line.Text[0] = '#';
  AppendInteger(line, l, 3);
  AppendText(line, "  ");
  AppendInteger(line, multiplicity, 3);
  return line;
}

}  // namespace

int CountEquivalents(const Tolvex& group, EquivalentList* list, int h, int k, int l,
                     Status& status) {
  EquivalentList local;
  EquivalentList& equivalents = list != nullptr ? *list : local;
  equivalents.M = 1;
  equivalents.N = 1;
  equivalents.Kept[0] = {{h, k, l}, 0};
  if (h == 0 && k == 0 && l == 0) return 1;

  std::array<signed char, SlotCount> slots;  // -1 empty, else an index into Kept
  slots.fill(-1);
  slots[FriedelSlot(equivalents.Kept[0].hkl)] = 0;
  // Friedel's law pairs every reflection with its negative.
  equivalents.M = 2;
  for (int i = 1; i < group.ListSize; ++i) {
    const RTMx& S = group.ListSeitzMx[i];
    const Vec3 hR = IndicesTimesRotation(h, k, l, S.R);
    unsigned slot = FriedelSlot(hR);
    bool known = false;
    for (; !known && slots[slot] >= 0; slot = (slot + 1) % SlotCount) {
      const Vec3& kept = equivalents.Kept[static_cast<std::size_t>(slots[slot])].hkl;
      known = SameIndices(hR, kept) || SameIndices(Negated(hR), kept);
    }
    if (known) continue;
    if (equivalents.N == static_cast<int>(equivalents.Kept.size())) {
      RecordSgError(status, InconsistentMessage);
      return 0;
    }
    slots[slot] = static_cast<signed char>(equivalents.N);
    equivalents.Kept[static_cast<std::size_t>(equivalents.N)] = {
        hR, PositiveRemainder(IndicesDot(h, k, l, S.T), STBF)};
    ++equivalents.N;
    equivalents.M += 2;
  }
  // The operations fall into cosets of equal size, one per distinct reflection.
  if (group.ListSize % equivalents.N != 0) {
    RecordSgError(status, InconsistentMessage);
    return 0;
  }
  return equivalents.M;
}

int FindSmallerEquivalent(const Tolvex& group, int minH, int minK, int minL, int maxK, int maxL,
                          int h, int k, int l) {
  const ListingBox box = {minH, minK, minL, maxK, maxL};
  const Vec3 hkl = {h, k, l};
  SmallerScan scan = StartSmallerScan(box, hkl);
  for (int i = 1; i < group.ListSize && scan.Code == 0; ++i)
    ScanSmaller(scan, i, hkl, IndicesTimesRotation(h, k, l, group.ListSeitzMx[i].R));
  return scan.Code;
}

void ComputeSiValues(const Tolvex& group, int h, int k, int l, int values[3]) {
  for (int j = 0; j < group.SiVectorCount; ++j) {
    const Vec3& v = group.SiVector[j];
    const int e = IndicesDot(h, k, l, v);
    const int m = group.SiModulus[j];
    // Truncating remainder: the value keeps the sign of h.v.
    values[j] = m != 0 ? e % m : e;
  }
}

namespace {

// Centred indices carried to the primitive ones: Adjugate h / Determinant.
struct PrimitiveIndices {
  bool Centred;
  int Determinant;
  RotMx Adjugate;
};

// The reflection lines between the listing's first and last; false after a
// failure, with the lines so far written.
bool WriteReflectionLines(const Tolvex& group, const ListingBox& box, int maxH, bool keyed,
                          int verbose, const PrimitiveIndices& primitive, std::FILE* out,
                          Status& status) {
  KeyedList list;
  if (keyed) KeyOperations(group, box, list);
  RowImages row;
  TextPage page = EmptyPage();
  for (int h = box.MinH; h <= maxH; ++h) {
    for (int k = box.MinK; k <= box.MaxK; ++k) {
      const TextLine rowStart = RowStart(h, k);
      if (keyed) StartRow(group.ListSize, list, h, k, box.MinL, row);
      for (int l = box.MinL; l <= box.MaxL; ++l) {
        const Vec3 hkl = {h, k, l};
        const ReflectionFacts facts = keyed ? FactsInPointGroup(group, list, row, box, hkl, status)
                                            : FactsFromEachRoutine(group, box, hkl, status);
        if (Failed(status)) {
          WritePage(page, out);
          return false;
        }

        if (facts.Absent != 0) {
          if (verbose) {
            TextLine line = StartReflectionLine(rowStart, true, l, facts.Multiplicity);
            AppendText(line, "  (");
            AppendInteger(line, facts.Absent, 0);
            AppendText(line, ")\n");
            AddLine(page, line, out);
          }
          continue;
        }

        TextLine line = StartReflectionLine(rowStart, facts.Smaller != 0, l, facts.Multiplicity);
        if (facts.Smaller != 0) {
          AppendText(line, "  [");
          AppendInteger(line, facts.Smaller, 0);
          AppendChar(line, ']');
        }

        if (facts.RestrictedPhase >= 0) {
          PadTo(line, 27);
          AppendChar(line, ' ');
          AppendInteger(line, facts.RestrictedPhase, 2);
          AppendChar(line, '/');
          AppendInteger(line, STBF, 0);
        }

        PadTo(line, 34);
        if (SatisfiesSiVectors(group, h, k, l) == 1) AppendText(line, " s.i.");

        PadTo(line, 41);
        int values[3] = {0, 0, 0};
        ComputeSiValues(group, h, k, l, values);
        for (int j = 0; j < group.SiVectorCount; ++j) {
          AppendChar(line, ' ');
          AppendInteger(line, values[j], 3);
        }

        if (primitive.Centred) {
          const int d = primitive.Determinant;
          const Vec3 p = IndicesTimesRotation(h, k, l, primitive.Adjugate);
          if (p[0] % d != 0 || p[1] % d != 0 || p[2] % d != 0) {
            // The line so far stays written, unfinished, before the failure.
            AddLine(page, line, out);
            WritePage(page, out);
            RecordSgError(status, ListingMessage);
            return false;
          }
          PadTo(line, 55);
          AppendText(line, " P  ");
          AppendIndices(line, {p[0] / d, p[1] / d, p[2] / d});
        }
        AppendChar(line, '\n');
        AddLine(page, line, out);
      }
    }
  }
  WritePage(page, out);
  return true;
}

}  // namespace

void Simple_hklList(const Tolvex& group, int maxH, int maxK, int maxL, int verbose, std::FILE* out,
                    Status& status) {
  // The adjugate of the centring matrix carries centred indices to d times the
  // primitive ones (indices transform with the inverse of the coordinates).
  PrimitiveIndices primitive{group.Lattice->Code != 'P', 1, IdentityRotMx};
  if (primitive.Centred) {
    primitive.Determinant =
        group.CentringMx != nullptr ? RotationDeterminant(*group.CentringMx) : 0;
    if (primitive.Determinant < 1) {
      RecordSgError(status, ListingMessage);
      return;
    }
    primitive.Adjugate = RotationAdjugate(*group.CentringMx);
  }

  ListingBox box = {0, 0, 0, maxK, maxL};
  ReflectionIndexBounds(group, maxK, maxL, box.MinH, box.MinK, box.MinL);
  // When the list is a point group the images of each row of l are keyed and
  // its fixing operations solved for at once; else each routine asks its own.
  // The check returns before the lines take their room on the stack, which
  // then lies where the check's did.
  const bool keyed = RotationsFormPointGroup(group) && IsKeyed(group, box, maxH);

  std::fputs(">Begin hklList\n", out);
  if (!WriteReflectionLines(group, box, maxH, keyed, verbose, primitive, out, status)) return;
  std::fputs(">End hklList\n", out);
}

}  // namespace tolvex
