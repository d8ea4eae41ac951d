// Groups read from crystallographic files: the operations of a CIF or SHELX
// file, with the cell and the names the file gives beside them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tolvex/change_of_basis.h"
#include "tolvex/export.h"
#include "tolvex/group.h"
#include "tolvex/result.h"

namespace tolvex {

// What a file says about its group. The names are as the file writes them,
// empty when it gives none.
struct FileGroup {
  Group group;               // as find_group_from_operations describes it
  std::string block_name;    // the CIF data block read; empty for SHELX files
  std::optional<Cell> cell;  // the cell of the file in the basis of its operations
  std::string hermann_mauguin;
  std::string hall;
  std::string number;
};

// The group of a file's text, told to be a CIF (the first data block with an
// operation loop) or a SHELX .ins or .res file (LATT and SYMM cards) from its
// content, as the command line's -Read reads it; fails with its messages.
TOLVEX_API Result<FileGroup> read_group_text(std::string_view text);

// The same for the file at the path.
TOLVEX_API Result<FileGroup> read_group_file(const std::string& path);

// The name a file gives its group, judged as the command line's "Name in
// file" line judges it: the Hermann-Mauguin name when the file gives one,
// else the Hall symbol, else the number.
struct FileName {
  std::string name;  // as the file writes it; empty when the file names nothing
  // The group that name names has the same operations as the file's.
  bool agrees = false;
  // The setting the name finds (default convention; for a Hall symbol the
  // first row with that symbol), if it finds one.
  std::optional<Setting> named_setting;
};
TOLVEX_API FileName judge_file_name(const FileGroup& file);

}  // namespace tolvex
