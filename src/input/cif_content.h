// Finding in a CIF file what it says about the space group: the block that
// lists symmetry operations, the operations, the cell and the names.
#pragma once

#include <string_view>

#include "core/status.h"
#include "input/file_content.h"

namespace tolvex {

// The first data block that holds one of the operation loops (CIF 1.1 and
// DDLm spellings), its cell when all six parameters are given, and the
// Hermann-Mauguin, Hall and number names it gives. Records a message for a
// syntax error or a file without operations.
FileContent ReadCifContent(std::string_view text, Status& status);

}  // namespace tolvex
