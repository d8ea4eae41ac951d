// A group given by its operations in a basis the classification tabulates,
// stored into a space-group record and completed there.
#include "group/operation_record.h"

#include <algorithm>
#include <array>

#include "core/rotation_info.h"
#include "core/tabulated_rotations.h"
#include "group/completion.h"
#include "group/full_group.h"
#include "group/hall_parser.h"

namespace tolvex {

namespace {

bool IsCentringOf(const std::vector<Vec3>& vectors, const LatticeTr& lattice) {
  if (static_cast<int>(vectors.size()) != lattice.VectorCount) return false;
  return std::all_of(vectors.begin(), vectors.end(), [&lattice](const Vec3& v) {
    return std::find(lattice.Vectors, lattice.Vectors + lattice.VectorCount, v) !=
           lattice.Vectors + lattice.VectorCount;
  });
}

// The lattice of the table whose centring vectors are the group's pure
// translations (those of a closed group are its centring), or null.
const LatticeTr* TabulatedCentring(const OperationGroup& group) {
  const std::vector<Vec3> centring = CentringVectors(group);
  const auto lattice = std::find_if(
      LatticeTrTable.begin(), LatticeTrTable.end(),
      [&centring](const LatticeTr& candidate) { return IsCentringOf(centring, candidate); });
  return lattice != LatticeTrTable.end() ? &*lattice : nullptr;
}

// The group of a Hall symbol in compact form, its origin shift applied:
// parsed as a table row is. mark is the parser's result.
bool ReadCompactHallSymbol(const char* hall, Tolvex& record, int& mark, Status& status) {
  record.ExpandMode = 1;
  mark = ReadHallSymbol(hall, record, status);
  return !Failed(status) && ShiftOrigin(record, status) >= 0;
}

// Every operation of the full group behind a compact record.
std::vector<RTMx> FullGroupOperations(const Tolvex& record) {
  std::vector<RTMx> operations;
  operations.reserve(static_cast<std::size_t>(record.Lattice->VectorCount *
                                              InversionFlagCount(record) * record.ListSize));
  ForEachFullGroupOperation(record, [&operations](const RTMx& op, const FullGroupPosition&) {
    operations.push_back(op);
    return true;
  });
  return operations;
}

// What the generators of a Hall symbol tell of its group H against a closed
// group G, without the closure of the symbol: H lies in G when every
// generator does. Its pure translations then lie in G's, its centring; when
// the symbol's lattice is that centring they are exactly these, and H is as
// large as G when its rotation parts generate as many rotations as G has for
// each centring vector.
enum class GeneratorVerdict { Same, Different, Undecided };

GeneratorVerdict CompareGenerators(const char* hall, const OperationGroup& group) {
  // Read to its generators only, as a candidate basis is read; a symbol
  // that cannot be read is left to the full reading, which reports it.
  constexpr int RoomForGenerators = 16;
  std::array<RTMx, RoomForGenerators + 1> stored;
  Tolvex named{};
  named.ListCapacity = RoomForGenerators;
  named.ListSeitzMx = stored.data();
  named.ListRotMxInfo = nullptr;
  ClearTolvex(named);
  named.ExpandMode = -1;
  Status reading;
  ReadHallSymbol(hall, named, reading);
  if (Failed(reading) || ShiftOrigin(named, reading) < 0) return GeneratorVerdict::Undecided;
  const std::vector<Vec3> centring = CentringVectors(group);
  if (!IsCentringOf(centring, *named.Lattice)) return GeneratorVerdict::Undecided;

  // The generators: the stored operations and an implied inversion at the origin.
  stored[static_cast<std::size_t>(named.ListSize)] = RTMx{InversionRotMx, {0, 0, 0}};
  const int generatorCount = named.ListSize + (named.CentricCode == -1 ? 1 : 0);
  std::array<int, RoomForGenerators + 1> generators;
  for (int g = 0; g < generatorCount; ++g) {
    const RTMx& S = stored[static_cast<std::size_t>(g)];
    if (!ContainsOperation(group, S)) return GeneratorVerdict::Different;
    generators[static_cast<std::size_t>(g)] = TabulatedRotationId(S.R);
    if (generators[static_cast<std::size_t>(g)] == NotTabulated) return GeneratorVerdict::Undecided;
  }

  // The rotations the generators' rotation parts generate, by their numbers.
  std::array<bool, TabulatedRotationCount> met{};
  std::array<int, TabulatedRotationCount> rotations;
  met[IdentityRotationId] = true;
  rotations[0] = IdentityRotationId;
  std::size_t rotationCount = 1;
  for (std::size_t i = 0; i < rotationCount; ++i) {
    for (int g = 0; g < generatorCount; ++g) {
      const int product = TabulatedProductId(rotations[i], generators[static_cast<std::size_t>(g)]);
      if (product == NotTabulated) return GeneratorVerdict::Undecided;
      if (met[static_cast<std::size_t>(product)]) continue;
      met[static_cast<std::size_t>(product)] = true;
      rotations[rotationCount++] = product;
    }
  }
  return rotationCount * centring.size() == group.Operations.size() ? GeneratorVerdict::Same
                                                                    : GeneratorVerdict::Different;
}

}  // namespace

OwnedRecord::OwnedRecord()
    : Operations(new RTMx[MaxGroupOperations]), Infos(new RotMxInfo[MaxGroupOperations]) {
  Group.ListCapacity = MaxGroupOperations;
  Group.ListSeitzMx = Operations.get();
  Group.ListRotMxInfo = Infos.get();
  ClearTolvex(Group);
}

bool IsTabulatedForm(const OperationGroup& group) {
  // The rows of the table are the numbered rotations.
  for (const RTMx& S : group.Operations)
    if (TabulatedRotationId(S.R) == NotTabulated) return false;
  return TabulatedCentring(group) != nullptr;
}

bool StoreOperations(const OperationGroup& group, Tolvex& record, Status& status) {
  ClearTolvex(record);
  record.ExpandMode = 1;
  record.Lattice = TabulatedCentring(group);
  if (record.Lattice == nullptr) {
    RecordSgError(status, "Error: Illegal lattice translation");
    return false;
  }
  // An inversion at the origin is implied, as a Hall symbol's minus sign
  // implies it; one elsewhere is stored with the other operations.
  bool inversion = false;
  for (const RTMx& S : group.Operations) {
    if (!SameRotation(S.R, InversionRotMx)) continue;
    inversion = true;
    if (S.T == Vec3{0, 0, 0}) record.CentricCode = -1;
  }
  if (inversion && record.CentricCode == 0) record.CentreOffOrigin = 1;
  // Operations with the same rotation part differ by a pure translation of
  // the group, a centring vector: one of them stands for all. The identity
  // comes first, as in every record.
  if (StoreSeitzMx(record, RTMx{IdentityRotMx, {0, 0, 0}}, status) < 0) return false;
  std::array<bool, TabulatedRotationCount> taken{};
  taken[IdentityRotationId] = true;
  for (const RTMx& S : group.Operations) {
    const int id = TabulatedRotationId(S.R);
    if (id != NotTabulated) {
      if (taken[static_cast<std::size_t>(id)]) continue;
      taken[static_cast<std::size_t>(id)] = true;
      if (record.CentricCode == -1 && id >= InversionRotationId) continue;
    }
    // A rotation outside the table is refused here with the message.
    if (StoreSeitzMx(record, S, status) < 0) return false;
  }
  return true;
}

bool StoreAndComplete(const OperationGroup& group, Tolvex& record, Status& status) {
  if (!StoreOperations(group, record, status)) return false;
  if (CompleteTolvex(record, status) != 0 || Failed(status)) return false;
  bool same = false;
  if (!CompareWithHallSymbol(record.HallSymbol.data(), group, same, status)) return false;
  if (same) return true;
  RecordSgError(status, "Error: The classification does not know the basis of the operations");
  return false;
}

bool CompareWithHallSymbol(const char* hall, const OperationGroup& group, bool& same,
                           Status& status) {
  const GeneratorVerdict verdict = CompareGenerators(hall, group);
  if (verdict != GeneratorVerdict::Undecided) {
    same = verdict == GeneratorVerdict::Same;
    return true;
  }
  OwnedRecord named;
  int mark = 0;
  if (!ReadCompactHallSymbol(hall, named.Group, mark, status)) return false;
  // A symbol that lists exactly the operations of the group generates no
  // more: the group is closed, and its rotations passed every test of the
  // closure when it was formed. Only a symbol that lists others needs the
  // closure, in whatever order, since only which operations it holds counts.
  same = ListsOnlyTheGroup(named.Group, group);
  if (same) return true;
  OperationGroup closed;
  if (!CloseOperationsInAnyOrder(FullGroupOperations(named.Group), closed, status)) return false;
  same = SameOperations(closed, group);
  return true;
}

bool GroupOfHallSymbol(const char* hall, OperationGroup& group, int& mark, Status& status,
                       ClosureOrder order) {
  OwnedRecord named;
  return ReadCompactHallSymbol(hall, named.Group, mark, status) &&
         CloseOperations(FullGroupOperations(named.Group), group, status, order);
}

}  // namespace tolvex
