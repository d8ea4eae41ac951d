// The whole run of the tool over one command line: options, table requests,
// echo, every setting through the pipeline, and the comparison of two settings.
#include "cli/run.h"

#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "cli/command_line.h"
#include "cli/pipeline.h"
#include "cli/report.h"
#include "output/table_listings.h"
#include "tolvex/version.h"

namespace tolvex {

namespace {

int Run(int argc, char** argv) {
  const std::unique_ptr<RunState> state = std::make_unique<RunState>();
  RunState& run = *state;
  OutputState& output = run.Output;
  switch (FindInformationRequest(argc, argv)) {
    case InformationRequest::Help:
      WriteUsage(stdout);
      return FinishRun(0, output);
    case InformationRequest::Version:
      std::printf("%s %s\n", ProgramName, std::string(get_version()).c_str());
      return FinishRun(0, output);
    case InformationRequest::None:
      break;
  }
  const CommandLine commandLine = ReadCommandLine(argc, argv);
  if (commandLine.Usage) {
    PrintUsage(output);
    return FinishRun(1, output);
  }
  run.Options = commandLine.Options;
  const RunOptions& options = run.Options;

  // The tables are written straight from the texts of the build, each with a
  // line end after it.
  bool printedTable = false;
  if (options.TableRequest != 0) {
    ListSettingsTable(options.TableRequest, options.Convention, stdout);
    std::fputc('\n', stdout);
    printedTable = true;
  }
  if (options.CIF) {
    WriteCifTable(stdout);
    std::fputc('\n', stdout);
    printedTable = true;
  }
  if (options.SettingCount == 0) {
    if (printedTable) return FinishRun(0, output);
    PrintUsage(output);
    return FinishRun(1, output);
  }

  if (!options.Space) EchoCommandLine(argc, argv, stdout);
  LoadUnitCell(options, run.CellA);
  // Setting B may be appended while setting A is processed (-Standard).
  for (int i = 0; i < options.SettingCount; ++i)
    if (!ProcessSetting(run, i)) return FinishRun(1, output);
  return FinishRun(CompareSettings(run), output);
}

}  // namespace

int RunTolvex(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc&) {
    // The run's state is gone with the exception; the stream keeps its error.
    OutputState output;
    ReportFatal("Not enough core", output);
    return FinishRun(1, output);
  }
}

}  // namespace tolvex
