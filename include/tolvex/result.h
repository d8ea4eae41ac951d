// The value of a call that can fail: either what was asked for, or the error
// with the message the command line would print and, for a Hall symbol, where.
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace tolvex {

// The message is the text the command line prints after "tolvex: " (or, for a
// Hall symbol that cannot be read, below its caret line). position is the
// 1-based position of the character of a Hall symbol at which reading stopped,
// and 0 for every other error.
struct Error {
  std::string message;
  int position = 0;
};

// Holds the value or the error, never both. Asking a failed result for its
// value is a bug of the caller (checked in debug builds); nothing is thrown.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(Error error) : error_(std::move(error)) {}

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }

  const T& value() const& {
    assert(ok());
    return *value_;
  }
  T& value() & {
    assert(ok());
    return *value_;
  }
  T&& value() && {
    assert(ok());
    return std::move(*value_);
  }
  const T& operator*() const& { return value(); }
  const T* operator->() const { return &value(); }

  // The error of a failed result; an empty message when the result holds a value.
  const Error& error() const { return error_; }

 private:
  std::optional<T> value_;
  Error error_;
};

}  // namespace tolvex
