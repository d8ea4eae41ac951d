// The space-group record and its closure: storing Seitz matrices without duplicates,
// generating every product, centring translations, the inversion, the origin shift.
#include "group/tolvex.h"

#include <array>
#include <cstdlib>

#include "group/rotation_index.h"

namespace tolvex {

namespace {

// The centring types a lattice may grow into when a new pure translation
// appears: a primitive lattice into any centred one, a one-face centred
// lattice only into the all-face centred one.
int UpgradeLattice(Tolvex& group, const Vec3& t) {
  const int code = group.Lattice->Code;
  std::size_t first = 0;
  if (code == 'P')
    first = 1;
  else if (code == 'A' || code == 'B' || code == 'C')
    first = LatticeTrTable.size() - 1;
  else
    return 0;
  for (std::size_t k = first; k < LatticeTrTable.size(); ++k) {
    if (IsLatticeTranslation(LatticeTrTable[k], t)) {
      group.Lattice = &LatticeTrTable[k];
      group.LatticeStatus = -1;
      return 1;
    }
  }
  return 0;
}

// A full list holds operations that differ exactly, a compact one operations
// that differ modulo its lattice.
const LatticeTr& CompareLattice(const Tolvex& group) {
  return group.ExpandMode != 0 ? *group.Lattice : PrimitiveLattice();
}

RTMx ReducedSeitzMx(const RTMx& S) {
  RTMx M = S;
  for (int& component : M.T) component = PositiveRemainder(component, STBF);
  return M;
}

// Appends an operation known to be new, whose rotation number is id: 0, or
// -1 with the message. Only a tabulated rotation has a classification, and
// it is in the table.
int AppendSeitzMx(Tolvex& group, int id, const RTMx& M, Status& status) {
  if (id == NotTabulated) {
    RecordSgError(status, "Error: Generators produce non-crystallographic operation");
    return -1;
  }
  if (group.ListSize >= group.ListCapacity) {
    // No space group has more than 192 operations in this representation, so
    // a full list of that size means the generators are not crystallographic.
    if (group.ListSize >= MaxGroupOperations)
      RecordSgError(status, "Error: Generators produce non-crystallographic operation");
    else
      RecordSgError(status, "Internal Error: Allocated space for ListSeitzMx too small");
    return -1;
  }
  group.ListSeitzMx[group.ListSize] = M;
  if (group.ListRotMxInfo != nullptr)
    group.ListRotMxInfo[group.ListSize] = TabulatedRotations[static_cast<std::size_t>(id)].Info;
  ++group.ListSize;
  return 0;
}

// Stores M, whose rotation number is id, unless it is stored already modulo
// the lattice the list compares with: 0, or -1 with the message.
int StoreIfNew(Tolvex& group, RotationIndex& index, int id, const RTMx& M, Status& status) {
  if (IsStoredModLattice(group, index, CompareLattice(group), id, M)) return 0;
  const bool indexed = index.Indexed == group.ListSize;
  if (AppendSeitzMx(group, id, M, status) < 0) return -1;
  if (indexed)
    IndexAppended(index, id, TranslationCode(M.T));
  else
    UpdateRotationIndex(group, index);
  return 0;
}

// One candidate of the closure: -1 on error, 0 when it is skipped or stored.
// An index of the stored operations, when given, answers whether it is new,
// so that only a new operation costs a scan.
int TakeCandidate(Tolvex& group, RotationIndex* index, const RTMx& M, Status& status) {
  const int admitted = AdmitCandidate(group, M, status);
  if (admitted <= 0) return admitted;
  if (index == nullptr) return StoreSeitzMx(group, M, status) < 0 ? -1 : 0;
  return StoreIfNew(group, *index, TabulatedRotationId(M.R), M, status);
}

// Operation j times operation i as a candidate of the closure. A product of
// tabulated rotations that is no pure translation or inversion is only ever
// stored or skipped: its rotation number, from the product table, and its
// translation decide which, without the product of the matrices.
int TakeProduct(Tolvex& group, RotationIndex& index, int j, int i, Status& status) {
  const RTMx& A = group.ListSeitzMx[j];
  const RTMx& B = group.ListSeitzMx[i];
  const int id = i < index.Indexed ? IndexedProductId(index, j, i) : NotTabulated;
  if (id == NotTabulated || id == IdentityRotationId || id == InversionRotationId)
    return TakeCandidate(group, &index, SeitzProduct(A, B), status);
  const Vec3 t = SeitzProductTranslation(A, B);
  const RotMx& R = TabulatedRotations[static_cast<std::size_t>(id)].R;
  if (index.Indexed != group.ListSize) return StoreIfNew(group, index, id, RTMx{R, t}, status);
  if (IsIndexedModLattice(index, CompareLattice(group), id, t)) return 0;
  if (AppendSeitzMx(group, id, RTMx{R, t}, status) < 0) return -1;
  IndexAppended(index, id, TranslationCode(t));
  return 0;
}

// The orders of the groups that the stored operations before the last of
// the first count and all of them generate, modulo the lattice the list
// compares with, each -1 when it cannot be told cheaply: a translation
// outside the cell, a rotation outside the table, two stored operations
// equal modulo that lattice, or more than MaxGroupOperations operations.
// The closure of a compact list stores neither a pure translation outside
// its lattice nor an inversion whose translation is in it, so that a group
// with either is never stored whole there and its order is told as -1 too.
// Any of these makes the closure itself fail or run to its end, so -1 only
// means that the closure cannot take a short cut. The operations are closed
// under right products with a growing set of generators: a new generator is
// multiplied onto every operation found so far, a new operation by every
// generator. When the operations before the last are known to be a group,
// the one whose generators the index holds, the closure starts from that group.
struct GeneratedSizes {
  int Before;
  int With;
  // The generators of the whole group, when its order is known.
  std::array<int, RotationIndex::MaxGenerators> Generators;
  int GeneratorCount;
};

GeneratedSizes GeneratedGroupSizes(const Tolvex& group, int count, const RotationIndex& known,
                                   bool knownGroup) {
  GeneratedSizes sizes{-1, -1, {}, 0};
  if (count > known.Indexed) return sizes;
  // A translation outside the cell has code -1.
  for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k)
    if (known.RotationId[k] == NotTabulated || known.Translation[k] < 0) return sizes;
  const LatticeTr& compare = CompareLattice(group);
  const bool compact = group.ExpandMode != 0;
  // A group the index knows holds operations that differ, and the new one
  // was stored because it differs from them.
  if (!knownGroup && !IndexedDifferModLattice(group, known, compare, count)) return sizes;
  // The operations found are those of an index alone, each a rotation
  // number and a translation code: no list of matrices takes room on the
  // stack, which every run would otherwise touch anew.
  RotationIndex index;
  ClearRotationIndex(index);
  const auto foundOperation = [&index](int e) {
    const std::size_t slot = static_cast<std::size_t>(e);
    return RTMx{TabulatedRotations[static_cast<std::size_t>(index.RotationId[slot])].R,
                TranslationOfCode(index.Translation[slot])};
  };
  std::array<int, RotationIndex::MaxGenerators> generators;
  std::array<int, RotationIndex::MaxGenerators> generatorIds;
  int generatorCount = 0;
  if (knownGroup) {
    for (int k = 0; k < count - 1; ++k) {
      const std::size_t slot = static_cast<std::size_t>(k);
      IndexAppended(index, known.RotationId[slot], known.Translation[slot]);
    }
    for (; generatorCount < known.GeneratorCount; ++generatorCount) {
      const std::size_t slot = static_cast<std::size_t>(generatorCount);
      generators[slot] = known.Generators[slot];
      generatorIds[slot] = known.RotationId[static_cast<std::size_t>(generators[slot])];
    }
  } else {
    IndexAppended(index, IdentityRotationId, 0);
  }
  // Adds found operation e times generator g, whose rotation number is
  // gId, when it is new; false when the closure cannot be told.
  auto admit = [&](int e, const RTMx& g, int gId) {
    const int id = TabulatedProductId(index.RotationId[static_cast<std::size_t>(e)], gId);
    if (id == NotTabulated) return false;
    const Vec3 t = SeitzProductTranslation(foundOperation(e), g);
    if (IsIndexedModLattice(index, compare, id, t)) return true;
    if (compact && (id == IdentityRotationId ||
                    (id == InversionRotationId && IsLatticeTranslation(compare, t))))
      return false;
    if (index.Indexed >= MaxGroupOperations) return false;
    IndexAppended(index, id, TranslationCode(t));
    return true;
  };
  for (int k = knownGroup ? count - 1 : 0; k < count; ++k) {
    if (k == count - 1) sizes.Before = index.Indexed;
    const int gId = known.RotationId[static_cast<std::size_t>(k)];
    if (IsIndexedModLattice(index, compare, gId, group.ListSeitzMx[k].T)) continue;
    if (generatorCount == RotationIndex::MaxGenerators) return sizes;
    generatorIds[static_cast<std::size_t>(generatorCount)] = gId;
    generators[static_cast<std::size_t>(generatorCount++)] = k;
    const int foundBefore = index.Indexed;
    for (int e = 0; e < index.Indexed; ++e) {
      const int first = e < foundBefore ? generatorCount - 1 : 0;
      for (int n = first; n < generatorCount; ++n) {
        const std::size_t slot = static_cast<std::size_t>(n);
        if (!admit(e, group.ListSeitzMx[generators[slot]], generatorIds[slot])) return sizes;
      }
    }
  }
  sizes.With = index.Indexed;
  sizes.Generators = generators;
  sizes.GeneratorCount = generatorCount;
  return sizes;
}

// The products of operation i with its partners j from first to last that
// are a pure translation or inversion, in rising order of j, when each is
// known to be stored already: only the lattice and centre checks are left.
// A partner's rotation is plus or minus the inverse of that of i, so the
// partners are those in the two chains of the index with these rotations,
// merged. Operation i and its partners are indexed and tabulated. When every
// stored pure translation is a lattice translation, the products that are
// translations pass the checks unchanged and are left out.
int AdmitPureProducts(Tolvex& group, const RotationIndex& index, int i, int first, int last,
                      bool translationsInLattice, Status& status) {
  const int id = index.RotationId[static_cast<std::size_t>(i)];
  const int inverse = TabulatedInverseId(id);
  // The chains run from the newest operation down: merged, falling.
  int a = translationsInLattice ? -1 : index.Head[static_cast<std::size_t>(inverse)];
  int b = index.Head[static_cast<std::size_t>(NegatedRotationId(inverse))];
  std::array<int, MaxGroupOperations> partners;
  std::size_t count = 0;
  while (a >= first || b >= first) {
    int& newer = a > b ? a : b;
    if (newer <= last) partners[count++] = newer;
    newer = index.Next[static_cast<std::size_t>(newer)];
  }
  const RTMx& S = group.ListSeitzMx[i];
  while (count > 0) {
    const int k = partners[--count];
    const int productId = IndexedProductId(index, k, i);
    const RTMx M{TabulatedRotations[static_cast<std::size_t>(productId)].R,
                 SeitzProductTranslation(group.ListSeitzMx[k], S)};
    if (AdmitCandidate(group, M, status) < 0) return -1;
  }
  return 0;
}

// The products of the closure once operation i, the first new one, is
// stored, each looked up in the index of the list, with two short cuts when
// the closure first learns the order of the group it reaches, modulo the
// lattice the list compares with. Once every operation of the group is
// stored, each product is stored as well, and only the pure products are
// left. And when the operations before the new one form a group G, a product
// g x with g in G lies in the coset G x: when x was itself stored as such a
// product g' y, that coset is G y, whose every member the products g y
// stored or found, so only the pure ones among the products g x are left.
// The list then holds no operation outside the table, and none past the
// index. Each list holds operations that differ modulo that lattice, and the
// lattice only grows, so that a list as long as the group holds all of it.
int CloseAfter(Tolvex& group, RotationIndex& index, int i, bool knownGroup, Status& status) {
  const GeneratedSizes sizes = GeneratedGroupSizes(group, group.ListSize, index, knownGroup);
  const int subgroup = sizes.Before == i ? i : 0;
  // A pure translation stored by the closure passed the lattice check, and
  // the lattice only grows: when those stored before are lattice
  // translations too, a pure translation that is stored already changes nothing.
  bool translationsInLattice = true;
  for (int k = index.Head[IdentityRotationId]; k >= 0; k = index.Next[static_cast<std::size_t>(k)])
    if (!IsLatticeTranslation(*group.Lattice, group.ListSeitzMx[k].T))
      translationsInLattice = false;
  // Whether operation k was stored as a product g y with g in G.
  std::array<bool, MaxGroupOperations> inCompleteCoset{};
  // i is the stored operation being combined, j its left partner; the
  // identity at position 0 is never a partner.
  int j = 1;
  for (;;) {
    if (j == 1 && i < MaxGroupOperations && inCompleteCoset[static_cast<std::size_t>(i)]) {
      if (AdmitPureProducts(group, index, i, 1, subgroup - 1, translationsInLattice, status) < 0)
        return -1;
      j = subgroup;
    }
    const int size = group.ListSize;
    if (TakeProduct(group, index, j, i, status) < 0) return -1;
    if (group.ListSize > size && size < MaxGroupOperations)
      inCompleteCoset[static_cast<std::size_t>(size)] = j < subgroup;
    ++j;
    if (j > i) {
      ++i;
      j = 1;
    }
    if (i == group.ListSize || group.ListSize == sizes.With) break;
  }
  // The rest of the products, in the order the closure meets them.
  if (group.ListSize == sizes.With) {
    for (; i < group.ListSize; ++i, j = 1)
      if (AdmitPureProducts(group, index, i, j, i, translationsInLattice, status) < 0) return -1;
    // Every operation of the group is stored, and nothing else.
    index.GroupSize = group.ListSize;
    index.GroupLattice = &CompareLattice(group);
    index.Generators = sizes.Generators;
    index.GeneratorCount = sizes.GeneratorCount;
  }
  return 0;
}

// Adds S and, when it is new, its products. An index the caller keeps is
// brought up to date; without one, an operation already stored costs a scan
// of the list, and only a new one an index.
int Expand(Tolvex& group, RotationIndex* kept, const RTMx& S, Status& status) {
  if (group.ListSize == 0) {
    if (StoreSeitzMx(group, RTMx{IdentityRotMx, {0, 0, 0}}, status) < 0) return -1;
    if (kept != nullptr) UpdateRotationIndex(group, *kept);
  }
  const int first = group.ListSize;
  if (TakeCandidate(group, kept, ReducedSeitzMx(S), status) < 0) return -1;
  if (first == group.ListSize) return 0;
  if (kept == nullptr) {
    if (group.ExpandMode < 0) return 0;
    RotationIndex index;
    BuildRotationIndex(group, index);
    return CloseAfter(group, index, first, false, status);
  }
  // The list before the new operation is the group the index knows.
  const bool knownGroup = kept->GroupSize == first && kept->GroupLattice == &CompareLattice(group);
  kept->GroupSize = -1;
  if (group.ExpandMode < 0) return 0;
  return CloseAfter(group, *kept, first, knownGroup, status);
}

// The centring translations of the lattice, each with closure.
int ExpandLattice(Tolvex& group, RotationIndex* kept, const LatticeTr& lattice, Status& status) {
  for (int k = 1; k < lattice.VectorCount; ++k)
    if (Expand(group, kept, RTMx{IdentityRotMx, lattice.Vectors[k]}, status) < 0) return -1;
  group.LatticeStatus = group.ExpandMode == 0 ? 1 : 0;
  return 0;
}

}  // namespace

Tolvex& ClearTolvex(Tolvex& group) {
  group.ExpandMode = 0;
  group.CentricCode = 0;
  group.CentreOffOrigin = 0;
  group.Lattice = &PrimitiveLattice();
  group.LatticeStatus = 0;
  group.OriginShift = {0, 0, 0};
  group.ListSize = 0;
  group.OrderFull = 0;
  group.OrderPoint = 0;
  group.XtalSystem = 0;
  group.UniqueAxis = 0;
  group.UniqueAxisDirCode = 0;
  group.AuxInfo = 0;
  group.PointGroup = 0;
  group.GeneratorCount = 0;
  group.HallSymbol.fill('\0');
  group.TabSgName = nullptr;
  group.CentringMx = nullptr;
  group.SiVectorCount = -1;
  group.ReferenceSi.VectorCount = -1;
  return group;
}

bool IsCentrosymmetric(const Tolvex& group) {
  return group.CentricCode != 0 || group.CentreOffOrigin != 0;
}

int IsLatticeTranslation(const LatticeTr& lattice, const Vec3& t) {
  for (int k = 0; k < lattice.VectorCount; ++k) {
    const Vec3& L = lattice.Vectors[k];
    if (PositiveRemainder(L[0] + t[0], STBF) == 0 && PositiveRemainder(L[1] + t[1], STBF) == 0 &&
        PositiveRemainder(L[2] + t[2], STBF) == 0)
      return 1;
  }
  return 0;
}

int ClassifyPureOperation(Tolvex& group, const RTMx& M, int upgrade) {
  const int diagonal = M.R[0];
  if (diagonal != 1 && diagonal != -1) return 0;
  for (int k = 0; k < 9; ++k) {
    const int expected = k % 4 == 0 ? diagonal : 0;
    if (M.R[k] != expected) return 0;
  }
  const int base = diagonal == 1 ? 1 : 2;
  if (IsLatticeTranslation(*group.Lattice, M.T)) return base + 4;
  // A pure translation always widens the lattice; an inversion only does when
  // an inversion at the origin is known, since otherwise it is simply a
  // centre elsewhere.
  if (upgrade && (base == 1 || group.CentricCode != 0) && UpgradeLattice(group, M.T))
    return base + 4;
  return base;
}

int AdmitCandidate(Tolvex& group, const RTMx& M, Status& status) {
  const int kind = ClassifyPureOperation(group, M, 1);
  const bool centring = (kind & 4) != 0;
  if (kind & 1) {
    if (!centring) {
      RecordSgError(status, "Error: Illegal lattice translation");
      return -1;
    }
    if (group.ExpandMode != 0) return 0;
  } else if (kind & 2) {
    if (!centring) {
      // An inversion off the origin cannot coexist with one at the origin:
      // their product would be a translation that is not a lattice vector.
      if (group.CentricCode != 0) {
        RecordSgError(status, "Error: Illegal lattice translation");
        return -1;
      }
      group.CentreOffOrigin = 1;
    } else {
      if (group.CentreOffOrigin == 1) group.CentricCode = 1;
      group.CentreOffOrigin = 0;
      if (group.ExpandMode != 0) {
        if (group.CentricCode == 0) group.CentricCode = -1;
        return 0;
      }
      group.CentricCode = 1;
    }
  }
  return 1;
}

int StoreSeitzMx(Tolvex& group, const RTMx& M, Status& status) {
  const LatticeTr& compare = CompareLattice(group);
  for (int k = 0; k < group.ListSize; ++k)
    if (CompareModLattice(compare, M, group.ListSeitzMx[k]) == 0) return 0;
  return AppendSeitzMx(group, TabulatedRotationId(M.R), M, status) < 0 ? -1 : 1;
}

int ExpandSeitzMx(Tolvex& group, const RTMx& S, Status& status) {
  return Expand(group, nullptr, S, status);
}

int ExpandSeitzMx(Tolvex& group, RotationIndex& index, const RTMx& S, Status& status) {
  return Expand(group, &index, S, status);
}

int ExpandInversion(Tolvex& group, Status& status) {
  return ExpandSeitzMx(group, RTMx{InversionRotMx, {0, 0, 0}}, status);
}

int ExpandInversion(Tolvex& group, RotationIndex& index, Status& status) {
  return ExpandSeitzMx(group, index, RTMx{InversionRotMx, {0, 0, 0}}, status);
}

int ExpandLatticeTr(Tolvex& group, const LatticeTr& lattice, Status& status) {
  return ExpandLattice(group, nullptr, lattice, status);
}

int ExpandLatticeTr(Tolvex& group, RotationIndex& index, const LatticeTr& lattice,
                    Status& status) {
  return ExpandLattice(group, &index, lattice, status);
}

int ShiftOrigin(Tolvex& group, Status& status) {
  const Vec3& S = group.OriginShift;
  if (S[0] == 0 && S[1] == 0 && S[2] == 0) return 0;

  // Conjugating by the translation S turns (R, t) into (R, S - R S + t).
  for (int k = 0; k < group.ListSize; ++k) {
    RTMx& op = group.ListSeitzMx[k];
    const Vec3 RS = RotationTimesVector(op.R, S, STBF);
    for (int c = 0; c < 3; ++c) op.T[c] = PositiveRemainder(S[c] - RS[c] + op.T[c], STBF);
  }
  if (group.CentricCode != -1) return 1;

  // The implied inversion moves to S and must now be stored explicitly.
  RTMx inversion{InversionRotMx, {0, 0, 0}};
  for (int c = 0; c < 3; ++c) inversion.T[c] = PositiveRemainder(2 * S[c], STBF);
  if (StoreSeitzMx(group, inversion, status) < 0) return -1;
  group.CentricCode = 0;
  group.CentreOffOrigin = 1;
  return 1;
}

int FindOperationIndex(const Tolvex& group, int order, int exact, int axis, int code,
                       Status& status) {
  for (int k = 0; k < group.ListSize; ++k) {
    RotMxInfo buffer{};
    const RotMxInfo* info = RotMxInfoAt(group, k, buffer, status);
    if (info == nullptr) return -1;
    const bool orderMatches =
        exact ? info->Order == order : std::abs(info->Order) == std::abs(order);
    if (!orderMatches || info->IsInverse != 0) continue;
    if (axis != 0 && info->PrincipalAxis != axis) continue;
    if (code != 0 && info->DirCode != code) continue;
    if (code == '*' && info->AxisDirection != Vec3{1, 1, 1}) continue;
    return k;
  }
  return -1;
}

const RotMxInfo* RotMxInfoAt(const Tolvex& group, int index, RotMxInfo& buffer, Status& status) {
  if (group.ListRotMxInfo != nullptr) return &group.ListRotMxInfo[index];
  if (GetRotMxInfo(group.ListSeitzMx[index].R, &buffer, status) == 0) {
    RecordSgError(status, "Error: Illegal SeitzMx in list");
    return nullptr;
  }
  return &buffer;
}

}  // namespace tolvex
