/*
 * Turns two neighbouring outlines into tables of radii around a common centre, so that testing a
 * point between the planes takes one bin lookup and a blend of two radii. Between picks the centre
 * and has Build fill a table per outline; Inside only reads them and has to count bins the same
 * way, from minus half a turn. The y of an outline point holds the depth z.
 */
#include "fitting/rough/plane_loft.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

#include "platform/raster/region.h"

namespace dorva::fitting {

namespace {

constexpr double kHalfTurn = std::numbers::pi;  // radians
constexpr double kBinWidth = 2 * kHalfTurn / PlaneLoft::kBins;
// A centre this close to an outline gives no usable directions.
constexpr double kClearance = 1.0;

double SegmentDistance(raster::PointD a, raster::PointD b, double x, double y) {
  const double ex = b.x - a.x, ey = b.y - a.y;
  const double len2 = ex * ex + ey * ey;
  const double s = len2 > 0 ? std::clamp(((x - a.x) * ex + (y - a.y) * ey) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(a.x + s * ex - x, a.y + s * ey - y);
}

// Inside the outline and at least kClearance from every edge.
bool WellInside(std::span<const raster::PointD> pts, double x, double y) {
  if (pts.size() < 3 || !raster::EvenOddContains(pts, x, y)) return false;
  for (size_t i = 0; i < pts.size(); ++i) {
    if (SegmentDistance(pts[i], pts[(i + 1) % pts.size()], x, y) < kClearance) return false;
  }
  return true;
}

// Plain average of the corners, not the area's centroid: it leans to where points are dense and
// may fall outside a hollow outline.
raster::PointD Mean(std::span<const raster::PointD> pts) {
  raster::PointD m;
  for (const raster::PointD& p : pts) m.x += p.x, m.y += p.y;
  const double n = static_cast<double>(std::max<size_t>(pts.size(), 1));
  return {m.x / n, m.y / n};
}

}  // namespace

// Each bin keeps the smallest distance offered by the edges covering it, so where an outline folds
// back the nearest edge decides.
bool PlaneLoft::Build(const std::vector<raster::PointD>& pts, double cx, double cz, Radii& out) {
  out.fill(std::numeric_limits<float>::infinity());
  for (size_t i = 0; i < pts.size(); ++i) {
    const double ax = pts[i].x - cx, az = pts[i].y - cz;
    const raster::PointD& next = pts[(i + 1) % pts.size()];
    const double bx = next.x - cx, bz = next.y - cz;
    const double ex = bx - ax, ez = bz - az;
    const double len2 = ex * ex + ez * ez;
    if (len2 == 0) continue;
    // The edge's line: its distance h from the centre, reached along phi.
    const double s = -(ax * ex + az * ez) / len2;
    const double fx = ax + s * ex, fz = az + s * ez;
    const double h = std::hypot(fx, fz);
    const double phi = std::atan2(fz, fx);
    // The directions the edge covers, as one unbroken interval.
    const double alpha = std::atan2(az, ax);
    // The remainder takes the short way round: from 170 to -170 degrees delta is 20, and the
    // interval runs from 170 to 190.
    const double delta = std::remainder(std::atan2(bz, bx) - alpha, 2 * kHalfTurn);
    const double lo = alpha + std::min(0.0, delta), hi = alpha + std::max(0.0, delta);
    const auto first = static_cast<int64_t>(std::floor((lo + kHalfTurn) / kBinWidth));
    const auto last = static_cast<int64_t>(std::floor((hi + kHalfTurn) / kBinWidth));
    for (int64_t k = first; k <= last; ++k) {
      const double b0 = std::max(lo, -kHalfTurn + static_cast<double>(k) * kBinWidth);
      const double b1 = std::min(hi, -kHalfTurn + static_cast<double>(k + 1) * kBinWidth);
      // The nearest direction of the overlap to phi gives the least distance.
      const double mid = 0.5 * (b0 + b1);
      const double p = mid + std::remainder(phi - mid, 2 * kHalfTurn);
      const double off = p < b0 ? b0 - p : p > b1 ? p - b1 : 0.0;
      const double c = std::cos(off);
      // With h = 10 and the overlap 60 degrees away from phi the distance is 10 / 0.5 = 20; from
      // 90 degrees on the direction never meets the line.
      const double dist = c > 0 ? h / c : std::numeric_limits<double>::infinity();
      // Wraps intervals that pass half a turn: k = 1052, at 190 degrees, is bin 28, at -170.
      const auto bin = static_cast<size_t>(((k % kBins) + kBins) % kBins);
      out[bin] = std::min(out[bin], static_cast<float>(dist));
    }
  }
  // A bin that no edge covered is still infinite and makes this centre unusable.
  return std::all_of(out.begin(), out.end(), [](float r) { return std::isfinite(r); });
}

std::optional<PlaneLoft> PlaneLoft::Between(const clsPlane& upper, const clsPlane& lower) {
  const std::vector<raster::PointD> u = upper.WholeOutline(), l = lower.WholeOutline();
  if (u.size() < 3 || l.size() < 3) return std::nullopt;
  const raster::PointD mu = Mean(u), ml = Mean(l);
  // The first centre that suits both outlines wins; a failed Build moves on to the next.
  for (const raster::PointD c : {mu, ml, raster::PointD{0.5 * (mu.x + ml.x), 0.5 * (mu.y + ml.y)}}) {
    if (!WellInside(u, c.x, c.y) || !WellInside(l, c.x, c.y)) continue;
    PlaneLoft loft;
    loft.cx_ = c.x;
    loft.cz_ = c.y;
    if (Build(u, c.x, c.y, loft.upper_) && Build(l, c.x, c.y, loft.lower_)) return loft;
  }
  return std::nullopt;
}

bool PlaneLoft::Inside(int16_t x, int16_t z, double t) const {
  const double px = x + 0.5 - cx_, pz = z + 0.5 - cz_;
  // atan2 can return exactly half a turn, which would give bin 1024; the clamp keeps it in the
  // last bin.
  const auto k = std::clamp(static_cast<int>(std::floor((std::atan2(pz, px) + kHalfTurn) / kBinWidth)), 0, kBins - 1);
  const auto bin = static_cast<size_t>(k);
  // Radii of 100 above and 60 below give a limit of 90 at t = 0.25.
  return std::hypot(px, pz) <= (1 - t) * upper_[bin] + t * lower_[bin];
}

}  // namespace dorva::fitting
