#pragma once
// Whole-number conversion and rounding as the legacy language did it:
// halves go to the even neighbour, integer division rounds both operands
// first, 16-bit overflow is an error (never a silent wrap).
#include <cmath>
#include <concepts>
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
template <std::integral T>
double RoundHalfEven(T x) {
  return static_cast<double>(x);
}

// Round to n decimals, halves to even (the legacy Round(x, n)).
// The tie test uses the exact binary value of x: 0.125 is a true half and
// goes to 0.12, while 2.675 is stored just below the half and gives 2.67.
// The result is the double nearest to the rounded decimal. A negative count
// raises error 5.
double RoundDecimals(double x, int decimals);
// Single-precision Round: the float's exact value, result back in single.
float RoundDecimals(float x, int decimals);
template <std::integral T>
double RoundDecimals(T x, int decimals) {
  return RoundDecimals(static_cast<double>(x), decimals);
}

// CInt / CLng: nearest, halves to even; nullopt when out of range or NaN.
std::optional<int16_t> ToInt16(double x);
std::optional<int32_t> ToInt32(double x);

// Throwing forms for handler code run under a step guard (error 6 "Overflow").
int16_t CInt(double x);
int32_t CLng(double x);

// CSng: the nearest single; a finite value beyond the single range is an
// overflow (nullopt / error 6), never infinity.
std::optional<float> ToSingle(double x);
float CSng(double x);

// Int(x): largest whole number <= x. Fix(x): truncation toward zero.
inline double Int(double x) { return std::floor(x); }
inline double Fix(double x) { return std::trunc(x); }
inline float Int(float x) { return std::floor(x); }
inline float Fix(float x) { return std::trunc(x); }
template <std::integral T>
double Int(T x) {
  return static_cast<double>(x);
}
template <std::integral T>
double Fix(T x) {
  return static_cast<double>(x);
}

// a \ b: both operands rounded half-even to whole numbers, then truncating
// division (7.5 \ 2 = 8 \ 2 = 4). Division by zero raises error 11; an
// operand or result beyond 32 bits raises error 6.
int32_t IntDiv(double a, double b);
// a Mod b with the same operand rounding; sign follows a.
int32_t Mod(double a, double b);

// 16-bit store of a computed value: overflow raises error 6.
inline int16_t StoreInt16(double x) { return CInt(x); }

}  // namespace dorva::vb
