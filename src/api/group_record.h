// The engine's record behind a public group value, with the storage of its
// operation list, and the access through which the library builds the values.
#pragma once

#include <memory>
#include <vector>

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

  GroupRecord();
  GroupRecord(const GroupRecord&) = delete;
  GroupRecord& operator=(const GroupRecord&) = delete;
};

struct GroupAccess {
  // The record of a group value, or null for the empty group.
  static const Tolvex* RecordOf(const Group& group);
  // The value of a completed record with its seminvariants.
  static Group FromRecord(std::shared_ptr<const GroupRecord> record);
};

}  // namespace detail

// The record of a group value; the empty group has none to work on, which
// status then records.
const Tolvex* RecordOfGroup(const Group& group, Status& status);

// Completes a record that holds the generators of a group and computes its
// seminvariants: the group value, or the failure in status.
Group CompleteGroupRecord(std::shared_ptr<detail::GroupRecord> record, Status& status);

}  // namespace tolvex
