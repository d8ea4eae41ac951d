// Changes of basis through the library: to the reference setting, between two
// settings of one space-group type, applied to a group and verified.
#include "tolvex/change_of_basis.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "api/engine_status.h"
#include "api/group_record.h"
#include "api/memory_guard.h"
#include "api/setting_rows.h"
#include "basis/basis_composition.h"
#include "basis/change_of_basis.h"
#include "basis/operations_basis_change.h"
#include "basis/reference_search.h"
#include "output/xyz_format.h"

namespace tolvex {

namespace {

// This and PublicMatrix copy the integers without rescaling, so the public matrix and the engine's
// must keep the same denominators for rotation and translation.
RTMx EngineMatrix(const BasisMatrix& matrix) { return RTMx{matrix.rotation, matrix.translation}; }

BasisMatrix PublicMatrix(const RTMx& matrix) {
  BasisMatrix value;
  value.rotation = matrix.R;
  value.translation = matrix.T;
  return value;
}

}  // namespace

// An empty string is the only sign of failure: the status of the formatting call is local and
// dropped.
std::string BasisMatrix::triplet() const {
  return WithoutExceptions([&]() -> std::string {
    XYZFormat format;
    // The matrix entries are bare integers; the formatter can write them as fractions only when
    // told both denominators.
    format.RotBaseFactor = rotation_denominator;
    format.TrBaseFactor = translation_denominator;
    char buffer[SizeTripletText];
    Status status;
    const char* text = RTMx2XYZ(EngineMatrix(*this), format, buffer, sizeof buffer, status);
    return text != nullptr ? std::string(text) : std::string();
  }, std::string());
}

Result<Reference> find_reference(const Group& group) {
  return WithoutExceptions([&]() -> Result<Reference> {
    Status status;
    const Tolvex* record = RecordOfGroup(group, status);
    if (record == nullptr) return ToError(status);
    // For a group in an unnamed basis the reference was already found when the group was
    // described, so it is copied from the record instead of searched again. The row is used
    // without a null test, because that description fails when no reference row is found.
    if (IsInUnnamedBasis(group)) {
      const OperationsReference& found = detail::GroupAccess::SharedRecordOf(group)->Reference;
      return Reference{SettingOfRow(*found.ReferenceRow),
                       ChangeOfBasis(PublicMatrix(found.CBMx), PublicMatrix(found.InvCBMx))};
    }
    RTMx CBMx{};
    RTMx InvCBMx{};
    const TabSgNameRow* row = FindReferenceSpaceGroup(*record, CBMx, InvCBMx, status);
    // A null row counts as failure even when the search left no message; one is recorded so that
    // the next test returns an error and the row is not dereferenced.
    if (row == nullptr) RequireFailureMessage(status);
    if (Failed(status)) return ToError(status);
    return Reference{SettingOfRow(*row), ChangeOfBasis(PublicMatrix(CBMx), PublicMatrix(InvCBMx))};
  });
}

// Goes from a to the common reference setting and from there into b, using a's change and the
// inverse of b's. The inverse matrix is composed the same way from the other two matrices.
Result<ChangeOfBasis> find_change_of_basis(const Group& a, const Group& b) {
  return WithoutExceptions([&]() -> Result<ChangeOfBasis> {
    const Result<Reference> referenceA = find_reference(a);
    if (!referenceA) return referenceA.error();
    const Result<Reference> referenceB = find_reference(b);
    if (!referenceB) return referenceB.error();
    // Only the numbers need to agree: 14:b1 and 14:c1 are both number 14 and share a reference,
    // while groups of different numbers have none in common to pass through.
    if (referenceA->setting.number != referenceB->setting.number)
      return Error{"Error: The settings belong to different space groups"};
    const ChangeOfBasis& toA = referenceA->change;
    const ChangeOfBasis& toB = referenceB->change;
    RTMx CBMx{};
    RTMx InvCBMx{};
    if (!ComposeThroughReference(EngineMatrix(toA.matrix()), EngineMatrix(toA.inverse_matrix()),
                                 EngineMatrix(toB.matrix()), EngineMatrix(toB.inverse_matrix()),
                                 CBMx, InvCBMx))
      return Error{"Internal Error: Can't combine CBMx's"};
    return ChangeOfBasis(PublicMatrix(CBMx), PublicMatrix(InvCBMx));
  });
}

Result<Group> apply(const ChangeOfBasis& change, const Group& group) {
  return WithoutExceptions([&]() -> Result<Group> {
    Status status;
    const Tolvex* source = RecordOfGroup(group, status);
    if (source == nullptr) return ToError(status);
    const RTMx CBMx = EngineMatrix(change.matrix());
    const RTMx InvCBMx = EngineMatrix(change.inverse_matrix());
    if (IsInUnnamedBasis(group)) {
      // Its record lists every operation; carried over, they may land in
      // any basis, and are described as the command line describes them.
      OperationGroup given;
      OperationGroup carried;
      given.Operations.assign(source->ListSeitzMx, source->ListSeitzMx + source->ListSize);
      if (!ChangeOperationsBasis(given, CBMx, InvCBMx, carried, status)) return ToError(status);
      // The carried operations are described afresh, so the result may turn out to be in a named
      // basis although the source was not.
      return GroupOfOperations(std::move(carried.Operations));
    }
    auto record = std::make_shared<detail::GroupRecord>();
    // The engine reports failure by a nonzero return; the message is made certain first, so that
    // the test of the status catches it.
    if (ChangeGroupBasis(*source, CBMx, InvCBMx, record->Record, status) != 0)
      RequireFailureMessage(status);
    if (Failed(status)) return ToError(status);
    Group transformed = CompleteGroupRecord(std::move(record), status);
    // The status must be read before the group is returned, since completion reports its failure
    // only there.
    if (Failed(status)) return ToError(status);
    return transformed;
  });
}

// False means that the groups differ; a change that cannot be applied is returned as an error
// instead.
Result<bool> verify(const ChangeOfBasis& change, const Group& from, const Group& to) {
  return WithoutExceptions([&]() -> Result<bool> {
    const Result<Group> transformed = apply(change, from);
    if (!transformed) return transformed.error();
    // Completed groups are in canonical form: one Hall symbol, one group. A
    // basis without named axes has no such form: its operations are compared.
    if (!IsInUnnamedBasis(*transformed) && !IsInUnnamedBasis(to))
      return transformed->hall_symbol() == to.hall_symbol();
    std::vector<Operation> a = transformed->operations();
    std::vector<Operation> b = to.operations();
    // Orders by rotation, then by translation. The second key is needed because centred groups
    // repeat a rotation: x, y, z and x+1/2, y+1/2, z differ only in translation.
    const auto before = [](const Operation& x, const Operation& y) {
      return x.rotation() != y.rotation() ? x.rotation() < y.rotation()
                                          : x.translation() < y.translation();
    };
    std::sort(a.begin(), a.end(), before);
    std::sort(b.begin(), b.end(), before);
    // With both lists sorted, the order in which the operations were listed no longer matters, and
    // lists of different length compare unequal.
    return a == b;
  });
}

}  // namespace tolvex
