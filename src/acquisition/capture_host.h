#pragma once
// What the capture runs need from the windows around them: the main picture,
// the progress window and bar, pending events, the run statistics reset and
// the plain-key command. Each defaults to nothing, so plain code and tests
// run without windows; the shell hands in its own.
#include "common/shared_state.h"
#include "platform/raster/image.h"

namespace dorva::acquisition {

class CaptureHost {
 public:
  virtual ~CaptureHost() = default;
  virtual void ShowOnMainPicture(const raster::Image& /*picture*/) {}
  virtual void ClearMainPicture() {}
  virtual void Repaint() {}
  // The picture window with its progress bar (ShowProgressWindow).
  virtual void ShowProgressWindow() {}
  virtual void UnloadProgressWindow() {}
  virtual void SetProgressWindowPicture(const raster::Image& /*picture*/) {}
  virtual void SetProgressWindowRange(int /*maximum*/, int /*value*/) {}
  virtual void SetProgressWindowValue(int /*value*/) {}
  // The main window's progress bar.
  virtual void ShowProgressBar(int /*maximum*/, int /*value*/) {}
  virtual void SetProgressBarValue(int /*value*/) {}
  virtual void HideProgressBar() {}
  // Lets pending window events run (a stop can set AbortRequest here).
  virtual void PumpEvents() {}
  // The run statistics of a fresh measurement (mean 0, max 5, min 999, height 0).
  virtual void ResetRunStatistics(SharedState& s) {
    s.acq.DiameterMean = 0;
    s.acq.DiameterMax = 5;
    s.acq.DiameterMin = 999;
    s.acq.ActualHeight = 0;
  }
};

}  // namespace dorva::acquisition
