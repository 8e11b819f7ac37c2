// The drawers that connect the profile points of the side view.
#include <cmath>

#include "planning/overlay/profile_points.h"
#include "planning/overlay/side_view.h"

namespace dorva {

using overlay::AtanDeg;
using overlay::GetPoint;
using overlay::Pol;
using overlay::Pt;
using overlay::SetPoint;
using overlay::Tan;

namespace {

void Join(const SharedState& s, OverlayCanvas& c, int a, int b) {
  const Pt p = GetPoint(s, a), q = GetPoint(s, b);
  c.Line(p.x, p.y, q.x, q.y);
}

// The point last is included: 0 to 8 draws eight lines through nine points.
void Polyline(const SharedState& s, OverlayCanvas& c, int first, int last) {
  for (int k = first; k < last; ++k) Join(s, c, k, k + 1);
}

}  // namespace

void DrawStepProfile(SharedState& s, OverlayCanvas& canvas) { Polyline(s, canvas, 0, 15); }

void DrawPrincessProfile(SharedState& s, OverlayCanvas& canvas) {
  Polyline(s, canvas, 0, 8);
  Join(s, canvas, 8, 0);
  Join(s, canvas, 0, 4);
  Join(s, canvas, 5, 8);
}

void DrawRoundProfile(SharedState& s, OverlayCanvas& canvas) {
  Polyline(s, canvas, 0, 7);
  Join(s, canvas, 0, 2);
  Join(s, canvas, 3, 6);
  const double p = s.shell.settings.ReducedDiameterPercent;
  if (p == 0) return;
  const int slot = s.CurrentPlan;
  const double sideX = s.plan.SideX[slot];
  // Shows the right half at the reduced diameter: with a diameter of 200 and 80 percent, xr is 80
  // from the centre, and a table corner 60 out moves to 48. Rows are taken unchanged from the full
  // profile.
  const double xr = sideX + s.plan.Diameter[slot] * 0.5 * p * 0.01;
  const double xt = sideX + (GetPoint(s, 4).x - sideX) * p * 0.01;
  const Pt culet = GetPoint(s, 1);
  canvas.Line(culet.x, culet.y, xr, GetPoint(s, 2).y);
  canvas.LineTo(xr, GetPoint(s, 3).y);
  canvas.LineTo(xt, GetPoint(s, 4).y);
}

void DrawRotatedPearOval(SharedState& s, OverlayCanvas& canvas) {
  const int slot = s.CurrentPlan;
  PlanRecord& plan = s.plan;
  Polyline(s, canvas, 0, 7);

  const bool pear = plan.ShapeType[slot] == 3;
  const double keptRatio = plan.AspectRatio[slot];
  // Gives the pear the ratio of its long end, 1.5 becoming 2, as the long-axis builder does. The
  // plan is shared, so the kept ratio goes back at the end.
  if (pear) plan.AspectRatio[slot] = 2 * (keptRatio - 0.5);
  const double AR = plan.AspectRatio[slot];
  const double D = plan.Diameter[slot], G = plan.Girdle[slot], H = plan.CrownHeight[slot];
  const double T = plan.TopAngle[slot], RZ = plan.RotationZ[slot], RY = plan.RotationY[slot];
  const double x0 = plan.TopX[slot], y0 = plan.SideY[slot];
  // ProfileTilt must come from a profile build for this same plan.
  const double phi = overlay::ToDegrees(s, s.planning.ProfileTilt);
  const double r = D / 2, g = D * G / 100, C = D * H / 100;

  SetPoint(s, 15, Pol(s, x0, y0, AR * r, 180 + phi));
  SetPoint(s, 17, Pol(s, x0, y0, AR * r, phi));
  // Table ends along the length: the table's side arc through its width.
  const double tw = D - 2 * C / Tan(s, T);
  // The side of the girdle is an arc of radius (1 + AR * AR) * D / 4, and the table's arc lies
  // inside it by half the difference in width. With D 200, AR 2 and tw 120 the radius is 250 - 100
  // + 60 = 210, and half the table length is 147.
  const double rhoT = (1 + AR * AR) * D / 4 - D / 2 + tw / 2;
  const double Lt = std::sqrt(tw * rhoT - tw * tw / 4);
  const double ht = D * (G + H) / 100;
  const double th1 = AtanDeg(s, ht / Lt);
  const double Rt = std::sqrt(Lt * Lt + ht * ht);
  SetPoint(s, 20, Pol(s, x0, y0, Rt, RZ - th1));
  SetPoint(s, 19, Pol(s, x0, y0, Rt, 180 + th1 + RZ));
  const double th2 = AtanDeg(s, G / (50 * AR));
  const double Rg = std::sqrt((AR * r) * (AR * r) + g * g);
  SetPoint(s, 21, Pol(s, x0, y0, Rg, RZ - th2));
  SetPoint(s, 18, Pol(s, x0, y0, Rg, 180 + th2 + RZ));

  // A pear gets only one pointed end, on the side chosen by the sign of RotationY; other shapes
  // get both.
  if (!(pear && RY >= 0)) {
    Join(s, canvas, 15, 1);
    Join(s, canvas, 18, 19);
    Join(s, canvas, 5, 19);
    Join(s, canvas, 6, 18);
    Join(s, canvas, 15, 2);
  }
  if (!(pear && RY < 0)) {
    Join(s, canvas, 17, 1);
    Join(s, canvas, 20, 21);
    Join(s, canvas, 20, 4);
    Join(s, canvas, 21, 3);
    Join(s, canvas, 0, 17);
  }
  if (pear) plan.AspectRatio[slot] = keptRatio;
}

}  // namespace dorva
