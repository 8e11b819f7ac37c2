#pragma once
// A start state planned for the bench figures: plan defaults for a 768 x 576
// picture with the axes at its centre, both plan slots set to one cut.
#include <cstdint>

#include "common/shared_state.h"

namespace dorva::benchsupport {

inline SharedState PlannedState(int shape, double pixels_per_mm, double top_pixels_per_mm, double aspect_ratio) {
  SharedState s = MakeStartState();
  ApplyPlanDefaults(s, 768, 576);
  CalibrationValues& cal = s.shell.calibration;
  cal.CaptureWidth = 768;
  cal.CaptureHeight = 576;
  cal.SideAxisX = 384;
  cal.SideAxisY = 288;
  cal.TopAxisX = 384;
  cal.TopAxisY = 288;
  cal.PixelsPerMm = pixels_per_mm;
  cal.TopPixelsPerMm = top_pixels_per_mm;
  s.shell.SideView = 1;
  for (int slot = 0; slot < 2; ++slot) {
    s.plan.ShapeType[static_cast<size_t>(slot)] = static_cast<int16_t>(shape);
    s.plan.AspectRatio[static_cast<size_t>(slot)] = aspect_ratio;
  }
  return s;
}

}  // namespace dorva::benchsupport
