/*
 * Paints the two-dimensional overlay, the plan wire-frames and the reference guides around them.
 * DrawPlanOverlay works out colours and hands each plan to a side or top view drawer. The drawers
 * are given no plan number, so CurrentPlan in the shared state selects the plan and is switched
 * for a moment to show the second one. DrawGuides computes no profile itself: its extension lines
 * start from the ProfilePoints left by the last profile drawing. RedrawPlans3D ties both together.
 */
#include "planning/overlay/plan_overlay.h"

#include <cmath>

#include "planning/overlay/profile_points.h"
#include "planning/overlay/side_view.h"
#include "planning/overlay/top_view.h"
#include "planning/placement/edge_rows.h"
#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"

namespace dorva {

using overlay::GetPoint;
using overlay::Pt;
using placement::LeftEdgeAt;
using placement::RightEdgeAt;
using placement::RowInside;

namespace {

constexpr int kSolid = 0, kDashed = 1, kDotted = 2;

// Takes the plan from s.CurrentPlan, so the caller sets that first. SideView 0 means the top view
// and any other value the side view; of the four drawers only the bruting side view is passed the
// host.
void DrawPlan(SharedState& s, OverlayCanvas& c, const OverlayHost& host, int colour, bool bruting) {
  if (s.shell.SideView == 0) {
    bruting ? DrawTopViewBruting(s, c, colour) : DrawTopView(s, c, colour);
  } else {
    bruting ? DrawSideViewBruting(s, c, host, colour) : DrawSideView(s, c, colour);
  }
}

void AxisCross(OverlayCanvas& c, double x, double y) {
  c.Line(x, y - 10, x, y + 10);
  c.Line(x - 10, y, x + 10, y);
}

// From a onward along the line through b and a, down to the row y_end.
void Extension(OverlayCanvas& c, Pt through, Pt from, double y_end) {
  // A level line never reaches another row, and its zero height would be the divisor below.
  if (from.y == through.y) return;
  // Similar triangles give the end column. With through (400, 100), from (300, 200) and y_end 500
  // it is 400 + 400 * -100 / 100 = 0, so the line runs from (300, 200) to (0, 500).
  c.Line(from.x, from.y, through.x + (y_end - through.y) * (from.x - through.x) / (from.y - through.y), y_end);
}

void LevelLines(const SharedState& s, OverlayCanvas& c, double x0, double x1) {
  c.SetDrawStyle(kDotted);
  c.Line(x0, s.planning.GirdleLevelY, x1, s.planning.GirdleLevelY);
  c.Line(x0, s.planning.TopLevelY, x1, s.planning.TopLevelY);
  // The style found on entry is not put back: after this call the caller draws solid.
  c.SetDrawStyle(kSolid);
}

// Plan slots count from 0 but are shown from 1, so slot 1 prints as 2.
std::string PlanNumberText(const SharedState& s) { return vb::Str(s.CurrentPlan + 1) + " "; }

void SideGuides(SharedState& s, OverlayCanvas& c, OverlayHost& host) {
  const MainSettingsValues& set = s.shell.settings;
  const CalibrationValues& cal = s.shell.calibration;
  const int guide = set.GuideStyle;
  const double bottom = cal.CaptureHeight;
  // Styles 3 and 4 each draw one pair of lines and 5 draws both. This pair carries the lines from
  // the culet through points 0 and 2 on to the bottom of the picture.
  if (guide == 3 || guide == 5) {
    const Pt culet = GetPoint(s, 1);
    Extension(c, culet, GetPoint(s, 0), bottom);
    Extension(c, culet, GetPoint(s, 2), bottom);
  }
  // In the round profile points 6 and 3 lie on the girdle and 5 and 4 on the table, so these lines
  // follow the crown edges down past the table.
  if (guide == 4 || guide == 5) {
    Extension(c, GetPoint(s, 5), GetPoint(s, 6), bottom);
    Extension(c, GetPoint(s, 4), GetPoint(s, 3), bottom);
  }
  if (guide == 6) {
    c.SetColour(14);
    // Turns head values into picture units: with 100 pixels per mm k is 0.1, and a HeadFocus of
    // 500 moves the cross 50 to the left of the side axis.
    const double k = 0.001 * cal.PixelsPerMm;
    const double cx = cal.SideAxisX - s.machine.HeadFocus * k, cy = cal.SideAxisY - s.machine.HeadHeight * k;
    c.Line(cx - 10, cy - 10, cx + 10, cy + 10);
    c.Line(cx + 10, cy - 10, cx - 10, cy + 10);
  }
  AxisCross(c, cal.SideAxisX, cal.SideAxisY);

  c.SetColour(set.OutlineColour);
  // A style outside 1 to 5 leaves the current one in force. Edit mode 10 comes after it and makes
  // the base line solid whatever the setting says.
  if (set.BaseRowStyle >= 1 && set.BaseRowStyle <= 5) c.SetDrawStyle(set.BaseRowStyle);
  if (s.shell.EditMode == 10) c.SetDrawStyle(kSolid);
  // The base line runs through (h, row) and reaches h to both sides. With h 500, row 400 and angle
  // 0 it goes from (0, 400) to (1000, 400). Slot 0 is read here whichever plan is current.
  const double h = bottom, a = s.plan.BaseRowAngle[0], row = s.plan.BaseRow[0];
  c.Line(h + h * overlay::Cos(s, 180 + a), row + h * overlay::Sin(s, 180 + a), h + h * overlay::Cos(s, a),
         row + h * overlay::Sin(s, a));

  if (set.ShowLevelLines == 1) {
    host.ShowLevelLabels();
    LevelLines(s, c, cal.CaptureOffsetX, cal.CaptureWidth);
  }
  const int slot = s.CurrentPlan;
  c.Point(s.plan.SideX[slot], s.plan.SideY[slot] - 15);
  if (s.reports.PrintPictureMode != 1) c.Print(PlanNumberText(s));
}

// The silhouette of the last scan, rows s (the measuring start) up to the
// top row and down again; rows outside the edge tables draw nothing.
void ScannedOutline(SharedState& s, OverlayCanvas& c) {
  const MainSettingsValues& set = s.shell.settings;
  const CalibrationValues& cal = s.shell.calibration;
  const int colour = set.SecondPlanColour;
  c.SetDrawStyle(kSolid);
  // The edge tables count their rows o higher than the picture shows the base row, so the base row
  // less o is the first table row to read.
  const double o = s.shell.ImageScale * cal.TableOffsetRows;
  const double start = vb::RoundHalfEven(s.plan.BaseRow[s.CurrentPlan] - o);
  const double top = s.acq.ProfileLandmarks[49];
  // A run of rows outside the tables breaks the outline: it goes on from
  // the next row inside, not from wherever the pen was.
  bool joined = false;
  auto lineTo = [&](double x, double row) {
    if (!RowInside(row)) {
      joined = false;
    } else if (joined) {
      c.Line(c.PenX(), c.PenY(), x, row, colour);
    } else {
      c.MoveTo(x, row);
      joined = true;
    }
  };
  auto across = [&](double row, double y) {
    if (RowInside(row)) c.Line(RightEdgeAt(s, row), y, LeftEdgeAt(s, row), y, colour);
  };
  across(start, start + o);
  // If the base line was drawn, the pen stands at its left end, o rows below start, and the first
  // step of the loop draws that upright piece. If not, the pen is somewhere else and must not be
  // joined.
  joined = RowInside(start);
  for (double r = start; r >= top; r -= 1) lineTo(LeftEdgeAt(s, r), r);
  // Both top rows are drawn from left to right so that the pen ends on the right edge, where the
  // way down begins.
  if (RowInside(top)) c.Line(LeftEdgeAt(s, top), top, RightEdgeAt(s, top), top, colour);
  if (RowInside(top + 1)) c.Line(LeftEdgeAt(s, top + 1), top + 1, RightEdgeAt(s, top + 1), top + 1, colour);
  joined = RowInside(top + 1);
  for (double r = top; r <= start; r += 1) lineTo(RightEdgeAt(s, r), r);
  if (RowInside(start)) c.Line(RightEdgeAt(s, start), start, RightEdgeAt(s, start), start + o, colour);

  const auto column = placement::EdgeRowIndex(s.acq.TopProfileStartX);
  if (column) c.Point(s.acq.TopProfileStartX, s.acq.ColumnTopRow[*column], 2);

  // A percentage between -1 and 1 draws no reduced outline, which also keeps 0 out of the
  // division. At 80 the factor f is 1.25, so an edge 100 from the axis is drawn 125 from it.
  if (std::fabs(static_cast<double>(set.ReducedDiameterPercent)) > 1) {
    const double f = std::fabs(100.0 / set.ReducedDiameterPercent);
    // A second-plan colour without a darker partner keeps its own colour.
    const int reduced = colour - 4 >= 0 && colour - 4 <= 15 ? colour - 4 : colour;
    const double ax = cal.SideAxisX;
    if (RowInside(top)) c.Point(ax - (ax - LeftEdgeAt(s, top)) * f, top, reduced);
    bool on = RowInside(top);
    for (double r = top + 1; r <= start; r += 1) {
      const double x = ax - (ax - LeftEdgeAt(s, r)) * f;
      if (!RowInside(r)) {
        on = false;
      } else if (on) {
        c.Line(c.PenX(), c.PenY(), x, r, reduced);
      } else {
        c.MoveTo(x, r);
        on = true;
      }
    }
  }
  c.SetColour(set.OutlineColour);
}

}  // namespace

void DrawPlanOverlay(SharedState& s, OverlayCanvas& canvas, const OverlayHost& host, int use_colours) {
  const MainSettingsValues& set = s.shell.settings;
  if (s.shell.ClearBeforeOverlay == 1) canvas.Clear();
  s.planning.GradingBasis = 0;
  const int16_t remembered = s.CurrentPlan;
  // With colours off both indices are 0; PlanColourOr13 then picks the colour, and the tests on
  // main below leave it alone.
  const int main = use_colours == 1 ? set.FirstPlanColour : 0;
  const int second = use_colours == 1 ? set.SecondPlanColour : 0;
  canvas.SetDrawStyle(kSolid);
  canvas.SetColour(PlanColourOr13(main));
  if (main != 0) canvas.SetColour(set.OutlineColour);
  if (set.ShowLevelLines == 1) LevelLines(s, canvas, 150, 700);
  canvas.SetDrawStyle(kSolid);
  if (main != 0) canvas.SetColour(set.AxisColour);
  if (s.shell.SideView == 1) {
    const double x = s.plan.SideX[s.CurrentPlan];
    canvas.Line(x, 0, x, canvas.PictureHeight());
  }
  // The second plan is drawn by pointing CurrentPlan at slot 1. Its bruting variant needs
  // BrutingMode as well as FancyBruter, while the current plan below needs FancyBruter alone.
  if (s.shell.ShowOtherPlan == 1) {
    s.CurrentPlan = 1;
    DrawPlan(s, canvas, host, second, s.machine.BrutingMode == 1 && set.FancyBruter == 1);
    s.shell.ShowOtherPlan = 0;
  }
  s.CurrentPlan = remembered;
  DrawPlan(s, canvas, host, main, set.FancyBruter == 1);
}

void DrawGuides(SharedState& s, OverlayCanvas& canvas, OverlayHost& host) {
  const MainSettingsValues& set = s.shell.settings;
  const CalibrationValues& cal = s.shell.calibration;
  canvas.SetDrawStyle(kSolid);
  canvas.SetColour(set.OutlineColour);
  if (s.shell.EditMode == 100) {
    const MarkLine& m = s.planning.MarkLine;
    canvas.Line(m.StartX, m.StartY, m.EndX, m.EndY, set.SecondPlanColour);
  }
  if (s.shell.SideView == 1) {
    SideGuides(s, canvas, host);
  } else {
    if (s.reports.PrintPictureMode != 1) canvas.Print(PlanNumberText(s));
    AxisCross(canvas, cal.TopAxisX, cal.TopAxisY);
  }
  // Axis lines through the centre of the current plan: both directions in the top view, only the
  // upright one in the side view.
  if (set.GuideStyle == 1) {
    const int slot = s.CurrentPlan;
    if (s.shell.SideView == 0) {
      canvas.Line(s.plan.TopX[slot], 0, s.plan.TopX[slot], cal.CaptureHeight);
      canvas.Line(0, s.plan.TopY[slot], cal.CaptureWidth, s.plan.TopY[slot]);
    } else {
      canvas.Line(s.plan.SideX[slot], 0, s.plan.SideX[slot], cal.CaptureHeight);
    }
  }
  canvas.SetDrawStyle(kDashed);
  if (set.DrawScannedRows == 1 || s.acq.DrawScannedRowsRequest == 1) ScannedOutline(s, canvas);
}

// The guides come first so that they show even when the plans are left out. DrawPlanOverlay may
// clear the canvas again and rebuilds the profile points, so the guides are drawn once more after
// it.
void RedrawPlans3D(SharedState& s, OverlayCanvas& canvas, OverlayHost& host) {
  canvas.Clear();
  DrawGuides(s, canvas, host);
  if (s.shell.NewGraphOnly == 0) {
    DrawPlanOverlay(s, canvas, host, 1);
    DrawGuides(s, canvas, host);
  }
}

}  // namespace dorva
