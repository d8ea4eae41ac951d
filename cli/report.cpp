// What the user is told when a run goes wrong: the failure of a step, the
// usage text, a message that ends the run, and output that could not be written.
#include "cli/report.h"

#include <cerrno>
#include <cstring>

namespace tolvex {

bool ReportStatus(Status& status, bool clearError, bool mustBeSet) {
  // This test comes before the success test, so a step that failed without recording a reason is
  // still reported instead of passing as success.
  if (mustBeSet && !Failed(status))
    RecordSgError(status, "Internal Error: SgError not set but should be");
  if (!Failed(status)) return true;
  std::fprintf(stdout, "%s: %s\n", ProgramName, status.Message.c_str());
  if (!clearError) return false;
  // Without this reset the next step would start with the old failure still set, and its report
  // would repeat this message.
  status = Status{};
  return true;
}

void FlushOutput(OutputState& output) {
  // Cleared first, so that a value left by an earlier, unrelated call is not taken for the reason
  // of this flush.
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  // The stream's error flag is tested as well, because a flush can succeed after an earlier write
  // has already failed. A reason recorded before is kept.
  if ((flushed && !std::ferror(stdout)) || output.WriteError != 0) return;
  // If only the error flag was set, errno is still 0 here; EIO then keeps WriteError nonzero,
  // which FinishRun relies on to see the failure.
  output.WriteError = errno != 0 ? errno : EIO;
}

void ReportFatal(const char* message, OutputState& output) {
  FlushOutput(output);
  std::fprintf(stderr, "%s: %s\n", ProgramName, message);
}

void WriteUsage(std::FILE* out) {
  // Descriptions start at column 18 of each text: the longest option, -UnitCell="a..g", takes 16
  // characters and two spaces. The loop below prints whatever the array holds.
  static const char* const optionLines[] = {
      "-Hall|VolA|VolI   select conventions",
      "-ListTable[=#]    print [parts of] internal table",
      "-CIF              print internal table in CIF format",
      "-XYZ              print something like \"-x, y+1/2, z\"",
      "-AllXYZ           print all symmetry operations",
      "-Maple            print symmetry matrices in Maple format",
      "-Space            print symmetry file for AVS SpaceModule",
      "-Shelx            print Shelx LATT & SYMM cards",
      "-Schakal          print Schakal DU & SY cards",
      "-hklList          print simple hkl listing",
      "-Standard         compute transformation to \"standard\" setting",
      "-UnitCell=\"a..g\"  unit cell constants a, b, c, alpha, beta, gamma",
      "-v                be more verbose",
      "-Verify           debug option: verify transformations",
      "-ClearError       debug option: clear errors and continue",
      "-Ops              symbols are lists of operations (\"x,y,z; -x,-y,z\")",
      "-Read             symbols are CIF or SHELX files (- for standard input)",
  };
  std::fprintf(out, "usage: %s [options] [SpaceGroupName_or_# [SpaceGroupName_or_#]]\n",
               ProgramName);
  for (const char* line : optionLines) std::fprintf(out, "  %s\n", line);
  std::fprintf(out, "\n");
  std::fprintf(out, "examples: %s 68\n", ProgramName);
  std::fprintf(out, "          %s C2/m:c2 -XYZ\n", ProgramName);
  std::fprintf(out, "          %s \"Oh^3\" -Shelx\n", ProgramName);
  std::fprintf(out, "          %s -Hall \"-F 4y 2\" -Standard\n", ProgramName);
  std::fprintf(out, "          %s -VolI 15 -VolA 15\n", ProgramName);
  std::fprintf(out, "          %s -ListTable=68\n", ProgramName);
  std::fprintf(out, "          %s -Ops \"x,y,z; -x,y+1/2,-z+1/2\" -Standard\n", ProgramName);
  std::fprintf(out, "          %s -Read structure.cif -Standard\n", ProgramName);
}

void PrintUsage(OutputState& output) {
  FlushOutput(output);
  WriteUsage(stderr);
}

int FinishRun(int status, OutputState& output) {
  FlushOutput(output);
  if (output.WriteError == 0) return status;
  // The saved reason is used, since errno may have changed since the failed flush.
  std::fprintf(stderr, "%s: write error: %s\n", ProgramName, std::strerror(output.WriteError));
  return 1;
}

}  // namespace tolvex
