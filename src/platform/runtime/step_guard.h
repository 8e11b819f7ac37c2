#pragma once
// The handlers' error policy: a failing step is skipped and the handler
// goes on with the next one, as the legacy handlers did. Steps whose
// failure the operator must learn of (a file write, a machine write) are
// reported in a message box, once per error key until Reset, so a failure
// met on every repaint does not bury the operator in boxes.
//
// Only runtime failures are caught (vb::LegacyError, std::runtime_error and
// a failed Status/Result); logic errors, such as an unscripted prompt in a
// test, go through.
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/operator/operator.h"
#include "platform/runtime/legacy_error.h"
#include "platform/runtime/result.h"

namespace dorva {

// One statement on its own: a runtime failure skips it without a word.
// Returns whether it ran through.
template <typename Fn>
bool Guarded(Fn&& fn) {
  try {
    fn();
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

enum class OnFailure {
  kSkip,  // skip without a word (the legacy rule for most steps)
  kTell,  // skip and tell the operator (failed file and machine writes)
};

class ErrorReporter {
 public:
  explicit ErrorReporter(Operator& op, std::string title = "Error") : op_(op), title_(std::move(title)) {}

  // Shows error under key unless that key was shown since the last Reset.
  // Returns whether a box was shown.
  bool Report(std::string_view key, const Error& error);
  void Reset() { shown_.clear(); }
  void Reset(std::string_view key) { shown_.erase(std::string(key)); }
  bool WasShown(std::string_view key) const { return shown_.count(std::string(key)) != 0; }

  // The last failure met by RunStep, told or not (for callers and tests).
  const Error& last_failure() const { return last_; }
  int failures() const { return failures_; }
  void NoteFailure(const Error& e) {
    last_ = e;
    ++failures_;
  }

 private:
  Operator& op_;
  std::string title_;
  std::set<std::string, std::less<>> shown_;
  Error last_;
  int failures_ = 0;
};

namespace detail {
template <typename T>
struct IsResult : std::false_type {};
template <typename T>
struct IsResult<Result<T>> : std::true_type {};
}  // namespace detail

// Runs one step. Returns true when it succeeded; on a failure notes it,
// tells it when asked, and returns false so the handler goes on.
template <typename Fn>
bool RunStep(ErrorReporter& reporter, std::string_view key, Fn&& fn, OnFailure on_failure = OnFailure::kSkip) {
  auto fail = [&](Error e) {
    reporter.NoteFailure(e);
    if (on_failure == OnFailure::kTell) reporter.Report(key, e);
    return false;
  };
  try {
    using R = std::invoke_result_t<Fn&>;
    if constexpr (detail::IsResult<std::decay_t<R>>::value) {
      auto r = fn();
      if (!r) return fail(r.error());
    } else {
      fn();
    }
    return true;
  } catch (const vb::LegacyError& e) {
    return fail(Error{e.code(), e.what()});
  } catch (const std::runtime_error& e) {
    return fail(Error{0, e.what()});
  }
}

}  // namespace dorva
