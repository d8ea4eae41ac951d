// The group that a list of symmetry operations generates in whatever basis of
// the lattice they are given: every operation modulo unit translations.
#include "group/operation_closure.h"

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <unordered_set>

#include "core/integer_lattice.h"
#include "core/rotation_info.h"
#include "group/tolvex.h"

namespace tolvex {

namespace {

using OperationKey = std::array<int, 12>;

OperationKey KeyOf(const RTMx& M) {
  OperationKey key{};
  std::copy(M.R.begin(), M.R.end(), key.begin());
  std::copy(M.T.begin(), M.T.end(), key.begin() + 9);
  return key;
}

// Membership is all the closure asks of its set of operations.
struct KeyHash {
  std::size_t operator()(const OperationKey& key) const {
    std::uint32_t hash = 2166136261u;
    for (const int entry : key) hash = (hash ^ static_cast<std::uint32_t>(entry)) * 16777619u;
    return hash;
  }
};

RTMx Reduced(const RTMx& M) {
  RTMx result = M;
  for (int& t : result.T) t = PositiveRemainder(t, STBF);
  return result;
}

bool IsIdentity(const RotMx& R) { return R == IdentityRotMx; }

// The operations found so far with an index for the membership test.
struct ClosureState {
  OperationGroup& Group;
  std::unordered_set<OperationKey, KeyHash> Known;
  std::vector<RTMx> Generators;
};

// Adds the operation when it is new: false, with a message, when the group
// grows beyond what any space group holds in one cell.
bool Admit(ClosureState& state, const RTMx& M, Status& status) {
  if (!state.Known.insert(KeyOf(M)).second) return true;
  if (static_cast<int>(state.Group.Operations.size()) >= MaxGroupOperations) {
    RecordSgError(status,
                  "Error: The operations generate more than 192 operations"
                  " (an infinite set, or a cell too large for the group)");
    return false;
  }
  state.Group.Operations.push_back(M);
  return true;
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
      // Every operation known passed the test below when it came in.
      if (state.Known.count(KeyOf(product)) != 0) continue;
      if (ProperRotationOrder(product.R) == 0) {
        RecordSgError(status,
                      "Error: The operations generate a rotation that is not crystallographic"
                      " (an infinite set) or has an entry larger than " +
                          std::to_string(MaxRotationEntry));
        return false;
      }
      if (!Admit(state, product, status)) return false;
    }
  }
  return true;
}

}  // namespace

int ProperRotationOrder(const RotMx& R) {
  for (int r : R)
    if (r > MaxRotationEntry || r < -MaxRotationEntry) return 0;
  const int type = RotationType(R);
  if (type == 0) return 0;
  // The trace fixes the order only for a matrix of finite order; a shear has
  // the trace of the identity. The proper part must return to the identity;
  // its powers are formed wide, since those of a shear grow.
  WideMx proper{};
  for (int k = 0; k < 9; ++k) proper[k] = type > 0 ? R[k] : -R[k];
  const int order = std::abs(type);
  WideMx power = proper;
  for (int k = 1; k < order; ++k) power = WideProduct(power, proper);
  return power == WideMx{1, 0, 0, 0, 1, 0, 0, 0, 1} ? order : 0;
}

bool CloseOperations(const std::vector<RTMx>& operations, OperationGroup& group, Status& status) {
  group.Operations.clear();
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
  ClosureState state{group, {}, {}};
  if (!Admit(state, RTMx{IdentityRotMx, {0, 0, 0}}, status)) return false;
  for (const RTMx& operation : operations) {
    const RTMx M = Reduced(operation);
    if (state.Known.count(KeyOf(M)) != 0) continue;
    state.Generators.push_back(M);
    if (!Close(state, state.Group.Operations.size(), status)) return false;
  }
  return true;
}

std::vector<RTMx> GeneratorsOf(const OperationGroup& group) {
  std::vector<RTMx> candidates;
  const RTMx inversion{InversionRotMx, {0, 0, 0}};
  for (const RTMx& M : group.Operations)
    if (IsIdentity(M.R)) candidates.push_back(M);
  if (ContainsOperation(group, inversion)) candidates.push_back(inversion);
  candidates.insert(candidates.end(), group.Operations.begin(), group.Operations.end());

  // The closure of a subgroup of a group stays within it: nothing can fail.
  OperationGroup generated;
  ClosureState state{generated, {}, {}};
  Status unused;
  Admit(state, RTMx{IdentityRotMx, {0, 0, 0}}, unused);
  for (const RTMx& M : candidates) {
    if (state.Known.count(KeyOf(M)) != 0) continue;
    state.Generators.push_back(M);
    Close(state, generated.Operations.size(), unused);
  }
  return state.Generators;
}

bool ContainsOperation(const OperationGroup& group, const RTMx& operation) {
  const RTMx M = Reduced(operation);
  return std::find_if(group.Operations.begin(), group.Operations.end(), [&M](const RTMx& S) {
           return S.R == M.R && S.T == M.T;
         }) != group.Operations.end();
}

bool SameOperations(const OperationGroup& a, const OperationGroup& b) {
  if (a.Operations.size() != b.Operations.size()) return false;
  auto sortedKeys = [](const OperationGroup& group) {
    std::vector<OperationKey> keys;
    for (const RTMx& M : group.Operations) keys.push_back(KeyOf(Reduced(M)));
    std::sort(keys.begin(), keys.end());
    return keys;
  };
  return sortedKeys(a) == sortedKeys(b);
}

std::vector<Vec3> CentringVectors(const OperationGroup& group) {
  std::vector<Vec3> vectors;
  for (const RTMx& M : group.Operations)
    if (IsIdentity(M.R)) vectors.push_back(M.T);
  return vectors;
}

}  // namespace tolvex
