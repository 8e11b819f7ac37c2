/*
 * Number helpers for the engine: rounding that saturates, vector and whole-number point
 * arithmetic, conversions between angle triples and directions, and inverse trigonometry. Inputs
 * with no defined result, such as a zero vector's direction or an arccosine beyond 1, mostly
 * answer 0 or a zero vector instead of NaN, and callers such as the face culling build on that.
 * Angle triples hold the turns about Z, X and Y in their X, Y and Z fields. Random values come
 * from the source passed in, so a fixed sequence repeats the same results.
 */
#include "viewer3d/engine/vector_math.h"

#include <cmath>
#include <limits>

#include "platform/runtime/vb_text.h"
#include "viewer3d/engine/matrix_math.h"

namespace dorva::viewer3d {
namespace {

float Uniform(RandomSource& random, float lo, float hi) { return lo + (hi - lo) * random.Next(); }

}  // namespace

int32_t RoundToInt32(double v) {
  if (std::isnan(v)) return 0;
  constexpr double lo = std::numeric_limits<int32_t>::min();
  constexpr double hi = std::numeric_limits<int32_t>::max();
  // 2.5 gives 2 and 3.5 gives 4. The limits are tested before the cast because converting an
  // out-of-range double to an integer is undefined.
  const double r = std::nearbyint(v);  // to nearest, halves to even
  if (r <= lo) return std::numeric_limits<int32_t>::min();
  if (r >= hi) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(r);
}

int16_t RoundToInt16(double v) {
  // Narrowed in two steps, saturating in both: 40000 gives 32767.
  const int32_t r = RoundToInt32(v);
  if (r < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  if (r > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(r);
}

float LengthVec3(Vec3 p) { return std::sqrt(p.X * p.X + p.Y * p.Y + p.Z * p.Z); }

Vec3 NormalizeVec3(Vec3 p) {
  const float len = LengthVec3(p);
  if (len == 0) return ZeroVec3();
  return {p.X / len, p.Y / len, p.Z / len};
}

float CosineVec3(Vec3 p, Vec3 q) {
  // A zero vector has no direction; the answer 0 reads as a right angle, so tests for > 0 or < 0
  // both fail.
  if (p == ZeroVec3() || q == ZeroVec3()) return 0;
  return DotVec3(NormalizeVec3(p), NormalizeVec3(q));
}

Vec3 ProjectVec3(Vec3 p, Vec3 q) {
  const Vec3 u = NormalizeVec3(q);
  // For p = (3, 4, 0) and q = (10, 0, 0) the result is (3, 0, 0); the length of q does not matter.
  return ScaleVec3(u, DotVec3(p, u));
}

Vec3 ReflectVec3(Vec3 p, Vec3 n) {
  // Only a vector heading against n is reflected: (1, -1, 0) on n = (0, 1, 0) gives (1, 1, 0). One
  // leaving or running along the surface gives zero.
  if (CosineVec3(p, n) < 0) return SubVec3(p, ScaleVec3(ProjectVec3(p, n), 2));
  return ZeroVec3();
}

std::string Vec3Text(Vec3 p) { return vb::CStr(p.X) + "\t" + vb::CStr(p.Y) + "\t" + vb::CStr(p.Z); }

Vec3 RandomVec3(RandomSource& random) {
  const float x = Uniform(random, -1, 1);
  const float y = Uniform(random, -1, 1);
  return {x, y, Uniform(random, -1, 1)};
}

Vec4 RandomVec4(RandomSource& random) {
  const float x = Uniform(random, -1, 1);
  const float y = Uniform(random, -1, 1);
  const float z = Uniform(random, -1, 1);
  return {x, y, z, Uniform(random, -1, 1)};
}

std::string Vec4Text(Vec4 v) {
  return vb::CStr(v.X) + "\t" + vb::CStr(v.Y) + "\t" + vb::CStr(v.Z) + "\t" + vb::CStr(v.W);
}

IntPoint SubIntPoint(IntPoint p, IntPoint q) {
  // Computed in double, so the difference cannot overflow before RoundToInt32 saturates it.
  return {RoundToInt32(static_cast<double>(p.X) - q.X), RoundToInt32(static_cast<double>(p.Y) - q.Y)};
}

float DotIntPoint(IntPoint p, IntPoint q) {
  return static_cast<float>(static_cast<double>(p.X) * q.X + static_cast<double>(p.Y) * q.Y);
}

IntPoint AddIntPoint(IntPoint p, IntPoint q) {
  return {RoundToInt32(static_cast<double>(p.X) + q.X), RoundToInt32(static_cast<double>(p.Y) + q.Y)};
}

IntPoint MulIntPoint(IntPoint p, IntPoint q) {
  return {RoundToInt32(static_cast<double>(p.X) * q.X), RoundToInt32(static_cast<double>(p.Y) * q.Y)};
}

IntPoint ScaleIntPoint(IntPoint p, float s) { return {RoundToInt32(p.X * double{s}), RoundToInt32(p.Y * double{s})}; }

IntPoint RecipIntPoint(IntPoint p) {
  // Whole-number results leave only 1 and -1 for those inputs; 2 gives 0.5, which rounds to the
  // even 0, as larger values do.
  auto recip = [](int32_t v) { return v == 0 ? 0 : RoundToInt32(1.0 / v); };
  return {recip(p.X), recip(p.Y)};
}

float DotRecipIntPoint(IntPoint p, IntPoint q) { return DotIntPoint(p, RecipIntPoint(q)); }

IntPoint LerpIntPoint(IntPoint p, IntPoint q, float t) {
  // A t outside 0 to 1 extrapolates. From 0 to 10 with t 0.25 the value 2.5 rounds to 2.
  return {RoundToInt32(p.X + double{t} * (static_cast<double>(q.X) - p.X)), RoundToInt32(p.Y + double{t} * (static_cast<double>(q.Y) - p.Y))};
}

std::string IntPointText(IntPoint p) { return std::to_string(p.X) + "\t" + std::to_string(p.Y); }

IntPoint RandomIntPoint(RandomSource& random) {
  // Each coordinate is -1, 0 or 1, with 0 about twice as likely as either of the others.
  const int32_t x = RoundToInt32(2.0 * random.Next() - 1);
  return {x, RoundToInt32(2.0 * random.Next() - 1)};
}

float DegreesToRadians(float degrees) { return static_cast<float>(degrees * kPi / 180); }
float RadiansToDegrees(float radians) { return static_cast<float>(radians * 180 / kPi); }

Vec3 DirectionFromAngles(Vec3 angles) {
  // The turn about Z, held in angles.X, is left out because it does not move the +Z axis.
  const Matrix4 turn = MultiplyMatrix(RotationMatrix(kAxisX, angles.Y), RotationMatrix(kAxisY, angles.Z));
  return TransformPoint(MakeVec3(0, 0, 1), turn);
}

Vec3 AnglesFromDirection(Vec3 v) {
  // The heading is measured on the flattened vector against +Z, and the sign comes from X since an
  // arccosine cannot tell left from right. (1, 0, 0) gives a Y turn of pi / 2 and an X turn of 0.
  float angle_y = ArcCos(CosineVec3(MakeVec3(v.X, 0, v.Z), MakeVec3(0, 0, 1)));
  if (v.X < 0) angle_y = -angle_y;
  float angle_x = ArcCos(CosineVec3(v, MakeVec3(v.X, 0, v.Z)));
  if (v.Y > 0) angle_x = -angle_x;
  return {0, angle_x, angle_y};
}

float ArcCos(float x) {
  if (x == 1) return 0;
  if (x == -1) return static_cast<float>(kPi);
  if (std::fabs(x) > 1) return 0;
  // The square root is 0 at 1 and -1, hence the exact cases above. For 0.5 this is -0.5236 +
  // 1.5708 = 1.0472.
  return static_cast<float>(std::atan(-x / std::sqrt(1.0 - double{x} * x)) + kPi / 2);
}

// The result has no turn about Z, whatever the input had, because a direction does not record one.
Vec3 OppositeAngles(Vec3 angles) { return AnglesFromDirection(ScaleVec3(DirectionFromAngles(angles), -1)); }

float AngleTripleCosine(Vec3 a, Vec3 b) { return CosineVec3(DirectionFromAngles(a), DirectionFromAngles(b)); }

float ZeroAngleCosine(Vec3 a) { return CosineVec3(MakeVec3(0, 0, 1), DirectionFromAngles(a)); }

Vec3 RandomAngles(RandomSource& random) {
  const auto pi = static_cast<float>(kPi);
  const float z = Uniform(random, -pi, pi);
  const float x = Uniform(random, -pi, pi);
  return {z, x, Uniform(random, -pi, pi)};
}

float ArcSin(float x) {
  if (x == 1) return static_cast<float>(kPi / 2);
  if (x == -1) return static_cast<float>(-kPi / 2);
  if (std::fabs(x) > 1) return 0;
  return static_cast<float>(std::atan(x / std::sqrt(1.0 - double{x} * x)));
}

// The inverse secant and cosecant are arccos(1/x) and arcsin(1/x); the old
// arctangent forms gave 2.43 for arcsec 2.
float ArcSec(float x) {
  if (x == 1) return 0;
  if (x == -1) return static_cast<float>(kPi);
  // Also keeps 0 away from the division below.
  if (std::fabs(x) < 1) return 0;
  return static_cast<float>(std::acos(1.0 / x));
}

float ArcCosec(float x) {
  if (x == 1) return static_cast<float>(kPi / 2);
  if (x == -1) return static_cast<float>(-kPi / 2);
  if (std::fabs(x) < 1) return 0;
  return static_cast<float>(std::asin(1.0 / x));
}

// Where the function has a pole the engine answers 0; the poles are the
// nearest singles to pi / 2 and pi.
namespace {
const float kHalfPiF = static_cast<float>(kPi / 2);
const float kPiF = static_cast<float>(kPi);
}  // namespace

float Secant(float x) {
  if (x == kHalfPiF || x == -kHalfPiF) return 0;
  return static_cast<float>(1 / std::cos(double{x}));
}

float Cosecant(float x) {
  if (x == 0 || x == kPiF) return 0;
  return static_cast<float>(1 / std::sin(double{x}));
}

float Cotangent(float x) {
  if (x == 0 || x == kPiF) return 0;
  return static_cast<float>(1 / std::tan(double{x}));
}

float LogBase(float x, float base) {
  // The logarithm of 1 is 0 and would be a zero divisor. LogBase(8, 2) gives 3.
  if (base == 1) return 0;
  return static_cast<float>(std::log(double{x}) / std::log(double{base}));
}

// Shifts the arctangent into 0 to pi: 0 gives 1.5708 and 1 gives 2.3562.
float ArcTanQuarter(float x) { return static_cast<float>(std::atan(double{x}) + kPi / 2); }

}  // namespace dorva::viewer3d
