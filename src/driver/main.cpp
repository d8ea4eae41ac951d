// The tolvex executable: runs the driver over the command line.
#include "driver/run.h"

int main(int argc, char** argv) { return tolvex::RunTolvex(argc, argv); }
