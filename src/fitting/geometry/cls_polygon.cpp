#include "fitting/geometry/cls_polygon.h"

#include <algorithm>

#include "fitting/geometry/global3d.h"

namespace dorva::fitting {

float clsPolygon::Area() const {
  const size_t n = points_.size();
  float s = 0.0f;
  for (size_t i = 0; i < n; ++i) {
    const clsPoint& p = *points_[i];
    const clsPoint& q = *points_[(i + 1) % n];
    const float term = p.X * q.z - q.X * p.z;
    s += term;
  }
  return std::abs(s) / 2.0f;
}

void clsPolygon::OrderPoints() {
  if (!centre_) {
    float sx = 0.0f, sz = 0.0f;
    for (const PointRef& p : points_) {
      sx += p->X;
      sz += p->z;
    }
    const float n = static_cast<float>(points_.size());
    centre_ = points_.empty() ? NewPoint() : NewPoint(sx / n, 0.0f, sz / n);
  }
  // The angle list is rebuilt on every call, so a second call sorts the
  // points it has now rather than angles left from the first.
  std::vector<float> angles;
  angles.reserve(points_.size());
  for (const PointRef& p : points_) angles.push_back(AngleOfPoint(p->X - centre_->X, p->z - centre_->z));

  // Exchanging neighbours until none is out of order never swaps equal
  // angles, so it ends in the stable sort; an exact duplicate is dropped when
  // it meets its twin, which in that order means next to it.
  std::vector<size_t> order(points_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return angles[a] < angles[b]; });
  std::vector<PointRef> sorted;
  sorted.reserve(points_.size());
  size_t previous = 0;
  for (size_t k = 0; k < order.size(); ++k) {
    const size_t i = order[k];
    if (k > 0 && angles[i] == angles[previous] && SamePosition(*points_[i], *points_[previous])) continue;
    sorted.push_back(points_[i]);
    previous = i;
  }
  points_ = std::move(sorted);
}

clsPolygon clsPolygon::Mirror(int axes) const {
  const float sx = (axes & 1) ? -1.0f : 1.0f;
  const float sy = (axes & 2) ? -1.0f : 1.0f;
  const float sz = (axes & 4) ? -1.0f : 1.0f;
  const bool reverse = (((axes & 1) + ((axes >> 1) & 1) + ((axes >> 2) & 1)) % 2) == 1;
  clsPolygon out;
  out.points_.reserve(points_.size());
  auto add = [&](const PointRef& p) { out.points_.push_back(NewPoint(p->X * sx, p->Y * sy, p->z * sz)); };
  if (reverse) {
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) add(*it);
  } else {
    for (const PointRef& p : points_) add(p);
  }
  return out;
}

std::optional<clsVector> clsPolygon::Vector(int n) const {
  const int count = static_cast<int>(points_.size());
  if (n <= 0 || n > count) return std::nullopt;
  return clsVector(points_[n - 1], points_[n == count ? 0 : n]);
}

const clsVector& clsPolygon::NormalVector() {
  if (!normal_) {
    if (points_.size() < 3) {
      normal_ = clsVector(NewPoint(), NewPoint());
    } else {
      const clsPoint& p1 = *points_[0];
      const clsPoint& p2 = *points_[1];
      const clsPoint& p3 = *points_[2];
      const clsVector a(NewPoint(p2.X, p2.Y, p2.z), NewPoint(p1.X, p1.Y, p1.z));
      const clsVector b(NewPoint(p2.X, p2.Y, p2.z), NewPoint(p3.X, p3.Y, p3.z));
      normal_ = a.CrossProduct(b);
    }
  }
  return *normal_;
}

clsPolygon clsPolygon::Transformed(const clsTransformer& transform) const {
  clsPolygon out;
  out.points_.reserve(points_.size());
  for (const PointRef& p : points_) out.points_.push_back(transform.TransformedPoint(*p));
  return out;
}

}  // namespace dorva::fitting
