#pragma once
// Test pictures of the turntable views of a known solid, drawn by the tests'
// own projection (shared with the benchmark). The solid is a stack of
// ellipses; view theta sees, at each row, the support of the row's ellipse:
// left edge column = axis - h(-cos t, sin t), right = axis + h(cos t, -sin t),
// with (x, z) the rough's frame (x right at view 0, z toward the left edge
// of view 90). Buffer pixel i covers [i, i+1) and is stone when its centre
// lies between the edges.
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace dorva::fitting::testviews {

struct Ellipse {
  double cx = 0, cz = 0;  // centre in the rough's frame, picture units
  double a = 0, b = 0;    // semi-axes, a along the direction phi
  double phi = 0;         // radians
  bool empty() const { return a <= 0 || b <= 0; }
  // Largest (x, z) . (dx, dz) over the ellipse.
  double Support(double dx, double dz) const {
    const double u = dx * std::cos(phi) + dz * std::sin(phi);
    const double v = -dx * std::sin(phi) + dz * std::cos(phi);
    return cx * dx + cz * dz + std::sqrt(a * a * u * u + b * b * v * v);
  }
  double Area() const { return M_PI * a * b; }
};

// The solid: its ellipse at a continuous picture row (0 at the top).
using Solid = std::function<Ellipse(double row)>;

struct Frame {
  int32_t width = 768, height = 576, stride = 768 * 3;
  std::vector<uint8_t> bytes;
};

inline Frame RenderView(const Solid& solid, double thetaDeg, double axis, int32_t w = 768, int32_t h = 576) {
  Frame f;
  f.width = w;
  f.height = h;
  f.stride = w * 3;
  f.bytes.assign(static_cast<size_t>(f.stride) * h, 230);
  const double t = thetaDeg * M_PI / 180;
  for (int32_t r = 0; r < h; ++r) {
    const Ellipse e = solid(r + 0.5);
    if (e.empty()) continue;
    const double left = axis - e.Support(-std::cos(t), std::sin(t));
    const double right = axis + e.Support(std::cos(t), -std::sin(t));
    for (int32_t c = std::max<int32_t>(0, static_cast<int32_t>(std::floor(left)));
         c < w && c + 0.5 <= right; ++c) {
      if (c + 0.5 < left) continue;
      uint8_t* p = &f.bytes[static_cast<size_t>(r) * f.stride + static_cast<size_t>(c) * 3];
      p[0] = p[1] = p[2] = 25;
    }
  }
  return f;
}

// A turned stone: flat top at row 170, widest (radius 160) at row 330, flat
// base at row 450, its slices ellipses of axis ratio `ratio` turned by phi
// and centred at (cx, cz).
inline Solid TurnedStone(double cx = 0, double cz = 0, double ratio = 1, double phi = 0) {
  return [=](double row) {
    if (row < 170 || row > 450) return Ellipse{};
    const double r = 160 - std::fabs(row - 330) * 0.6;
    return Ellipse{cx, cz, r, r * ratio, phi};
  };
}

}  // namespace dorva::fitting::testviews
