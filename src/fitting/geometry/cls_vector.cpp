/*
 * Works out slopes, lengths and crossings for segments between two shared points. The X-z work
 * rests on one slope and intercept that ComputeLine fills on first use, so after a point is
 * replaced they stay as they were until Reset. Crossings with the axis planes read the points
 * directly and need no cached line. Crosses builds on IntersectionPoint, which treats both
 * segments as endless lines, and then checks the result against both bounding boxes.
 */
#include "fitting/geometry/cls_vector.h"

#include <algorithm>
#include <cmath>

#include "fitting/geometry/global3d.h"

namespace dorva::fitting {

namespace {

// A vertical line (X1 = X2) gets this slope, signed by the z direction.
constexpr float kVerticalSlope = 1e8f;
// Different on purpose: the other line counts as vertical above the first,
// this line above the second.
constexpr float kOtherVertical = 999998.0f;
constexpr float kThisVertical = 99998.0f;

// The larger end belongs to the span and the smaller does not, whichever comes first: 0 to 10 and
// 10 to 0 both take 10 and refuse 0. A ring that runs straight on through a corner is therefore
// hit once there, not twice.
bool InHalfOpenSpan(float v1, float v2, float v) { return (v1 >= v && v > v2) || (v1 < v && v <= v2); }

}  // namespace

void clsVector::ComputeLine() {
  if (lineCached_) return;
  const clsPoint& p = *p1_;
  const clsPoint& q = *p2_;
  if (p.X != q.X) {
    a_ = (q.z - p.z) / (q.X - p.X);
  } else {
    a_ = q.z > p.z ? kVerticalSlope : -kVerticalSlope;
  }
  // For a vertical line at X = 100 this is near -1e10, where singles lie 1024 apart, so
  // IntersectionPoint takes x from an end point instead of from b.
  b_ = p.z - a_ * p.X;
  lineCached_ = true;
}

float clsVector::A() {
  ComputeLine();
  return a_;
}

float clsVector::b() {
  ComputeLine();
  return b_;
}

float clsVector::Angle() {
  if (!lineCached_ || !angleCached_) {
    ComputeLine();
    angle_ = AngleOfPoint(1.0f, a_);
    angleCached_ = true;
  }
  return angle_;
}

float clsVector::Length() const {
  const float dx = p2_->X - p1_->X;
  const float dy = p2_->Y - p1_->Y;
  const float dz = p2_->z - p1_->z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

clsVector clsVector::CrossProduct(const clsVector& other) const {
  const float ax = p2_->X - p1_->X, ay = p2_->Y - p1_->Y, az = p2_->z - p1_->z;
  const float bx = other.p2_->X - other.p1_->X, by = other.p2_->Y - other.p1_->Y, bz = other.p2_->z - other.p1_->z;
  return clsVector(NewPoint(), NewPoint(ay * bz - az * by, az * bx - ax * bz, ax * by - ay * bx));
}

PointRef clsVector::XIntersection(float x) const {
  const clsPoint& p = *p1_;
  const clsPoint& q = *p2_;
  if (p.X == q.X || !InHalfOpenSpan(p.X, q.X, x)) return nullptr;
  const float t = (x - p.X) / (q.X - p.X);
  return NewPoint(x, p.Y + (q.Y - p.Y) * t, p.z + (q.z - p.z) * t);
}

PointRef clsVector::YIntersection(float y) const {
  const clsPoint& p = *p1_;
  const clsPoint& q = *p2_;
  if (p.Y == q.Y || !InHalfOpenSpan(p.Y, q.Y, y)) return nullptr;
  const float t = (y - p.Y) / (q.Y - p.Y);
  return NewPoint(p.X + (q.X - p.X) * t, y, p.z + (q.z - p.z) * t);
}

PointRef clsVector::ZIntersection(float z) const {
  const clsPoint& p = *p1_;
  const clsPoint& q = *p2_;
  if (p.z == q.z || !InHalfOpenSpan(p.z, q.z, z)) return nullptr;
  const float t = (z - p.z) / (q.z - p.z);
  return NewPoint(p.X + (q.X - p.X) * t, p.Y + (q.Y - p.Y) * t, z);
}

PointRef clsVector::IntersectionPoint(clsVector& other) {
  ComputeLine();
  other.ComputeLine();
  const float a1 = a_, b1 = b_, a2 = other.a_, b2 = other.b_;
  if (a1 == a2) return nullptr;
  float x, z;
  if (std::fabs(a2) > kOtherVertical) {
    x = other.p1_->X;
    z = a1 * x + b1;
  } else {
    x = std::fabs(a1) > kThisVertical ? p1_->X : (b2 - b1) / (a1 - a2);
    // z comes from the other line, which is not steep here. With z = x and z = -x + 10, x = (10 -
    // 0) / (1 + 1) = 5 and z = 5.
    z = a2 * x + b2;
  }
  return NewPoint(RoundTo4(x), 0.0f, RoundTo4(z));
}

bool clsVector::Crosses(clsVector& other) {
  struct Box {
    float minX, maxX, minZ, maxZ;
  };
  auto box = [](const clsPoint& p, const clsPoint& q) {
    return Box{RoundTo4(std::min(p.X, q.X)), RoundTo4(std::max(p.X, q.X)), RoundTo4(std::min(p.z, q.z)),
               RoundTo4(std::max(p.z, q.z))};
  };
  // The boxes get the same 4-decimal rounding as the crossing, so a hit exactly on an end still
  // compares as inside.
  const Box m = box(*p1_, *p2_);
  const Box o = box(*other.p1_, *other.p2_);
  if (m.minX > o.maxX || o.minX > m.maxX || m.minZ > o.maxZ || o.minZ > m.maxZ) return false;
  const PointRef c = IntersectionPoint(other);
  // Equal slopes end here, so collinear segments that overlap do not count as crossing.
  if (!c) return false;
  auto holds = [&](const Box& bx) {
    return c->X >= bx.minX && c->X <= bx.maxX && c->z >= bx.minZ && c->z <= bx.maxZ;
  };
  return holds(m) && holds(o);
}

}  // namespace dorva::fitting
