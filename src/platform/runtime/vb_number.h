#pragma once
// Whole-number conversion and rounding as the legacy language did it:
// halves go to the even neighbour, integer division rounds both operands
// first, 16-bit overflow is an error (never a silent wrap).
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/runtime/legacy_error.h"

namespace dorva::vb {

// Nearest whole number, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline double RoundHalfEven(double x) {
  double r = std::nearbyint(x);  // default rounding mode is to-nearest-even
  return r;
}
inline float RoundHalfEven(float x) { return std::nearbyintf(x); }

// Round to n decimals, halves to even (the legacy Round(x, n)).
double RoundDecimals(double x, int decimals);

// CInt / CLng: nearest, halves to even; nullopt when out of range.
std::optional<int16_t> ToInt16(double x);
std::optional<int32_t> ToInt32(double x);

// Throwing forms for handler code run under a step guard (error 6 "Overflow").
int16_t CInt(double x);
int32_t CLng(double x);

// Int(x): largest whole number <= x. Fix(x): truncation toward zero.
inline double Int(double x) { return std::floor(x); }
inline double Fix(double x) { return std::trunc(x); }

// a \ b: both operands rounded half-even to whole numbers, then truncating
// division (7.5 \ 2 = 8 \ 2 = 4). Division by zero raises error 11.
int32_t IntDiv(double a, double b);
// a Mod b with the same operand rounding; sign follows a.
int32_t Mod(double a, double b);

// 16-bit store of a computed value: overflow raises error 6.
inline int16_t StoreInt16(double x) { return CInt(x); }

}  // namespace dorva::vb
