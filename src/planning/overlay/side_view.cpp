/*
 * Draws the current plan from the side by overwriting its slot in the plan record with altered
 * values, running a profile builder and joining the points that builder left in shared state. Both
 * entry points copy the slot first, set TopX to SideX for the builders, pick a drawing routine by
 * ShapeType and write the copy back near the end. The builders share one set of profile points, so
 * a profile has to be drawn before the next one is built. The planning view also scales the
 * heights by a calibration factor and recomputes table and weight after the restore.
 */
#include "planning/overlay/side_view.h"

#include <cmath>

#include "planning/overlay/profile_builders.h"
#include "planning/overlay/profile_points.h"
#include "planning/overlay/rotated_views.h"
#include "planning/overlay/turned_profiles.h"
#include "planning/table_weight.h"
#include "platform/runtime/vb_number.h"

namespace dorva {

using overlay::AtanDeg;
using overlay::Cos;
using overlay::GetPoint;
using overlay::Pt;
using overlay::Sin;
using overlay::Tan;

namespace {

// Every plan value a side view may change while it draws, kept whole so
// the plan comes back bit for bit.
struct SlotValues {
  double D, AR, BA, CH, G, Taper, RY, RZ, TopX;
  float TA;
  static SlotValues Keep(const PlanRecord& p, int slot) {
    return {p.Diameter[slot], p.AspectRatio[slot], p.BottomAngle[slot], p.CrownHeight[slot],
            p.Girdle[slot],   p.TaperAngle[slot],  p.RotationY[slot],   p.RotationZ[slot],
            p.TopX[slot],     p.TopAngle[slot]};
  }
  // Writes back the ten fields that Keep copied. A drawing that alters a further plan field needs
  // it added to the struct, to Keep and here; Keep fills the members by position, so their order
  // must match.
  void Restore(PlanRecord& p, int slot) const {
    p.Diameter[slot] = D;
    p.AspectRatio[slot] = AR;
    p.BottomAngle[slot] = BA;
    p.CrownHeight[slot] = CH;
    p.Girdle[slot] = G;
    p.TaperAngle[slot] = Taper;
    p.RotationY[slot] = RY;
    p.RotationZ[slot] = RZ;
    p.TopX[slot] = TopX;
    p.TopAngle[slot] = TA;
  }
};

void Join(const SharedState& s, OverlayCanvas& c, int a, int b) {
  const Pt p = GetPoint(s, a), q = GetPoint(s, b);
  c.Line(p.x, p.y, q.x, q.y);
}

void LimitLines(const SharedState& s, OverlayCanvas& c) {
  Join(s, c, 8, 9);
  Join(s, c, 10, 11);
}

void AxisCross(OverlayCanvas& c, double x, double y) {
  c.Line(x - 10, y, x + 10, y);
  c.Line(x, y - 10, x, y + 10);
}

// The princess: width, diagonal, length and the length's diagonal.
void PrincessViews(SharedState& s, OverlayCanvas& c) {
  PlanRecord& p = s.plan;
  const int slot = s.CurrentPlan;
  const double r2 = std::sqrt(2.0);
  BuildPrincessProfile(s);
  DrawPrincessProfile(s, c);

  const double D = p.Diameter[slot], H = p.CrownHeight[slot], G = p.Girdle[slot], B = p.BottomAngle[slot];
  // Crown and girdle are percentages of Diameter, so a wider diameter needs them divided by the
  // same factor to keep the height. A 15 percent crown on 400 is 60 high; on the diagonal's 565.7
  // it becomes 10.61 percent, again 60.
  p.Diameter[slot] = D * r2;
  p.CrownHeight[slot] = H / r2;
  p.Girdle[slot] = G / r2;
  BuildRoundProfile(s);
  DrawRoundProfile(s, c);
  p.Diameter[slot] = D, p.CrownHeight[slot] = H, p.Girdle[slot] = G;

  const double AR = p.AspectRatio[slot];
  p.Diameter[slot] = AR * D;
  p.CrownHeight[slot] = H / AR;
  p.Girdle[slot] = G / AR;
  p.BottomAngle[slot] = B / AR;
  BuildPrincessProfile(s);
  DrawPrincessProfile(s, c);
  // Works on the length values still in the slot, giving AR * D * sqrt(2). The saved locals are
  // assigned back afterwards instead of undoing the factors, which could leave a rounding residue.
  p.Diameter[slot] *= r2;
  p.CrownHeight[slot] /= r2;
  p.Girdle[slot] /= r2;
  BuildRoundProfile(s);
  DrawRoundProfile(s, c);
  p.Diameter[slot] = D, p.CrownHeight[slot] = H, p.Girdle[slot] = G, p.BottomAngle[slot] = B;
}

// Step cuts: the width profile, then the length profile over it.
void StepViews(SharedState& s, OverlayCanvas& c) {
  // The scale stretches the widths and leaves the heights alone, so both profiles are equally
  // high. It stays at the aspect ratio afterwards, since Restore covers plan fields and not
  // s.planning.
  for (const double scale : {1.0, s.plan.AspectRatio[s.CurrentPlan]}) {
    s.planning.StepProfileScale = scale;
    BuildStepProfile(s);
    DrawStepProfile(s, c);
    Join(s, c, 17, 18);
    Join(s, c, 19, 20);
    Join(s, c, 0, 7);
    Join(s, c, 15, 8);
  }
}

void RoundViews(SharedState& s, OverlayCanvas& c) {
  BuildRoundProfile(s);
  if (s.plan.RotationY[s.CurrentPlan] == 0) {
    DrawRoundProfile(s, c);
  } else {
    DrawRotatedRound(s, c);
  }
  LimitLines(s, c);
}

void MarquiseViews(SharedState& s, OverlayCanvas& c, bool flat) {
  s.planning.TiltIgnoresRotationY = 0;
  c.SetDrawStyle(0);
  if (flat) {
    BuildRoundProfile(s);
    DrawRoundProfile(s, c);
    LimitLines(s, c);
    BuildLongAxisProfile(s);
    DrawRoundProfile(s, c);
  } else {
    BuildRoundProfile(s);
    // Adds to the points of the round profile and reads ProfileTilt and TableMm as they stand at
    // this moment, so it has to follow BuildRoundProfile.
    BuildFancyProfile(s, c);
    DrawRotatedMarquise(s, c);
  }
  LimitLines(s, c);
}

void PearOvalViews(SharedState& s, OverlayCanvas& c, bool flat) {
  PlanRecord& p = s.plan;
  const int slot = s.CurrentPlan;
  // First only the end lines of the full length, seen side on.
  s.planning.TiltIgnoresRotationY = 1;
  const double RY = p.RotationY[slot];
  // At 90 degrees either way the apparent ratio is the full aspect ratio (for ratios from 1 up).
  // BuildFancyProfile puts its end lines straight on the canvas, and they are what this pass adds
  // to the picture. The sign is kept because it decides on which side a pear's line stands.
  p.RotationY[slot] = RY >= 0 ? 90 : -90;
  BuildRoundProfile(s);
  BuildFancyProfile(s, c);
  // The real turn must be back before the views below are built, or they too would show the stone
  // side on.
  p.RotationY[slot] = RY;
  s.planning.TiltIgnoresRotationY = 0;
  if (flat) {
    BuildRoundProfile(s);
    DrawRoundProfile(s, c);
    Join(s, c, 0, 2);
    Join(s, c, 3, 6);
    LimitLines(s, c);
    BuildLongAxisProfile(s);
    DrawRoundProfile(s, c);
    Join(s, c, 0, 2);
  } else {
    BuildRoundProfile(s);
    BuildFancyProfile(s, c);
    DrawRotatedPearOval(s, c);
    Join(s, c, 0, 2);
  }
  Join(s, c, 3, 6);
  LimitLines(s, c);
}

// A line of 2 x half through (cx, BaseRow) turned by BaseRowAngle; the
// end row is held as a whole number.
void BaseLine(SharedState& s, OverlayCanvas& c, double startCx, double endCx, double half) {
  const int slot = s.CurrentPlan;
  const double a = s.plan.BaseRowAngle[slot], row = s.plan.BaseRow[slot];
  // With row 300, angle 1 and half 400 the line starts at y 293.02 and ends at 306.98, held as
  // 307. A tie goes to the even number, so 2.5 becomes 2.
  const double endY = vb::RoundHalfEven(row + half * Sin(s, a));
  c.Line(startCx + half * Cos(s, 180 + a), row + half * Sin(s, 180 + a), endCx + half * Cos(s, a), endY);
}

}  // namespace

void DrawSideView(SharedState& s, OverlayCanvas& canvas, int colour) {
  const int slot = s.CurrentPlan;
  PlanRecord& p = s.plan;
  const SlotValues kept = SlotValues::Keep(p, slot);

  const double k = (1000.0 - s.shell.calibration.HeightCorrection) * 0.001;
  // Slopes are scaled through their tangent so that they shrink in step with the percentages below
  // and horizontal runs stay put. With a correction of 20, k is 0.98: a crown of 15 at 34 degrees
  // becomes 14.7 at about 33.5, and 15 / tan 34 equals 14.7 / tan 33.5, about 22.2.
  p.BottomAngle[slot] = AtanDeg(s, Tan(s, p.BottomAngle[slot]) * k);
  p.TopAngle[slot] = static_cast<float>(AtanDeg(s, Tan(s, p.TopAngle[slot]) * k));
  p.Girdle[slot] = p.Girdle[slot] * k;
  p.CrownHeight[slot] = p.CrownHeight[slot] * k;

  canvas.SetColour(PlanColourOr13(colour));
  AxisCross(canvas, s.shell.calibration.SideAxisX, s.shell.calibration.SideAxisY);
  // The profile builders take their horizontal centre from TopX, so the side position is lent to
  // that field until the restore.
  p.TopX[slot] = p.SideX[slot];

  switch (p.ShapeType[slot]) {
    case 6: PrincessViews(s, canvas); break;
    case 7: case 8: case 9: case 10: case 11: case 12: StepViews(s, canvas); break;
    case 1: case 5: RoundViews(s, canvas); break;
    case 2: MarquiseViews(s, canvas, p.RotationY[slot] == 0); break;
    case 3: case 4: PearOvalViews(s, canvas, p.RotationY[slot] == 0); break;
    default: break;
  }

  if (colour != 0) canvas.SetColour(s.shell.settings.OutlineColour);
  BaseLine(s, canvas, 400, 400, 400);
  if (colour != 0) canvas.SetColour(s.shell.settings.AxisColour);
  // Has to come before ComputeTableAndWeight, which would otherwise work from the corrected
  // heights and the borrowed TopX. A return added above this line would leave those values in the
  // plan.
  kept.Restore(p, slot);
  ComputeTableAndWeight(s);
}

void DrawSideViewBruting(SharedState& s, OverlayCanvas& canvas, const OverlayHost& host, int colour) {
  const int slot = s.CurrentPlan;
  PlanRecord& p = s.plan;
  const SlotValues kept = SlotValues::Keep(p, slot);
  const MainSettingsValues& set = s.shell.settings;

  canvas.SetColour(PlanColourOr13(colour));
  AxisCross(canvas, s.shell.calibration.SideAxisX, s.shell.calibration.SideAxisY);
  p.TopX[slot] = p.SideX[slot];

  // The bruting machine centres fancy stones unturned.
  const bool flatFancy = p.RotationY[slot] == 0 || (set.FancyCentering == 0 && set.FancyBruter == 1);
  const int shape = p.ShapeType[slot];
  if (shape >= 7 && shape <= 12) {
    StepViews(s, canvas);
  } else if (shape == 6) {
    PrincessViews(s, canvas);
  } else if (shape == 1 || shape == 5) {
    RoundViews(s, canvas);
  } else if (shape == 2) {
    MarquiseViews(s, canvas, flatFancy);
  } else if (shape == 3 || shape == 4) {
    PearOvalViews(s, canvas, flatFancy);
  }

  if (colour != 0) canvas.SetColour(set.OutlineColour);
  BaseLine(s, canvas, 550, 400, 400);
  if (set.ShowLevelLines == 1) {
    canvas.Line(150, s.planning.GirdleLevelY, 700, s.planning.GirdleLevelY);
    canvas.Line(150, s.planning.TopLevelY, 700, s.planning.TopLevelY);
  }
  if (colour != 0) canvas.SetColour(set.AxisColour);
  // Drawn before the restore because TopX still holds the side position here.
  canvas.Line(p.TopX[slot], 0, p.TopX[slot], host.MainInnerHeight());
  kept.Restore(p, slot);
}

}  // namespace dorva
