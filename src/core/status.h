// The record of the first failure of a computation: owned by the caller, passed
// down to every routine that can fail, and never kept anywhere else.
#pragma once

#include <string>
#include <string_view>

namespace tolvex {

// The message is empty while all is well. Only the first failure is kept, so
// the message that ends a computation is the one that caused it.
struct Status {
  std::string Message;
};

inline bool Failed(const Status& status) { return !status.Message.empty(); }

inline void RecordSgError(Status& status, std::string_view message) {
  if (status.Message.empty()) status.Message.assign(message.data(), message.size());
}

}  // namespace tolvex
