// The group that a list of symmetry operations generates in whatever basis of
// the lattice they are given: every operation modulo unit translations.
#pragma once

#include <vector>

#include "core/seitz.h"
#include "core/status.h"

namespace tolvex {

struct Tolvex;

// Every operation of a space group once, modulo the unit translations of the
// basis it is written in: integer rotation parts, translations in twelfths
// reduced into 0..11. The identity comes first; the pure translations among
// the operations are the centring vectors of the basis.
struct OperationGroup {
  std::vector<RTMx> Operations;
};

// The largest magnitude of a rotation entry taken in: far beyond what any
// basis of the lattice a crystallographer uses gives, and small enough that
// every product and change of basis stays exact in integers.
constexpr int MaxRotationEntry = 64;

// The order of the proper part (the rotation times its determinant) when R is
// a crystallographic rotation or rotoinversion with entries within
// MaxRotationEntry: 1, 2, 3, 4 or 6; 0 otherwise.
int ProperRotationOrder(const RotMx& R);

// Closes the list under products, duplicates and all. False, with a message
// that names the offending operation or the reason, for a rotation part that
// is no crystallographic rotation, products that are none (an infinite set),
// more than MaxGroupOperations operations, or an empty list.
bool CloseOperations(const std::vector<RTMx>& operations, OperationGroup& group, Status& status);

// The group of CloseOperations, its operations in an order of their own, found
// with fewer products; on failure the same message.
bool CloseOperationsInAnyOrder(const std::vector<RTMx>& operations, OperationGroup& group,
                               Status& status);

// The order a caller needs of the operations of a group it has formed: the
// order CloseOperations gives them, or any, where only which operations the
// group holds counts.
enum class ClosureOrder { AsGenerated, Any };

// CloseOperations or CloseOperationsInAnyOrder, as the order asks.
inline bool CloseOperations(const std::vector<RTMx>& operations, OperationGroup& group,
                            Status& status, ClosureOrder order) {
  return order == ClosureOrder::Any ? CloseOperationsInAnyOrder(operations, group, status)
                                    : CloseOperations(operations, group, status);
}

// Whether the group holds the operation, its translation reduced into the cell.
bool ContainsOperation(const OperationGroup& group, const RTMx& operation);

// Whether both hold the same operations, in any order.
bool SameOperations(const OperationGroup& a, const OperationGroup& b);

// Whether the full group of the record (ForEachFullGroupOperation) holds
// every operation of the group, which a closure formed, and no other, each
// as often as it likes; translations are compared reduced into the cell.
bool ListsOnlyTheGroup(const Tolvex& record, const OperationGroup& group);

// Puts the operations in order: the pure translations first, then the
// proper operations and then the improper ones, each by rotation part and
// then by translation, entry by entry.
void SortOperations(OperationGroup& group);

// The translations of the group's pure translations, the zero vector first.
std::vector<Vec3> CentringVectors(const OperationGroup& group);

}  // namespace tolvex
