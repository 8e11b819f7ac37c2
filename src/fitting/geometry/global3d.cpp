/*
 * Converts between points, angles and degrees for the geometry classes; RotateInPlane goes through
 * AngleOfPoint to polar form and back.
 */
#include "fitting/geometry/global3d.h"

#include <cmath>

namespace dorva::fitting {

float AngleOfPoint(float p, float q) {
  if (p != 0.0f) {
    const float ratio = q / p;
    double a = std::atan(static_cast<double>(ratio));
    // The arctangent covers the right half plane only, so a negative p needs half a turn more:
    // (-1, 1) gives -pi/4 + pi = 3pi/4.
    if (p < 0.0f) a += (q >= 0.0f) ? kPi : -kPi;
    return static_cast<float>(a);
  }
  return static_cast<float>(q <= 0.0f ? -kPi / 2 : kPi / 2);
}

void RotateInPlane(float angle, float& p, float& q) {
  const float b = angle + AngleOfPoint(p, q);
  // At the origin the radius is 0, so the angle chosen there has no effect.
  const float r = std::sqrt(p * p + q * q);
  p = static_cast<float>(r * std::cos(static_cast<double>(b)));
  q = static_cast<float>(r * std::sin(static_cast<double>(b)));
}

float DegreesToRadians(int16_t degrees) { return static_cast<float>(degrees) * kDegToRadSingle; }

float RadiansToDegrees(float radians) { return radians * kRadToDegSingle; }

float ViewAngleToRadians(float degrees) { return degrees * kDegToRadSingle; }

float RoundTo4(float x) {
  const double scaled = static_cast<double>(x) * 10000.0;
  return static_cast<float>(std::nearbyint(scaled) / 10000.0);
}

}  // namespace dorva::fitting
