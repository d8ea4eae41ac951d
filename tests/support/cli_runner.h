// Runs the built tolvex binary with given arguments and captures its standard
// output, standard error and exit status, for the command-line tests.
#pragma once

#include <string>
#include <vector>

namespace tolvex_cli {

struct CliResult {
  std::string Out;
  std::string Err;
  int Status;  // exit status, or -1 when the process did not exit normally
};

// Where the binary's standard output goes: a file that is read back, a device
// that is always full, nowhere (closed), or a pipe whose reader has gone (with
// SIGPIPE ignored, so that the write fails instead of ending the process).
enum class Stdout { Captured, Full, Closed, BrokenPipe };

// argv[0] is the binary's path; args follow it. Standard input reads the
// file at inputPath.
CliResult RunCli(const std::vector<std::string>& args, Stdout target = Stdout::Captured,
                 const std::string& inputPath = "/dev/null");

std::string BinaryPath();

// The lines of a text, without their line ends.
std::vector<std::string> SplitLines(const std::string& text);

}  // namespace tolvex_cli
