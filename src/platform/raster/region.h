#pragma once
// Polygon regions and the one pixel rule every filled shape here obeys.
//
// Pixel rule: pixel (c, r) belongs to a polygon when its centre (c + 0.5, r + 0.5)
// is inside the closed polygon by the even-odd rule, as decided by
// `EvenOddContains`. Fills, regions, gradient triangles and hit tests all go
// through it, so a point on an outline answers the same everywhere.
#include <cstddef>
#include <cstdint>
#include <ranges>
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

}  // namespace dorva::raster
