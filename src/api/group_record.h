// The engine's record behind a public group value, with the storage of its
// operation list, and the access through which the library builds the values.
#pragma once

#include <memory>
#include <vector>

#include "basis/operations_reference.h"
#include "core/status.h"
#include "group/tolvex.h"
#include "tolvex/group.h"

namespace tolvex {
namespace detail {

// The record points into its own storage, so it is neither copied nor moved:
// group values share it read-only.
struct GroupRecord {
  std::vector<RTMx> Operations;
  std::vector<RotMxInfo> Infos;
  Tolvex Record{};
  // A group in a basis without named axes: the record holds its operations
  // as given, and the reference setting is the one found for them.
  bool UnnamedBasis = false;
  OperationsReference Reference;

  GroupRecord();
  GroupRecord(const GroupRecord&) = delete;
  GroupRecord& operator=(const GroupRecord&) = delete;
};

struct GroupAccess {
  // The record of a group value, or null for the empty group.
  static const Tolvex* RecordOf(const Group& group);
  static const GroupRecord* SharedRecordOf(const Group& group);
  // The value of a completed record with its seminvariants.
  static Group FromRecord(std::shared_ptr<const GroupRecord> record);
  // The value of a record in a basis without named axes, named by its
  // extended Hall symbol.
  static Group FromUnnamedBasis(std::shared_ptr<const GroupRecord> record,
                                const std::string& hallSymbol);
};

}  // namespace detail

// The record of a group value; the empty group has none to work on, which
// status then records.
const Tolvex* RecordOfGroup(const Group& group, Status& status);

// Completes a record that holds the generators of a group and computes its
// seminvariants: the group value, or the failure in status.
Group CompleteGroupRecord(std::shared_ptr<detail::GroupRecord> record, Status& status);
// The same for a record that is completed already.
Group FinishGroupRecord(std::shared_ptr<detail::GroupRecord> record, Status& status);

// Whether the group is given in a basis without named axes.
bool IsInUnnamedBasis(const Group& group);

// The group that the operations generate, in whatever basis they are given,
// described as the command line describes it.
Result<Group> GroupOfOperations(std::vector<RTMx> operations);

}  // namespace tolvex
