#pragma once
// An ordered ring of shared points: cut-model faces and outlines.
#include <optional>
#include <vector>

#include "fitting/geometry/cls_point.h"
#include "fitting/geometry/cls_transformer.h"
#include "fitting/geometry/cls_vector.h"

namespace dorva::fitting {

class clsPlane;  // the rough's outline, fitting/rough/cls_plane.h

class clsPolygon {
 public:
  // The points in ring order; the polygon shares them with whoever put them in.
  std::vector<PointRef>& POINTS() { return points_; }
  const std::vector<PointRef>& POINTS() const { return points_; }
  void SetPOINTS(std::vector<PointRef> points) { points_ = std::move(points); }
  void AddPoint(PointRef p) { points_.push_back(std::move(p)); }

  // Area projected on the X-z plane, recomputed at every read.
  float Area() const;

  // Reference point of OrderPoints; nullptr until set or computed.
  const PointRef& CentrePoint() const { return centre_; }
  void SetCentrePoint(PointRef p) { centre_ = std::move(p); }

  // Sorts by angle about CentrePoint (the mean point when unset) and drops
  // exact duplicates.
  void OrderPoints();

  // New points with X (bit 0), Y (bit 1), z (bit 2) negated; an odd number
  // of bits reverses the order, so the winding is kept.
  clsPolygon Mirror(int axes) const;

  // Edge from point n to point n+1 (n 1-based, the last closes to point 1).
  std::optional<clsVector> Vector(int n) const;

  // Every point, rounded to whole x and z, inside the plane; the first one
  // that is not becomes FailPoint. Empty polygon: true.
  bool IsInside(const clsPlane& plane);
  const PointRef& FailPoint() const { return failPoint_; }

  // Largest overshoot of the outside points left of / right of the plane's
  // chord at their depth; topShift and bottomShift are left as they are.
  void FailPointShifts(const clsPlane& plane, float& leftShift, float& rightShift, float& topShift,
                       float& bottomShift) const;

  // (point 1 - point 2) x (point 3 - point 2), computed once and kept.
  const clsVector& NormalVector();

  // Every point through transform.TransformedPoint, in order.
  clsPolygon Transformed(const clsTransformer& transform) const;

 private:
  std::vector<PointRef> points_;
  PointRef centre_;
  PointRef failPoint_;
  std::optional<clsVector> normal_;
};

}  // namespace dorva::fitting
