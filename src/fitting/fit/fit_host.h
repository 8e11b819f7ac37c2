#pragma once
// What the fitter needs from the window that owns it: the two conversions
// between the current plan and the shape, the refresh command, the event
// pump, the main window's progress bar, the plane scroll bar and the end of
// a run. The fitting window implements it; tests hand in a recording fake.
#include <cstdint>

namespace dorva::fitting {

class FitHost {
 public:
  virtual ~FitHost() = default;

  // "Shape Ref": the shape takes the current plan's cut, proportions and
  // placement and is rebuilt from them (PlanToShape, then the rebuild).
  virtual void ShapeRef() = 0;
  // The plan takes the shape (ShapeToPlan) and the proportions are refreshed,
  // which sets the plan's Weight.
  virtual void ShowShapeSize() = 0;
  // HotKeyCommand(1, 0): refreshes the proportions (and the plan's Weight)
  // and redraws.
  virtual void Refresh() = 0;
  // Lets pending window events run; Cancel may arrive from here.
  virtual void PumpEvents() {}
  // The main window takes the focus before a run.
  virtual void FocusMainWindow() {}

  // main1.ProgressBar1, Min 0. Values never exceed the Max last shown.
  virtual void ShowProgress(int32_t /*max*/) {}
  virtual void SetProgress(int32_t /*value*/) {}
  virtual void HideProgress() {}

  // The fitting window's plane scroll bar scrY.
  virtual void SetPlaneScroll(int32_t /*plane*/) {}

  // The fitter's Finished event: the window shows the fitted shape, writes it
  // into the plan and stores it as a fit result.
  virtual void Finished() = 0;
  // A search found nothing to publish; the plan holds what it held before.
  virtual void NoFit() {}
};

}  // namespace dorva::fitting
