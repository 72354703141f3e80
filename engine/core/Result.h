#pragma once
#include <optional>
#include <string>
#include <utility>

/// Why a reader gave no value: a short text for the log line.
struct Failure {
  std::string why;
};

/// What every reader of saved or shipped data answers: the value read, or the reason there is none.
template <class T>
class Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(Failure failure) : error_(std::move(failure.why)) {}

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }

  /// The value; only when `ok()`.
  T& operator*() & { return *value_; }
  const T& operator*() const& { return *value_; }
  T&& operator*() && { return std::move(*value_); }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }

  /// The reason there is no value; empty when there is one.
  const std::string& error() const { return error_; }

 private:
  std::optional<T> value_;
  std::string error_;
};
