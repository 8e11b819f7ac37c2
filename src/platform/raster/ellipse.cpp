// Ellipses, arcs and pies.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/raster/draw.h"

namespace dorva::raster {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// The first-quadrant outline (x, y >= 0, y pointing up) by the midpoint rule,
// in order from (0, ry) to (rx, 0); the full outline mirrors it, so it is
// symmetric about both axes.
std::vector<IntPoint> QuadrantWalk(int64_t rx, int64_t ry) {
  std::vector<IntPoint> q;
  auto add = [&](int64_t x, int64_t y) { q.push_back({static_cast<int32_t>(x), static_cast<int32_t>(y)}); };
  if (rx == 0 || ry == 0) {
    for (int64_t y = ry; y > 0; --y) add(0, y);
    for (int64_t x = 0; x <= rx; ++x) add(x, 0);
    return q;
  }
  if (rx == ry) {
    // Circle: one octant and its mirror about the diagonal, so it is 8-fold symmetric.
    int64_t x = 0, y = rx, d = 1 - rx;
    while (x <= y) {
      add(x, y);
      if (d < 0) {
        d += 2 * x + 3;
      } else {
        d += 2 * (x - y) + 5;
        --y;
      }
      ++x;
    }
    for (size_t i = q.size(); i-- > 0;) q.push_back({q[i].y, q[i].x});
    return q;
  }
  // Decision values kept four times larger so they stay whole numbers.
  const int64_t rx2 = rx * rx, ry2 = ry * ry;
  int64_t x = 0, y = ry;
  int64_t dx = 0, dy = 2 * rx2 * y;
  int64_t d1 = 4 * ry2 - 4 * rx2 * ry + rx2;
  while (dx < dy) {
    add(x, y);
    ++x;
    dx += 2 * ry2;
    if (d1 < 0) {
      d1 += 4 * (dx + ry2);
    } else {
      --y;
      dy -= 2 * rx2;
      d1 += 4 * (dx - dy + ry2);
    }
  }
  int64_t d2 = ry2 * (2 * x + 1) * (2 * x + 1) + 4 * rx2 * (y - 1) * (y - 1) - 4 * rx2 * ry2;
  while (y >= 0) {
    add(x, y);
    --y;
    dy -= 2 * rx2;
    if (d2 > 0) {
      d2 += 4 * (rx2 - dy);
    } else {
      ++x;
      dx += 2 * ry2;
      d2 += 4 * (dx - dy + rx2);
    }
  }
  // A flat ellipse reaches y = 0 before its tip: run on to (rx, 0).
  for (int64_t tip = q.back().x + 1; tip <= rx; ++tip) add(tip, 0);
  return q;
}

// Angle of an outline offset (screen y down) on the ellipse's own parameter,
// 0 .. 2 pi, counter-clockwise as seen on screen.
double ParamAngle(IntPoint p, int64_t rx, int64_t ry) {
  const double a = std::atan2(-static_cast<double>(p.y) * static_cast<double>(std::max<int64_t>(rx, 1)),
                              static_cast<double>(p.x) * static_cast<double>(std::max<int64_t>(ry, 1)));
  return a < 0 ? a + kTwoPi : a;
}

double Wrap(double a) {
  double r = std::fmod(a, kTwoPi);
  return r < 0 ? r + kTwoPi : r;
}

struct ArcRange {
  double start = 0;
  double span = kTwoPi;
  bool Contains(double angle) const { return Wrap(angle - start) <= span; }
};

int32_t RoundToPixel(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

}  // namespace

std::vector<IntPoint> EllipseOutline(int32_t rx, int32_t ry) {
  rx = std::max(rx, 0);
  ry = std::max(ry, 0);
  const std::vector<IntPoint> walk = QuadrantWalk(rx, ry);
  // Quadrants counter-clockwise on screen (y down) from angle 0: upper right
  // (walk backwards), upper left, lower left (backwards), lower right.
  std::vector<IntPoint> path;
  path.reserve(4 * walk.size());
  for (size_t i = walk.size(); i-- > 0;) path.push_back({walk[i].x, -walk[i].y});
  for (const IntPoint& p : walk) path.push_back({-p.x, -p.y});
  for (size_t i = walk.size(); i-- > 0;) path.push_back({-walk[i].x, walk[i].y});
  for (const IntPoint& p : walk) path.push_back({p.x, p.y});
  // Each pixel once, at its first place on the way round.
  std::vector<IntPoint> sorted = path;
  std::sort(sorted.begin(), sorted.end(), [](const IntPoint& a, const IntPoint& b) {
    return a.x != b.x ? a.x < b.x : a.y < b.y;
  });
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  std::vector<bool> seen(sorted.size(), false);
  std::vector<IntPoint> outline;
  outline.reserve(sorted.size());
  for (const IntPoint& p : path) {
    const auto it = std::lower_bound(sorted.begin(), sorted.end(), p, [](const IntPoint& a, const IntPoint& b) {
      return a.x != b.x ? a.x < b.x : a.y < b.y;
    });
    const auto k = static_cast<size_t>(it - sorted.begin());
    if (!seen[k]) {
      seen[k] = true;
      outline.push_back(p);
    }
  }
  return outline;
}

void DrawEllipse(Image& img, IntPoint centre, double rx_in, double ry_in, const Pen& pen, const Brush& brush, Rop2 op,
                 std::optional<ArcLimits> arc) {
  if (!std::isfinite(rx_in) || !std::isfinite(ry_in)) return;
  int64_t rx = std::llround(std::fabs(rx_in));
  int64_t ry = std::llround(std::fabs(ry_in));
  if (rx > kMaxEllipseRadius || ry > kMaxEllipseRadius) return;
  constexpr int32_t kFar = 1 << 30;  // no part of such an ellipse reaches a picture
  if (centre.x < -kFar || centre.x > kFar || centre.y < -kFar || centre.y > kFar) return;
  if (pen.width > 1 && pen.style == PenStyle::InsideSolid) {
    rx = std::max<int64_t>(rx - pen.width / 2, 0);
    ry = std::max<int64_t>(ry - pen.width / 2, 0);
  }
  ArcRange range;
  bool pie = false;
  if (arc && std::isfinite(arc->start) && std::isfinite(arc->end)) {
    range.start = Wrap(std::fabs(arc->start));
    range.span = Wrap(std::fabs(arc->end) - range.start);
    if (range.span == 0) range.span = kTwoPi;
    pie = arc->start < 0 && arc->end < 0;
  }
  const bool full = !arc || range.span >= kTwoPi;

  // Inside first: pixels on or within the ideal ellipse (and the pie's angle).
  if (brush.style != FillStyle::Transparent && (full || pie)) {
    const double rx2 = static_cast<double>(rx * rx), ry2 = static_cast<double>(ry * ry);
    const int64_t dy0 = std::max<int64_t>(-ry, -int64_t{centre.y});
    const int64_t dy1 = std::min<int64_t>(ry, img.Height() - 1 - int64_t{centre.y});
    const int64_t dx0 = std::max<int64_t>(-rx, -int64_t{centre.x});
    const int64_t dx1 = std::min<int64_t>(rx, img.Width() - 1 - int64_t{centre.x});
    for (int64_t dy = dy0; dy <= dy1; ++dy) {
      const int64_t y = centre.y + dy;
      for (int64_t dx = dx0; dx <= dx1; ++dx) {
        const int64_t x = centre.x + dx;
        if (static_cast<double>(dx * dx) * ry2 + static_cast<double>(dy * dy) * rx2 > rx2 * ry2) continue;
        if (!full && !(dx == 0 && dy == 0) &&
            !range.Contains(ParamAngle({static_cast<int32_t>(dx), static_cast<int32_t>(dy)}, rx, ry)))
          continue;
        if (BrushCovers(brush.style, x, y)) img.Plot(x, y, brush.colour & kColourMask, op);
      }
    }
  }
  if (pen.style == PenStyle::Transparent) return;

  // Outline from the arc's start, counter-clockwise, so dashes run along it.
  std::vector<IntPoint> outline = EllipseOutline(static_cast<int32_t>(rx), static_cast<int32_t>(ry));
  if (!full) {
    std::vector<std::pair<double, IntPoint>> kept;
    for (const IntPoint& p : outline) {
      const double rel = Wrap(ParamAngle(p, rx, ry) - range.start);
      if (rel <= range.span) kept.push_back({rel, p});
    }
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    outline.clear();
    for (const auto& k : kept) outline.push_back(k.second);
  }
  const Colour colour = pen.colour & kColourMask;
  for (IntPoint& p : outline) p = {centre.x + p.x, centre.y + p.y};
  if (pen.width > 1) {
    DrawPolyline(img, Pen{colour, pen.width, PenStyle::Solid}, op, outline, full);
  } else {
    for (size_t i = 0; i < outline.size(); ++i) {
      if (DashOn(pen.style, static_cast<int64_t>(i))) img.Plot(outline[i].x, outline[i].y, colour, op);
    }
  }
  if (arc) {
    // Pie edges: from the centre out to the arc's ends (the end pixel is the arc's).
    for (double limit : {arc->start, arc->end}) {
      if (!(limit < 0)) continue;
      const double a = std::fabs(limit);
      const IntPoint end{centre.x + RoundToPixel(static_cast<double>(rx) * std::cos(a)),
                         centre.y - RoundToPixel(static_cast<double>(ry) * std::sin(a))};
      DrawLine(img, pen, op, centre, end);
    }
  }
}

}  // namespace dorva::raster
