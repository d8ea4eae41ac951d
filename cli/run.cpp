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
#include "tolvex/texts.h"
#include "tolvex/version.h"

namespace tolvex {

namespace {

// A table text and the line end after it; a failure is reported and the run goes on.
void PrintTableText(const Result<std::string>& text, RunState& run) {
  if (text.ok()) {
    std::fputs(text->c_str(), stdout);
  } else {
    RecordSgError(run.Failure, text.error().message);
    ReportStatus(run.Failure, true, false);
  }
  std::fputc('\n', stdout);
}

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

  bool printedTable = false;
  if (options.TableRequest != 0) {
    // The library asks for the whole table with number 0.
    const int number = options.TableRequest == -1 ? 0 : options.TableRequest;
    PrintTableText(format_table({number, static_cast<Convention>(options.Convention)}), run);
    printedTable = true;
  }
  if (options.CIF) {
    PrintTableText(format_cif_table(), run);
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
