/*
 * Turns the current girdle percentages into line segments, running the same loop twice with
 * opposite signs to get the mirrored curves.
 */
#include "reports/girdle_plot.h"

#include <cmath>

namespace dorva::reports {

namespace {

bool Drawable(const PlotSegment& g) {
  for (double v : {g.x1, g.y1, g.x2, g.y2})
    if (!std::isfinite(v) || std::fabs(v) > 1e6) return false;
  return true;
}

}  // namespace

std::vector<PlotSegment> GirdlePlotSegments(const SharedState& s) {
  std::vector<PlotSegment> out;
  const auto& g = s.plan.Girdle;
  for (const double sign : {1.0, -1.0}) {
    const double middle = sign > 0 ? 50 : 130;
    // A girdle of 2.3 % lies 10 pixels inside the middle line: y 60 above, y 120 below.
    auto y = [&](double girdle) { return middle + sign * 10 * (girdle - 1.3); };
    PlotSegment lead{150, middle + sign * 10 * g[0], 159, y(g[0])};
    if (Drawable(lead)) out.push_back(lead);
    double x = 159, last = y(g[0]);
    for (std::size_t j = 0; j < 8; ++j) {
      const PlotSegment seg{x, last, 150.0 + 29.0 * static_cast<double>(j + 1), y(g[j])};
      if (Drawable(seg)) out.push_back(seg);
      // The pen moves on even when a segment is dropped, so a non-finite reading removes each
      // segment that touches it.
      x = seg.x2;
      last = seg.y2;
    }
  }
  return out;
}

}  // namespace dorva::reports
