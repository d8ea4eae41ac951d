// The rotations and rotoinversions of the canonical table numbered once, with their
// product table, all computed from the rotation table when the program is compiled.
#include "core/tabulated_rotations.h"

#include <initializer_list>
#include <utility>

#include "core/rotation_axes.h"

namespace tolvex {

namespace {

// A direction family: how many equivalent directions a table row stands for
// and the pair (P, Q) for which P M Q is the rotation about the next one.
struct DirectionFamily {
  int Count;  // 0 for a code that names no family
  RotMx P;
  RotMx Q;
};

constexpr DirectionFamily FamilyOf(int dirCode) {
  switch (dirCode) {
    case '"':
    case '\'':
    case '=':
    case '\\':
    case '|':
      // Principal and face-diagonal directions come in threes under the
      // cyclic exchange of the axes.
      return {3, CyclicExchange, InvCyclicExchange};
    case '*':
      // The four body diagonals are carried into one another by the fourfold about c.
      return {4, FourFoldZ, InvFourFoldZ};
    case '.':
      return {1, IdentityRotMx, IdentityRotMx};
    default:
      return {0, IdentityRotMx, IdentityRotMx};
  }
}

// Rotations of order 3 and more come in two senses, the second the inverse of the first.
constexpr int SensesOf(int order) { return order > 2 ? 2 : 1; }

constexpr bool EveryRowNamesAFamily() {
  for (const RotationAxisRow& row : RotationAxisTable)
    if (row.Order != 0 && FamilyOf(row.DirCode).Count == 0) return false;
  return true;
}
static_assert(EveryRowNamesAFamily(), "a rotation table row has an unknown DirCode");

constexpr int ProperCount() {
  int count = 0;
  for (const RotationAxisRow& row : RotationAxisTable)
    if (row.Order != 0) count += FamilyOf(row.DirCode).Count * SensesOf(row.Order);
  return count;
}
static_assert(2 * ProperCount() == TabulatedRotationCount, "the rotation table has changed");

constexpr std::array<TabulatedRotation, TabulatedRotationCount> NumberRotations() {
  std::array<TabulatedRotation, TabulatedRotationCount> table{};
  std::size_t next = 0;
  for (const RotationAxisRow& row : RotationAxisTable) {
    if (row.Order == 0) break;
    const DirectionFamily family = FamilyOf(row.DirCode);
    RotMx M = row.Rotation;
    Vec3 direction = row.Direction;
    for (int i = 0; i < family.Count; ++i) {
      if (i > 0) {
        M = RotationProduct(RotationProduct(family.P, M), family.Q);
        direction = RotationTimesVector(family.P, direction, 0);
      }
      for (int s = 0; s < SensesOf(row.Order); ++s) {
        const int axis = family.Count == 3 ? "zxy"[i] : 'o';
        table[next++] = {s == 0 ? M : RotationAdjugate(M),
                         {direction, row.Order, s, axis, row.DirCode}};
      }
    }
  }
  // A rotoinversion shares the axis and sense of its proper part.
  for (std::size_t k = 0; k < next; ++k) {
    table[next + k] = table[k];
    table[next + k].R = NegatedRotation(table[k].R);
    table[next + k].Info.Order = -table[k].Info.Order;
  }
  return table;
}

}  // namespace

extern constexpr std::array<TabulatedRotation, TabulatedRotationCount> TabulatedRotations =
    NumberRotations();

namespace {

constexpr std::array<std::int16_t, TabulatedRotationCount> CodeRotations() {
  std::array<std::int16_t, TabulatedRotationCount> codes{};
  for (std::size_t id = 0; id < codes.size(); ++id)
    codes[id] = static_cast<std::int16_t>(RotationCode(TabulatedRotations[id].R));
  return codes;
}

}  // namespace

extern constexpr std::array<std::int16_t, TabulatedRotationCount> TabulatedRotationCodes =
    CodeRotations();

namespace {

constexpr std::array<std::int8_t, RotationSlotCount> NumberSlots() {
  std::array<std::int8_t, RotationSlotCount> bySlot{};
  for (std::int8_t& id : bySlot) id = NotTabulated;
  for (int id = 0; id < TabulatedRotationCount; ++id) {
    const int code = TabulatedRotationCodes[static_cast<std::size_t>(id)];
    // A matrix outside the code range, or two numbers in one slot, would lose a rotation.
    if (code < 0 || bySlot[static_cast<std::size_t>(code % RotationSlotCount)] != NotTabulated)
      return {};
    bySlot[static_cast<std::size_t>(code % RotationSlotCount)] = static_cast<std::int8_t>(id);
  }
  return bySlot;
}

}  // namespace

extern constexpr std::array<std::int8_t, RotationSlotCount> TabulatedRotationBySlot = NumberSlots();

namespace {

constexpr bool EveryRotationHasItsSlot() {
  for (int id = 0; id < TabulatedRotationCount; ++id)
    if (TabulatedRotationId(TabulatedRotations[static_cast<std::size_t>(id)].R) != id) return false;
  return true;
}
static_assert(EveryRotationHasItsSlot(), "the codes of the tabulated rotations share a slot");
static_assert(TabulatedRotationId(IdentityRotMx) == IdentityRotationId,
              "the identity is the first tabulated rotation");
static_assert(TabulatedRotationId(InversionRotMx) == InversionRotationId,
              "the inversion is the first tabulated rotoinversion");

// The table is computed a band of rows at a time, each band a constant of
// its own: the work of one constant is bounded by the compilers.
constexpr std::size_t BandRows = 12;
static_assert(TabulatedRotationCount % BandRows == 0, "the bands cover the table");
using ProductBand = std::array<std::int8_t, BandRows * TabulatedRotationCount>;

constexpr ProductBand MultiplyBand(std::size_t firstRow) {
  ProductBand band{};
  std::size_t next = 0;
  for (std::size_t a = firstRow; a < firstRow + BandRows; ++a) {
    for (const TabulatedRotation& b : TabulatedRotations) {
      band[next++] = static_cast<std::int8_t>(
          TabulatedRotationId(RotationProduct(TabulatedRotations[a].R, b.R)));
    }
  }
  return band;
}

template <std::size_t Band>
constexpr ProductBand ProductBandOf = MultiplyBand(Band * BandRows);

template <std::size_t... Band>
constexpr std::array<std::int8_t, TabulatedRotationCount * TabulatedRotationCount> JoinBands(
    std::index_sequence<Band...>) {
  std::array<std::int8_t, TabulatedRotationCount * TabulatedRotationCount> products{};
  std::size_t next = 0;
  for (const ProductBand* band : {&ProductBandOf<Band>...})
    for (const std::int8_t id : *band) products[next++] = id;
  return products;
}

}  // namespace

extern constexpr std::array<std::int8_t, TabulatedRotationCount * TabulatedRotationCount>
    TabulatedProducts =
        JoinBands(std::make_index_sequence<TabulatedRotationCount / BandRows>());

namespace {

constexpr std::array<std::int8_t, TabulatedRotationCount> InvertRotations() {
  std::array<std::int8_t, TabulatedRotationCount> inverses{};
  for (std::size_t a = 0; a < inverses.size(); ++a) {
    inverses[a] = NotTabulated;
    for (int b = 0; b < TabulatedRotationCount; ++b)
      if (TabulatedProducts[a * TabulatedRotationCount + static_cast<std::size_t>(b)] ==
          IdentityRotationId)
        inverses[a] = static_cast<std::int8_t>(b);
  }
  return inverses;
}

constexpr bool EveryRotationHasAnInverse(
    const std::array<std::int8_t, TabulatedRotationCount>& inverses) {
  for (const std::int8_t b : inverses)
    if (b == NotTabulated) return false;
  return true;
}

}  // namespace

extern constexpr std::array<std::int8_t, TabulatedRotationCount> TabulatedInverses =
    InvertRotations();
static_assert(EveryRotationHasAnInverse(TabulatedInverses), "the table holds both senses");

}  // namespace tolvex
