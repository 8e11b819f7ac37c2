#pragma once
// What the fitting window needs of its neighbours: the dispatcher, the
// event pump, the main window's progress bar, status label, picture, photo
// mode and split menu, the tool bar's labels, the Entry window's weight box,
// the 3D viewer's layers and the picture store. The shell hands in the
// real ones; StateFitWindowHost (state_fit_window_host.h) is the least one,
// keeping the values in the shared state.
#include <optional>
#include <string>

#include "platform/raster/image.h"

namespace dorva::fitting {

// The picture store's slots 0..161 (views, closing view, real photos).
class PictureSlots {
 public:
  virtual ~PictureSlots() = default;
  virtual const raster::Image* Get(int slot) const = 0;
  virtual void Set(int slot, raster::Image picture) = 0;
  virtual void Clear(int slot) = 0;
};

class FitWindowHost {
 public:
  virtual ~FitWindowHost() = default;

  // Dispatchers: HotKeyCommand(1, 0) is the refresh of the whole system;
  // 112..123 (F1..F12) give the current plan a cut and its defaults.
  virtual void HotKeyCommand(int key_code, int shift) = 0;
  // Lets pending window events run once.
  virtual void PumpEvents() = 0;
  // RefreshProportions: clamps and derives the current plan (its Weight too).
  virtual void RefreshProportions() = 0;
  // Loads and unloads the settings windows mxmn1 and clas (their tables
  // are read again for the plan's cut).
  virtual void ReloadClassTables() = 0;
  virtual void Beep() = 0;

  // Main window.
  virtual void ShowProgress(bool visible) = 0;       // ProgressBar1
  virtual void SetProgressRange(double min, double max) = 0;
  virtual void SetProgress(double value) = 0;
  virtual void SetMainStatus(const std::string& text) = 0;  // Label2(0)
  virtual void ShowInMainPicture(const raster::Image& picture) = 0;  // Piicture1
  virtual void SetPhotomodeChecked(bool checked) = 0;  // "&Photomode"
  virtual void StopAngleTimer() = 0;                   // Timer2
  virtual void FocusMainWindow() = 0;
  // Split menu split1(0..7): pieces 1 to 6, "&Undo", "&Original".
  virtual bool SplitEntryEnabled(int index) const = 0;
  virtual bool SplitEntryChecked(int index) const = 0;
  virtual void SetSplitEntry(int index, bool enabled, bool checked) = 0;
  virtual void SetSplitCaption(int index, const std::string& caption) = 0;

  // The marking entry showmark ("Show &Marking" / "Hide &Marking").
  virtual void SetMarkingCaption(const std::string& caption) = 0;

  // Tool bar window main14: Label1(0..7) (the pieces, "&Undo", "&Original"),
  // Label3; its results list is the fitter's results model, which the window
  // clears itself.
  virtual void SetToolbarLabel1(int index, const std::string& text) = 0;
  virtual void SetToolbarLabel1Visible(int index, bool visible) = 0;
  virtual void SetToolbarLabel1Back(int index, int32_t colour) = 0;  // 0x00BBGGRR
  virtual void SetToolbarLabel3(const std::string& text) = 0;
  virtual void RefreshToolBar() = 0;

  // Entry window main12: the rough's weight box Text1(3).
  virtual void SetEntryRoughWeight(const std::string& text) = 0;

  // 3D viewer: the cut-line layer Meshes(3), the rough-outline layer
  // Meshes(4); the plan-shape activation.
  virtual void SetCutLineVisible(bool visible) = 0;
  virtual bool OutlinesVisible() const = 0;
  virtual void ActivatePlanShape() = 0;
  virtual void RedrawPlans3D() = 0;

  // The picture window mains1 with its progress bar over the main window.
  virtual void ShowProgressWindow(const raster::Image& picture, int max) = 0;
  virtual void SetProgressWindowValue(int value) = 0;
  virtual void CloseProgressWindow() = 0;
  virtual void ShowMainWindow() = 0;
  // ScanSilhouetteFresh: scans the picture the main window shows afresh,
  // leaving the left edge per picture row in acq.LeftEdgeX and the
  // silhouette's top row in acq.ProfileLandmarks(49).
  virtual void ScanSilhouetteFresh() = 0;

  // The one-click capture window ("&Grab").
  virtual void ShowOneClik() = 0;

  virtual PictureSlots& Pictures() = 0;
};

}  // namespace dorva::fitting
