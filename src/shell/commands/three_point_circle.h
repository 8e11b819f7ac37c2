#pragma once
// The circle through three picked points (Ctrl+O). Collinear or repeated
// points have no circle: the caller leaves the plan as it is.
#include <optional>

namespace dorva::shell {

struct Circle {
  double xc = 0, yc = 0;
  float r = 0;  // kept in single precision, as the plan's diameter takes it
};

std::optional<Circle> CircleThrough(double x0, double y0, double x1, double y1, double x2, double y2);

}  // namespace dorva::shell
