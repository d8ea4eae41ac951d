// The name a crystallographic file gives its group, judged against the group
// its operations generate: the command line's "Name in file" and the library's.
#pragma once

#include <string>

#include "core/status.h"
#include "data/setting_table.h"
#include "group/operation_closure.h"
#include "input/file_content.h"

namespace tolvex {

struct FileNameVerdict {
  std::string Name;  // as the file writes it; empty when the file names nothing
  bool Agrees = false;
  // The row the name finds (default convention; for a Hall symbol the first
  // row with that symbol), or null when it finds none.
  const TabSgNameRow* NamedRow = nullptr;
};

// The Hermann-Mauguin name when the file gives one, else the Hall symbol,
// else the number; it agrees when the group it names has the same operations.
FileNameVerdict JudgeFileName(const FileNames& names, const OperationGroup& group, Status& status);

}  // namespace tolvex
