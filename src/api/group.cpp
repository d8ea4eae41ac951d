// Group values from table settings, symbols and Hall symbols: the record is
// built and completed as the command line builds it, then read into the value.
#include "tolvex/group.h"

#include <string>
#include <utility>
#include <vector>

#include "api/engine_status.h"
#include "api/given_group.h"
#include "api/group_record.h"
#include "api/memory_guard.h"
#include "api/setting_rows.h"
#include "basis/extended_hall_reader.h"
#include "data/group_names.h"
#include "group/completion.h"
#include "group/full_group.h"
#include "group/hall_parser.h"
#include "group/tolvex.h"
#include "input/triplet_reader.h"
#include "seminvariants/seminvariants.h"

namespace tolvex {

namespace {

// The value whose name the engine prints for the code.
PointGroup PointGroupOfCode(int code) {
  const int index = PointGroupNameIndex(code);
  // The cast relies on the enumerators standing in the order of the engine's name indices, up to
  // pg_m3barm; an index outside that range becomes unknown instead of a value with no enumerator.
  if (index < 0 || index > static_cast<int>(PointGroup::pg_m3barm)) return PointGroup::unknown;
  return static_cast<PointGroup>(index);
}

// The Laue group as the listing prints it, with the orientation of its axes.
PointGroup LaueGroupOfCode(int code) {
  const PointGroup pointGroup = PointGroupOfCode(code);
  // The table is indexed by the position of the enumerator but yields an engine code, so the
  // result needs a second pass through PointGroupOfCode.
  return PointGroupOfCode(LaueCodeTable[static_cast<std::size_t>(pointGroup)]);
}

// The enumerators must keep the numbering of the XS_ codes from XS_Unknown to XS_Cubic, because a
// code in that range is cast without a lookup.
CrystalSystem CrystalSystemOfCode(int code) {
  if (code < XS_Unknown || code > XS_Cubic) return CrystalSystem::unknown;
  return static_cast<CrystalSystem>(code);
}

// Codes without a public counterpart read as none, so a new AI_ code needs its own case to show up
// in a value.
ExtraInfo ExtraInfoOfCode(int code) {
  switch (code) {
    case AI_Enantiomorphic:
      return ExtraInfo::enantiomorphic;
    case AI_Obverse:
      return ExtraInfo::obverse;
    case AI_Reverse:
      return ExtraInfo::reverse;
    default:
      return ExtraInfo::none;
  }
}

Operation OperationOf(const RTMx& S) { return Operation(S.R, S.T); }

// The full group in the order of the -AllXYZ export.
std::vector<Operation> FullGroup(const Tolvex& group) {
  std::vector<Operation> full;
  // The position goes unused: the order of the calls alone gives the order of the list.
  ForEachFullGroupOperation(group, [&](const RTMx& op, const FullGroupPosition&) {
    full.push_back(OperationOf(op));
    return true;
  });
  return full;
}

// Parses the Hall symbol into a fresh record and completes it; a symbol that
// cannot be read gives the position at which reading stopped.
Result<Group> BuildGroup(const char* hallSymbol, const TabSgNameRow* row) {
  return WithoutExceptions([&]() -> Result<Group> {
    auto record = std::make_shared<detail::GroupRecord>();
    Tolvex& group = record->Record;
    group.TabSgName = row;
    // Table Hall symbols are read into the compact list, as the command line does.
    if (row != nullptr) group.ExpandMode = 1;
    Status status;
    const int position = ReadHallSymbol(hallSymbol, group, status);
    // Here the failure lies in the text of the symbol, so the error carries the position; a
    // failure of the completion below has no place in the symbol to point to.
    if (Failed(status)) return ToError(status, position);
    // The record is given away here, and on failure it dies inside the call, so the reference
    // group must not be used after this line.
    Group value = CompleteGroupRecord(std::move(record), status);
    if (Failed(status)) return ToError(status);
    return value;
  });
}

}  // namespace

namespace detail {

// Both vectors get their full size at once because Record keeps raw pointers into them; resizing
// either one later could leave those pointers dangling.
GroupRecord::GroupRecord() : Operations(MaxGroupOperations), Infos(MaxGroupOperations) {
  Record.ListCapacity = MaxGroupOperations;
  Record.ListSeitzMx = Operations.data();
  Record.ListRotMxInfo = Infos.data();
  ClearTolvex(Record);
}

const Tolvex* GroupAccess::RecordOf(const Group& group) {
  return group.record_ != nullptr ? &group.record_->Record : nullptr;
}

const GroupRecord* GroupAccess::SharedRecordOf(const Group& group) { return group.record_.get(); }

// Reads the record as for a named basis, then replaces the two fields that differ: the symbol, and
// the centring, which FromRecord takes from the lattice table of the record.
Group GroupAccess::FromUnnamedBasis(std::shared_ptr<const GroupRecord> record,
                                    const std::string& hallSymbol) {
  Group value = FromRecord(std::move(record));
  value.hall_symbol_ = WithoutLeadingBlanks(hallSymbol.c_str());
  // The pure translations among the operations are the centring vectors of
  // the basis, the zero vector first.
  value.centring_.clear();
  // A cell doubled along a, for instance, has the old lattice step as the identity rotation with
  // translation 1/2, 0, 0, and that vector is picked up here from the operations.
  for (const Operation& op : value.operations_)
    if (op.rotation() == Rotation{1, 0, 0, 0, 1, 0, 0, 0, 1}) value.centring_.push_back(op.translation());
  return value;
}

Group GroupAccess::FromRecord(std::shared_ptr<const GroupRecord> record) {
  const Tolvex& group = record->Record;
  Group value;
  // The stored operations are copied without the centring vectors and the implied inversion, which
  // are kept beside them. Two stored operations in a C-centred group with an implied inversion
  // stand for 2 x 2 x 2 = 8 in the full group.
  for (int i = 0; i < group.ListSize; ++i)
    value.compact_.push_back(OperationOf(group.ListSeitzMx[i]));
  for (int i = 0; i < group.Lattice->VectorCount; ++i)
    value.centring_.push_back(group.Lattice->Vectors[i]);
  if (group.CentricCode == -1)
    value.implied_inversion_ = Operation(InversionRotMx, Translation{0, 0, 0});
  value.operations_ = FullGroup(group);
  // Judged by the rotation parts of the full group and not by CentricCode, so an inversion whose
  // centre lies off the origin counts as well.
  for (const Operation& op : value.operations_)
    if (op.rotation() == InversionRotMx) value.centrosymmetric_ = true;
  value.lattice_ = static_cast<LatticeType>(group.Lattice->Code);
  value.inversion_off_origin_ = group.CentreOffOrigin != 0;
  value.point_order_ = group.OrderPoint;
  value.point_group_ = PointGroupOfCode(group.PointGroup);
  value.laue_group_ = LaueGroupOfCode(group.PointGroup);
  value.crystal_system_ = CrystalSystemOfCode(group.XtalSystem);
  value.unique_axis_ = UniqueAxis{static_cast<char>(group.UniqueAxis),
                                  static_cast<char>(group.UniqueAxisDirCode)};
  value.extra_info_ = ExtraInfoOfCode(group.AuxInfo);
  value.hall_symbol_ = WithoutLeadingBlanks(group.HallSymbol.data());
  // A group without a table row keeps the default setting.
  if (group.TabSgName != nullptr) value.setting_ = SettingOfRow(*group.TabSgName);
  // These vectors must be in the record before the value is made, which is why FinishGroupRecord
  // computes them ahead of its call to FromRecord.
  for (int i = 0; i < group.SiVectorCount; ++i)
    value.seminvariants_.push_back(Seminvariant{group.SiVector[i], group.SiModulus[i]});
  // The value keeps the record alive for the writers and tests that later fetch it through
  // RecordOfGroup. Moving the shared pointer leaves the record where it is, so its pointers into
  // its own storage still hold.
  value.record_ = std::move(record);
  return value;
}

}  // namespace detail

const Tolvex* RecordOfGroup(const Group& group, Status& status) {
  const Tolvex* record = detail::GroupAccess::RecordOf(group);
  if (record == nullptr) RecordSgError(status, "Error: The group has no operations");
  return record;
}

// The empty group returned on failure is a placeholder: callers must test status, not the value.
Group CompleteGroupRecord(std::shared_ptr<detail::GroupRecord> record, Status& status) {
  // From here on failure is judged by status alone, so a nonzero return code has to be turned into
  // a recorded message.
  if (CompleteTolvex(record->Record, status) != 0) RequireFailureMessage(status);
  if (Failed(status)) return Group();
  return FinishGroupRecord(std::move(record), status);
}

Group FinishGroupRecord(std::shared_ptr<detail::GroupRecord> record, Status& status) {
  // A negative result is the failure; zero passes, as a group may have no seminvariant vectors.
  if (ComputeSiVectors(record->Record, status) < 0) RequireFailureMessage(status);
  if (Failed(status)) return Group();
  return detail::GroupAccess::FromRecord(std::move(record));
}

Group get_group(const Setting& setting) {
  return WithoutExceptions([&]() -> Group {
    const TabSgNameRow* row = RowOfSetting(setting);
    if (row == nullptr) return Group();
    // A row of the table always builds; a failure here would be the table's.
    Result<Group> group = BuildGroup(row->HallSymbol, row);
    return group.ok() ? std::move(group).value() : Group();
  }, Group());
}

Result<Group> find_group(std::string_view symbol, Convention convention) {
  return WithoutExceptions([&]() -> Result<Group> {
    Result<Setting> setting = find_setting(symbol, convention);
    if (!setting) return setting.error();
    // Needs no null test: find_setting takes the index from a row of the same table, so it lies
    // within range.
    const TabSgNameRow* row = RowOfSetting(*setting);
    return BuildGroup(row->HallSymbol, row);
  });
}

bool IsInUnnamedBasis(const Group& group) {
  const detail::GroupRecord* record = detail::GroupAccess::SharedRecordOf(group);
  // The empty group has no record and counts as named, so has_named_axes is true for it.
  return record != nullptr && record->UnnamedBasis;
}

bool has_named_axes(const Group& group) { return !IsInUnnamedBasis(group); }

Result<Group> GroupOfOperations(std::vector<RTMx> operations) {
  return WithoutExceptions([&]() -> Result<Group> {
    Status status;
    GivenGroup given;
    auto record = std::make_shared<detail::GroupRecord>();
    if (!DescribeGivenGroup(std::move(operations), given, record->Record, status))
      return ToError(status);
    // In a known basis the description has completed the record as -Hall
    // completes the group's Hall symbol.
    if (!given.UnnamedBasis) {
      Group value = FinishGroupRecord(std::move(record), status);
      if (Failed(status)) return ToError(status);
      return value;
    }
    // The reference setting is completed in a record of its own, because the other one has to keep
    // the operations as given; it is dropped on return.
    detail::GroupRecord scratch;
    StoreUnnamedBasis(given, scratch.Record, record->Record, status);
    if (Failed(status)) return ToError(status);
    // The flag and the reference are set before the record is handed over, since group values
    // share it as const.
    record->UnnamedBasis = true;
    record->Reference = given.Reference;
    return detail::GroupAccess::FromUnnamedBasis(std::move(record), given.HallSymbol);
  });
}

Result<Group> find_group_from_hall(std::string_view hallSymbol) {
  return WithoutExceptions([&]() -> Result<Group> {
    // The copy supplies the terminating zero that a string_view need not have and the readers of C
    // strings rely on.
    const std::string text(hallSymbol);
    // Without an operator in parentheses the text is a plain Hall symbol and goes straight to the
    // parser, with no table row and so without the compact mode forced for rows.
    if (FindOperatorParenthesis(text.c_str()) < 0) return BuildGroup(text.c_str(), nullptr);
    Status status;
    OperationGroup named;
    const int position = ReadExtendedHallSymbol(text.c_str(), named, status);
    if (Failed(status)) return ToError(status, position);
    // The operations alone go on and the description is chosen anew, so an extended symbol whose
    // basis the classification knows comes back with a plain Hall symbol.
    return GroupOfOperations(std::move(named.Operations));
  });
}

Result<Group> find_group_from_operations(const std::vector<Operation>& operations) {
  std::vector<RTMx> matrices;
  // Wrapping the translations makes operations that differ by whole cells enter as the same
  // matrix.
  for (const Operation& op : operations)
    matrices.push_back(RTMx{op.rotation(), op.wrapped().translation()});
  return GroupOfOperations(std::move(matrices));
}

Result<Group> find_group_from_triplets(std::string_view triplets) {
  return WithoutExceptions([&]() -> Result<Group> {
    Status status;
    OperationList list = ReadOperationList(triplets, status);
    if (Failed(status)) return ToError(status);
    return GroupOfOperations(std::move(list.Operations));
  });
}

}  // namespace tolvex
