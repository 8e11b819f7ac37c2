/*
 * Fits the current plan into the measured silhouette and writes its centre, diameter and level
 * lines. The searches climb from the base row towards smaller row numbers, reading widths from the
 * edge tables, and leave their findings in ProfileLandmarks, where landmark 28 serves as the top
 * row of the stone. AutoPlacePlan first tries the diameter that the measured height allows and
 * falls back to a search when the girdle row is too narrow. Side-view and top-view centres have
 * different scales, so top x is derived from side x once that is settled.
 */
#include "planning/placement/placement.h"

#include <cmath>

#include "planning/placement/edge_rows.h"
#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"

namespace dorva {

using placement::LeftEdgeAt;
using placement::RightEdgeAt;
using placement::RowWidth;

namespace {

double CosDeg(const SharedState& s, double d) { return std::cos(d * s.DegToRad); }
double SinDeg(const SharedState& s, double d) { return std::sin(d * s.DegToRad); }

// Moves the plan's centre onto the measured centre x, as the turntable
// angle sees it, unless the bruting machine is in charge or Plan-1 keeps
// its axis.
void Recentre(SharedState& s, double x) {
  const bool bruterInCharge = s.shell.settings.BruterMachine != 0 && s.machine.BrutingMode != 0;
  const bool mayMove = s.CurrentPlan != 0 || s.shell.settings.KeepPlanAxis == 0;
  if (bruterInCharge || !mayMove) return;
  const CalibrationValues& cal = s.shell.calibration;
  const int slot = s.CurrentPlan;
  // The offset from the axis is split by the turntable angle. At 0 degrees all of it goes to
  // SideX, which becomes x; at 90 degrees SideX sits on the axis and TopY takes the offset.
  const double e = cal.SideAxisX - x;
  s.plan.SideX[slot] = cal.SideAxisX - e * CosDeg(s, s.shell.ViewAngle);
  s.plan.TopY[slot] = cal.TopAxisY + e * SinDeg(s, s.shell.ViewAngle);
}

void FollowSideX(SharedState& s) {
  const CalibrationValues& cal = s.shell.calibration;
  const int slot = s.CurrentPlan;
  // Converts the offset through mm: 20 pixels left of the side axis at 20 pixels per mm become 10
  // pixels left of the top axis at 10 pixels per mm.
  s.plan.TopX[slot] = cal.TopAxisX - cal.TopPixelsPerMm * (cal.SideAxisX - s.plan.SideX[slot]) / cal.PixelsPerMm;
}

void SetLevels(SharedState& s) {
  const int slot = s.CurrentPlan;
  // Reads ActualHeight, SideY and Diameter as they stand, so it belongs after they have been set.
  s.planning.TopLevelY = s.plan.BaseRow[slot] - s.acq.ActualHeight;
  s.planning.GirdleLevelY = s.plan.SideY[slot] + s.plan.Diameter[slot] * s.plan.Girdle[slot] * 0.01;
}

// The margin of 10 also rejects a row without edges, whose edge reads as 0.
bool EdgeInside(double x, double W) { return x >= 10 && x <= W - 10; }

// The sweeps read the width of the view they stand on from the next slot.
void CopyToViewSlot(SharedState& s, double width) {
  const int slot = s.acq.ViewIndex + 1;
  if (width > 0 && slot >= 0 && slot < PlanRecord::kMeasureEntries) s.plan.Diameter[slot] = width;
}

// Start row of the girdle searches with its edge checks.
bool StartRow(SharedState& s, PlacementServices& services, double& start) {
  auto& lm = s.acq.ProfileLandmarks;
  // The landmarks are written before the check, so they hold this row even when the result is
  // false and the caller gives up.
  start = s.plan.BaseRow[0] - s.shell.calibration.TableOffsetRows;
  lm[14] = RightEdgeAt(s, start);
  lm[0] = LeftEdgeAt(s, start);
  lm[15] = start;
  lm[1] = start;
  const double W = services.MainScaleWidth();
  return EdgeInside(lm[14], W) && EdgeInside(lm[0], W) && lm[14] - lm[0] > 5;
}

}  // namespace

double MeasuredHeight(const SharedState& s) {
  // The correction counts in thousandths: 400 rows with a correction of 5 become 402. The
  // allowance adds thousandths of the current diameter, so the result changes with the diameter
  // and has to be taken again after a new one is set.
  const double k = (1000.0 + s.shell.calibration.HeightCorrection) * 0.001;
  return (s.plan.BaseRow[0] - s.acq.ProfileLandmarks[28]) * k +
         s.plan.Diameter[s.CurrentPlan] * s.shell.settings.HeightAllowance * 0.001;
}

void MovePlan(SharedState& s, PlacementServices& services, int16_t dx, int16_t dy) {
  const int slot = s.CurrentPlan;
  PlanRecord& p = s.plan;
  const double va = s.shell.ViewAngle;
  const double c = CosDeg(s, va), sn = SinDeg(s, va);
  if (s.shell.SideView == 1) {
    p.SideY[slot] -= dy;
    p.SideX[slot] -= dx * c;
    p.TopY[slot] += dx * sn;
  } else {
    // In the top view the movement is rotated by the view angle, so that the plan follows the
    // mouse on a turned picture; at 90 degrees dx acts on TopY and dy on TopX.
    p.TopX[slot] = p.TopX[slot] - dx * c + dy * SinDeg(s, -va);
    p.TopY[slot] = p.TopY[slot] + dx * sn - dy * c;
  }
  const double x = s.shell.SideView == 1 ? p.SideX[slot] : p.TopX[slot];
  services.ShowParameterRow(0, "Pos",
                            "[X" + vb::Format(x, ".0") + "Y" + vb::Format(p.SideY[slot], ".0") + "Z" +
                                vb::Format(p.TopY[slot], ".0") + "]");
}

void AutoPlacePlan(SharedState& s, PlacementServices& services) {
  PlanRecord& p = s.plan;
  p.RotationZ[0] = 0;
  // Only slots 0 and 1 are plans here; a higher one falls back to the first.
  if (s.CurrentPlan > 1) s.CurrentPlan = 0;
  const int slot = s.CurrentPlan;
  s.acq.ActualHeight = MeasuredHeight(s);
  // Largest diameter whose total depth fills the height: 405 rows at a depth of 60 % give 675.
  const double D = s.acq.ActualHeight * 100 / p.TotalDepth[slot];
  // The crown lies next to the base row, so the girdle is sought one crown height above it: 675 at
  // 16 % is 108 rows.
  const double y = std::floor(p.BaseRow[slot] - D * p.CrownHeight[slot] * 0.01);
  const double width = RowWidth(s, y);
  if (width >= D) {
    Recentre(s, LeftEdgeAt(s, y) + width / 2);
    p.SideY[slot] = y - D * p.Girdle[slot] * 0.01;
    p.Diameter[slot] = D;
  } else {
    PlaceGirdleBetweenEdges(s, services);
  }
  if (s.shell.settings.KeepPlanAxis == 0) FollowSideX(s);
  SetLevels(s);
}

void PlaceGirdleBetweenEdges(SharedState& s, PlacementServices& services) {
  PlanRecord& p = s.plan;
  const int slot = s.CurrentPlan;
  auto& lm = s.acq.ProfileLandmarks;
  const double rows = s.shell.calibration.TableOffsetRows;
  // Room needed above the crown, in % of the diameter: half the width times the tangent of the
  // pavilion angle, plus the girdle. 45 degrees and a girdle of 3 give 53.
  const double pg = 50 * std::tan(p.BottomAngle[slot] * s.DegToRad) + p.Girdle[slot];
  double start = 0;
  if (!StartRow(s, services, start)) return;
  p.Diameter[slot] = lm[14] - lm[0];
  CopyToViewSlot(s, p.Diameter[slot]);

  const double limit = services.MainScaleHeight() - 10;
  double k = 0, kept = 0, left = lm[0], r = 0;
  // Up to the crown level.
  while (k < limit && r < p.CrownHeight[slot]) {
    const double w = RowWidth(s, start - k);
    if (w <= 0) break;
    p.Diameter[slot] = w;
    r = (k + rows) / (p.Diameter[slot] * 0.01);
    left = LeftEdgeAt(s, start - k);
    kept = k;
    k += 1;
  }
  lm[2] = left;
  lm[3] = kept;
  // The widest row from there on that still leaves the pavilion its room.
  while (k < limit && (start - k) - lm[28] > p.Diameter[slot] * pg / 100) {
    const double w = RowWidth(s, start - k);
    if (w <= 0) break;
    // Rows less than about 16 % of their own width above the table are passed over. An equal width
    // is accepted, so the higher of two equal rows is kept.
    if ((k + rows) / (w * 0.01) > 16 && w >= p.Diameter[slot]) {
      p.Diameter[slot] = w;
      left = LeftEdgeAt(s, start - k);
      kept = k;
    }
    k += 1;
  }
  if (k < limit) {
    Recentre(s, left + p.Diameter[slot] / 2);
    p.SideY[slot] = (start - kept) + 1 - p.Diameter[slot] * p.Girdle[slot] * 0.01;
  } else {
    // The climb ran out of picture without reaching an end, so a diameter of 10 stands in and the
    // centre stays where it was.
    p.Diameter[slot] = 10;
  }
  // The height allowance depends on the diameter, which has just changed.
  s.acq.ActualHeight = MeasuredHeight(s);
}

void PlaceAtWidestRow(SharedState& s, PlacementServices& services) {
  PlanRecord& p = s.plan;
  auto& lm = s.acq.ProfileLandmarks;
  s.acq.ActualHeight = MeasuredHeight(s);
  const double a5 = vb::RoundHalfEven(0.05 * s.acq.ActualHeight);
  const double a20 = vb::RoundHalfEven(0.2 * s.acq.ActualHeight);
  const double start = p.BaseRow[0] - a5;
  lm[15] = start;
  lm[14] = RightEdgeAt(s, start);
  if (!EdgeInside(lm[14], services.MainScaleWidth())) {
    services.ReportMeasureFailure();
    return;
  }
  double best = RowWidth(s, start), bestRow = start;
  // The climb begins 5 % of the height above the base row and ends 20 % below the top, so neither
  // tip can supply the widest row.
  for (double i = start - 1; i >= a20 + lm[28]; i -= 1) {
    const double w = RowWidth(s, i);
    if (w > best) {
      best = w;
      bestRow = i;
    }
    // Within this band an equally wide higher row wins the tie.
    const double hi = p.BaseRow[0] - i;
    if (hi <= vb::RoundHalfEven(lm[28] + 0.35 * best) && hi >= vb::RoundHalfEven(0.08 * best) && w == best)
      bestRow = i;
  }
  const int slot = s.CurrentPlan;
  p.Diameter[slot] = best;
  if (s.shell.settings.KeepPlanAxis == 0) p.SideX[slot] = LeftEdgeAt(s, bestRow) + best / 2;
  p.SideY[slot] = bestRow;
  if (s.shell.settings.KeepPlanAxis == 0) FollowSideX(s);
  SetLevels(s);
}

void FitProfileLines(SharedState& s, PlacementServices& services) {
  PlanRecord& p = s.plan;
  auto& lm = s.acq.ProfileLandmarks;
  const int slot = s.CurrentPlan;
  const double W = services.MainScaleWidth();
  const double D0 = p.Diameter[slot];
  // Begins at nine tenths of the crown height: a diameter of 300 with a crown of 16 % starts 43.2
  // rows above the base row.
  const double y0 = p.BaseRow[0] - p.Diameter[slot] * p.CrownHeight[slot] * 0.009;

  lm[14] = RightEdgeAt(s, y0);
  if (!EdgeInside(lm[14], W)) {
    services.ReportMeasureFailure();
    return;
  }
  lm[10] = lm[14];
  lm[11] = y0;
  for (double i = y0 - 1; i >= lm[28]; i -= 1) {
    // Landmarks 10 and 11 hold the outermost right edge and its row; on a tie the higher row
    // replaces the lower.
    if (RightEdgeAt(s, i) >= lm[10]) {
      lm[10] = RightEdgeAt(s, i);
      lm[11] = i;
    }
  }
  lm[0] = LeftEdgeAt(s, y0);
  if (!EdgeInside(lm[0], W) || lm[14] - lm[0] <= 5) {
    services.ReportMeasureFailure();
    return;
  }
  lm[4] = lm[0];
  lm[5] = y0;
  for (double j = y0 - 1; j >= lm[28]; j -= 1) {
    const double x = LeftEdgeAt(s, j);
    // A row without edges reads as 0 and would win as the leftmost, so anything up to 10 is
    // ignored.
    if (x > 10 && x <= lm[4]) {
      lm[4] = x;
      lm[5] = j;
    }
  }
  // Only a span more than 1 % wider than the old diameter counts as a better fit: from 300, a span
  // of 302 leaves the plan as it was.
  if (!(lm[10] - lm[4] > 1.01 * D0)) {
    p.Diameter[slot] = D0;
    return;
  }
  p.Diameter[slot] = lm[10] - lm[4];
  const double q = (lm[5] - lm[11]) / p.Diameter[slot];
  // A slope of 1 or more has no tilt to read: taken as level.
  const double t = std::fabs(q) < 1 ? std::asin(q) : 0;
  // The diameter lies along the tilted girdle and is longer than its horizontal span. Since t is 0
  // or comes from a slope below 1, the cosine cannot be zero.
  p.Diameter[slot] = p.Diameter[slot] / std::cos(t);
  const double tDeg = t / s.DegToRad;
  // The tilt is seen in the picture plane, so it is shared between the two rotations by the view
  // angle; at 0 degrees all of it goes to RotationZ.
  p.RotationZ[slot] = tDeg * CosDeg(s, -s.shell.ViewAngle);
  p.RotationX[slot] = tDeg * SinDeg(s, -s.shell.ViewAngle);
  Recentre(s, lm[4] + (lm[10] - lm[4]) / 2);
  // The girdle centre is the middle row between the two outermost edge points.
  p.SideY[slot] = lm[5] - (lm[5] - lm[11]) / 2 - p.Diameter[slot] * p.Girdle[slot] * 0.01;
}

void MeasurePlanDiameter(SharedState& s, PlacementServices& services) {
  PlanRecord& p = s.plan;
  const int slot = s.CurrentPlan;
  const CalibrationValues& cal = s.shell.calibration;
  double start = 0;
  if (!StartRow(s, services, start)) return;
  p.Diameter[slot] = RowWidth(s, start);
  CopyToViewSlot(s, p.Diameter[slot]);
  const double limit = services.MainScaleHeight() - 10;
  double k = 0, best = 0;
  for (; k < limit; k += 1) {
    const double row = start - k;
    const double w = RowWidth(s, row);
    if (w <= 0) break;
    // Strictly greater, so of equally wide rows the first one met, the lowest, stays.
    if (w > best) {
      best = w;
      // The row is measured at the top view's scale, while Diameter is kept at the side view's:
      // 200 pixels at 10 per mm become 400 at 20 per mm. TopX and TopY keep top-view pixels.
      p.Diameter[slot] = cal.PixelsPerMm * best / cal.TopPixelsPerMm;
      p.TopY[slot] = row;
      p.TopX[slot] = LeftEdgeAt(s, row) + best / 2;
    }
  }
  if (k >= limit) p.Diameter[slot] = 10;
  s.acq.ActualHeight = MeasuredHeight(s);
  s.planning.TopLevelY = p.BaseRow[slot] - s.acq.ActualHeight;
}

void ResetPlanView(SharedState& s, PlacementServices& services) {
  ShellState& sh = s.shell;
  if (sh.PhotoMode == 0) {
    services.ClearPicture();
    s.acq.FreezeCaption = "&Freeze";
    sh.FrameFrozen = 0;
    sh.PhotoMode = 0;
    s.acq.PhotomodeChecked = 0;
    services.CheckPlanMenu(0, true);
  }
  services.ShowPlanMesh(1, true);
  services.CheckPlanMenu(1, false);
  services.ShowPlanMesh(2, false);

  s.CurrentPlan = 0;
  const CalibrationValues& cal = sh.calibration;
  PlanRecord& p = s.plan;
  p.TopX[0] = cal.TopAxisX;
  p.TopY[0] = cal.TopAxisY;
  p.SideX[0] = cal.SideAxisX;
  sh.ViewScale = 1;
  p.RotationZ[0] = 0;
  p.RotationX[0] = 0;
  p.RotationY[0] = 0;
  sh.ViewAngle = 0;
  sh.RotationYReference = 0;
  sh.SpareViewAngle = 0;
  sh.ViewRotX = 0;
  sh.ViewRotZ = 0;
  // Has to follow the zeroing of the rotations above, which would otherwise wipe out the quarter
  // tilt for the top view.
  if (sh.SideView == 0) p.RotationX[0] = -90;
  if (sh.settings.DualCamera == 0) p.TopY[0] = cal.TopAxisY;
  services.RepaintMain();
  services.RefreshProportions();
}

void CentrePlanOnSilhouette(SharedState& s, PlacementServices& services) {
  PlanRecord& p = s.plan;
  const auto& lm = s.acq.ProfileLandmarks;
  s.acq.ViewIndex = 0;
  if (s.shell.settings.KeepPlanAxis == 0) {
    // Landmarks 21 and 22 bound the silhouette, and the axis goes midway between them: 200 and 500
    // give 350.
    p.SideX[0] = lm[21] + (lm[22] - lm[21]) / 2;
    p.TopX[1] = p.TopX[0];
  }
  // Both plans receive the same girdle row, whichever is current.
  p.SideY[0] = lm[5];
  p.SideY[1] = lm[5];
  services.AverageViewsByDirection();
  services.CharKeyCommand('`');
  services.DelayLoop(10);
}

}  // namespace dorva
