// The text that an engine writer prints on a stream, caught in a string so
// that the library can hand every text of the command line to its callers.
#include "api/text_capture.h"

#include <stdio.h>

#include <cstdlib>
#include <memory>


namespace tolvex {

namespace {

struct FreeText {
  void operator()(char* text) const { std::free(text); }
};

}  // namespace

std::string CaptureText(StreamWriter write, const void* context, Status& status) {
  char* data = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&data, &size);
  if (out == nullptr) {
    RecordSgError(status, "Not enough core");
    return std::string();
  }
  write(out, context, status);
  std::fclose(out);
  const std::unique_ptr<char, FreeText> owned(data);
  return std::string(owned.get(), size);
}

}  // namespace tolvex
