/*
 * Brings the current plan into range, recomputes what depends on it and shows the result.
 * RefreshProportions drives the steps, which hand nothing to each other directly: they read and
 * write SharedState, mostly at the CurrentPlan slot, so their order is the data flow. Depth needs
 * clamped angles, the level lines need the depth, and the texts need them all. The filled
 * ProportionDisplay goes to the services at the end.
 */
#include "planning/refresh_proportions.h"

#include <cmath>

#include "planning/grading.h"
#include "planning/refresh_display.h"
#include "planning/table_weight.h"
#include "planning/weight_class.h"
#include "platform/runtime/vb_number.h"

namespace dorva {

namespace {

// At or below lo: lo; at or above hi: hi. A value that is no number at all
// (a corrupt record, an import) takes the lower bound.
template <typename T>
void Clamp(T& v, double lo, double hi) {
  // Infinity of either sign is caught here too, so it becomes lo, not hi. The next test sees the
  // new value: if lo is not below hi, the result is hi.
  if (!std::isfinite(v) || v <= lo) v = static_cast<T>(lo);
  if (v >= hi) v = static_cast<T>(hi);
}

// One wrap into (-180, 180] per refresh: 600 becomes 240.
void Wrap(double& v) {
  if (!std::isfinite(v)) v = 0;
  // -180 itself moves to 180. A value more than one turn out needs several refreshes: 600, 240,
  // -120.
  if (v <= -180) {
    v += 360;
  } else if (v > 180) {
    v -= 360;
  }
}

// The fitter refreshes after every improvement: during a fit run the box
// comes once, the clamp every time.
bool StoneTooSmallBoxDue(SharedState& s) {
  if (s.shell.FitFinished) return true;
  if (s.planning.StoneTooSmallShownInFit) return false;
  s.planning.StoneTooSmallShownInFit = true;
  return true;
}

void ClampDiameter(SharedState& s, PlanningServices& services) {
  double& d = s.plan.Diameter[s.CurrentPlan];
  const double minimum = s.shell.settings.MinStoneWidth;
  if (!std::isfinite(d)) d = minimum;
  d = vb::RoundDecimals(d, 2);
  if (d < minimum) {
    if (StoneTooSmallBoxDue(s)) services.ReportStoneTooSmall();
    d = minimum;
  }
  const double width = services.MainScaleWidth();
  if (d >= width) d = width;
  if (d <= 10) d = 10;
}

}  // namespace

void ClampPlan(SharedState& s, PlanningServices& services) {
  // Any clamp outside a fit run re-arms the box for the next run.
  if (s.shell.FitFinished) s.planning.StoneTooSmallShownInFit = false;
  const int slot = s.CurrentPlan;
  PlanRecord& p = s.plan;
  CalibrationValues& cal = s.shell.calibration;

  ClampDiameter(s, services);
  Clamp(p.BottomAngle[slot], 10, 70);
  Clamp(p.TopAngle[slot], 10, 70);
  Clamp(p.CrownHeight[slot], 1, 30);
  Clamp(p.Girdle[slot], 0.1, 30);
  Clamp(p.ZPos[slot], 0, 10);
  Clamp(p.SideX[slot], cal.CaptureOffsetX, cal.CaptureWidth);
  Clamp(p.TopX[slot], cal.CaptureOffsetX, cal.CaptureWidth);
  Clamp(p.SideY[slot], cal.CaptureOffsetY, cal.CaptureHeight);
  Clamp(p.TopY[slot], cal.CaptureOffsetY, cal.CaptureHeight);
  Clamp(p.TaperAngle[slot], 1, 100);
  Clamp(p.Corner[slot], 0, 100);

  double& ar = p.AspectRatio[slot];
  const int shape = p.ShapeType[slot];
  // Shapes 1 and 5 are held at 1. Too large a ratio also falls back to 1 rather than to the limit:
  // 120 gives 1, not 100.
  if (!std::isfinite(ar) || shape == 1 || shape == 5 || ar <= 1 || ar > 100) ar = 1;

  Wrap(p.RotationY[slot]);
  Wrap(p.RotationZ[slot]);
  Wrap(p.RotationX[slot]);
  Wrap(s.shell.ViewAngle);
  Wrap(s.shell.ViewRotZ);
  Wrap(s.shell.ViewRotX);

  if (!std::isfinite(cal.ZoetTime) || cal.ZoetTime > 1000 || cal.ZoetTime <= 1) cal.ZoetTime = 1;
  if (!std::isfinite(cal.BruterOffTime) || cal.BruterOffTime > 1000 || cal.BruterOffTime <= 0) cal.BruterOffTime = 0;
  // A rough above 50 ct is real: only a weight that is no number or not
  // positive becomes 1.
  float& rough = s.records.RoughWeight;
  if (!std::isfinite(rough) || rough <= 0) rough = 1;
}

// All terms are percentages of the diameter. Up to shape 6 BottomAngle is in degrees: 45 with
// girdle 3 and crown 15 gives 50 + 18 = 68, or 70.7 + 18 = 88.7 over the diagonal of shape 6.
// Above 6 the field already is a depth and is added as it stands.
void DeriveTotalDepth(SharedState& s) {
  const int slot = s.CurrentPlan;
  const PlanRecord& p = s.plan;
  const int shape = p.ShapeType[slot];
  double depth = 0;
  if (shape < 6) {
    depth = 50 * std::tan(p.BottomAngle[slot] * s.DegToRad) + p.Girdle[slot] + p.CrownHeight[slot];
  } else if (shape == 6) {
    depth = 50 * std::sqrt(2.0) * std::tan(p.BottomAngle[slot] * s.DegToRad) + p.Girdle[slot] + p.CrownHeight[slot];
  } else {
    depth = p.BottomAngle[slot] + p.Girdle[slot] + p.CrownHeight[slot];
  }
  s.plan.TotalDepth[slot] = static_cast<float>(depth);
}

// Works in pixels and divides by PixelsPerMm. With BaseRow 500, SideY 300, D 400, crown plus
// girdle 18 and 100 pixels per mm, the table line is (500 - 300 - 72) / 100 = 1.28. TotalDepth
// must be current, as the culet line subtracts it.
void ComputeLevelLines(SharedState& s) {
  const int slot = s.CurrentPlan;
  const PlanRecord& p = s.plan;
  const double D = p.Diameter[slot];
  const double P = s.shell.calibration.PixelsPerMm;
  const double table = (p.BaseRow[slot] - p.SideY[slot] - D * (p.CrownHeight[slot] + p.Girdle[slot]) / 100) / P;
  const double culet = s.acq.ActualHeight / P - table - D * p.TotalDepth[slot] / 100 / P;
  s.planning.TableLine = vb::RoundHalfEven(table * 100) / 100;
  s.planning.CuletLine = vb::RoundHalfEven(culet * 100) / 100;
}

void ComputeTilt(SharedState& s) {
  const int slot = s.CurrentPlan;
  const PlanRecord& p = s.plan;
  const CalibrationValues& cal = s.shell.calibration;
  const double r = s.DegToRad;
  PlanningState& pl = s.planning;

  const double t = std::tan(p.RotationZ[slot] * r);
  const double sx = std::sin(p.RotationX[slot] * r);
  double direction = 0;
  if (t != 0) {
    direction = -std::atan(sx / t) / r;
  } else {
    direction = sx > 0 ? 90 : -90;
    // Without a Z rotation a sine within 0.1 of zero, about 5.7 degrees, counts as upright and has
    // no direction.
    if (-0.1 < sx && sx < 0.1) direction = 0;
  }
  // Snaps to steps of 4.5 degrees: 47 becomes 45.
  pl.TiltDirection = vb::RoundHalfEven(direction / 4.5) * 4.5;
  pl.TiltAmount = std::sqrt(p.RotationZ[slot] * p.RotationZ[slot] + p.RotationX[slot] * p.RotationX[slot]);

  double a = 0;
  if (cal.SideAxisX != p.SideX[slot]) {
    a = std::atan((p.SideY[slot] - cal.SideAxisY) / (cal.SideAxisX - p.SideX[slot])) / r;
  } else {
    a = cal.SideAxisY > p.SideY[slot] ? 90 : -90;
  }
  const double dy = cal.SideAxisY - p.SideY[slot], dx = cal.SideAxisX - p.SideX[slot];
  const double radius = std::sqrt(dy * dy + dx * dx);
  const double D = p.Diameter[slot];
  pl.TiltTableOffset =
      (radius * std::sin((pl.TiltAmount - a) * r) + D * (p.Girdle[slot] + p.CrownHeight[slot]) / 100) /
      cal.PixelsPerMm;
}

void RefreshProportions(SharedState& s, PlanningServices& services, ProportionDisplay& display) {
  display.Clear();
  const int slot = s.CurrentPlan;

  // 1.-2. Clamps and depth.
  ClampPlan(s, services);
  DeriveTotalDepth(s);

  // 3. Table and weight first, so the table graded is the one shown and stored.
  ComputeTableAndWeight(s);
  GradeCut(s);
  ClassifyWeight(s);
  CheckCriticalWeight(s, services, display);

  // 5. and 7. The derived lines and the tilt, before any text shows them.
  ComputeLevelLines(s);
  ComputeTilt(s);

  // 4., 6., 8. Texts.
  FillParameterValues(s, display);
  FillNamesAndSizes(s, display);
  s.records.RecordLength = 1608;
  CalibrationValues& cal = s.shell.calibration;
  // With one camera the top view takes over the side view's axis, position and scale. SideX was
  // clamped above, so the copy is in range.
  if (s.shell.settings.DualCamera == 0) {
    cal.TopAxisX = cal.SideAxisX;
    s.plan.TopX[slot] = s.plan.SideX[slot];
    cal.TopPixelsPerMm = cal.PixelsPerMm;
  }
  if (s.shell.settings.BruterMachine == 1) s.plan.SideX[0] = cal.SideAxisX;

  // 9. Edit-mode readout.
  FillEditModeReadout(s, display);

  // 10. Main picture.
  FollowBaseRow(s.plan);
  FillMainPicture(s, services.ValueLabelsChecked(), display);
  services.ApplyDisplay(display);
  services.RepaintMain();
}

}  // namespace dorva
