#pragma once
// A value or the reason it could not be had. C++20 has no std::expected yet.
#include <string>
#include <utility>
#include <variant>

namespace dorva {

struct Error {
  int code = 0;         // legacy error number where one applies (53 file not found, 6 overflow, ...)
  std::string message;  // text for the operator
};

template <typename T>
class Result {
 public:
  Result(T value) : v_(std::move(value)) {}
  Result(Error e) : v_(std::move(e)) {}
  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() { return std::get<0>(v_); }
  const T& value() const { return std::get<0>(v_); }
  T& operator*() { return value(); }
  const T& operator*() const { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  const Error& error() const { return std::get<1>(v_); }
  T value_or(T fallback) const { return ok() ? value() : fallback; }

 private:
  std::variant<T, Error> v_;
};

struct Ok {};
using Status = Result<Ok>;
inline Status Success() { return Ok{}; }
inline Error Fail(std::string message, int code = 0) { return Error{code, std::move(message)}; }

}  // namespace dorva
