/*
 * Draws the face-up view of the current plan: axis lines first, then the girdle and, depending on
 * cut and mode, the table and culet, all placed through one TopFrame that carries centre, turn and
 * scaled diameter. StartTopView prepares that frame for both entry points, which then branch on
 * ShapeType. The outline helpers hand arcs to FrameArc, which turns the centre but not the angles,
 * so callers subtract theta themselves. FancyTableMm is called even where no table is drawn from
 * its result, because it stores the table width in shared state.
 */
#include "planning/overlay/top_view.h"

#include <cmath>

#include "planning/overlay/profile_builders.h"
#include "planning/overlay/top_view_parts.h"

namespace dorva {

using namespace overlay;

namespace {

constexpr int kDotted = 2;

void MarquiseTop(SharedState& s, OverlayCanvas& c, const TopFrame& f, int culet_colour) {
  // With D 400, ratio 2 and no tilt, the centres stand N = 300 off the long axis, R is 500 and phi
  // 53.13. The arcs meet at 500 * sin 53.13 = 400, which is half the length.
  const MarquiseArcs m = MarquiseGirdle(s, f);
  const double th = f.theta;
  FrameArc(s, c, f, -m.N, 0, 180 - m.phi - th, 180 + m.phi - th, m.R);
  FrameArc(s, c, f, m.N, 0, -m.phi - th, m.phi - th, m.R);
  const double T = FancyTableMm(s, f, 0) * s.shell.calibration.PixelsPerMm;
  // The table arcs keep the girdle's centres and take a smaller radius. For N 300 and T 240 the
  // half angle is acos(300 / 420), about 44.4 degrees. The lower limit in FancyTableMm keeps T
  // above zero, so the quotient stays below 1 when N is not negative.
  const double phiT = ToDegrees(s, std::acos(m.N / (m.N + T / 2)));
  const double rt = m.N + T / 2 * Cos(s, s.plan.RotationZ[s.CurrentPlan]);
  FrameArc(s, c, f, -m.N, 0, 180 - phiT - th, 180 + phiT - th, rt);
  FrameArc(s, c, f, m.N, 0, -phiT - th, phiT - th, rt);
  // Comes last because DrawCulet switches the canvas to the culet colour and does not switch back.
  DrawCulet(s, c, f, s.plan.RotationZ[s.CurrentPlan], th, culet_colour);
}

void PearTop(SharedState& s, OverlayCanvas& c, const TopFrame& f) {
  const PearArcs p = PearGirdle(s, f);
  const double th = f.theta;
  FrameArc(s, c, f, -p.d, 0, 180 - th, 180 + p.phi - th, p.R);
  FrameArc(s, c, f, p.d, 0, 360 - p.phi - th, 360 - th, p.R);
  // The round end is a half circle about the plan centre; the two arcs above close the pointed
  // end.
  FrameArc(s, c, f, 0, 0, -th, 180 - th, f.D / 2);
  const double T = FancyTableMm(s, f, 0) * s.shell.calibration.PixelsPerMm;
  const double phiT = ToDegrees(s, std::acos(p.d / (p.d + T / 2)));
  const double rt = p.d + T / 2;
  FrameArc(s, c, f, -p.d, 0, 180 - th, 180 + phiT - th, rt);
  FrameArc(s, c, f, p.d, 0, 360 - phiT - th, 360 - th, rt);
  FrameArc(s, c, f, 0, 0, -th, 180 - th, T / 2);
}

// The princess's girdle and the table of its table percentage.
void PrincessTop(SharedState& s, OverlayCanvas& c, const TopFrame& f, bool crown_table_mm) {
  const double root = std::sqrt(1 + f.AR * f.AR);
  DrawRectangle(c, f, f.D / 2 * root);
  // Called for storing TableMm alone, with 12 degrees added to the crown angle; the rectangle
  // below takes its size from TablePercent instead.
  if (crown_table_mm) FancyTableMm(s, f, 12);
  const double tablePercent = s.plan.TablePercent[s.CurrentPlan];
  DrawRectangle(c, f, f.D / 2 * (tablePercent / 100) * root);
}

// Start of both views: the round profile (for its side effects)
// and the axis lines.
TopFrame StartTopView(SharedState& s, OverlayCanvas& c) {
  BuildRoundProfile(s);
  const TopFrame f = MakeTopFrame(s);
  // Runs after the profile builder so that points 12..15 end up holding the axis ends, whatever
  // the builder left there.
  DrawTopAxes(s, c, f);
  return f;
}

}  // namespace

void DrawTopView(SharedState& s, OverlayCanvas& canvas, int colour) {
  const int planColour = PlanColourOr13(colour);
  const int culetColour = colour == 0 ? 13 : 4;
  canvas.SetColour(planColour);
  const TopFrame f = StartTopView(s, canvas);

  switch (s.plan.ShapeType[s.CurrentPlan]) {
    case 1: DrawBrilliantTop(s, canvas, f, planColour, culetColour); break;
    case 2: MarquiseTop(s, canvas, f, culetColour); break;
    case 3: PearTop(s, canvas, f); break;
    case 4: DrawOvalTop(s, canvas, f); break;
    case 5: DrawHeartTop(s, canvas, f); break;
    case 6: PrincessTop(s, canvas, f, true); break;
    case 7: case 8: case 9: DrawStepTop(s, canvas, f); break;
    default: break;  // radiant, trilliant, square radiant: the axes only
  }

  // With colour 0 the canvas keeps 13 for the level lines as well.
  if (colour != 0) canvas.SetColour(s.shell.settings.OutlineColour);
  if (s.shell.settings.ShowLevelLines == 1) {
    const CalibrationValues& cal = s.shell.calibration;
    canvas.SetDrawStyle(kDotted);
    canvas.Line(cal.CaptureOffsetX, s.planning.GirdleLevelY, cal.CaptureWidth, s.planning.GirdleLevelY);
    canvas.Line(cal.CaptureOffsetX, s.planning.TopLevelY, cal.CaptureWidth, s.planning.TopLevelY);
  }
  canvas.SetDrawStyle(0);
}

void DrawTopViewBruting(SharedState& s, OverlayCanvas& canvas, int colour) {
  const int planColour = PlanColourOr13(colour);
  const int culetColour = colour == 0 ? 13 : 4;
  const CalibrationValues& cal = s.shell.calibration;
  const MainSettingsValues& set = s.shell.settings;
  // Here a mode other than 0 counts as bruting, whereas the pear case asks for exactly 1.
  const bool bruting = s.machine.BrutingMode != 0;
  // Centred singly the reference sides face the camera; otherwise the ends.
  const bool sides = set.FancyCentering == 0 || set.FancyDouble == 1;

  canvas.SetColour(planColour);
  canvas.Line(cal.TopAxisX - 10, cal.TopAxisY, cal.TopAxisX + 10, cal.TopAxisY);
  canvas.Line(cal.TopAxisX, cal.TopAxisY - 10, cal.TopAxisX, cal.TopAxisY + 10);
  const TopFrame f = StartTopView(s, canvas);
  const double th = f.theta;

  switch (s.plan.ShapeType[s.CurrentPlan]) {
    case 1: DrawBrilliantTop(s, canvas, f, planColour, culetColour); break;
    case 2: {
      const MarquiseArcs m = MarquiseGirdle(s, f);
      FrameArc(s, canvas, f, -m.N, 0, 180 - m.phi - th, 180 + m.phi - th, m.R);
      if (!bruting) {
        FrameArc(s, canvas, f, m.N, 0, -m.phi - th, m.phi - th, m.R);
      } else if (sides) {
        // The girdle arc of this side grows into a half circle in its place. In the other branch
        // both girdle arcs stay and a half circle about the opposite centre is laid over them.
        FrameArc(s, canvas, f, m.N, 0, -90 - th, 90 - th, m.R);
      } else {
        FrameArc(s, canvas, f, m.N, 0, -m.phi - th, m.phi - th, m.R);
        FrameArc(s, canvas, f, -m.N, 0, 90 - th, 270 - th, m.R);
      }
      FancyTableMm(s, f, 0);
      DrawCulet(s, canvas, f, s.plan.RotationZ[s.CurrentPlan], th, culetColour);
      break;
    }
    case 3: {
      const PearArcs p = PearGirdle(s, f);
      const double ry = s.plan.RotationY[s.CurrentPlan];
      // The two turns at which a pear half circle appears. With sides set, a turn of 89 is 1
      // degree from ref1 and widens the arc about +d, while -91 is 1 degree from ref2 and adds a
      // half circle about -d. A difference of exactly 2 no longer counts.
      const double ref1 = sides ? 90 : 180, ref2 = sides ? -90 : 0;
      const bool brutingOn = s.machine.BrutingMode == 1;
      // This half circle keeps its angles whatever the turn; only its centre turns.
      if (brutingOn && std::fabs(ry - ref2) < 2)
        FrameArc(s, canvas, f, -p.d, 0, sides ? 180 : 90, sides ? 360 : 270, p.R);
      FrameArc(s, canvas, f, -p.d, 0, 180 - th, 180 + p.phi - th, p.R);
      if (brutingOn && std::fabs(ry - ref1) < 2) {
        FrameArc(s, canvas, f, p.d, 0, -90 - th, 90 - th, p.R);
      } else {
        FrameArc(s, canvas, f, p.d, 0, 360 - p.phi - th, 360 - th, p.R);
      }
      FrameArc(s, canvas, f, 0, 0, -th, 180 - th, f.D / 2);
      // The return value is dropped; the call keeps TableMm current for this plan.
      FancyTableMm(s, f, 0);
      break;
    }
    case 4: DrawOvalTop(s, canvas, f); break;
    case 5: DrawHeartTop(s, canvas, f); break;
    case 6: PrincessTop(s, canvas, f, true); break;
    case 7: case 8: case 9: DrawStepTop(s, canvas, f); break;
    default: break;
  }
}

}  // namespace dorva
