/*
 * Draws elliptical arcs as short chords. WalkArc steps the angle and draws, while its two callers
 * supply the function that turns an angle into a picture point. DrawRotatedArc also passes a
 * visitor that can store selected points in the planning state.
 */
#include "planning/overlay/arcs.h"

#include <cmath>

#include "platform/runtime/vb_number.h"

namespace dorva {

namespace {

struct ArcPoint {
  double x, y;
};

// Walks the chords of one arc; point(t) gives the picture point of parameter
// t (radians), visit(t, p) sees every loop point before its chord.
template <class PointAt, class Visit>
void WalkArc(const SharedState& s, OverlayCanvas& canvas, double& start, double& end, PointAt point, Visit visit) {
  start += 180;
  end += 180;
  const double deg = s.DegToRad;
  const double stop = end * deg;
  const double step = 9 * deg;
  ArcPoint last = point(start * deg);
  // For 0 to 20 degrees the loop visits 180, 189 and 198. Its first chord has no length, because
  // last already holds the start point.
  for (double t = start * deg; t <= stop; t += step) {
    const ArcPoint p = point(t);
    visit(t, p);
    canvas.Line(last.x, last.y, p.x, p.y);
    last = p;
  }
  // Closes the gap from 198 to 200 in that example. This end point is not passed to visit.
  const ArcPoint p = point(stop);
  canvas.Line(last.x, last.y, p.x, p.y);
}

}  // namespace

void DrawArc(const SharedState& s, OverlayCanvas& canvas, double cx, double cy, double& start, double& end, double a,
             double b) {
  WalkArc(
      s, canvas, start, end, [&](double t) { return ArcPoint{cx + b * std::cos(t), cy + a * std::sin(t)}; },
      [](double, const ArcPoint&) {});
}

void DrawRotatedArc(SharedState& s, OverlayCanvas& canvas, double cx, double cy, double& start, double& end,
                    double a, double b, double turn, int record) {
  const double tr = turn * s.DegToRad;
  const double ct = std::cos(tr), st = std::sin(tr);
  auto& xs = s.planning.ArcPointX;
  auto& ys = s.planning.ArcPointY;
  // With another record value the points of an earlier recorded arc stay in place.
  if (record == 1) {
    xs.clear();
    ys.clear();
  }
  const double deg = s.DegToRad;
  WalkArc(
      s, canvas, start, end,
      [&](double t) {
        const double px = b * std::cos(t), py = a * std::sin(t);
        return ArcPoint{cx + px * ct + py * st, cy - px * st + py * ct};
      },
      [&](double t, const ArcPoint& p) {
        if (record != 1) return;
        // Rounding absorbs the error of the summed angle, which fmod would otherwise see as a
        // remainder. A start of 1 degree gives 181, 190, 199 and so on, never a multiple of 45, so
        // nothing is stored.
        const double whole = vb::RoundHalfEven(t / deg);
        if (std::fmod(whole, 45.0) == 0) {
          xs.push_back(p.x);
          ys.push_back(p.y);
        }
      });
}

}  // namespace dorva
