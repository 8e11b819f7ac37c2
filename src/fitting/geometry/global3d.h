#pragma once
// Angle helpers shared by every 3D class of the fitting room. All values are
// single precision on purpose: the fitter's thresholds were tuned on them.
#include <cstdint>

namespace dorva::fitting {

// The pi the angle functions add and subtract (a double, as written).
inline constexpr double kPi = 3.14159265358979;
// Degree factors held as singles: DegreesToRadians(90) is not exactly pi/2,
// so its cosine is not 0 and only 0 degrees has a sine of exactly 0.
inline constexpr float kDegToRadSingle = 0.017453292f;
inline constexpr float kRadToDegSingle = 57.29578f;

// atan2(q, p) in radians; (0, 0) gives -pi/2.
float AngleOfPoint(float p, float q);
// Turns (p, q) about the origin by angle radians.
void RotateInPlane(float angle, float& p, float& q);
// Whole degrees to radians with the single factor.
float DegreesToRadians(int16_t degrees);
float RadiansToDegrees(float radians);
// Real degrees (view angles such as 4.5 * k) to radians with the same factor.
float ViewAngleToRadians(float degrees);

// Round to 4 decimals, halves to even (the crossing and box values).
float RoundTo4(float x);

}  // namespace dorva::fitting
