#pragma once
// Picture-plane geometry of the tests that hold the plan meshes against the
// 2D wire-frames: points, distances and the convex hull.
#include <algorithm>
#include <cmath>
#include <vector>

namespace dorva::viewer3d::test {

struct Px {
  double x = 0, y = 0;
};

inline double Dist(Px a, Px b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Distance from p to the segment a-b.
inline double SegmentDist(Px p, Px a, Px b) {
  const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  const double t = l2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0);
  return Dist(p, {a.x + t * dx, a.y + t * dy});
}

// The convex hull of points, counter-clockwise (monotone chain).
inline std::vector<Px> Hull(std::vector<Px> p) {
  std::sort(p.begin(), p.end(), [](Px a, Px b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  auto cross = [](Px o, Px a, Px b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
  std::vector<Px> h(2 * p.size());
  size_t k = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 1e-9) --k;
    h[k++] = p[i];
  }
  for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 1e-9) --k;
    h[k++] = p[i - 1];
  }
  h.resize(k - 1);
  return h;
}

}  // namespace dorva::viewer3d::test
