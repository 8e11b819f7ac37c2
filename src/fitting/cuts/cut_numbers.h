#pragma once
// Number conversions the cut builders share. Proportions can come from a
// shape file, so any value must land in a 16-bit whole number or a single
// without undefined behaviour: beyond the range it stops at the nearest
// end, and a value that is not a number becomes 0.
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

#include "fitting/geometry/global3d.h"

namespace dorva::fitting {

// Nearest whole number, halves to even, held in 16 bits.
inline int16_t RoundToInt16(double x) {
  if (std::isnan(x)) return 0;
  const double r = std::nearbyint(x);
  if (r >= 32767.0) return 32767;
  if (r <= -32768.0) return -32768;
  return static_cast<int16_t>(r);
}

// A coordinate held as a single: beyond the single range it stops at the
// largest single, and a value that is not a number becomes 0.
inline float FiniteSingle(double x) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (std::isnan(x)) return 0.0f;
  if (x > kMax) return std::numeric_limits<float>::max();
  if (x < -kMax) return -std::numeric_limits<float>::max();
  return static_cast<float>(x);
}

// An angle in degrees rounded to whole degrees and turned into radians with
// the single factor of the geometry kernel.
inline float WholeDegreesToRadians(double degrees) { return DegreesToRadians(RoundToInt16(degrees)); }

// The sine, cosine and tangent of a single radian value, taken in double.
inline double Sin(float radians) { return std::sin(static_cast<double>(radians)); }
inline double Cos(float radians) { return std::cos(static_cast<double>(radians)); }
inline double Tan(float radians) { return std::tan(static_cast<double>(radians)); }

// The tangent of an angle rounded to whole degrees (the single factor).
inline double TanWholeDegrees(double degrees) { return Tan(WholeDegreesToRadians(degrees)); }

// Whether n is one of the listed vertex numbers.
inline bool Contains(std::span<const int> list, int n) {
  for (int v : list) {
    if (v == n) return true;
  }
  return false;
}

// A crown inset over a tangent: a zero tangent (a crown angle equal to the
// facet's offset, only from a hand-edited shape file) insets nothing, so
// the point stays on the girdle outline.
inline double InsetOver(double height, double tangent) { return tangent == 0.0 ? 0.0 : height / tangent; }

}  // namespace dorva::fitting
