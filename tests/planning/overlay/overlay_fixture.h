#pragma once
// A started state for the overlay and placement tests: 767 x 575 picture,
// 100 picture units per mm in both views, the axes in the middle, one
// plan of 6.5 mm in slot 0, colours that differ from each other.
#include <cmath>
#include <numbers>

#include "common/shared_state.h"
#include "planning/planning_fixture.h"

namespace dorva::testing {

inline constexpr double kDeg = std::numbers::pi / 180;

inline SharedState OverlayState(int shape = 1) {
  SharedState s = BrilliantState();
  CalibrationValues& cal = s.shell.calibration;
  cal.PixelsPerMm = 100;
  cal.TopPixelsPerMm = 100;
  cal.TopAxisX = 383.5;
  cal.TopAxisY = 287.5;
  MainSettingsValues& set = s.shell.settings;
  set.FirstPlanColour = 10;
  set.SecondPlanColour = 9;
  set.OutlineColour = 11;
  set.AxisColour = 6;
  PlanRecord& p = s.plan;
  p.ShapeType[0] = static_cast<int16_t>(shape);
  p.AspectRatio[0] = shape == 1 || shape == 5 ? 1 : 1.5;
  p.SideX[0] = 383.5;
  p.SideY[0] = 300;
  p.TopX[0] = 383.5;
  p.TopY[0] = 287.5;
  p.BaseRow[0] = 517.5;
  return s;
}

// Plan point (u, v) of the top-view frame back from a picture point.
struct PlanUV {
  double u, v;
};
inline PlanUV ToPlan(double x, double y, double x0, double y0, double theta_deg) {
  const double c = std::cos(theta_deg * kDeg), s = std::sin(theta_deg * kDeg);
  const double dx = x - x0, dy = y - y0;
  return {dx * c - dy * s, dx * s + dy * c};
}

}  // namespace dorva::testing
