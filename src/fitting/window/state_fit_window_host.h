#pragma once
// The least fitting-window host: what the neighbours would show goes into
// the shared state (FitWindowShownValues and the existing photo-mode and
// timer values); F1..F12 give the current plan the cut and its function-key
// defaults; the refresh runs the hook the caller hands in. Every dispatcher
// call is recorded.
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "common/shared_state.h"
#include "fitting/window/fit_window_host.h"

namespace dorva::fitting {

class ArrayPictureSlots : public PictureSlots {
 public:
  static constexpr int kSlots = 162;
  const raster::Image* Get(int slot) const override {
    return slot >= 0 && slot < kSlots && slots_[static_cast<size_t>(slot)] ? &*slots_[static_cast<size_t>(slot)]
                                                                          : nullptr;
  }
  void Set(int slot, raster::Image picture) override {
    if (slot >= 0 && slot < kSlots) slots_[static_cast<size_t>(slot)] = std::move(picture);
  }
  void Clear(int slot) override {
    if (slot >= 0 && slot < kSlots) slots_[static_cast<size_t>(slot)].reset();
  }

 private:
  std::array<std::optional<raster::Image>, kSlots> slots_;
};

// The function-key defaults of a cut: ShapeType, BottomAngle, TopAngle,
// CrownHeight, Girdle, AspectRatio, then TaperAngle and Corner where given.
void ApplyFunctionKeyCut(SharedState& s, int cut);

class StateFitWindowHost : public FitWindowHost {
 public:
  explicit StateFitWindowHost(SharedState& state, PictureSlots* pictures = nullptr)
      : s_(state), pictures_(pictures ? pictures : &own_pictures_) {}

  void HotKeyCommand(int key_code, int shift) override;
  void PumpEvents() override {
    ++pumps;
    if (OnPump) OnPump();
  }
  void Beep() override { ++beeps; }
  void RefreshProportions() override {
    ++refreshes;
    if (Refresh) Refresh();
  }
  void ReloadClassTables() override { ++table_reloads; }

  void ShowProgress(bool visible) override { shown().ProgressVisible = visible; }
  void SetProgressRange(double min, double max) override {
    shown().ProgressMin = min;
    shown().ProgressMax = max;
  }
  void SetProgress(double value) override { shown().ProgressValue = value; }
  void SetMainStatus(const std::string& text) override {
    shown().MainStatus = text;
    statuses.push_back(text);
  }
  void ShowInMainPicture(const raster::Image& picture) override { main_picture = picture; }
  void SetPhotomodeChecked(bool checked) override { s_.acq.PhotomodeChecked = checked ? 1 : 0; }
  void StopAngleTimer() override { s_.acq.Timer2Enabled = 0; }
  void FocusMainWindow() override {}
  bool SplitEntryEnabled(int index) const override { return entry(index).Enabled; }
  bool SplitEntryChecked(int index) const override { return entry(index).Checked; }
  void SetSplitEntry(int index, bool enabled, bool checked) override {
    FitWindowShownValues::MenuEntry& e = entry(index);
    e.Enabled = enabled;
    e.Checked = checked;
  }
  void SetSplitCaption(int index, const std::string& caption) override { entry(index).Caption = caption; }
  void SetMarkingCaption(const std::string& caption) override { shown().MarkingCaption = caption; }
  void SetToolbarLabel1(int index, const std::string& text) override {
    shown().ToolbarLabel1[static_cast<size_t>(index & 7)] = text;
  }
  void SetToolbarLabel1Visible(int index, bool visible) override {
    shown().ToolbarLabel1Visible[static_cast<size_t>(index & 7)] = visible;
  }
  void SetToolbarLabel1Back(int index, int32_t colour) override {
    shown().ToolbarLabel1Back[static_cast<size_t>(index & 7)] = colour;
  }
  void SetToolbarLabel3(const std::string& text) override { shown().ToolbarLabel3 = text; }
  void RefreshToolBar() override { ++toolbar_refreshes; }
  void SetEntryRoughWeight(const std::string& text) override { shown().EntryRoughWeight = text; }
  void SetCutLineVisible(bool visible) override { shown().CutLineVisible = visible; }
  bool OutlinesVisible() const override { return s_.fitting.Shown.OutlinesVisible; }
  void ActivatePlanShape() override { ++activations; }
  void RedrawPlans3D() override { ++redraws3d; }
  void ShowProgressWindow(const raster::Image& picture, int max) override {
    progress_window = picture;
    progress_window_max = max;
    progress_window_value = 0;
  }
  void SetProgressWindowValue(int value) override { progress_window_value = value; }
  void CloseProgressWindow() override { progress_window.reset(); }
  void ShowMainWindow() override { ++main_shown; }
  // Scans the picture shown in the main picture: the first dark pixel of
  // each row from the left.
  void ScanSilhouetteFresh() override;
  void ShowOneClik() override { ++oneclik; }
  PictureSlots& Pictures() override { return *pictures_; }

  // Runs for RefreshProportions and at the end of every HotKeyCommand.
  std::function<void()> Refresh;
  // Runs inside every PumpEvents (tests press Esc from here).
  std::function<void()> OnPump;

  std::vector<std::pair<int, int>> hot_keys;
  std::vector<std::string> statuses;
  std::optional<raster::Image> main_picture;
  int pumps = 0;
  int refreshes = 0;
  int table_reloads = 0;
  int beeps = 0;
  int activations = 0;
  int oneclik = 0;
  int redraws3d = 0;
  int toolbar_refreshes = 0;
  int main_shown = 0;
  std::optional<raster::Image> progress_window;
  int progress_window_max = 0, progress_window_value = 0;

 private:
  FitWindowShownValues& shown() { return s_.fitting.Shown; }
  FitWindowShownValues::MenuEntry& entry(int i) { return s_.fitting.Shown.SplitEntries[static_cast<size_t>(i & 7)]; }
  const FitWindowShownValues::MenuEntry& entry(int i) const {
    return s_.fitting.Shown.SplitEntries[static_cast<size_t>(i & 7)];
  }

  SharedState& s_;
  ArrayPictureSlots own_pictures_;
  PictureSlots* pictures_;
};

}  // namespace dorva::fitting
