// Runs the built tolvex binary with given arguments and captures its standard
// output, standard error and exit status, for the command-line tests.
#include "support/cli_runner.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

// Each run passes through temporary files: RunCli lists the redirections of descriptors 0 to 2 as
// file actions, spawns the program with this process's environment, waits for it, then reads both
// files back and removes them. SplitLines works on any text, such as the output captured this way.
extern char** environ;

namespace tolvex_cli {

namespace {

// A file that cannot be opened yields an empty string; binary mode keeps the line ends as written.
std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// mkstemp fills in the X's and creates the file, which reserves the name; the descriptor is closed
// because later steps reopen the file by path.
std::string TempPath() {
  char path[] = "/tmp/tolvex_cli_XXXXXX";
  const int fd = mkstemp(path);
  if (fd >= 0) close(fd);
  return path;
}

}  // namespace

std::string BinaryPath() { return TOLVEX_BINARY; }

CliResult RunCli(const std::vector<std::string>& args, Stdout target,
                 const std::string& inputPath) {
  const std::string outPath = TempPath();
  const std::string errPath = TempPath();
  std::vector<std::string> argvText;
  argvText.push_back(BinaryPath());
  argvText.insert(argvText.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers refer into argvText, which must not grow from here on, or reallocation would
  // leave them dangling.
  for (std::string& a : argvText) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, inputPath.c_str(), O_RDONLY, 0);
  int pipeEnds[2] = {-1, -1};
  switch (target) {
    case Stdout::Captured:
      posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                       0600);
      break;
    case Stdout::Full:
      posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
      break;
    case Stdout::Closed:
      posix_spawn_file_actions_addclose(&actions, 1);
      break;
    case Stdout::BrokenPipe:
      if (pipe(pipeEnds) != 0) return CliResult{"", "pipe failed", -1};
      close(pipeEnds[0]);
      // File actions run in the order added, so the write end is copied to descriptor 1 before the
      // original is closed.
      posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
      posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
      break;
  }
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // An ignored signal stays ignored in the spawned program.
  struct sigaction previous {};
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  if (target == Stdout::BrokenPipe) sigaction(SIGPIPE, &ignore, &previous);
  pid_t pid = 0;
  // The status stays -1 if the spawn fails or a signal ends the process.
  CliResult result{"", "", -1};
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) result.Status = WEXITSTATUS(status);
  }
  if (target == Stdout::BrokenPipe) {
    sigaction(SIGPIPE, &previous, nullptr);
    close(pipeEnds[1]);
  }
  posix_spawn_file_actions_destroy(&actions);
  // Only Captured redirects to outPath; for the other targets Out is empty.
  result.Out = ReadWholeFile(outPath);
  result.Err = ReadWholeFile(errPath);
  std::remove(outPath.c_str());
  std::remove(errPath.c_str());
  return result;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  // A final line end adds no empty line: "a\n\nb\n" gives "a", "", "b", as start then equals the
  // size, 5.
  while (start < text.size()) {
    const auto end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace tolvex_cli
