// A setting given by its symmetry operations (a list, a CIF or SHELX file, an
// extended Hall symbol): the group they generate and how it is to be described.
#pragma once

#include <optional>
#include <string>

#include "basis/operations_reference.h"
#include "cli/command_line.h"
#include "core/status.h"
#include "group/operation_closure.h"
#include "input/file_content.h"

namespace tolvex {

struct GivenSetting {
  bool Active = false;  // the setting came from operations, not from a symbol
  OperationGroup Group;  // closed, in the basis it was given in
  // The description to print: in a basis the classification knows, the Hall
  // symbol that rebuilds the group (a table row's when the group is one);
  // otherwise the extended Hall symbol of the reference setting.
  std::string HallSymbol;
  bool UnnamedBasis = false;
  OperationsReference Reference;  // filled for an unnamed basis
  // What a file says beside its operations.
  std::string BlockName;
  FileNames Names;
  std::optional<CellParameters> Cell;
};

// True when the entry is given by operations: -Ops, -Read, or after -Hall a
// symbol with an operator "H (V)".
bool IsGivenByOperations(const SettingEntry& entry);

// Reads the operations of the entry, closes them into a group and decides how
// it is described. False with a message; mark is then the 1-based position
// in an extended Hall symbol to point at, or 0.
bool ReadGivenSetting(const SettingEntry& entry, GivenSetting& given, int& mark, Status& status);

// The name a file gives its group, judged against the operations.
struct FileNameVerdict {
  std::string Name;  // as the file writes it; empty when the file names nothing
  bool Agrees = false;
  // The row the name finds (default convention; for a Hall symbol the first
  // row with that symbol), or null when it finds none.
  const TabSgNameRow* NamedRow = nullptr;
};

// The Hermann-Mauguin name when the file gives one, else the Hall symbol,
// else the number.
FileNameVerdict JudgeFileName(const GivenSetting& given, Status& status);

}  // namespace tolvex
