#pragma once
// Silhouettes the placement tests lay plans on: a convex outline in
// picture units rasterised row by row into the edge tables, as the scan
// leaves them (rows without stone have both edges 0), with its top row.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "common/shared_state.h"

namespace dorva::testing {

struct XY {
  double x, y;
};

// The chord of the convex outline at row y (closed edges), or none.
inline bool Chord(const std::vector<XY>& poly, double y, double& left, double& right) {
  left = std::numeric_limits<double>::infinity();
  right = -left;
  for (size_t i = 0; i < poly.size(); ++i) {
    const XY a = poly[i], b = poly[(i + 1) % poly.size()];
    if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) continue;
    if (a.y == b.y) {
      left = std::min({left, a.x, b.x});
      right = std::max({right, a.x, b.x});
    } else {
      const double x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  return left <= right;
}

inline void Rasterise(SharedState& s, const std::vector<XY>& poly) {
  s.acq.LeftEdgeX.fill(0);
  s.acq.RightEdgeX.fill(0);
  double top = 1e9;
  for (int y = 0; y < AcquisitionState::kEdgeRows; ++y) {
    double l, r;
    if (!Chord(poly, y, l, r)) continue;
    s.acq.LeftEdgeX[y] = l;
    s.acq.RightEdgeX[y] = r;
    top = std::min(top, static_cast<double>(y));
  }
  s.acq.ProfileLandmarks[28] = top;
  s.acq.ProfileLandmarks[49] = top;
}

// A round brilliant's side profile standing on its table at row base:
// width d, crown height and girdle in % of d, angles in degrees; turned by
// tilt degrees about the girdle centre (a positive tilt lifts the right).
inline std::vector<XY> BrilliantProfile(double cx, double base, double d, double crown, double girdle,
                                        double crown_angle, double pavilion_angle, double tilt = 0) {
  const double deg = 3.14159265358979323846 / 180;
  const double r = d / 2, C = d * crown / 100, g = d * girdle / 100;
  const double w = r - C / std::tan(crown_angle * deg);
  const double yc = base - C;  // crown-side girdle edge
  const double yp = yc - g;    // pavilion-side girdle edge
  const double P = r * std::tan(pavilion_angle * deg);
  std::vector<XY> poly = {{cx - w, base}, {cx + w, base}, {cx + r, yc}, {cx + r, yp}, {cx, yp - P}, {cx - r, yp}, {cx - r, yc}};
  const double oy = (yc + yp) / 2, c = std::cos(tilt * deg), sn = std::sin(tilt * deg);
  for (XY& p : poly) {
    const double u = p.x - cx, v = oy - p.y;  // v up
    p = {cx + u * c - v * sn, oy - (u * sn + v * c)};
  }
  return poly;
}

}  // namespace dorva::testing
