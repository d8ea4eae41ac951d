// The whole run of the tool over one command line: options, table requests,
// echo, every setting through the pipeline, and the comparison of two settings.
#include "cli/run.h"

#include <cstdio>

#include "cli/command_line.h"
#include "core/error.h"
#include "cli/pipeline.h"
#include "output/symbol_printing.h"

namespace tolvex {

namespace {

// The state lives beyond one call so that a run that is left early (through
// EndRun) leaves no storage unreachable; each run starts from a fresh state.
RunState& FreshRunState() {
  static RunState state;
  state = RunState{};
  return state;
}

void LoadUnitCell(const RunOptions& options, UnitCell& cell) {
  cell = UnitCell{};
  cell.a = options.UnitCell[0];
  cell.b = options.UnitCell[1];
  cell.c = options.UnitCell[2];
  cell.alpha = options.UnitCell[3];
  cell.beta = options.UnitCell[4];
  cell.gamma = options.UnitCell[5];
  cell.SinStale = cell.CosStale = 1;
}

}  // namespace

int RunTolvex(int argc, char** argv) {
  SgError = nullptr;
  RunState& run = FreshRunState();
  RunOptions& options = run.Options;
  ReadCommandLine(argc, argv, options);

  bool printedTable = false;
  if (options.TableRequest != 0) {
    ListSettingsTable(options.TableRequest, options.Convention, stdout);
    ReportSgError(true, false);
    std::fputc('\n', stdout);
    printedTable = true;
  }
  if (options.CIF) {
    ListCIF(stdout);
    ReportSgError(true, false);
    std::fputc('\n', stdout);
    printedTable = true;
  }
  if (options.SettingCount == 0) {
    if (!printedTable) PrintUsage();
    std::fflush(stdout);
    return 0;
  }

  if (!options.Space) EchoCommandLine(argc, argv, stdout);
  LoadUnitCell(options, run.CellA);
  // Setting B may be appended while setting A is processed (-Standard).
  for (int i = 0; i < options.SettingCount; ++i) ProcessSetting(run, i);
  const int status = CompareSettings(run);
  std::fflush(stdout);
  return status;
}

}  // namespace tolvex
