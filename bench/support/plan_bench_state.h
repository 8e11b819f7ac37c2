#pragma once
// Start states for the bench figures.
#include <cstdint>

#include "common/shared_state.h"

namespace dorva::benchsupport {

// A start state with plan defaults on a W x H camera picture, the side axis
// and the top view's row at its centre.
inline SharedState CentredPictureState(int w, int h, double pixels_per_mm, double top_pixels_per_mm) {
  SharedState s = MakeStartState();
  ApplyPlanDefaults(s, w, h);
  CalibrationValues& cal = s.shell.calibration;
  cal.CaptureWidth = w;
  cal.CaptureHeight = h;
  cal.SideAxisX = w / 2.0;
  cal.SideAxisY = h / 2.0;
  cal.TopAxisY = h / 2.0;
  cal.PixelsPerMm = pixels_per_mm;
  cal.TopPixelsPerMm = top_pixels_per_mm;
  return s;
}

inline SharedState PlannedState(int shape, double pixels_per_mm, double top_pixels_per_mm, double aspect_ratio) {
  SharedState s = CentredPictureState(768, 576, pixels_per_mm, top_pixels_per_mm);
  s.shell.calibration.TopAxisX = 384;
  s.shell.SideView = 1;
  for (int slot = 0; slot < 2; ++slot) {
    s.plan.ShapeType[static_cast<size_t>(slot)] = static_cast<int16_t>(shape);
    s.plan.AspectRatio[static_cast<size_t>(slot)] = aspect_ratio;
  }
  return s;
}

}  // namespace dorva::benchsupport
