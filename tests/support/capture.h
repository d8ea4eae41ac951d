// What a writer prints, captured from a temporary stream, for the tests of
// the text writers.
#pragma once

#include <cstdio>
#include <string>

namespace tolvex {
namespace testing {

// Runs the writer on a temporary stream and returns everything it wrote.
template <typename Write>
std::string Capture(Write write) {
  std::FILE* stream = std::tmpfile();
  if (stream == nullptr) return "<no temporary file>";
  write(stream);
  std::string text;
  std::rewind(stream);
  for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream))
    text.push_back(static_cast<char>(c));
  std::fclose(stream);
  return text;
}

}  // namespace testing
}  // namespace tolvex
