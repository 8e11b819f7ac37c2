#pragma once
// A segment between two shared points, with its line z = A*x + b in the
// horizontal X-z plane cached on first use.
#include "fitting/geometry/cls_point.h"

namespace dorva::fitting {

class clsVector {
 public:
  clsVector() : p1_(NewPoint()), p2_(NewPoint()) {}
  clsVector(PointRef p1, PointRef p2) : p1_(std::move(p1)), p2_(std::move(p2)) {}

  // Setting a point stores the reference and keeps the cached line.
  const PointRef& Point1() const { return p1_; }
  const PointRef& Point2() const { return p2_; }
  void SetPoint1(PointRef p) { p1_ = std::move(p); }
  void SetPoint2(PointRef p) { p2_ = std::move(p); }

  // Forgets the cached line (and with it the angle).
  void Reset() { lineCached_ = false; }

  float A();
  float b();
  // Arctangent of the slope, -pi/2 .. pi/2.
  float Angle();
  // 3D length.
  float Length() const;
  // (0,0,0) -> d1 x d2 with d = Point2 - Point1 of each vector.
  clsVector CrossProduct(const clsVector& other) const;

  // Crossing with the planes X = x, Y = y, z = z over the half-open span
  // (the first end counts only when approached from beyond); nullptr when none.
  PointRef XIntersection(float x) const;
  PointRef YIntersection(float y) const;
  PointRef ZIntersection(float z) const;

  // Crossing of the two X-z lines, rounded to 4 decimals, Y = 0;
  // nullptr for equal slopes.
  PointRef IntersectionPoint(clsVector& other);
  // True when the two segments cross in the X-z plane, ends included.
  bool Crosses(clsVector& other);

 private:
  void ComputeLine();

  PointRef p1_, p2_;
  float a_ = 0, b_ = 0, angle_ = 0;
  bool lineCached_ = false, angleCached_ = false;
};

}  // namespace dorva::fitting
