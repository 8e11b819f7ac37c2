#pragma once
// The dispatchers' services over the shell's context: windows through
// ShellWindows, the port, camera and picture store through the station's
// devices, the measuring room through a measuring rig made here, the
// planning room's placement through PlacementServices answered here, and
// the neighbouring rooms through the context's seams. What the context
// does not reach (the main window's progress bar and pointer, the event
// nesting, the Entry window's boxes, the known-parameter dialog) comes in
// as hooks from the window layer.
#include <functional>
#include <memory>
#include <string>

#include "acquisition/measure/measure_rig.h"
#include "planning/placement/placement_services.h"
#include "shell/commands/command_services.h"
#include "shell/startup/shell_context.h"
#include "shell/startup/station_devices.h"

namespace dorva::shell {

struct CommandHooks {
  std::function<void()> hide_progress_bar;
  std::function<void(int pointer)> set_main_pointer;
  std::function<int()> event_depth;
  std::function<void()> show_known_parameter_dialog;
  std::function<void(int index, const std::string& text)> set_entry_text;
  std::function<void(int index)> focus_entry_field;
  // The still picture the main picture holds (the scans read it while frozen).
  std::function<raster::Image()> main_picture;
  std::function<void(const raster::Image&)> show_on_main_picture;
  // The planning room's windows (the standards window, status and repaint).
  PlanningServices* planning = nullptr;
  // Every change of the status line (caption, shown), for a tap (tests).
  std::function<void(const std::string& caption, bool shown)> on_status;
};

class ShellCommandServices : public CommandServices {
 public:
  ShellCommandServices(ShellContext& c, StationDevices& devices, CommandHooks hooks);
  ~ShellCommandServices() override;

  fitting::FittingServices& fitting() { return c_.fitting(); }
  PlacementServices& placement();
  acquisition::MeasureRig& measure_rig();

  void SetLabelCaption(const std::string& w, const std::string& l, int i, const std::string& c) override;
  void SetLabelVisible(const std::string& w, const std::string& l, int i, bool on) override;
  void SetLabelColours(const std::string& w, const std::string& l, int i, int32_t back, int32_t fore) override;
  bool MenuChecked(const std::string& item, int index) const override;
  void SetMenuChecked(const std::string& item, int index, bool on) override;
  void SetMenuEnabled(const std::string& item, int index, bool on) override;
  void SetMenuCaption(const std::string& item, int index, const std::string& caption) override;
  void ShowWindowNormal(const std::string& window) override;
  void RepaintWindow(const std::string& window) override;
  void ShowKnownParameterDialog() override;

  void RepaintMain() override;
  void ShowMainWindow() override;
  void FocusMainWindow() override;
  void ClearMainPicture() override;
  void SetMainPointer(int pointer) override;
  void ShowStatus(const std::string& caption) override;
  void HideStatus() override;
  void HideProgressBar() override;
  bool TimerEnabled(int timer) const override;
  void SetTimerEnabled(int timer, bool on) override;
  void ShowStoredFrame(int slot) override;
  bool LoadTopViewPictures() override;
  void ShowTurnedTopView() override;
  void SetEntryText(int index, const std::string& text) override;
  void FocusEntryField(int index) override;

  void WritePortByte(int32_t value) override;
  void WriteOutputState() override;
  void StepMotor(int motor, int direction) override;
  void DelayLoop(int32_t units) override;
  void PumpEvents() override;
  int EventDepth() const override;
  void MeasuringLight() override;
  void LiveLight() override;
  void ResumeLiveVideo() override;
  void CaptureImageSeries() override;
  void CaptureRingSeries() override;
  void RotateTopImage() override;

  void ScanSilhouette() override;
  void ScanSilhouetteFresh() override;
  void MeasureProfile() override;
  void MeasureFancySequence() override;
  void MeasureEightByTwo() override;
  void MeasureRoundAuto() override;
  void SweepDiameterLive() override;
  void SweepDiameterStored() override;
  void SweepDiameterLive40() override;
  void SweepDiameterStored40() override;

  void RefreshProportions() override;
  void MovePlan(int16_t dx, int16_t dy) override;
  void AutoPlacePlan() override;
  void PlaceAtWidestRow() override;
  void MeasurePlanDiameter() override;
  void FitProfileLines() override;
  void ResetPlanView() override;
  void ApplyStandard(int row) override;
  void LoadAndUnload(const std::string& window) override;
  void UnloadWindow(const std::string& window) override;

  void ActivatePlanShape() override;
  bool MeshVisible(int mesh) const override;
  void SetMeshVisible(int mesh, bool visible) override;
  int RenderMode() const override;
  void SetRenderMode(int mode) override;
  void BuildPlanMesh(int shape) override;

  void BeginEntryEdit(int field) override;
  void ReadEntryFields() override;
  void SaveAndPrintLabel() override;
  void ExportToCalculator() override;
  void ImportFromCalculator() override;
  void ShowPriceList() override;

  // The gauge calibration: the gauge on the turntable, the side camera's
  // scale and the base row measured from it, the stone back on.
  void GaugeCalibration() override;

 private:
  class Placement;
  class Measuring;
  // The main picture's still frame, taken before a scan reads it.
  void TakeStillPicture();

  ShellContext& c_;
  StationDevices& devices_;
  CommandHooks hooks_;
  std::unique_ptr<Placement> placement_;
  std::unique_ptr<Measuring> measuring_;
};

}  // namespace dorva::shell
