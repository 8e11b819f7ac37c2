/*
 * Holds one horizontal outline as a closed ring of shared corners and measures, cuts, thins and
 * walks it. Corners are numbered from 1 for callers, and the last one joins back to the first.
 * Area and centroid are worked out together on first request. Split and SideOfLine share one side
 * test, so they agree on where a corner lies. NextPoint follows links that SetBoundary writes into
 * the corners, so SetBoundary has to run first.
 */
#include "fitting/rough/cls_plane.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "fitting/geometry/global3d.h"
#include "fitting/rough/cls_slice.h"

namespace dorva::fitting {

void clsPlane::AddPoint(int16_t x, int16_t z) {
  for (const EdgePointRef& p : points_) {
    // A corner within one unit of an existing one in both directions is dropped and the earlier
    // one stays: after (10, 10), (11, 9) is refused and (12, 10) is kept.
    if (std::abs(p->Xi() - x) <= 1 && std::abs(p->Yi() - z) <= 1) return;
  }
  points_.push_back(std::make_shared<clsEdgePoint>(x, z));
}

void clsPlane::SetCentre(float x, int16_t y) {
  centreX_ = static_cast<int16_t>(std::clamp<int32_t>(RoundToInt32(x), INT16_MIN, INT16_MAX));
  centreY_ = y;
}

// Edge n runs from corner n to the next, and edge Count() closes the ring. The ends are new points
// at this plane's height, so changing them leaves the outline alone.
std::optional<clsVector> clsPlane::Vector(int n) const {
  const int count = Count();
  if (n <= 0 || n > count) return std::nullopt;
  const clsEdgePoint& a = *points_[static_cast<size_t>(n - 1)];
  const clsEdgePoint& b = *points_[static_cast<size_t>(n == count ? 0 : n)];
  const float y = static_cast<float>(y_);
  return clsVector(NewPoint(a.X(), y, a.Y()), NewPoint(b.X(), y, b.Y()));
}

// Returns the widest chord at this depth. A hollow outline can be crossed four times or more, and
// the gaps between are ignored. At the lowest z of the ring there is no result, because the
// smaller end of an edge does not count.
std::optional<clsVector> clsPlane::ZVector(float z) const {
  PointRef lo, hi;
  for (int n = 1; n <= Count(); ++n) {
    const PointRef c = Vector(n)->ZIntersection(z);
    if (!c) continue;
    if (!lo || c->X < lo->X) lo = c;
    if (!hi || c->X > hi->X) hi = c;
  }
  if (!lo) return std::nullopt;
  return clsVector(lo, hi);
}

std::optional<clsVector> clsPlane::XVector(float x) const {
  PointRef lo, hi;
  for (int n = 1; n <= Count(); ++n) {
    const PointRef c = Vector(n)->XIntersection(x);
    if (!c) continue;
    if (!lo || c->z < lo->z) lo = c;
    if (!hi || c->z > hi->z) hi = c;
  }
  if (!lo) return std::nullopt;
  return clsVector(lo, hi);
}

// Sums cross products round the ring; the sign of the sum tells the direction of travel and is
// divided out again. The square (0,0), (10,0), (10,10), (0,10) sums to 200, so its area is 100 and
// the centroid's x is 3000 / 600 = 5. Its Y is stored with the sign turned, here -5.
void clsPlane::ComputeArea() const {
  const size_t n = points_.size();
  float s = 0, sx = 0, sz = 0;
  for (size_t i = 0; i < n; ++i) {
    const clsEdgePoint& p = *points_[i];
    const clsEdgePoint& q = *points_[(i + 1) % n];
    const float c = p.X() * q.Y() - q.X() * p.Y();
    s += c;
    sx += (p.X() + q.X()) * c;
    sz += (p.Y() + q.Y()) * c;
  }
  area_ = std::abs(s) / 2.0f;
  centroid_ = clsEdgePoint();
  // An outline without area has nothing to divide by, so its centroid stays at (0, 0).
  if (area_ > 0) {
    const float sign = s > 0 ? 1.0f : -1.0f;
    centroid_.SetX(sx / (6.0f * area_ * sign));
    centroid_.SetY(-sz / (6.0f * area_ * sign));
  }
  areaCached_ = true;
}

float clsPlane::Area() const {
  if (!areaCached_) ComputeArea();
  return area_;
}

const clsEdgePoint& clsPlane::Centroid() const {
  if (!areaCached_) ComputeArea();
  return centroid_;
}

std::vector<raster::PointD> clsPlane::WholeOutline() const {
  std::vector<raster::PointD> pts;
  pts.reserve(points_.size());
  for (const EdgePointRef& p : points_) pts.push_back({static_cast<double>(p->Xi()), static_cast<double>(p->Yi())});
  return pts;
}

void clsPlane::BuildRegion() const {
  const std::vector<raster::PointD> pts = WholeOutline();
  region_.emplace(std::span<const raster::PointD>(pts));
}

namespace {

// The cut line as a signed value over the X-z plane: negative on the -1
// side, positive on the +1 side. Within a degree of the depth direction
// (on either side of it) the side is taken from the line's x at the
// point's depth, so a steep line never puts a whole outline on one side.
struct CutSide {
  explicit CutSide(clsVector& cut) {
    float g = RadiansToDegrees(cut.Angle());
    // Angle lies between -90 and 90 degrees, so a steep falling line at -89.5 becomes 270.5 and
    // falls into the second range below.
    if (g < 0) g += 360;
    alongDepth = (g > 89 && g < 91) || (g > 269 && g < 271);
    const clsPoint& p = *cut.Point1();
    const clsPoint& q = *cut.Point2();
    x1 = p.X;
    z1 = p.z;
    dxdz = q.z != p.z ? (q.X - p.X) / (q.z - p.z) : 0.0f;
    a = cut.A();
    b = cut.b();
    // Single-precision noise, not a side: a point this near the line lies on it.
    onLine = 0.01f * std::sqrt(1 + (alongDepth ? dxdz * dxdz : a * a));
  }
  // Negative, positive, or exactly 0 on the line.
  float At(float x, float z) const {
    // A positive value means larger x for a line along the depth and larger z otherwise. The
    // distance is taken along one axis, so onLine grows with the tilt to stay 0.01 at right angles
    // to the line: for a = 1 it is about 0.0141.
    const float v = alongDepth ? x - (x1 + (z - z1) * dxdz) : z - (a * x + b);
    return std::fabs(v) < onLine ? 0.0f : v;
  }
  static int16_t Sign(float v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

  bool alongDepth = false;
  float x1 = 0, z1 = 0, dxdz = 0, a = 0, b = 0, onLine = 0;
};

bool SameSpot(const clsEdgePoint& p, const clsEdgePoint& q) { return p.Xi() == q.Xi() && p.Yi() == q.Yi(); }

// A crossing rounded onto a neighbour would repeat it: keep the neighbour.
void DropRepeats(std::vector<EdgePointRef>& ring) {
  std::vector<EdgePointRef> kept;
  kept.reserve(ring.size());
  for (const EdgePointRef& p : ring) {
    // Comparing with the last point kept, not the last one read, reduces a run of repeats to one
    // point.
    if (kept.empty() || !SameSpot(*kept.back(), *p)) kept.push_back(p);
  }
  while (kept.size() > 1 && SameSpot(*kept.back(), *kept.front())) kept.pop_back();
  ring = std::move(kept);
}

}  // namespace

int16_t clsPlane::SideOfLine(const clsEdgePoint& p, clsVector& cut) {
  return CutSide::Sign(CutSide(cut).At(p.X(), p.Y()));
}

// Acts only for action 3. The negative side stays in this plane and the positive side goes to
// newPlane, which is null when no corner is positive. Crossings are appended to the caller's list,
// and only when the line really divides the outline.
void clsPlane::split(clsVector& cut, int16_t action, std::shared_ptr<clsPlane>& newPlane,
                     std::vector<EdgePointRef>* crossings) {
  newPlane.reset();
  if (action != 3 || points_.empty()) return;
  const CutSide line(cut);
  const size_t n = points_.size();
  std::vector<float> value(n);
  bool anyNegative = false, anyPositive = false;
  for (size_t i = 0; i < n; ++i) {
    value[i] = line.At(points_[i]->X(), points_[i]->Y());
    anyNegative = anyNegative || value[i] < 0;
    anyPositive = anyPositive || value[i] > 0;
  }
  // An outline that merely touches the line from the negative side, or lies wholly on it, stays
  // here uncut.
  if (!anyPositive) return;
  auto moved = std::make_shared<clsPlane>();
  moved->y_ = y_;
  moved->centreX_ = centreX_;
  moved->centreY_ = centreY_;
  // With no negative corner the whole ring changes hands and this plane ends up empty, so callers
  // must expect a plane without points.
  if (!anyNegative) {
    moved->points_ = std::move(points_);
    points_.clear();
    newPlane = std::move(moved);
    return;
  }
  // One walk round the ring from point 1: each point goes to its side (both
  // when on the line), and each edge whose ends lie strictly on opposite
  // sides adds its crossing to both, so both lists come out in ring order.
  // The corners on the line and the crossings are where the saw met it.
  std::vector<EdgePointRef> stay, away;
  for (size_t i = 0; i < n; ++i) {
    const EdgePointRef& p = points_[i];
    const size_t j = (i + 1) % n;
    // A corner on the line goes into both rings as the same object, so moving it later would
    // change both planes.
    if (value[i] <= 0) stay.push_back(p);
    if (value[i] >= 0) away.push_back(p);
    if (value[i] == 0 && crossings) crossings->push_back(p);  // the saw runs through this corner
    // Both ends must be strictly off the line; otherwise a corner on the line would gain a second
    // crossing beside it.
    if ((value[i] < 0 && value[j] > 0) || (value[i] > 0 && value[j] < 0)) {
      const clsEdgePoint& q = *points_[j];
      // The share of the edge that lies before the line: values -3 and 6 give t = -3 / -9 = 1/3,
      // so an edge from x = 0 to x = 9 is cut at x = 3.
      const float t = value[i] / (value[i] - value[j]);
      auto c = std::make_shared<clsEdgePoint>(RoundToInt32(p->X() + (q.X() - p->X()) * t),
                                              RoundToInt32(p->Y() + (q.Y() - p->Y()) * t));
      stay.push_back(c);
      away.push_back(c);
      if (crossings) crossings->push_back(c);
    }
  }
  DropRepeats(stay);
  DropRepeats(away);
  points_ = std::move(stay);
  moved->points_ = std::move(away);
  newPlane = std::move(moved);
}

// Copies the list but shares the corners: adding or removing points affects one plane, while
// changing a corner or its link shows in both. Area, mean and ring start are not carried over.
std::shared_ptr<clsPlane> clsPlane::Clone() const {
  auto c = std::make_shared<clsPlane>();
  c->points_ = points_;
  c->y_ = y_;
  c->centreX_ = centreX_;
  c->centreY_ = centreY_;
  return c;
}

// This is the plain average of the corners, not the centroid of the area, so closely spaced
// corners pull it towards them.
void clsPlane::ComputeMean() {
  meanX_ = meanZ_ = 0;
  if (points_.empty()) return;
  float sx = 0, sz = 0;
  for (const EdgePointRef& p : points_) {
    sx += p->X();
    sz += p->Y();
  }
  const float n = static_cast<float>(points_.size());
  meanX_ = sx / n;
  meanZ_ = sz / n;
}

// Removes corners that crowd their neighbour or turn back about the mean. The mean is taken once
// at the start and is not updated as corners go. Each pass removes a corner or moves on, so the
// loop ends.
void clsPlane::Clean() {
  ComputeMean();
  if (points_.size() < 4) return;
  size_t d = 0;  // 0-based here
  float previous = 0;
  while (d < points_.size()) {
    const size_t next = d + 1 < points_.size() ? d + 1 : 0;
    const clsEdgePoint& p = *points_[d];
    const clsEdgePoint& q = *points_[next];
    const float dx = q.X() - p.X(), dz = q.Y() - p.Y();
    // The following corner goes and the current one stays, to be measured against its new
    // neighbour on the next pass.
    if (std::sqrt(dx * dx + dz * dz) < 6.0f) {
      // A point left alone has no edge to weigh: stop rather than walk past it.
      if (next == d) break;
      points_.erase(points_.begin() + static_cast<std::ptrdiff_t>(next));
      if (next < d) --d;  // the wrap removed point 1: d moved down with the rest
      continue;
    }
    float angle;
    if (p.X() != meanX_) {
      // The x difference is mirrored, so angle 0 points towards smaller x and the angle should
      // grow along the ring.
      angle = AngleOfPoint(meanX_ - p.X(), p.Y() - meanZ_);
      // Carries the angle past half a turn: after 3.0, a raw -3.0 becomes 3.28 and still counts as
      // forward.
      if (previous > 1.5707963705062866 && angle < 0) angle += static_cast<float>(6.28318530717958);
    } else {
      angle = p.Y() > meanZ_ ? 1.5707964f : 4.712389f;
    }
    // The first corner has nothing to be compared with. A removed corner leaves previous alone, so
    // the next one is judged against the last corner that was kept.
    if (d > 0 && previous > angle) {
      points_.erase(points_.begin() + static_cast<std::ptrdiff_t>(d));
      continue;
    }
    previous = angle;
    ++d;
  }
}

// Drops corners that stick out further than the slice nearest to their direction allows. A corner
// with no matching slice is kept.
void clsPlane::SliceCheckCleanup(const SliceCollection& slices) {
  size_t i = 0;
  while (i < points_.size()) {
    const clsEdgePoint& p = *points_[i];
    const double a = 180.0 * (1.0 - p.Angle() / kPi);
    // Slices are numbered in steps of 4.5 degrees, and the 0.5 rounds to the nearest. A corner at
    // (0, 100) has a = 90 and asks for slice 20; one at (100, 0) has a = 180 and asks for slice
    // 40.
    const int k = static_cast<int>(std::trunc(a / 4.5 + 0.5));
    const clsSlice* s = slices.Find(k);
    if (!s) {
      ++i;
      continue;
    }
    const float r = std::sqrt(p.X() * p.X() + p.Y() * p.Y());
    const int16_t yy = static_cast<int16_t>(std::clamp<int32_t>(y_, INT16_MIN, INT16_MAX));
    // The slice's reach from the centre to its left edge at this height, with 5 units of slack.
    const float g = static_cast<float>(centreX_ - s->LeftX(yy) + 5);
    // The projection below can only shorten r, so a corner already within reach needs no further
    // test.
    if (r <= g) {
      ++i;
      continue;
    }
    const double diff = std::nearbyint(static_cast<double>(s->Angle) - a);
    // Projects the corner onto the slice's own direction, as the two may differ by a few degrees:
    // r = 100 at 2 degrees counts as 99.94.
    const float rr =
        static_cast<float>(r * std::cos(static_cast<double>(DegreesToRadians(static_cast<int16_t>(diff)))));
    if (rr > g) {
      points_.erase(points_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

// Links the corners in list order and the last one to start_: three corners starting at 1 get 2, 3
// and 1. Run it again after corners are added or removed, because the links are plain indexes. An
// empty ring gets start -1, which NextPoint reports as the end.
void clsPlane::SetBoundary() {
  const int n = Count();
  if (n == 0) {
    start_ = -1;
    return;
  }
  if (start_ <= 0) start_ = 1;
  for (int i = 0; i < n; ++i) points_[static_cast<size_t>(i)]->NextPoint = static_cast<int16_t>(i + 2);
  points_.back()->NextPoint = start_;
}

// Hands out one edge per call and remembers the place. Three corners give 1-2, 2-3 and 3-1, with
// atEnd set on the third; a further call without reset begins the round again.
void clsPlane::NextPoint(EdgePointRef& point1, EdgePointRef& point2, bool& atEnd, bool reset) {
  if (start_ <= 0 || points_.empty()) {
    point1 = std::make_shared<clsEdgePoint>();
    point2 = std::make_shared<clsEdgePoint>();
    atEnd = true;
    return;
  }
  if (reset || cursor_ == 0) cursor_ = start_;
  auto at = [&](int16_t k) -> EdgePointRef {
    // An index outside the ring yields a fresh corner at (0, 0) whose link is 0, which makes the
    // next call start over from start_.
    return k >= 1 && k <= Count() ? points_[static_cast<size_t>(k - 1)] : std::make_shared<clsEdgePoint>();
  };
  point1 = at(cursor_);
  cursor_ = point1->NextPoint;
  point2 = at(cursor_);
  atEnd = cursor_ == start_;
}

}  // namespace dorva::fitting
