/*
 * Computes the side profiles of step cuts and of elongated cuts and stores them as numbered points
 * for the drawers to join. Both builders work in a model frame with v upward and let Frame::At
 * turn and place each point. BuildFancyProfile replaces some of the points a round profile left
 * behind, so that one must be built first, and it also draws its end lines on the canvas itself.
 * ApparentAspectRatio gives it the length that shows at the plan's turn.
 */
#include "planning/overlay/turned_profiles.h"

#include <cmath>

#include "planning/overlay/profile_points.h"

namespace dorva {

using overlay::AtanDeg;
using overlay::Cos;
using overlay::Pt;
using overlay::SetPoint;
using overlay::Sin;
using overlay::Tan;

namespace {

// A model point (u along the profile, v upward in the model) about (cx, cy)
// turned by w degrees.
struct Frame {
  double cx, cy, cw, sw;
  Pt At(double u, double v) const { return {cx + u * cw - v * sw, cy - (u * sw + v * cw)}; }
};

Frame MakeFrame(const SharedState& s, double cx, double cy, double w_deg) {
  return {cx, cy, Cos(s, w_deg), Sin(s, w_deg)};
}

}  // namespace

double ApparentAspectRatio(const SharedState& s, double AR, double RY) {
  // The turn at which the two formulas meet; a ratio of 1 would divide by zero. For ratio 2 it is
  // 53.13 degrees, where 1 + 3 * (1 - 0.6) / 2 and 2 * 0.8 both give 1.6, so the outline does not
  // jump. A turn of 0 gives 1, the plain width.
  const double tip = AR == 1 ? 90 : AtanDeg(s, 2 * AR / (AR * AR - 1));
  double A = std::fabs(AR * Sin(s, RY)) >= 1 ? std::fabs(AR * Sin(s, RY)) : 1;
  if (std::fabs(RY) < tip) A = 1 + (AR * AR - 1) * (1 - Cos(s, RY)) / 2;
  return A;
}

void BuildStepProfile(SharedState& s) {
  const int p = s.CurrentPlan;
  const PlanRecord& plan = s.plan;
  const double D = plan.Diameter[p], k = s.planning.StepProfileScale;
  const double G = plan.Girdle[p], CH = plan.CrownHeight[p], BA = plan.BottomAngle[p];
  const double TA = plan.TopAngle[p];
  const double h = k * D / 2;
  // Turned half a turn, so with no tilt the crown hangs below the girdle.
  const Frame f = MakeFrame(s, plan.TopX[p], plan.SideY[p] + D * G / 100, plan.RotationZ[p] + 180);

  const double a = CH / Tan(s, TA);
  // BottomAngle serves as a depth in percent of D here, cut into three equal steps. The first two
  // slope at 53 and 41 degrees: a depth of 45 gives steps of 15 with runs of about 11.3 and 17.3
  // percent.
  const double p1 = BA / (3 * Tan(s, 53));
  const double p2 = BA / (3 * Tan(s, 41));
  const double table = h - D * a / 100;
  const double crown = D * CH / 100;
  const double girdle = -D * G / 100;
  const double step1 = -D * (G + BA / 3) / 100;
  const double step2 = -D * (G + 2 * BA / 3) / 100;
  const double keel = -D * (G + BA) / 100;

  SetPoint(s, 0, f.At(-h, 0));
  // The table corners are stored three times so that the polyline keeps its fixed numbering.
  for (int i = 1; i <= 3; ++i) SetPoint(s, i, f.At(-table, crown));
  for (int i = 4; i <= 6; ++i) SetPoint(s, i, f.At(table, crown));
  SetPoint(s, 7, f.At(h, 0));
  SetPoint(s, 8, f.At(h, girdle));
  SetPoint(s, 9, f.At(h - D * p1 / 100, step1));
  SetPoint(s, 10, f.At(h - D * (p1 + p2) / 100, step2));
  // In the width pass k is 1 and both keel points fall on the axis; with k 1.5 and D 400 they
  // stand at 100 either side.
  SetPoint(s, 11, f.At(D * (k - 1) / 2, keel));
  SetPoint(s, 12, f.At(-D * (k - 1) / 2, keel));
  SetPoint(s, 13, f.At(-(h - D * (p1 + p2) / 100), step2));
  SetPoint(s, 14, f.At(-(h - D * p1 / 100), step1));
  SetPoint(s, 15, f.At(-h, girdle));
  SetPoint(s, 16, f.At(-h, 0));
  SetPoint(s, 17, f.At(h, h));
  SetPoint(s, 18, f.At(h, -h));
  SetPoint(s, 19, f.At(-h, h));
  SetPoint(s, 20, f.At(-h, -h));
}

void BuildFancyProfile(SharedState& s, OverlayCanvas& canvas) {
  const int p = s.CurrentPlan;
  const PlanRecord& plan = s.plan;
  const bool pear = plan.ShapeType[p] == 3;
  const double D = plan.Diameter[p], A0 = plan.AspectRatio[p], ry = plan.RotationY[p];
  const double G = plan.Girdle[p], CH = plan.CrownHeight[p], TA = plan.TopAngle[p];
  const Frame fr = MakeFrame(s, plan.TopX[p], plan.SideY[p], overlay::ToDegrees(s, s.planning.ProfileTilt));

  const double A = ApparentAspectRatio(s, A0, ry);
  s.planning.ApparentRatio = A;
  const double f = pear ? (2 * A - 1) / A : 1;
  const double L = f * A * D / 2;

  // The raised value is kept in shared state. It also holds q below 1, so that sin(e) is not zero
  // in the division below.
  if (s.planning.TableMm <= 0.1) s.planning.TableMm = 0.1;
  const double T = s.planning.TableMm * s.shell.calibration.PixelsPerMm;
  const double R1 = ((A * f) * (A * f) - 1) * D / 4;
  const double q = R1 / (R1 + T / 2);
  const double e = std::acos(q);
  // The crown run, stretched because the table's arc meets the long axis at an angle. With D 400,
  // A 2, T 240 and a run of 60, sin(e) is 0.70 and c about 85.7. Here e is in radians, while Tan
  // takes degrees.
  const double c = (D * CH / 100) / Tan(s, TA) / std::sin(e);
  // A crown too high for its angle leaves no table run: the corners meet on the axis.
  double hx = A * f * D / 2 - c;
  // Written as a negated test so that a value that is not a number becomes 0 too.
  if (!(hx > 0)) hx = 0;
  const double hy = D * (G + CH) / 100;

  // The pear shows one side only; the other keeps the round profile.
  const bool right = !(pear && ry < 0);
  const bool left = !(pear && ry > 0);
  // Differs from left at a turn of exactly 0: a pear then gets the points of both sides but an end
  // line on the right alone.
  const bool leftEnd = !(pear && ry >= 0);
  if (left) {
    SetPoint(s, 0, fr.At(-L, 0));
    SetPoint(s, 5, fr.At(-hx, -hy));
    SetPoint(s, 6, fr.At(-L, -D * G / 100));
    SetPoint(s, 7, fr.At(-L, 0));
  }
  if (right) {
    SetPoint(s, 2, fr.At(L, 0));
    SetPoint(s, 3, fr.At(L, -D * G / 100));
    SetPoint(s, 4, fr.At(hx, -hy));
  }
  // The end lines stand at the true length.
  const double end = f * A0 * D / 2;
  if (leftEnd) {
    SetPoint(s, 8, fr.At(-L, L));
    SetPoint(s, 9, fr.At(-L, -L));
    const Pt a = fr.At(-end, end), b = fr.At(-end, -end);
    canvas.SetDrawStyle(4);
    canvas.Line(a.x, a.y, b.x, b.y);
  }
  if (right) {
    SetPoint(s, 10, fr.At(L, L));
    SetPoint(s, 11, fr.At(L, -L));
    const Pt a = fr.At(end, end), b = fr.At(end, -end);
    canvas.SetDrawStyle(4);
    canvas.Line(a.x, a.y, b.x, b.y);
  }
  canvas.SetDrawStyle(0);
}

}  // namespace dorva
