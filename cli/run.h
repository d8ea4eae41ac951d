// The whole run of the tool over one command line: options, table requests,
// echo, every setting through the pipeline, and the comparison of two settings.
#pragma once

namespace tolvex {

// Returns the exit status of a run that ends normally; runs that end early
// leave through EndRun.
int RunTolvex(int argc, char** argv);

}  // namespace tolvex
