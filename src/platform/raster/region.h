#pragma once
// Polygon regions and the one pixel rule every filled shape here obeys.
//
// Pixel rule: pixel (c, r) belongs to a polygon when its centre (c + 0.5, r + 0.5)
// is inside the closed polygon by the even-odd rule, as decided by
// `EvenOddContains`. Fills, regions, gradient triangles and hit tests all go
// through it, so a point on an outline answers the same everywhere.
#include <cstddef>
#include <cstdint>
#include <cmath>
#include <ranges>
#include <utility>
#include <span>
#include <vector>

namespace dorva::raster {

struct PointD {
  double x = 0;
  double y = 0;
};

// The even-odd rule for one point: cast a ray to +x and count the edges it
// crosses. An edge counts when exactly one of its ends lies above py (y > py)
// and its crossing at py lies strictly right of px. The polygon closes from the
// last vertex back to the first. Fewer than 3 vertices contain nothing.
bool EvenOddContains(std::span<const PointD> polygon, double px, double py);

// The pieces of that rule, shared by the region builder and the triangle walk.
// Where an edge that straddles py meets it.
inline double CrossingX(const PointD& a, const PointD& b, double py) {
  return (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x;
}
inline bool Straddles(const PointD& a, const PointD& b, double py) { return (a.y > py) != (b.y > py); }
// First whole number c with c + 0.5 >= v, kept within +-limit+1.
inline int32_t FirstCentreAtOrAfter(double v, int32_t limit) {
  const double lo = -static_cast<double>(limit) - 1;
  const double hi = static_cast<double>(limit) + 1;
  const double w = v - 0.5;
  if (!(w > lo)) return static_cast<int32_t>(lo);  // NaN too
  if (w > hi) return static_cast<int32_t>(hi);
  // Ceiling by truncation: w is well within 64 bits here.
  double c = static_cast<double>(static_cast<int64_t>(w));
  if (c < w) c += 1;
  // v - 0.5 may round; settle on the exact answer with exact comparisons.
  while (c - 1 >= lo && (c - 1) + 0.5 >= v) c -= 1;
  while (c < hi && c + 0.5 < v) c += 1;
  return static_cast<int32_t>(c);
}

// Half-open run of pixels [x0, x1) on one row.
struct PixelSpan {
  int32_t x0 = 0;
  int32_t x1 = 0;
};

// A polygon turned into row spans once, so point tests and fills are a lookup.
// Built from float or double vertices; the region is fixed at construction.
class PolygonRegion {
 public:
  // Pixels beyond this distance from 0 are left out: no caller draws that far
  // and a stray huge coordinate must not allocate millions of rows.
  static constexpr int32_t kCoordinateLimit = 1 << 16;

  PolygonRegion() = default;
  explicit PolygonRegion(std::span<const PointD> polygon);
  PolygonRegion(std::span<const float> xs, std::span<const float> ys);
  PolygonRegion(std::span<const double> xs, std::span<const double> ys);

  // Any range of points, each turned into a PointD by project.
  template <typename Range, typename Project>
  static PolygonRegion FromPoints(const Range& points, Project project) {
    std::vector<PointD> pts;
    if constexpr (std::ranges::sized_range<const Range>) pts.reserve(std::ranges::size(points));
    for (const auto& p : points) pts.push_back(project(p));
    return PolygonRegion(std::span<const PointD>(pts));
  }

  // True when pixel (x, y) belongs to the region.
  bool PtInRegion(int32_t x, int32_t y) const {
    const int64_t row = int64_t{y} - top_;
    if (row < 0 || row >= static_cast<int64_t>(row_first_.size()) - 1) return false;
    const uint32_t end = row_first_[static_cast<size_t>(row) + 1];
    for (uint32_t i = row_first_[static_cast<size_t>(row)]; i < end; ++i) {
      if (x < spans_[i].x0) return false;  // spans are sorted left to right
      if (x < spans_[i].x1) return true;
    }
    return false;
  }

  bool Empty() const { return spans_.empty(); }
  int32_t Top() const { return top_; }
  // Number of rows between the first and last row that hold a vertex.
  int32_t RowCount() const { return row_first_.empty() ? 0 : static_cast<int32_t>(row_first_.size() - 1); }
  // Spans of row y (absolute), left to right, not overlapping.
  std::span<const PixelSpan> RowSpans(int32_t y) const;

 private:
  void Build(std::span<const PointD> polygon);

  int32_t top_ = 0;
  std::vector<uint32_t> row_first_;  // RowCount()+1 offsets into spans_
  std::vector<PixelSpan> spans_;
};

// The row spans of a triangle by the pixel rule, clipped to [0, width) x
// [0, height), without building a region: f(y, x0, x1) for the pixels
// [x0, x1) of row y, the very pixels a PolygonRegion of the three points
// holds. Drawing a frame of many small triangles then allocates nothing.
template <typename F>
void ForEachTriangleSpan(const PointD (&tri)[3], int32_t width, int32_t height, F&& f) {
  constexpr int32_t limit = PolygonRegion::kCoordinateLimit;
  double min_y = tri[0].y, max_y = tri[0].y;
  for (const PointD& p : tri) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;  // no sensible outline
    min_y = p.y < min_y ? p.y : min_y;
    max_y = p.y > max_y ? p.y : max_y;
  }
  int32_t r0 = FirstCentreAtOrAfter(min_y, limit), r1 = FirstCentreAtOrAfter(max_y, limit);
  r0 = r0 < -limit ? -limit : r0;
  r1 = r1 > limit ? limit : r1;
  r0 = r0 < 0 ? 0 : r0;
  r1 = r1 > height ? height : r1;
  for (int32_t r = r0; r < r1; ++r) {
    const double py = r + 0.5;
    double xs[2];
    int n = 0;
    for (int i = 0, j = 2; i < 3; j = i++) {
      if (Straddles(tri[j], tri[i], py) && n < 2) xs[n++] = CrossingX(tri[j], tri[i], py);
    }
    if (n < 2) continue;
    if (xs[1] < xs[0]) std::swap(xs[0], xs[1]);
    int32_t c0 = FirstCentreAtOrAfter(xs[0], limit), c1 = FirstCentreAtOrAfter(xs[1], limit);
    c0 = c0 < 0 ? 0 : c0;
    c1 = c1 > width ? width : c1;
    if (c0 < c1) f(r, c0, c1);
  }
}

}  // namespace dorva::raster
