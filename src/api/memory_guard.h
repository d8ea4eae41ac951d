// Keeps exceptions inside the library: an entry point that runs out of memory
// returns the command line's "Not enough core" or a fallback value instead.
#pragma once

#include <new>

#include "tolvex/result.h"

namespace tolvex {

// For entry points that return a Result. The message fits the string's own
// buffer, so the error itself needs no memory.
template <typename Body>
auto WithoutExceptions(Body body) noexcept -> decltype(body()) {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return Error{"Not enough core"};
  }
}

// For entry points that return a plain value: the fallback (an empty one,
// which needs no memory either) when memory runs out.
template <typename Body, typename Value>
auto WithoutExceptions(Body body, Value fallback) noexcept -> decltype(body()) {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return fallback;
  }
}

}  // namespace tolvex
