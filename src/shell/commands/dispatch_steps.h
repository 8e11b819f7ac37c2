#pragma once
// Small helpers the dispatcher files share: one statement guarded on its
// own (a failing statement is skipped without a word and the command goes
// on), and the arithmetic that fails the way the legacy arithmetic did.
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "platform/runtime/legacy_error.h"
#include "platform/runtime/step_guard.h"
#include "platform/runtime/vb_number.h"

namespace dorva::shell::steps {

using ::dorva::Guarded;

// a / b, with division by zero and a result beyond the doubles an error.
inline double Div(double a, double b) {
  if (b == 0) throw vb::LegacyError(vb::kDivisionByZero, "Division by zero");
  const double q = a / b;
  if (!std::isfinite(q)) throw vb::LegacyError(vb::kOverflow, "Overflow");
  return q;
}

// A value that must be a number before it is stored.
inline double Finite(double x) {
  if (!std::isfinite(x)) throw vb::LegacyError(vb::kOverflow, "Overflow");
  return x;
}

// A count of steps: nearest whole number, halves to even, as 16 bits; 0
// when it cannot be worked out (not a number, beyond 16 bits).
inline int16_t StepCount(double x) {
  const std::optional<int16_t> n = vb::ToInt16(x);
  return n ? *n : 0;
}

inline bool IsLetter(int c, char upper) { return c == upper || c == upper + ('a' - 'A'); }

}  // namespace dorva::shell::steps
