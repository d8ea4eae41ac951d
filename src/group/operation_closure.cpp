// The group that a list of symmetry operations generates in whatever basis of
// the lattice they are given: every operation modulo unit translations.
#include "group/operation_closure.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "group/full_group.h"
#include "group/tolvex.h"

namespace tolvex {

namespace {

// The positions of a list's operations, which stays the caller's: a hash
// table of the rotation parts met, each slot leading to one operation with
// its rotation, and from every operation a chain through the others with the
// same rotation. Translations are compared as they are, not modulo anything.
struct OperationIndex {
  std::vector<int> Slots;             // a list position, or -1 for an empty slot
  std::vector<int> NextWithRotation;  // per position: the next one, or -1
};

// Where an operation is, or would go.
struct IndexPlace {
  int Slot = 0;
  int Position = -1;            // in the list, or -1 when it is not there
  bool RotationListed = false;  // some listed operation has its rotation part
};

// Entries of -1, 0 and 1, those of every rotation in a tabulated basis, are
// the digits of a number in base 3, distinct for distinct rotations; the
// multiplication spreads them over the slots.
std::uint32_t RotationHash(const RotMx& R) {
  std::uint32_t digits = 0;
  for (const int r : R) digits = digits * 3u + static_cast<std::uint32_t>(r + 1);
  return digits * 2654435761u;
}

// Room for the positions 0 up to capacity - 1; at most half of the slots are
// ever taken, so that a probe always ends at an empty one.
OperationIndex EmptyOperationIndex(int capacity) {
  std::size_t slots = 16;
  while (slots < 2 * static_cast<std::size_t>(capacity)) slots *= 2;
  return OperationIndex{std::vector<int>(slots, -1),
                        std::vector<int>(static_cast<std::size_t>(capacity), -1)};
}

IndexPlace FindOperation(const OperationIndex& index, const std::vector<RTMx>& list,
                         const RTMx& M) {
  const std::size_t mask = index.Slots.size() - 1;
  IndexPlace place;
  std::size_t slot = (RotationHash(M.R) >> 16) & mask;
  for (;; slot = (slot + 1) & mask) {
    const int first = index.Slots[slot];
    if (first < 0) break;
    if (!SameRotation(list[static_cast<std::size_t>(first)].R, M.R)) continue;
    place.RotationListed = true;
    for (int k = first; k >= 0; k = index.NextWithRotation[static_cast<std::size_t>(k)]) {
      const Vec3& T = list[static_cast<std::size_t>(k)].T;
      if (T[0] == M.T[0] && T[1] == M.T[1] && T[2] == M.T[2]) {
        place.Position = k;
        break;
      }
    }
    break;
  }
  place.Slot = static_cast<int>(slot);
  return place;
}

// Takes in the operation at position, which FindOperation placed but did not find.
void AddOperation(OperationIndex& index, const IndexPlace& place, int position) {
  int& first = index.Slots[static_cast<std::size_t>(place.Slot)];
  index.NextWithRotation[static_cast<std::size_t>(position)] = place.RotationListed ? first : -1;
  first = position;
}

RTMx Reduced(const RTMx& M) {
  RTMx result = M;
  for (int& t : result.T) t = PositiveRemainder(t, STBF);
  return result;
}

// The operations of a list, reduced, each once and how often the list holds it.
struct Tally {
  std::vector<RTMx> Distinct;
  std::vector<int> Count;
  OperationIndex Index;
};

Tally TallyOf(const std::vector<RTMx>& operations) {
  Tally tally{{}, {}, EmptyOperationIndex(static_cast<int>(operations.size()))};
  tally.Distinct.reserve(operations.size());
  for (const RTMx& M : operations) {
    const RTMx reduced = Reduced(M);
    const IndexPlace place = FindOperation(tally.Index, tally.Distinct, reduced);
    if (place.Position >= 0) {
      ++tally.Count[static_cast<std::size_t>(place.Position)];
      continue;
    }
    tally.Distinct.push_back(reduced);
    tally.Count.push_back(1);
    AddOperation(tally.Index, place, static_cast<int>(tally.Distinct.size()) - 1);
  }
  return tally;
}

bool IsIdentity(const RotMx& R) { return SameRotation(R, IdentityRotMx); }

// The identity first, then proper and improper operations.
int Rank(const RTMx& M) {
  if (IsIdentity(M.R)) return 0;
  return RotationDeterminant(M.R) > 0 ? 1 : 2;
}

// A number whose order is that of rank, rotation and translation in turn,
// with the position in the list in its lowest byte: the rotation entries
// are the digits of a number in base 2E + 1 (each plus E, which keeps the
// order of the entries), E the largest magnitude of an entry in the list,
// and the translations take four bits each. False when the keys would not
// fit 64 bits: entries beyond 12 or translations outside 0..15.
bool OrderKeys(const std::vector<RTMx>& ops, std::vector<std::uint64_t>& keys) {
  constexpr int MaxKeyedEntry = 12;  // 3 * 25^9 * 2^20 < 2^64
  int largest = 0;
  for (const RTMx& M : ops) {
    for (const int r : M.R) largest = std::max(largest, std::abs(r));
    for (const int t : M.T)
      if (t < 0 || t >= 16) return false;
  }
  if (largest > MaxKeyedEntry) return false;
  const std::uint64_t base = 2 * static_cast<std::uint64_t>(largest) + 1;
  keys.clear();
  keys.reserve(ops.size());
  for (std::size_t k = 0; k < ops.size(); ++k) {
    const RTMx& M = ops[k];
    std::uint64_t key = static_cast<std::uint64_t>(Rank(M));
    for (const int r : M.R) key = key * base + static_cast<std::uint64_t>(r + largest);
    for (const int t : M.T) key = key * 16 + static_cast<std::uint64_t>(t);
    keys.push_back(key * 256 + k);
  }
  return true;
}

// The operations found so far with an index for the membership test.
struct ClosureState {
  OperationGroup& Group;
  OperationIndex Index;
  std::vector<RTMx> Generators;
};

ClosureState EmptyClosure(OperationGroup& group) {
  group.Operations.reserve(MaxGroupOperations);
  return ClosureState{group, EmptyOperationIndex(MaxGroupOperations), {}};
}

bool IsKnown(const ClosureState& state, const RTMx& M) {
  return FindOperation(state.Index, state.Group.Operations, M).Position >= 0;
}

// Adds the operation, which the index placed but did not find: false, with a
// message, when the group grows beyond what any space group holds in one cell.
bool Admit(ClosureState& state, const RTMx& M, const IndexPlace& place, Status& status) {
  std::vector<RTMx>& operations = state.Group.Operations;
  if (static_cast<int>(operations.size()) >= MaxGroupOperations) {
    RecordSgError(status,
                  "Error: The operations generate more than 192 operations"
                  " (an infinite set, or a cell too large for the group)");
    return false;
  }
  operations.push_back(M);
  AddOperation(state.Index, place, static_cast<int>(operations.size()) - 1);
  return true;
}

// Takes in a product that the index placed but did not find. Every operation
// known passed the test of its rotation when it came in, or as a generator
// before the closure began: a rotation already met needs none.
bool TakeProduct(ClosureState& state, const RTMx& product, const IndexPlace& place,
                 Status& status) {
  if (!place.RotationListed && ProperRotationOrder(product.R) == 0) {
    RecordSgError(status,
                  "Error: The operations generate a rotation that is not crystallographic"
                  " (an infinite set) or has an entry larger than " +
                      std::to_string(MaxRotationEntry));
    return false;
  }
  return Admit(state, product, place, status);
}

// Makes the group closed again after a new generator: every operation times
// every generator, the products of new operations included. A finite set of
// operations closed under right multiplication by the generators is the group.
// The first known operations were closed under the earlier generators: only
// the new one can take them further.
bool Close(ClosureState& state, std::size_t known, Status& status) {
  const std::size_t newest = state.Generators.size() - 1;
  for (std::size_t i = 0; i < state.Group.Operations.size(); ++i) {
    for (std::size_t n = i < known ? newest : 0; n < state.Generators.size(); ++n) {
      const RTMx product = SeitzProduct(state.Group.Operations[i], state.Generators[n]);
      const IndexPlace place = FindOperation(state.Index, state.Group.Operations, product);
      if (place.Position >= 0) continue;
      if (!TakeProduct(state, product, place, status)) return false;
    }
  }
  return true;
}

// Appends the coset H x of the subgroup H, the first order operations: h x
// for each h of H in turn. Cosets of a subgroup are equal or disjoint, so
// that for x outside the known ones none of them is known yet.
bool AdmitCoset(ClosureState& state, std::size_t order, const RTMx& x, Status& status) {
  for (std::size_t k = 0; k < order; ++k) {
    const RTMx product = SeitzProduct(state.Group.Operations[k], x);
    if (!TakeProduct(state, product, FindOperation(state.Index, state.Group.Operations, product),
                     status))
      return false;
  }
  return true;
}

// The same group as Close after the new generator g, found coset by coset:
// the known operations H form a group; the new one is the union of the
// cosets H r, and H r s for a generator s is the coset of r s. Each coset is
// entered whole when its representative is met, and the representatives
// (the first operation of each block of |H|) are the only ones multiplied by
// the generators: about |G| products where Close forms |G| per generator.
bool Extend(ClosureState& state, const RTMx& g, Status& status) {
  const std::size_t order = state.Group.Operations.size();
  state.Generators.push_back(g);
  if (!AdmitCoset(state, order, g, status)) return false;
  for (std::size_t rep = order; rep < state.Group.Operations.size(); rep += order) {
    for (std::size_t n = 0; n < state.Generators.size(); ++n) {
      const RTMx x = SeitzProduct(state.Group.Operations[rep], state.Generators[n]);
      if (IsKnown(state, x)) continue;
      if (!AdmitCoset(state, order, x, status)) return false;
    }
  }
  return true;
}

bool AdmitIdentity(ClosureState& state, Status& status) {
  const RTMx identity{IdentityRotMx, {0, 0, 0}};
  return Admit(state, identity, FindOperation(state.Index, state.Group.Operations, identity),
               status);
}

// An empty list or one with an operation whose rotation is not
// crystallographic: false, with a message that names the first such.
bool CheckOperations(const std::vector<RTMx>& operations, Status& status) {
  if (operations.empty()) {
    RecordSgError(status, "Error: The list of operations is empty");
    return false;
  }
  for (std::size_t k = 0; k < operations.size(); ++k) {
    if (ProperRotationOrder(operations[k].R) != 0) continue;
    const RotMx& R = operations[k].R;
    const bool large =
        std::any_of(R.begin(), R.end(), [](int r) { return std::abs(r) > MaxRotationEntry; });
    const std::string message =
        "Error: The rotation part of operation " + std::to_string(k + 1) +
        (large ? " has an entry larger than " + std::to_string(MaxRotationEntry)
               : std::string(" is not a crystallographic rotation"));
    RecordSgError(status, message);
    return false;
  }
  return true;
}

}  // namespace

int ProperRotationOrder(const RotMx& R) {
  for (int r : R)
    if (r > MaxRotationEntry || r < -MaxRotationEntry) return 0;
  const int det = RotationDeterminant(R);
  if (det != 1 && det != -1) return 0;
  return ProperPartOrder(R, det);
}

bool CloseOperations(const std::vector<RTMx>& operations, OperationGroup& group, Status& status) {
  group.Operations.clear();
  if (!CheckOperations(operations, status)) return false;
  ClosureState state = EmptyClosure(group);
  if (!AdmitIdentity(state, status)) return false;
  for (const RTMx& operation : operations) {
    const RTMx M = Reduced(operation);
    if (IsKnown(state, M)) continue;
    state.Generators.push_back(M);
    if (!Close(state, state.Group.Operations.size(), status)) return false;
  }
  return true;
}

bool CloseOperationsInAnyOrder(const std::vector<RTMx>& operations, OperationGroup& group,
                               Status& status) {
  group.Operations.clear();
  Status trial;
  ClosureState state = EmptyClosure(group);
  bool closed = !operations.empty() && AdmitIdentity(state, trial);
  for (std::size_t k = 0; closed && k < operations.size(); ++k) {
    const RTMx M = Reduced(operations[k]);
    const IndexPlace place = FindOperation(state.Index, state.Group.Operations, M);
    if (place.Position >= 0) continue;
    // Each operation given is tested as CloseOperations tests them all
    // before it begins; one whose rotation is known passed that test already.
    closed = (place.RotationListed || ProperRotationOrder(M.R) != 0) && Extend(state, M, trial);
  }
  if (closed) return true;
  // Both closures take in every operation of the group generated, each
  // tested in turn, and fail exactly when the list is empty, holds or
  // generates a rotation refused, or generates too many operations: the
  // closure in order names the failure as ever.
  return CloseOperations(operations, group, status);
}

bool ContainsOperation(const OperationGroup& group, const RTMx& operation) {
  const RTMx M = Reduced(operation);
  return std::find_if(group.Operations.begin(), group.Operations.end(), [&M](const RTMx& S) {
           return S.R == M.R && S.T == M.T;
         }) != group.Operations.end();
}

bool SameOperations(const OperationGroup& a, const OperationGroup& b) {
  if (a.Operations.size() != b.Operations.size()) return false;
  // Every operation of b uses up one of a's. Of lists of the same length,
  // only the same operations as often each use up all.
  Tally tally = TallyOf(a.Operations);
  for (const RTMx& M : b.Operations) {
    const int position = FindOperation(tally.Index, tally.Distinct, Reduced(M)).Position;
    if (position < 0 || --tally.Count[static_cast<std::size_t>(position)] < 0) return false;
  }
  return true;
}

bool ListsOnlyTheGroup(const Tolvex& record, const OperationGroup& group) {
  // The operations of a closed group are reduced and each there once: they
  // are indexed where they stand, without a copy. Each one met is struck off.
  const std::vector<RTMx>& operations = group.Operations;
  const int size = static_cast<int>(operations.size());
  OperationIndex index = EmptyOperationIndex(size);
  std::vector<bool> met(operations.size(), false);
  int unmet = 0;
  for (int k = 0; k < size; ++k) {
    const RTMx& M = operations[static_cast<std::size_t>(k)];
    const IndexPlace place = FindOperation(index, operations, M);
    if (place.Position >= 0) continue;
    AddOperation(index, place, k);
    ++unmet;
  }
  auto strikeOff = [&](const RTMx& op, const FullGroupPosition&) {
    // The full group's translations come reduced.
    const int position = FindOperation(index, operations, op).Position;
    if (position < 0) return false;
    if (!met[static_cast<std::size_t>(position)]) {
      met[static_cast<std::size_t>(position)] = true;
      --unmet;
    }
    return true;
  };
  return ForEachFullGroupOperation(record, strikeOff) && unmet == 0;
}

void SortOperations(OperationGroup& group) {
  std::vector<RTMx>& ops = group.Operations;
  std::vector<std::uint64_t> keys;
  // The position takes the lowest byte of a key.
  if (ops.size() <= 256 && OrderKeys(ops, keys)) {
    std::sort(keys.begin(), keys.end());
    // Position k takes the operation at keys[k] % 256; following each cycle
    // of that permutation moves every operation once, without a copy of the list.
    std::vector<bool> placed(ops.size(), false);
    for (std::size_t start = 0; start < ops.size(); ++start) {
      if (placed[start]) continue;
      const RTMx first = ops[start];
      std::size_t k = start;
      for (;;) {
        placed[k] = true;
        const std::size_t from = keys[k] % 256;
        if (from == start) break;
        ops[k] = ops[from];
        k = from;
      }
      ops[k] = first;
    }
    return;
  }
  std::sort(ops.begin(), ops.end(), [](const RTMx& a, const RTMx& b) {
    if (Rank(a) != Rank(b)) return Rank(a) < Rank(b);
    return a.R != b.R ? a.R < b.R : a.T < b.T;
  });
}

std::vector<Vec3> CentringVectors(const OperationGroup& group) {
  std::vector<Vec3> vectors;
  for (const RTMx& M : group.Operations)
    if (IsIdentity(M.R)) vectors.push_back(M.T);
  return vectors;
}

}  // namespace tolvex
