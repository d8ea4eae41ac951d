// Reading a crystallographic file of either kind: the whole text from a path
// or standard input, its kind told from its content, and what it says.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "core/status.h"
#include "input/file_content.h"

namespace tolvex {

// The bytes of the file; "-" names the caller's standard input, which is read
// to its end (null when the caller has none to give). Records a message when
// the file is missing, cannot be read or is too large.
std::optional<std::string> ReadFileText(const std::string& path, std::FILE* standardInput,
                                        Status& status);

// A CIF opens (after comments) with a data block header, or with the CIF 2.0
// magic comment; a SHELX file has a TITL, CELL, LATT or SYMM card at the start
// of a line. Nothing when neither is seen.
std::optional<FileKind> RecogniseFileKind(std::string_view text);

// The content of a file of either kind; an unrecognised or empty text is an
// error.
FileContent ReadFileContent(std::string_view text, Status& status);

// ReadFileText, then ReadFileContent.
FileContent ReadCrystallographicFile(const std::string& path, std::FILE* standardInput,
                                     Status& status);

}  // namespace tolvex
