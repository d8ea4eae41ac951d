// The version of the library, which the command line prints for --version.
#pragma once

#include <string_view>

#include "tolvex/export.h"

namespace tolvex {

// "1.0.0": major, minor and patch, the major number that of the shared library.
TOLVEX_API std::string_view get_version();

}  // namespace tolvex
