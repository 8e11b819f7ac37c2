#pragma once
// One corner of an outline: whole-number x and z (or height in a slice),
// a lazily cached angle about the origin and its ring link.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "fitting/geometry/global3d.h"

namespace dorva::fitting {

// Nearest whole number, halves to even, kept inside the 32-bit range.
inline int32_t RoundToInt32(double v) {
  const double r = std::nearbyint(v);
  if (!(r >= std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (r > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(r);
}

class clsEdgePoint {
 public:
  clsEdgePoint() = default;
  clsEdgePoint(int32_t x, int32_t y) : x_(x), y_(y) {}

  float X() const { return static_cast<float>(x_); }
  float Y() const { return static_cast<float>(y_); }
  int32_t Xi() const { return x_; }
  int32_t Yi() const { return y_; }
  // Setting rounds to the nearest whole number, halves to even.
  void SetX(float v) { x_ = RoundToInt32(v); }
  void SetY(float v) { y_ = RoundToInt32(v); }

  // Angle about the origin, computed on the first read and then kept even
  // when X or Y change afterwards.
  float Angle() const {
    if (!angleSet_) {
      angle_ = AngleOfPoint(X(), Y());
      angleSet_ = true;
    }
    return angle_;
  }
  void SetAngle(float a) {
    angle_ = a;
    angleSet_ = true;
  }

  int16_t NextPoint = 0;  // 1-based index of the next ring point in its plane
  int16_t Side = 0;       // -1 left edge, 1 right edge

 private:
  int32_t x_ = 0, y_ = 0;
  mutable float angle_ = 0;
  mutable bool angleSet_ = false;
};

using EdgePointRef = std::shared_ptr<clsEdgePoint>;

}  // namespace dorva::fitting
