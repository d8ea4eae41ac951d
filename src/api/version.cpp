// The version of the library, set by the build from the version of the
// project, which the command line prints for --version.
#include "tolvex/version.h"

namespace tolvex {

std::string_view get_version() { return TOLVEX_VERSION; }

}  // namespace tolvex
