/*
 * Supplies the geometry of the face-up view: a frame that maps plan coordinates to the picture,
 * and the outlines built on it. MakeTopFrame takes a snapshot of the current slot, and the drawers
 * turn that into lines and arcs through At, Q and FrameArc. MarquiseGirdle and PearGirdle compute
 * arcs without drawing, so a caller can extend them. Two effects outlast a call: FancyTableMm
 * overwrites TableMm, and DrawCulet leaves its own colour on the canvas.
 */
#include "planning/overlay/top_view_parts.h"

#include <cmath>

#include "planning/overlay/arcs.h"

namespace dorva::overlay {

// A positive theta swings +u towards smaller y: at 90 degrees the point (1, 0) lands at (x0, y0 -
// 1). Q follows the same turn by adding theta to its angle.
Pt TopFrame::At(double u, double v) const {
  const double c = Cos(*s, theta), sn = Sin(*s, theta);
  return {x0 + u * c + v * sn, y0 - u * sn + v * c};
}

Pt TopFrame::Q(double alpha, double r) const { return Pol(*s, x0, y0, r, alpha + theta); }

TopFrame MakeTopFrame(const SharedState& s) {
  const int slot = s.CurrentPlan;
  const CalibrationValues& cal = s.shell.calibration;
  // The frame keeps the address of s, so it must not outlive it, while the numbers are copies that
  // later plan changes do not reach. A Diameter of 400 at 100 pixels per mm becomes 200 when the
  // top view has 50.
  return {&s, s.plan.TopX[slot], s.plan.TopY[slot], s.plan.RotationY[slot],
          s.plan.Diameter[slot] * cal.TopPixelsPerMm / cal.PixelsPerMm, s.plan.AspectRatio[slot]};
}

void FrameArc(SharedState& s, OverlayCanvas& c, const TopFrame& f, double u, double v, double start, double end,
              double r) {
  const Pt centre = f.At(u, v);
  DrawArc(s, c, centre.x, centre.y, start, end, r, r);
}

void DrawTopAxes(SharedState& s, OverlayCanvas& c, const TopFrame& f) {
  const Pt across0 = f.Q(180, f.D / 2), across1 = f.Q(0, f.D / 2);
  const Pt long0 = f.Q(90, f.AR * f.D / 2), long1 = f.Q(270, f.AR * f.D / 2);
  c.Line(across0.x, across0.y, across1.x, across1.y);
  c.Line(long0.x, long0.y, long1.x, long1.y);
  SetPoint(s, 12, long0);
  SetPoint(s, 13, long1);
  SetPoint(s, 14, across0);
  SetPoint(s, 15, across1);
}

double FancyTableMm(SharedState& s, const TopFrame& f, double extra_angle) {
  const int slot = s.CurrentPlan;
  const double angle = static_cast<double>(s.plan.TopAngle[slot]) + extra_angle;
  // The crown run is taken off both sides: D 200 with a 15 percent crown at 45 degrees leaves 200
  // - 60 = 140, stored as 1.4 at 100 pixels per mm. Callers multiply by the same PixelsPerMm,
  // which brings back 140 in top-view units.
  double W = (f.D - 2 * (s.plan.CrownHeight[slot] / 100) * f.D / Tan(s, angle)) / s.shell.calibration.PixelsPerMm;
  if (W <= 0.1) W = 0.1;
  s.planning.TableMm = W;
  return W;
}

void DrawCulet(SharedState& s, OverlayCanvas& c, const TopFrame& f, double rz, double theta, int culet_colour) {
  // Depth of the culet under the girdle plane. The tilt moves it sideways by the sine: D 200 and
  // 41 degrees give 86.9, and a tilt of 5 shifts the mark by about 7.6.
  const double p = f.D / 2 * Tan(s, s.plan.BottomAngle[s.CurrentPlan]);
  TopFrame g = f;
  g.theta = theta;
  c.SetColour(culet_colour);
  FrameArc(s, c, g, -p * Sin(s, rz), 0, 0, 360, f.D / 50);
}

void DrawBrilliantTop(SharedState& s, OverlayCanvas& c, const TopFrame& f, int plan_colour, int culet_colour) {
  const int slot = s.CurrentPlan;
  const PlanRecord& plan = s.plan;
  const bool untilted = s.shell.calibration.TopViewUntilted != 0;
  const double rz = untilted ? 0 : plan.RotationZ[slot];
  TopFrame g = f;
  // With rz and theta both 0 the ellipses become concentric circles and the culet sits in their
  // centre.
  if (untilted) g.theta = 0;
  const double crz = Cos(s, rz);
  const double T0 = f.D - 2 * (plan.CrownHeight[slot] / 100) * f.D / Tan(s, plan.TopAngle[slot]);
  const double h = f.D * (plan.Girdle[slot] + plan.CrownHeight[slot]) / 100;
  // The table lies above the girdle plane, so for the same tilt it shifts the opposite way to the
  // culet.
  const double cu = h * Sin(s, rz);
  auto ellipse = [&](double cu0, double half) {
    Pt last = g.At(cu0 + half * crz, 0);
    // Forty chords of 9 degrees; the pass at 0 has no earlier point and draws nothing.
    for (int t = 0; t <= 360; t += 9) {
      const Pt p = g.At(cu0 + half * Cos(s, t) * crz, half * Sin(s, t));
      if (t > 0) c.Line(last.x, last.y, p.x, p.y);
      last = p;
    }
  };
  ellipse(0, f.D / 2);
  ellipse(cu, T0 / 2);
  DrawCulet(s, c, f, rz, g.theta, culet_colour);
  c.SetColour(plan_colour);
}

MarquiseArcs MarquiseGirdle(const SharedState& s, const TopFrame& f) {
  double zeta = s.plan.RotationZ[s.CurrentPlan];
  // N divides by the cosine, which runs towards zero near 90 degrees. The sign may be lost here
  // because the cosine alone is used.
  if (std::fabs(zeta) > 80) zeta = 80;
  const double cz = Cos(s, zeta);
  MarquiseArcs m{};
  m.N = static_cast<float>(f.D / 4 * (f.AR * f.AR - cz * cz) / cz);
  m.R = f.D / 2 * cz + m.N;
  // A centre offset of 0 means a half circle, and the test avoids dividing by it.
  m.phi = m.N == 0 ? 90 : AtanDeg(s, (f.AR * f.D / 2) / m.N);
  return m;
}

PearArcs PearGirdle(const SharedState& s, const TopFrame& f) {
  const float k = static_cast<float>((2 * f.AR - 1) / f.AR);
  const float k2 = static_cast<float>(static_cast<double>(k) * k);
  PearArcs p{};
  // k is 1 when the ratio is 1, where the divisor would be 0. For ratio 1.5 and D 400, k * AR is
  // 2, so d is 300, R 500 and phi 53.13; the point lies 400 from the centre, and with the round
  // end's 200 the length is 600, or 1.5 * D.
  p.phi = k == 1 ? 90 : AtanDeg(s, 2 * k * f.AR / (k2 * f.AR * f.AR - 1));
  p.d = static_cast<float>(f.D * (k2 * f.AR * f.AR - 1) / 4);
  p.R = f.D / 2 + p.d;
  return p;
}

void DrawOvalTop(SharedState& s, OverlayCanvas& c, const TopFrame& f) {
  const double T = FancyTableMm(s, f, 0) * s.shell.calibration.PixelsPerMm;
  for (const double width : {f.D, T}) {
    double start = 0, end = 360;
    DrawRotatedArc(s, c, f.x0, f.y0, start, end, f.AR * width / 2, width / 2, f.theta, 0);
  }
}

void DrawHeartTop(SharedState& s, OverlayCanvas& c, const TopFrame& f) {
  const double T = FancyTableMm(s, f, 0) * s.shell.calibration.PixelsPerMm;
  const double th = f.theta;
  for (const double d : {f.D, T}) {
    FrameArc(s, c, f, 0, 0, 180 - th, 225 - th, d / 2);
    FrameArc(s, c, f, 0, 0, 315 - th, 360 - th, d / 2);
    // The lobe centres at d / 5 plus a radius of 3d / 10 reach d / 2, the full half width. The two
    // lobes cross on the axis at atan(0.2236 / 0.2), about 48 degrees, hence the angle limits.
    FrameArc(s, c, f, d / 5, 0, 48 - th, 180 - th, 3 * d / 10);
    FrameArc(s, c, f, -d / 5, 0, -th, 132 - th, 3 * d / 10);
    const Pt a = f.Q(225, d / 2), point = f.Q(270, 0.707 * f.AR * d), b = f.Q(315, d / 2);
    c.Line(a.x, a.y, point.x, point.y);
    c.Line(point.x, point.y, b.x, b.y);
  }
}

void DrawRectangle(OverlayCanvas& c, const TopFrame& f, double half_diagonal) {
  // The half diagonal is D / 2 * sqrt(1 + AR * AR), so its cosine part is D / 2: for D 200 and
  // ratio 1.5, 180.3 at 56.31 degrees gives a corner at 100 by 150. The fifth corner repeats the
  // first to close the outline.
  const double psi = AtanDeg(*f.s, f.AR);
  const Pt corners[5] = {f.Q(180 + psi, half_diagonal), f.Q(180 - psi, half_diagonal), f.Q(psi, half_diagonal),
                         f.Q(360 - psi, half_diagonal), f.Q(180 + psi, half_diagonal)};
  for (int i = 0; i < 4; ++i) c.Line(corners[i].x, corners[i].y, corners[i + 1].x, corners[i + 1].y);
}

void DrawStepTop(SharedState& s, OverlayCanvas& c, const TopFrame& f) {
  const double root = std::sqrt(1 + f.AR * f.AR);
  DrawRectangle(c, f, f.D / 2 * root);
  const double T = FancyTableMm(s, f, 0) * s.shell.calibration.PixelsPerMm;
  DrawRectangle(c, f, T / 2 * root);
}

}  // namespace dorva::overlay
