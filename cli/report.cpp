// What the user is told when a run goes wrong: the failure of a step, the
// usage text, a message that ends the run, and the end of the run.
#include "cli/report.h"

namespace tolvex {

bool ReportStatus(Status& status, bool clearError, bool mustBeSet) {
  if (mustBeSet && !Failed(status))
    RecordSgError(status, "Internal Error: SgError not set but should be");
  if (!Failed(status)) return true;
  std::fprintf(stdout, "%s: %s\n", ProgramName, status.Message.c_str());
  if (!clearError) return false;
  status = Status{};
  return true;
}

void ReportFatal(const char* message) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s: %s\n", ProgramName, message);
}

void PrintUsage() {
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
  };
  std::fflush(stdout);
  std::fprintf(stderr, "usage: %s [options] [SpaceGroupName_or_# [SpaceGroupName_or_#]]\n",
               ProgramName);
  for (const char* line : optionLines) std::fprintf(stderr, "  %s\n", line);
  std::fprintf(stderr, "\n");
  std::fprintf(stderr, "examples: %s 68\n", ProgramName);
  std::fprintf(stderr, "          %s C2/m:c2 -XYZ\n", ProgramName);
  std::fprintf(stderr, "          %s \"Oh^3\" -Shelx\n", ProgramName);
  std::fprintf(stderr, "          %s -Hall \"-F 4y 2\" -Standard\n", ProgramName);
  std::fprintf(stderr, "          %s -VolI 15 -VolA 15\n", ProgramName);
  std::fprintf(stderr, "          %s -ListTable=68\n", ProgramName);
}

int FinishRun(int status) {
  std::fflush(stdout);
  return status;
}

}  // namespace tolvex
