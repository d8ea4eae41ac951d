// The text that an engine writer prints on a stream, caught in a string so
// that the library can hand every text of the command line to its callers.
#pragma once

#include <cstdio>
#include <string>

#include "core/status.h"

namespace tolvex {

using StreamWriter = void (*)(std::FILE* out, const void* context, Status& status);

// Runs the writer on a stream in memory; the text written, with the writer's
// failure (or the stream's) in status.
std::string CaptureText(StreamWriter write, const void* context, Status& status);

// The same with a callable that takes the stream and the status.
template <typename Write>
std::string CaptureText(const Write& write, Status& status) {
  return CaptureText(
      [](std::FILE* out, const void* context, Status& s) {
        (*static_cast<const Write*>(context))(out, s);
      },
      &write, status);
}

}  // namespace tolvex
