#pragma once
// Vector, point, angle and scalar operations of the 3D engine, in single
// precision. Pure functions: values in, a new value out. Angles are radians
// and an angle triple is a Vec3 read as (AngleZ, AngleX, AngleY). Operations
// marked "spare" have no caller in the program; they complete the set.
#include <cstdint>
#include <string>

#include "common/state/scene_records.h"
#include "viewer3d/engine/random_source.h"

namespace dorva::viewer3d {

using dorva::Vec3;
using dorva::Vec4;

// The engine's own value of pi (not the shell's DegToRad).
inline constexpr double kPi = 3.14159265358979;

struct IntPoint {
  int32_t X = 0, Y = 0;
  bool operator==(const IntPoint&) const = default;
};

// Nearest whole number, halves to even; NaN gives 0 and values beyond the
// 32-bit range stop at its ends, so a far point stays a far point.
int32_t RoundToInt32(double v);
int16_t RoundToInt16(double v);

// ---- Vec3 ----
inline Vec3 MakeVec3(float x, float y, float z) { return {x, y, z}; }
inline Vec3 ZeroVec3() { return {0, 0, 0}; }
inline Vec3 OnesVec3() { return {1, 1, 1}; }
inline Vec3 AddVec3(Vec3 p, Vec3 q) { return {p.X + q.X, p.Y + q.Y, p.Z + q.Z}; }
inline Vec3 SubVec3(Vec3 p, Vec3 q) { return {p.X - q.X, p.Y - q.Y, p.Z - q.Z}; }
inline Vec3 ScaleVec3(Vec3 p, float s) { return {s * p.X, s * p.Y, s * p.Z}; }
inline float DotVec3(Vec3 p, Vec3 q) { return p.X * q.X + p.Y * q.Y + p.Z * q.Z; }
inline Vec3 CrossVec3(Vec3 p, Vec3 q) {
  return {p.Y * q.Z - p.Z * q.Y, p.Z * q.X - p.X * q.Z, p.X * q.Y - p.Y * q.X};
}
float LengthVec3(Vec3 p);
inline float Distance(Vec3 p, Vec3 q) { return LengthVec3(SubVec3(p, q)); }
// The zero vector stays the zero vector.
Vec3 NormalizeVec3(Vec3 p);
// Cosine of the angle between p and q; 0 when either is exactly zero.
float CosineVec3(Vec3 p, Vec3 q);
Vec3 ProjectVec3(Vec3 p, Vec3 q);
// p mirrored about the surface of normal n when it hits the front (cosine
// below 0); otherwise the zero vector.
Vec3 ReflectVec3(Vec3 p, Vec3 n);
inline Vec3 LerpVec3(Vec3 p, Vec3 q, float t) { return AddVec3(p, ScaleVec3(SubVec3(q, p), t)); }
inline bool EqualVec3(Vec3 p, Vec3 q) { return p == q; }
// Spare.
inline Vec3 MulVec3(Vec3 p, Vec3 q) { return {p.X * q.X, p.Y * q.Y, p.Z * q.Z}; }
inline Vec3 RecipVec3(Vec3 p) { return {1 / p.X, 1 / p.Y, 1 / p.Z}; }
inline float DotRecipVec3(Vec3 p, Vec3 q) { return DotVec3(p, RecipVec3(q)); }
inline Vec3 RejectVec3(Vec3 p, Vec3 q) { return SubVec3(p, ProjectVec3(p, q)); }
std::string Vec3Text(Vec3 p);
Vec3 RandomVec3(RandomSource& random);  // components in -1 .. 1

// ---- Vec4 ----
inline Vec4 MakeVec4(float x, float y, float z, float w) { return {x, y, z, w}; }
inline Vec4 Vec3ToVec4(Vec3 p) { return {p.X, p.Y, p.Z, 1}; }
inline Vec3 Vec4ToVec3(Vec4 v) { return {v.X, v.Y, v.Z}; }  // W dropped, no division
inline Vec4 ScaleVec4(Vec4 v, float s) { return {v.X * s, v.Y * s, v.Z * s, v.W * s}; }
inline float DotVec4(Vec4 v, Vec4 w) { return v.X * w.X + v.Y * w.Y + v.Z * w.Z + v.W * w.W; }
inline bool EqualVec4(Vec4 v, Vec4 w) { return v == w; }
inline Vec4 AddVec4(Vec4 v, Vec4 w) { return {v.X + w.X, v.Y + w.Y, v.Z + w.Z, v.W + w.W}; }
inline Vec4 SubVec4(Vec4 v, Vec4 w) { return {v.X - w.X, v.Y - w.Y, v.Z - w.Z, v.W - w.W}; }
inline Vec4 MulVec4(Vec4 v, Vec4 w) { return {v.X * w.X, v.Y * w.Y, v.Z * w.Z, v.W * w.W}; }
inline Vec4 LerpVec4(Vec4 v, Vec4 w, float t) { return AddVec4(v, ScaleVec4(SubVec4(w, v), t)); }
inline Vec4 OnesVec4() { return {1, 1, 1, 1}; }
inline Vec4 ZeroVec4() { return {0, 0, 0, 0}; }
Vec4 RandomVec4(RandomSource& random);  // components in -1 .. 1
// Spare.
inline Vec4 RecipVec4(Vec4 v) { return {1 / v.X, 1 / v.Y, 1 / v.Z, 1 / v.W}; }
inline float DotRecipVec4(Vec4 v, Vec4 w) { return DotVec4(v, RecipVec4(w)); }
inline Vec4 IntPointToVec4(IntPoint p) { return {static_cast<float>(p.X), static_cast<float>(p.Y), 0, 1}; }
std::string Vec4Text(Vec4 v);

// ---- IntPoint ----
inline IntPoint MakeIntPoint(int32_t x, int32_t y) { return {x, y}; }
inline Vec3 IntPointToVec3(IntPoint p) { return {static_cast<float>(p.X), static_cast<float>(p.Y), 0}; }
inline IntPoint Vec3ToIntPoint(Vec3 v) { return {RoundToInt32(v.X), RoundToInt32(v.Y)}; }
IntPoint SubIntPoint(IntPoint p, IntPoint q);
float DotIntPoint(IntPoint p, IntPoint q);
// Spare; results rounded as Vec3ToIntPoint, a reciprocal of 0 gives 0.
IntPoint AddIntPoint(IntPoint p, IntPoint q);
IntPoint MulIntPoint(IntPoint p, IntPoint q);
IntPoint ScaleIntPoint(IntPoint p, float s);
IntPoint RecipIntPoint(IntPoint p);
float DotRecipIntPoint(IntPoint p, IntPoint q);
IntPoint LerpIntPoint(IntPoint p, IntPoint q, float t);
inline bool EqualIntPoint(IntPoint p, IntPoint q) { return p == q; }
inline IntPoint ZeroIntPoint() { return {0, 0}; }
inline IntPoint OnesIntPoint() { return {1, 1}; }
std::string IntPointText(IntPoint p);
IntPoint RandomIntPoint(RandomSource& random);  // components -1, 0 or 1

// ---- Angles and scalars ----
float DegreesToRadians(float degrees);
// (0, 0, 1) turned about X by AngleX, then about Y by AngleY; AngleZ unused.
Vec3 DirectionFromAngles(Vec3 angles);
// The triple (0, AngleX, AngleY) whose direction is v (for v off the vertical).
Vec3 AnglesFromDirection(Vec3 v);
// 0 at 1, pi at -1, 0 outside -1 .. 1.
float ArcCos(float x);
// Spare.
float RadiansToDegrees(float radians);
Vec3 OppositeAngles(Vec3 angles);
float AngleTripleCosine(Vec3 a, Vec3 b);
float ZeroAngleCosine(Vec3 a);
Vec3 RandomAngles(RandomSource& random);  // each in -pi .. pi
float ArcSin(float x);
float ArcSec(float x);
float ArcCosec(float x);
float Secant(float x);
float Cosecant(float x);
float Cotangent(float x);
float LogBase(float x, float base);
float ArcTanQuarter(float x);

}  // namespace dorva::viewer3d
