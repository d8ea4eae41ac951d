// The fuzz targets' view of an input: texts in buffers of their exact size, so
// that a read past a terminating NUL is caught, and the check of an invariant.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace tolvex_fuzz {

// A NUL-terminated copy of bytes in a heap block with no slack after the NUL.
class ExactText {
 public:
  ExactText(const std::uint8_t* data, std::size_t size)
      : bytes_(new (std::nothrow) char[size + 1]) {
    if (!bytes_) std::abort();
    for (std::size_t i = 0; i < size; ++i) bytes_[i] = static_cast<char>(data[i]);
    bytes_[size] = '\0';
  }
  char* Get() const { return bytes_.get(); }

 private:
  std::unique_ptr<char[]> bytes_;
};

// An argument vector: the program name, then the input split at NUL bytes
// into at most maxArguments arguments (bytes after the last split are dropped).
// An empty input gives the program name alone.
class ArgumentVector {
 public:
  ArgumentVector(const std::uint8_t* data, std::size_t size, std::size_t maxArguments) {
    texts_.emplace_back(reinterpret_cast<const std::uint8_t*>("tolvex"), 6);
    std::size_t start = 0;
    for (std::size_t i = 0; size > 0 && i <= size && texts_.size() <= maxArguments; ++i) {
      if (i < size && data[i] != 0) continue;
      texts_.emplace_back(data + start, i - start);
      start = i + 1;
    }
    for (const ExactText& text : texts_) pointers_.push_back(text.Get());
    pointers_.push_back(nullptr);
  }
  int Count() const { return static_cast<int>(texts_.size()); }
  char** Vector() { return pointers_.data(); }

 private:
  std::vector<ExactText> texts_;
  std::vector<char*> pointers_;
};

// A broken invariant is a finding: the fuzzer stops on the abort.
inline void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace tolvex_fuzz
