/*
 * Draws a turned and tilted stone as rings at the girdle, the crown's lower edge and the table,
 * joined by facet lines every 45 degrees and gathered at the culet. A profile must have been built
 * for the current plan beforehand, because the tilt, the culet in point 1 and, for the round and
 * elongated stones, the table width are read from s.planning. The round and elongated drawers
 * share DrawRings. The marquise takes its rings from DrawRotatedArc and adds an outline along its
 * length, overwriting profile points and TableMm on the way.
 */
#include "planning/overlay/rotated_views.h"

#include <array>
#include <cmath>

#include "planning/overlay/arcs.h"
#include "planning/overlay/profile_points.h"
#include "planning/overlay/turned_profiles.h"

namespace dorva {

using overlay::AtanDeg;
using overlay::Cos;
using overlay::GetPoint;
using overlay::Pt;
using overlay::SetPoint;
using overlay::Sin;
using overlay::Tan;

namespace {

constexpr int kSolid = 0;
constexpr int kDotted = 2;

// One ring of the turned stone: radius rho, h (fraction of D) from the
// girdle line toward the table.
struct Ring {
  // squash is the short axis as a fraction of rho and carries a sign; ct and st are the cosine and
  // sine of the tilt. With rho 100, squash 0.5 and no tilt, angle 90 lies 50 below the centre.
  double cx, cy, rho, squash, ct, st;
  Pt At(const SharedState& s, double a) const {
    const double u = rho * Cos(s, a), v = rho * Sin(s, a) * squash;
    return {cx + u * ct + v * st, cy - u * st + v * ct};
  }
};

// The centre moves along the stone's axis, away from the culet. Upright, with D 200 and h 0.05,
// that is 10 straight down, and squash is 0, so the ring is seen edge-on as a line.
Ring MakeRing(const SharedState& s, double rho, double h) {
  const int slot = s.CurrentPlan;
  const PlanRecord& p = s.plan;
  const double D = p.Diameter[slot], RY = p.RotationY[slot], RZ = p.RotationZ[slot];
  const double t = s.planning.ProfileTilt;
  return {p.TopX[slot] + h * D * Sin(s, RZ) * Cos(s, RY), p.SideY[slot] + h * D * Cos(s, RZ), rho,
          Sin(s, RZ) * Sin(s, RY), std::cos(t), std::sin(t)};
}

void Segment(OverlayCanvas& c, Pt a, Pt b) { c.Line(a.x, a.y, b.x, b.y); }

// The rings of the round and the elongated drawers. back_dotted: the back
// half of each ring dotted and the diagonal facets in GuideStyle only when
// it is 1..5 (round); otherwise rings in the style last set and diagonals
// in GuideStyle whatever it is.
void DrawRings(SharedState& s, OverlayCanvas& c, const std::array<Ring, 3>& rings, bool back_dotted) {
  const int guide = s.shell.settings.GuideStyle;
  const Pt culet = GetPoint(s, 1);
  // Facets at multiples of 90 degrees are solid. The style goes back to solid after each one, so
  // the dotted back half has to be set again before every ring piece.
  auto facet = [&](int a, Pt from, Pt to) {
    if (a % 90 == 0) {
      c.SetDrawStyle(kSolid);
    } else if (!back_dotted || (guide >= 1 && guide <= 5)) {
      c.SetDrawStyle(guide);
    }
    Segment(c, from, to);
    c.SetDrawStyle(kSolid);
  };
  auto ringStyle = [&](int a) {
    if (back_dotted) c.SetDrawStyle(a >= 180 ? kDotted : kSolid);
  };
  Pt p1 = rings[0].At(s, 0), p2 = rings[1].At(s, 0);
  // Steps of 9 degrees divide 45 evenly, so each facet line meets a ring exactly at a corner. At 0
  // there is no earlier point to join, so ring pieces start at 9.
  for (int a = 0; a <= 360; a += 9) {
    const Pt n1 = rings[0].At(s, a);
    if (a >= 9) {
      ringStyle(a);
      Segment(c, p1, n1);
    }
    if (a % 45 == 0) facet(a, n1, culet);
    const Pt n2 = rings[1].At(s, a);
    if (a >= 9) {
      ringStyle(a);
      Segment(c, p2, n2);
    }
    if (a % 45 == 0) facet(a, n2, n1);
    const Pt n3 = rings[2].At(s, a);
    if (a % 45 == 0) facet(a, n3, n2);
    p1 = n1;
    p2 = n2;
  }
  Pt p3 = rings[2].At(s, 0);
  for (int a = 9; a <= 360; a += 9) {
    const Pt n3 = rings[2].At(s, a);
    ringStyle(a);
    Segment(c, p3, n3);
    p3 = n3;
  }
  c.SetDrawStyle(kSolid);
}

// TableMm back in picture units; it holds the table of whichever plan was built last.
double TableWidth(const SharedState& s) { return s.planning.TableMm * s.shell.calibration.PixelsPerMm; }

}  // namespace

void DrawRotatedRound(SharedState& s, OverlayCanvas& canvas) {
  const int slot = s.CurrentPlan;
  const double D = s.plan.Diameter[slot], G = s.plan.Girdle[slot], CH = s.plan.CrownHeight[slot];
  const std::array<Ring, 3> rings = {MakeRing(s, D / 2, 0), MakeRing(s, D / 2, G / 100),
                                     MakeRing(s, TableWidth(s) / 2, (G + CH) / 100)};
  DrawRings(s, canvas, rings, true);
}

void DrawRotatedElongated(SharedState& s, OverlayCanvas& canvas) {
  const int slot = s.CurrentPlan;
  const PlanRecord& p = s.plan;
  const double D = p.Diameter[slot], G = p.Girdle[slot], CH = p.CrownHeight[slot];
  // Stored in the shared state as well as used here. Only the two girdle rings are stretched by
  // it; the table ring keeps the width from TableMm.
  s.planning.ApparentRatio = ApparentAspectRatio(s, p.AspectRatio[slot], p.RotationY[slot]);
  const double rho = D / 2 * s.planning.ApparentRatio;
  const std::array<Ring, 3> rings = {MakeRing(s, rho, 0), MakeRing(s, rho, G / 100),
                                     MakeRing(s, TableWidth(s) / 2, (G + CH) / 100)};
  DrawRings(s, canvas, rings, false);
}

void DrawRotatedMarquise(SharedState& s, OverlayCanvas& canvas) {
  const int slot = s.CurrentPlan;
  const PlanRecord& p = s.plan;
  const double D = p.Diameter[slot], AR = p.AspectRatio[slot], G = p.Girdle[slot], CH = p.CrownHeight[slot];
  const double TA = p.TopAngle[slot], RY = p.RotationY[slot], RZ = p.RotationZ[slot];
  const double cx = p.TopX[slot], sideY = p.SideY[slot];
  // Read, not computed, here: ApparentRatio must already belong to this plan and its turn.
  const double arA = s.planning.ApparentRatio;
  const double t = s.planning.ProfileTilt;
  const double tDeg = overlay::ToDegrees(s, t);
  const int guide = s.shell.settings.GuideStyle;
  const Pt culet = GetPoint(s, 1);

  // A full turned ellipse; its nine 45-degree points.
  auto ring = [&](double x, double y, double rx, double ry) {
    double start = 0, end = 360;
    DrawRotatedArc(s, canvas, x, y, start, end, ry, rx, tDeg, 1);
    std::vector<Pt> kept;
    // The next arc replaces the shared point list, so the points are copied out before another
    // ring is drawn.
    for (size_t i = 0; i < s.planning.ArcPointX.size() && i < 9; ++i)
      kept.push_back({s.planning.ArcPointX[i], s.planning.ArcPointY[i]});
    return kept;
  };
  auto facets = [&](const std::vector<Pt>& from, const std::vector<Pt>& to) {
    for (size_t i = 0; i < from.size() && i < to.size(); ++i) {
      // Points 0, 4 and 8 lie at 0, 180 and 360 degrees, the two tips of the marquise, and get
      // solid lines.
      canvas.SetDrawStyle(i == 0 || i == 4 || i == 8 ? kSolid : guide);
      Segment(canvas, from[i], to[i]);
      canvas.SetDrawStyle(kSolid);
    }
  };

  // The girdle rings: the apparent length along, the turn's view across.
  const double rx = D / 2 * arA, ry = D / 2 * Sin(s, RY) * Sin(s, RZ);
  const std::vector<Pt> q1 = ring(cx, sideY, rx, ry);
  // Repeating the culet once per ring point lets the same helper draw the pavilion fan.
  facets(q1, std::vector<Pt>(q1.size(), culet));
  const std::vector<Pt> q2 =
      ring(cx + G / 100 * D * Sin(s, RZ) * Cos(s, RY), sideY + G / 100 * D * Cos(s, RZ), rx, ry);
  facets(q1, q2);

  // The round table width; with none the crown is too high for its angle
  // and the table ring and corners are left out.
  const double w = D - 2 * (CH / 100) * D / Tan(s, TA);
  s.planning.TableMm = arA * w / s.shell.calibration.PixelsPerMm;
  const bool table = w > 0;
  if (table) {
    const double T = s.planning.TableMm * s.shell.calibration.PixelsPerMm;
    const double N = D * (arA * arA - 1) / 4;
    // X is the cosine of the angle at which the table's side arcs meet the long axis, and the
    // crown inset c grows by 1 / sin of that angle. With D 200, arA 2 and w 60, T is 120 and N
    // 150, so X is 1 - 60 / 210 = 0.714 and psi 44.4 degrees; c is 70 and rxT is 200 - 70 / 0.7 =
    // 100.
    const double X = 1 - (T / 2) / (D / 2 + N - (D - T) / 2);
    // At 1 or -1 the sine would be about 0 and is divided by below; 90 degrees takes the inset as
    // it is.
    const double psi = X * X == 1 ? 90 : overlay::ToDegrees(s, std::acos(X));
    const double c = (CH / 100) * D / Tan(s, TA);
    const double rxT = D / 2 * arA - c / Sin(s, psi);
    const double h = (G + CH) / 100 * D;
    const std::vector<Pt> q3 =
        ring(cx + h * Sin(s, RZ) * Cos(s, RY), sideY + h * Cos(s, RZ), rxT, rxT * Sin(s, RY) * Sin(s, RZ));
    facets(q2, q3);
  }

  // The long-axis outline at the true ratio.
  const double half = D * AR / 2;
  // From here on the profile points change meaning: 3 and 4 become the table ends and 5 and 6 the
  // lower girdle ends, unlike in the round profile. Later readers of the list get these values.
  SetPoint(s, 0, {cx - half * std::cos(t), sideY + half * std::sin(t)});
  SetPoint(s, 2, {cx + half * std::cos(t), sideY - half * std::sin(t)});
  const int hidden = s.shell.settings.HiddenLineStyle;
  if (hidden >= 0 && hidden <= 5) canvas.SetDrawStyle(hidden);
  Segment(canvas, GetPoint(s, 0), culet);
  Segment(canvas, GetPoint(s, 2), culet);
  if (table) {
    // The same arc geometry as for the rotated pear and oval: m is the radius of the table's side
    // arc and L half the table's length.
    const double m = D * (1 + AR * AR) / 4 - D / 2 + w / 2;
    const double L = std::sqrt(m * w - w * w / 4);
    const double H = (G + CH) / 100 * D;
    const double alpha = AtanDeg(s, H / L);
    const double r1 = std::sqrt(L * L + H * H);
    SetPoint(s, 3, overlay::Pol(s, cx, sideY, r1, RZ - alpha));
    SetPoint(s, 4, overlay::Pol(s, cx, sideY, r1, 180 + alpha + RZ));
    Segment(canvas, GetPoint(s, 3), GetPoint(s, 4));
  }
  const double beta = AtanDeg(s, G / (50 * AR));
  const double r2 = std::sqrt(half * half + (G * D / 100) * (G * D / 100));
  SetPoint(s, 5, overlay::Pol(s, cx, sideY, r2, RZ - beta));
  SetPoint(s, 6, overlay::Pol(s, cx, sideY, r2, 180 + beta + RZ));
  // Without a table points 3 and 4 were not set in this call, so nothing may be joined to them.
  if (table) {
    Segment(canvas, GetPoint(s, 3), GetPoint(s, 5));
    Segment(canvas, GetPoint(s, 4), GetPoint(s, 6));
  }
  Segment(canvas, GetPoint(s, 5), GetPoint(s, 6));
  Segment(canvas, GetPoint(s, 0), GetPoint(s, 2));
  canvas.SetDrawStyle(kSolid);
}

}  // namespace dorva
