// What the command-line tests read from a description: the text after the
// echo line, its lines, and the full group that a run with -AllXYZ lists.
#pragma once

#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "triplets.h"

namespace tolvex_cli {

// The output after the echo line.
std::string Description(const CliResult& r);

// The triplets that -AllXYZ prints, in order: the lines of the description
// that read as triplets of the listing (no other line of it does).
std::vector<std::string> AllXYZLines(const std::string& description);

// The full group that a run with -AllXYZ lists.
OpSet ListedGroup(const CliResult& r);

// The full group of a Hall symbol, plain or extended, as -Hall lists it.
OpSet GroupOfHallSymbol(const std::string& hall);

// The first line of the text that begins with head, or "".
std::string LineStartingWith(const std::string& text, const std::string& head);

std::string Joined(const std::vector<std::string>& items, const std::string& separator);

}  // namespace tolvex_cli
