#include "platform/raster/region.h"

#include <algorithm>
#include <cmath>

namespace dorva::raster {
namespace {

std::vector<PointD> Zip(auto xs, auto ys) {
  std::vector<PointD> pts(std::min(xs.size(), ys.size()));
  for (size_t i = 0; i < pts.size(); ++i) pts[i] = {static_cast<double>(xs[i]), static_cast<double>(ys[i])};
  return pts;
}

}  // namespace

bool EvenOddContains(std::span<const PointD> polygon, double px, double py) {
  const size_t n = polygon.size();
  if (n < 3) return false;
  bool inside = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const PointD& a = polygon[j];
    const PointD& b = polygon[i];
    if (Straddles(a, b, py) && px < CrossingX(a, b, py)) inside = !inside;
  }
  return inside;
}

PolygonRegion::PolygonRegion(std::span<const PointD> polygon) { Build(polygon); }

PolygonRegion::PolygonRegion(std::span<const float> xs, std::span<const float> ys) {
  const auto pts = Zip(xs, ys);
  Build(pts);
}

PolygonRegion::PolygonRegion(std::span<const double> xs, std::span<const double> ys) {
  const auto pts = Zip(xs, ys);
  Build(pts);
}

std::span<const PixelSpan> PolygonRegion::RowSpans(int32_t y) const {
  const int64_t row = int64_t{y} - top_;
  if (row < 0 || row >= RowCount()) return {};
  const auto r = static_cast<size_t>(row);
  return std::span<const PixelSpan>(spans_.data() + row_first_[r], row_first_[r + 1] - row_first_[r]);
}

void PolygonRegion::Build(std::span<const PointD> polygon) {
  top_ = 0;
  row_first_.clear();
  spans_.clear();
  const size_t n = polygon.size();
  if (n < 3) return;
  double min_y = polygon[0].y;
  double max_y = polygon[0].y;
  for (const PointD& p : polygon) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;  // no sensible outline
    min_y = std::min(min_y, p.y);
    max_y = std::max(max_y, p.y);
  }
  // Rows whose centre line can straddle an edge: min_y <= r + 0.5 < max_y.
  const int32_t r0 = std::max(FirstCentreAtOrAfter(min_y, kCoordinateLimit), -kCoordinateLimit);
  const int32_t r1 = std::min(FirstCentreAtOrAfter(max_y, kCoordinateLimit), kCoordinateLimit);
  if (r1 <= r0) return;

  // Edge table. An edge straddles row r's centre line exactly when
  // F(low end) <= r < F(high end), F being FirstCentreAtOrAfter, so each row
  // only looks at the edges live on it instead of the whole outline.
  struct Edge {
    int32_t first;  // first row it straddles
    int32_t end;    // one past its last row
    uint32_t a;     // vertex before b in outline order: CrossingX(a, b) as the point test has it
    uint32_t b;
  };
  std::vector<int32_t> vertex_row(n);
  for (size_t i = 0; i < n; ++i) vertex_row[i] = FirstCentreAtOrAfter(polygon[i].y, kCoordinateLimit);
  std::vector<Edge> edges;
  edges.reserve(n);
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const int32_t first = std::max(std::min(vertex_row[j], vertex_row[i]), r0);
    const int32_t end = std::min(std::max(vertex_row[j], vertex_row[i]), r1);
    if (first < end) edges.push_back({first, end, static_cast<uint32_t>(j), static_cast<uint32_t>(i)});
  }
  std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.first < r.first; });

  top_ = r0;
  row_first_.reserve(static_cast<size_t>(r1 - r0) + 1);
  spans_.reserve(static_cast<size_t>(r1 - r0));  // one run a row for a convex outline
  std::vector<Edge> active;
  active.reserve(edges.size());
  std::vector<double> xs;
  xs.reserve(edges.size());
  size_t next = 0;
  for (int32_t r = r0; r < r1; ++r) {
    row_first_.push_back(static_cast<uint32_t>(spans_.size()));
    const double py = r + 0.5;
    std::erase_if(active, [r](const Edge& e) { return e.end <= r; });
    while (next < edges.size() && edges[next].first <= r) active.push_back(edges[next++]);
    xs.clear();
    for (const Edge& e : active) xs.push_back(CrossingX(polygon[e.a], polygon[e.b], py));
    if (xs.size() == 2) {
      if (xs[1] < xs[0]) std::swap(xs[0], xs[1]);
    } else {
      std::sort(xs.begin(), xs.end());
    }
    // A centre px is inside when an odd number of crossings lie at or left of
    // it, i.e. xs[2k] <= px < xs[2k+1] for some k.
    for (size_t k = 0; k + 1 < xs.size(); k += 2) {
      const int32_t c0 = FirstCentreAtOrAfter(xs[k], kCoordinateLimit);
      const int32_t c1 = FirstCentreAtOrAfter(xs[k + 1], kCoordinateLimit);
      if (c1 <= c0) continue;
      if (spans_.size() > row_first_.back() && spans_.back().x1 == c0) {
        spans_.back().x1 = c1;  // touching runs read as one
      } else {
        spans_.push_back({c0, c1});
      }
    }
  }
  row_first_.push_back(static_cast<uint32_t>(spans_.size()));
  if (spans_.empty()) {
    top_ = 0;
    row_first_.clear();
  }
}

}  // namespace dorva::raster
