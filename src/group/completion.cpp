// Bringing a parsed or transformed group into its canonical compact sorted
// form, with orders, classification, rebuilt Hall symbol, table row and centring matrix.
#include "group/completion.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/tabulated_rotations.h"
#include "data/centring_matrices.h"
#include "group/classification.h"
#include "symbols/symbol_index.h"

namespace tolvex {

namespace {

// The steps of the completion keep a note on each operation of the list,
// which CompleteTolvex holds to MaxGroupOperations; false, with the message
// CompleteTolvex gives, for a longer list.
bool FitsTheCompletion(const Tolvex& group, Status& status) {
  if (group.ListSize <= MaxGroupOperations) return true;
  RecordSgError(status, "Internal Error: CompleteTolvex()");
  return false;
}

// The rotation number of each stored operation (TabulatedRotationId), which
// stands for its matrix in the comparisons of the completion.
using RotationIds = std::array<std::int8_t, MaxGroupOperations>;

RotationIds NumberRotations(const Tolvex& group) {
  RotationIds ids;
  for (int k = 0; k < group.ListSize; ++k)
    ids[static_cast<std::size_t>(k)] =
        static_cast<std::int8_t>(TabulatedRotationId(group.ListSeitzMx[k].R));
  return ids;
}

// CompareModLattice(lattice, A, B) == 0 for operations with rotation numbers
// idA and idB: equal numbers are equal tabulated rotations, and only two
// rotations outside the table need their matrices compared.
bool EqualModLatticeById(const LatticeTr& lattice, int idA, const RTMx& A, int idB, const RTMx& B) {
  if (idA != idB) return false;
  if (idA == NotTabulated && !SameRotation(A.R, B.R)) return false;
  return EqualModLattice(lattice, A.T, B.T);
}

// Drops position k by moving the last operation (its classification and
// rotation number) into it.
void RemoveOperation(Tolvex& group, RotationIds& ids, int k) {
  const int last = group.ListSize - 1;
  if (k != last) {
    group.ListSeitzMx[k] = group.ListSeitzMx[last];
    if (group.ListRotMxInfo != nullptr) group.ListRotMxInfo[k] = group.ListRotMxInfo[last];
    ids[static_cast<std::size_t>(k)] = ids[static_cast<std::size_t>(last)];
  }
  group.ListSize = last;
}

void SwapOperations(Tolvex& group, int a, int b) {
  std::swap(group.ListSeitzMx[a], group.ListSeitzMx[b]);
  if (group.ListRotMxInfo != nullptr) std::swap(group.ListRotMxInfo[a], group.ListRotMxInfo[b]);
}

// Whether the operation, whose rotation number is id, is stored with exactly this translation.
bool IsStoredExactly(const Tolvex& group, const RotationIds& ids, int id, const RTMx& M) {
  for (int k = 0; k < group.ListSize; ++k)
    if (EqualModLatticeById(PrimitiveLattice(), id, M, ids[static_cast<std::size_t>(k)],
                            group.ListSeitzMx[k]))
      return true;
  return false;
}

int CountZeros(const Vec3& v) { return (v[0] == 0) + (v[1] == 0) + (v[2] == 0); }

// Whether translation c is a strictly better representative than b: more zero
// components, then the smaller sum, then the smaller first and second component.
bool IsBetterTranslation(const Vec3& c, const Vec3& b) {
  const int zerosC = CountZeros(c);
  const int zerosB = CountZeros(b);
  if (zerosC != zerosB) return zerosC > zerosB;
  const int sumC = c[0] + c[1] + c[2];
  const int sumB = b[0] + b[1] + b[2];
  if (sumC != sumB) return sumC < sumB;
  if (c[0] != b[0]) return c[0] < b[0];
  return c[1] < b[1];
}

int LargestMagnitude(const Vec3& d) {
  return std::max(std::abs(d[0]), std::max(std::abs(d[1]), std::abs(d[2])));
}

// Orders the axes along z, x, y in this order of preference.
int AxisKey(const Vec3& d) { return 100 * std::abs(d[2]) + 10 * std::abs(d[0]) + std::abs(d[1]); }

// The place of an operation in the sorted list as a key compared entry by
// entry, the smaller first. The identity first, the inversion second; then
// the rotations by falling order, each proper one before its rotoinversion;
// axes along lattice directions before face diagonals before body diagonals,
// then by direction and sense; last the translation.
using OperationSortKey = std::array<int, 14>;

bool SortKeyOf(const Tolvex& group, int k, OperationSortKey& key, Status& status) {
  RotMxInfo buffer;
  const RotMxInfo* info = RotMxInfoAt(group, k, buffer, status);
  if (info == nullptr) return false;
  const int order = info->Order;
  const int magnitude = std::abs(order);
  const Vec3& d = info->AxisDirection;
  const int zeros = CountZeros(d);
  const Vec3& t = group.ListSeitzMx[k].T;
  // Entries that rank the larger value first are negated.
  key = {-(magnitude == 1),
         -(order == 1),
         magnitude != 1 ? -magnitude : 0,
         magnitude != 1 ? -(order > 0) : 0,
         -zeros,
         LargestMagnitude(d),
         // Along the axes z, x, y come first in this order; among diagonals the smaller key.
         zeros >= 2 ? -AxisKey(d) : AxisKey(d),
         -d[0],
         -d[1],
         -d[2],
         info->IsInverse,
         t[0],
         t[1],
         t[2]};
  return true;
}

// PlacePowers with the rotation numbers of the operations at hand. The
// operations not yet placed stay in the sorted order, since placing one takes
// it out of them: the next base is the first of them, and a power the first
// of them that matches it, found in the chain of those with its rotation.
int PlaceEachPower(Tolvex& group, const RotationIds& ids, int* List_iList, Status& status) {
  const int size = group.ListSize;
  constexpr std::size_t OtherRotations = TabulatedRotationCount;
  auto chainOf = [](int id) {
    return id == NotTabulated ? OtherRotations : static_cast<std::size_t>(id);
  };
  std::array<int, TabulatedRotationCount + 1> first;
  first.fill(-1);
  std::array<int, MaxGroupOperations> next;
  for (int r = size - 1; r >= 0; --r) {
    const int op = List_iList[r];
    const std::size_t chain = chainOf(ids[static_cast<std::size_t>(op)]);
    next[static_cast<std::size_t>(op)] = first[chain];
    first[chain] = op;
  }
  std::array<bool, MaxGroupOperations> placed{};
  std::array<int, MaxGroupOperations> order;
  int count = 0;
  for (int cursor = 0; count < size; ++cursor) {
    const int base = List_iList[cursor];
    if (placed[static_cast<std::size_t>(base)]) continue;
    placed[static_cast<std::size_t>(base)] = true;
    order[static_cast<std::size_t>(count++)] = base;
    const RTMx S = group.ListSeitzMx[base];
    RotMxInfo buffer;
    const RotMxInfo* info = RotMxInfoAt(group, base, buffer, status);
    if (info == nullptr) return -1;
    // The order of S as a group element: -1, -3 are of order 2 and 6.
    int elementOrder = info->Order;
    if (elementOrder < 0 && elementOrder % 2 != 0) elementOrder *= 2;
    elementOrder = std::abs(elementOrder);

    RTMx power = S;
    const int baseId = ids[static_cast<std::size_t>(base)];
    int powerId = baseId;
    for (int e = 2; e < elementOrder; ++e) {
      // A product of tabulated rotations takes its matrix from the table.
      if (baseId == NotTabulated || powerId == NotTabulated) {
        power = SeitzProduct(S, power);
        powerId = TabulatedRotationId(power.R);
      } else {
        powerId = TabulatedProductId(baseId, powerId);
        power.T = SeitzProductTranslation(S, power);
        power.R = powerId == NotTabulated ? RotationProduct(S.R, power.R)
                                          : TabulatedRotations[static_cast<std::size_t>(powerId)].R;
      }
      for (int op = first[chainOf(powerId)]; op >= 0; op = next[static_cast<std::size_t>(op)]) {
        if (placed[static_cast<std::size_t>(op)] ||
            !EqualModLatticeById(*group.Lattice, powerId, power, ids[static_cast<std::size_t>(op)],
                                 group.ListSeitzMx[op]))
          continue;
        placed[static_cast<std::size_t>(op)] = true;
        order[static_cast<std::size_t>(count++)] = op;
        break;
      }
    }
  }
  for (int r = 0; r < size; ++r) List_iList[r] = order[static_cast<std::size_t>(r)];
  return 0;
}

const RotMx* ChooseCentringMx(int latticeCode, int uniqueAxis) {
  for (const CentringMxChoice& choice : TabCentringMxChoice) {
    if (choice.LatticeCode != latticeCode) continue;
    if (choice.UniqueAxis == AnyUniqueAxis || choice.UniqueAxis == uniqueAxis) return &TabCentringMx[choice.Row - 1];
  }
  return nullptr;
}

// The first table row with the rebuilt Hall symbol that is also the preset
// row, when there is one; null when there is none.
const TabSgNameRow* IdentifySetting(const Tolvex& group) {
  for (const HallIndexEntry& entry : RowsWithHallSymbol(group.HallSymbol.data())) {
    const TabSgNameRow& row = SettingRows()[static_cast<std::size_t>(entry.Row)];
    if (group.TabSgName == nullptr || group.TabSgName == &row) return &row;
  }
  return nullptr;
}

}  // namespace

int CompleteTolvex(Tolvex& group, Status& status) {
  if (group.LatticeStatus == -1 && ExpandLatticeTr(group, *group.Lattice, status) != 0) return -1;
  if (ShiftOrigin(group, status) < 0) return -1;
  if (!FitsTheCompletion(group, status)) return -1;

  std::array<int, MaxGroupOperations> List_iList{};
  if (group.ListSize > 1) {
    SortTolvexList(group, List_iList.data(), status);
    if (Failed(status)) return -1;
  }
  if (ReduceModCentring(group, status) != 0) return -1;
  if (ReduceInversionPairs(group, status) != 0) return -1;
  TidyTranslations(group);
  if (group.ListSize > 1) {
    SortTolvexList(group, List_iList.data(), status);
    if (Failed(status)) return -1;
  }

  group.OrderPoint = group.CentricCode == -1 ? 2 * group.ListSize : group.ListSize;
  group.OrderFull = group.OrderPoint * group.Lattice->VectorCount;

  if (FindHallSymbol(group, status) != 0) return -1;

  const TabSgNameRow* row = IdentifySetting(group);
  if (group.TabSgName != nullptr && row == nullptr) {
    if (Failed(status)) return -1;
    RecordSgError(status, std::string("Internal Error: Input/Output HallSymbol mismatch: ") +
                              group.TabSgName->HallSymbol + " <> " + group.HallSymbol.data());
    return -1;
  }
  if (row != nullptr) group.TabSgName = row;

  group.CentringMx = ChooseCentringMx(group.Lattice->Code, group.UniqueAxis);
  if (group.CentringMx == nullptr) {
    RecordSgError(status, "Internal Error: Illegal lattice code");
    return -1;
  }
  return 0;
}

void SortTolvexList(Tolvex& group, int* List_iList, Status& status) {
  if (Failed(status) || !FitsTheCompletion(group, status)) return;
  const int size = group.ListSize;
  // As many keys as operations: room for the largest group on the stack
  // would reach 10 KB below the caller and cost fresh pages on every run.
  std::vector<OperationSortKey> keys(static_cast<std::size_t>(size));
  for (int i = 0; i < size; ++i) {
    List_iList[i] = i;
    if (!SortKeyOf(group, i, keys[static_cast<std::size_t>(i)], status)) return;
  }
  std::sort(List_iList, List_iList + size, [&keys](int a, int b) {
    return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
  });
  if (PlaceEachPower(group, NumberRotations(group), List_iList, status) != 0) return;

  // Apply the permutation in place: position i receives the operation that
  // stood at List_iList[i]. From position i on, entry j names where the
  // operation that belongs at j now stands, a permutation of those
  // positions, and holder[k] the entry that names k. Swapping the operations
  // at i and v = List_iList[i] moves the one at i, which belongs at
  // holder[i], to v.
  std::array<int, MaxGroupOperations> holder;
  for (int j = 0; j < size; ++j) holder[static_cast<std::size_t>(List_iList[j])] = j;
  for (int i = 0; i < size; ++i) {
    const int v = List_iList[i];
    if (v == i) continue;
    const int j = holder[static_cast<std::size_t>(i)];
    SwapOperations(group, i, v);
    List_iList[j] = v;
    holder[static_cast<std::size_t>(v)] = j;
  }
}

int ReduceModCentring(Tolvex& group, Status& status) {
  if (group.Lattice->Code == 'P') return 0;
  if (group.LatticeStatus == -1 && ExpandLatticeTr(group, *group.Lattice, status) != 0) return -1;
  if (!FitsTheCompletion(group, status)) return -1;
  // The first of each set of operations equal modulo the centring translations stays.
  RotationIds ids = NumberRotations(group);
  for (int i = 0; i < group.ListSize; ++i) {
    const RTMx& S = group.ListSeitzMx[i];
    const int id = ids[static_cast<std::size_t>(i)];
    int j = i + 1;
    while (j < group.ListSize) {
      if (EqualModLatticeById(*group.Lattice, id, S, ids[static_cast<std::size_t>(j)],
                              group.ListSeitzMx[j]))
        RemoveOperation(group, ids, j);
      else
        ++j;
    }
  }
  group.LatticeStatus = 0;
  return 0;
}

int ReduceInversionPairs(Tolvex& group, Status& status) {
  int inversion = -1;
  int kind = 0;
  for (int k = 0; k < group.ListSize && inversion < 0; ++k) {
    kind = ClassifyPureOperation(group, group.ListSeitzMx[k], 0);
    if (kind & 2) inversion = k;
  }
  if (inversion < 0) {
    if (group.CentricCode != 0) group.CentricCode = -1;
    group.CentreOffOrigin = 0;
    return 0;
  }
  // A centre off the origin cannot be factored out: every operation stays.
  if ((kind & 4) == 0) {
    group.CentricCode = 0;
    group.CentreOffOrigin = 1;
    return 0;
  }

  // The inversion lies at the origin: keep the proper member of each pair +-S.
  group.CentreOffOrigin = 0;
  if (!FitsTheCompletion(group, status)) return -1;
  RotationIds ids = NumberRotations(group);
  int k = 0;
  while (k < group.ListSize) {
    const RTMx& S = group.ListSeitzMx[k];
    const int det = RotationDeterminant(S.R);
    if (det == 1) {
      ++k;
      continue;
    }
    if (det != -1) {
      RecordSgError(status, "Error: Illegal SeitzMx in list");
      return -1;
    }
    if (group.CentricCode != -1) {
      RemoveOperation(group, ids, k);
      continue;
    }
    const RTMx partner = NegatedSeitzMx(S);
    const int partnerId = TabulatedRotationId(partner.R);
    if (IsStoredExactly(group, ids, partnerId, partner)) {
      RemoveOperation(group, ids, k);
      continue;
    }
    RotMxInfo info;
    if (RotationDeterminant(partner.R) != 1 || GetRotMxInfo(partner.R, &info, status) == 0) {
      RecordSgError(status, "Error: Illegal SeitzMx in list");
      return -1;
    }
    group.ListSeitzMx[k] = partner;
    if (group.ListRotMxInfo != nullptr) group.ListRotMxInfo[k] = info;
    ids[static_cast<std::size_t>(k)] = static_cast<std::int8_t>(partnerId);
    ++k;
  }
  group.CentricCode = -1;
  return 0;
}

void TidyTranslations(Tolvex& group) {
  const LatticeTr& lattice = *group.Lattice;
  for (int k = 0; k < group.ListSize; ++k) {
    Vec3& t = group.ListSeitzMx[k].T;
    Vec3 best = t;
    for (int v = 1; v < lattice.VectorCount; ++v) {
      Vec3 candidate;
      for (int i = 0; i < 3; ++i) candidate[i] = PositiveRemainder(t[i] + lattice.Vectors[v][i], STBF);
      if (IsBetterTranslation(candidate, best)) best = candidate;
    }
    t = best;
  }
}

int CompareOperations(const Tolvex& group, int a, int b, Status& status) {
  if (Failed(status)) return 0;
  OperationSortKey keyA{};
  OperationSortKey keyB{};
  if (!SortKeyOf(group, a, keyA, status) || !SortKeyOf(group, b, keyB, status)) return 0;
  if (keyA < keyB) return -1;
  return keyB < keyA ? 1 : 0;
}

int PlacePowers(Tolvex& group, int* List_iList, Status& status) {
  if (!FitsTheCompletion(group, status)) return -1;
  return PlaceEachPower(group, NumberRotations(group), List_iList, status);
}

}  // namespace tolvex
