#include "shell/commands/three_point_circle.h"

#include <cmath>

namespace dorva::shell {

std::optional<Circle> CircleThrough(double x0, double y0, double x1, double y1, double x2, double y2) {
  // Relative to the first point, so large picture coordinates lose nothing.
  const double ax = x1 - x0, ay = y1 - y0;
  const double bx = x2 - x0, by = y2 - y0;
  const double d = 2 * (ax * by - ay * bx);
  const double scale = (std::fabs(ax) + std::fabs(ay)) * (std::fabs(bx) + std::fabs(by));
  // Twice the triangle's area, against its sides: zero for collinear or repeated points.
  if (!std::isfinite(d) || !(std::fabs(d) > 1e-12 * scale) || scale == 0) return std::nullopt;
  const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by;
  const double ux = (by * a2 - ay * b2) / d;
  const double uy = (ax * b2 - bx * a2) / d;
  Circle c;
  c.xc = x0 + ux;
  c.yc = y0 + uy;
  c.r = static_cast<float>(std::sqrt(ux * ux + uy * uy));
  if (!std::isfinite(c.xc) || !std::isfinite(c.yc) || !std::isfinite(c.r)) return std::nullopt;
  return c;
}

}  // namespace dorva::shell
