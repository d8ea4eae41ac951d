// A setting given by its symmetry operations (a list, a CIF or SHELX file, an
// extended Hall symbol): the group they generate and how it is to be described.
#pragma once

#include <optional>
#include <string>

#include "api/given_group.h"
#include "cli/command_line.h"
#include "core/status.h"
#include "input/file_content.h"

namespace tolvex {

struct GivenSetting {
  bool Active = false;  // the setting came from operations, not from a symbol
  GivenGroup Described;
  // What a file says beside its operations.
  std::string BlockName;
  FileNames Names;
  std::optional<CellParameters> Cell;
};

// True when the entry is given by operations: -Ops, -Read, or after -Hall a
// symbol with an operator "H (V)".
bool IsGivenByOperations(const SettingEntry& entry);

// Reads the operations of the entry, closes them into a group and decides how
// it is described; in a basis the classification knows, record is left
// completed (DescribeGivenGroup). False with a message; mark is then the
// 1-based position in an extended Hall symbol to point at, or 0.
bool ReadGivenSetting(const SettingEntry& entry, GivenSetting& given, Tolvex& record, int& mark,
                      Status& status);

}  // namespace tolvex
