// The tolvex executable: runs the driver over the command line and returns
// the status of a run that ends normally.
#include "cli/run.h"

int main(int argc, char** argv) { return tolvex::RunTolvex(argc, argv); }
