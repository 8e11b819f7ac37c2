#pragma once
// One horizontal outline of the rough at height Y. Points are (x, z) with
// the depth z held in the point's Y. Area, centroid and the inside region
// are fixed at their first use; clones share the point objects.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "fitting/geometry/cls_vector.h"
#include "fitting/rough/cls_edge_point.h"
#include "platform/raster/region.h"

namespace dorva::fitting {

class SliceCollection;  // fitting/rough/cls_slice.h

class clsPlane {
 public:
  int32_t Y() const { return y_; }
  void SetY(int32_t y) { y_ = y; }

  std::vector<EdgePointRef>& POINTS() { return points_; }
  const std::vector<EdgePointRef>& POINTS() const { return points_; }
  void SetPOINTS(std::vector<EdgePointRef> points) { points_ = std::move(points); }
  int Count() const { return static_cast<int>(points_.size()); }

  // Adds (x, z) unless a point lies within 1 unit of it in both x and z.
  void AddPoint(int16_t x, int16_t z);
  // x rounded to a whole number.
  void SetCentre(float x, int16_t y);
  int16_t CentreX() const { return centreX_; }
  int16_t CentreY() const { return centreY_; }

  // Edge n -> n+1 (1-based, the last closes to 1) as new points (x, Y, z).
  std::optional<clsVector> Vector(int n) const;
  // 0-based point access.
  float PointsArrX(int i) const { return points_[static_cast<size_t>(i)]->X(); }
  float PointsArrY(int i) const { return points_[static_cast<size_t>(i)]->Y(); }

  // Chord at depth z: leftmost to rightmost edge crossing; nullopt when none.
  std::optional<clsVector> ZVector(float z) const;
  // Chord at X = x: smallest to largest z.
  std::optional<clsVector> XVector(float x) const;

  float Area() const;
  // X = centroid x, Y = centroid z with its sign reversed (whole numbers).
  const clsEdgePoint& Centroid() const;

  // Pixel (x, z) inside the outline by the raster layer's one rule: the
  // centre (x + 0.5, z + 0.5) inside by even-odd. The region is built from
  // the whole outline at the first call and kept for the plane's life.
  bool IsInside(int16_t x, int16_t z) const {
    if (!region_) BuildRegion();
    return region_->PtInRegion(x, z);
  }
  int16_t CrossesForFailedPoint() const { return 0; }
  // The outline's whole-unit points, as the inside test takes them.
  std::vector<raster::PointD> WholeOutline() const;

  // Which side of the cut line (a vector in the X-z plane) the point
  // (x, z) = (X, Y) lies on: -1, 1, or 0 on the line.
  static int16_t SideOfLine(const clsEdgePoint& p, clsVector& cut);
  // Divides the outline along the cut line with action 3, the only one
  // there is: the points on the positive side move into newPlane (same Y
  // and centre; null when no point lies there), points on the line stay
  // and join it too, and where an edge crosses the line one whole-unit point
  // goes into both outlines, in ring order, and into crossings. A plane with
  // no point on the negative side gives all its points away.
  void split(clsVector& cut, int16_t action, std::shared_ptr<clsPlane>& newPlane, std::vector<EdgePointRef>* crossings = nullptr);

  // Same points, same centre and Y; area, centroid and region afresh.
  std::shared_ptr<clsPlane> Clone() const;

  // Drops edges shorter than 6 and backward turns about the mean.
  void Clean();
  // Drops points that stick out of the silhouette of the view facing them.
  void SliceCheckCleanup(const SliceCollection& slices);
  // Links the points into a ring in list order.
  void SetBoundary();
  // Walks the ring from the start (reset) one edge per call.
  void NextPoint(EdgePointRef& point1, EdgePointRef& point2, bool& atEnd, bool reset);
  int16_t RingStart() const { return start_; }

 private:
  void ComputeArea() const;
  void ComputeMean();
  void BuildRegion() const;

  int32_t y_ = 0;
  std::vector<EdgePointRef> points_;
  int16_t start_ = 1;
  int16_t cursor_ = 0;
  int16_t centreX_ = 0, centreY_ = 0;
  float meanX_ = 0, meanZ_ = 0;
  mutable bool areaCached_ = false;
  mutable float area_ = 0;
  mutable clsEdgePoint centroid_;
  mutable std::optional<raster::PolygonRegion> region_;
};

using PlaneRef = std::shared_ptr<clsPlane>;

}  // namespace dorva::fitting
