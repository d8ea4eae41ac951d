// The whole run of the tool over one command line: options, table requests,
// echo, every setting through the pipeline, and the comparison of two settings.
#pragma once

namespace tolvex {

// Runs the tool over the arguments and returns its exit status; the caller
// ends the process with it. Running out of memory ends the run with
// "tolvex: Not enough core" on standard error and status 1.
int RunTolvex(int argc, char** argv);

}  // namespace tolvex
