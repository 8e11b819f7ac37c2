/*
 * One object answers five callback interfaces, so settings, viewer, planning, Parameter window and
 * machine code act on the same windows and devices. Each caller needs to know only its own
 * interface, while the answers come from the one ShellContext given at construction. The context's
 * services have to be in place before a callback that uses them arrives.
 */
#pragma once
// The shell's side of every seam: what the settings windows, the viewer's
// plan activation, the planning room, the Parameter window and the machine
// room call back into, answered through the shell's context.
#include <string>

#include "machine/machine_services.h"
#include "planning/planning_services.h"
#include "planning/proportion_display.h"
#include "shell/settings/settings_context.h"
#include "shell/startup/shell_context.h"
#include "viewer3d/viewer_services.h"

namespace dorva::shell {

// Where two bases declare the same virtual function, as with ShowStatus, the single override here
// answers both. Changing what it does for one room therefore changes it for the other.
class ShellCore : public settings::SettingsServices,
                  public viewer3d::ViewerHost,
                  public PlanningServices,
                  public ParameterWindowServices,
                  public machine::MachineHost {
 public:
  // Only the reference is stored and nothing is called, so services may still be wired into the
  // context afterwards; their pointers are read at each call.
  explicit ShellCore(ShellContext& c) : c_(c) {}

  ShellContext& context() { return c_; }
  ProportionDisplay& display() { return display_; }

  // Settings windows.
  void ActivatePlanShape() override;
  void OpenAngleReader(int port) override;
  void ApplyDisplayScheme() override;
  void RestoreParameterWindow() override;
  void ShowEntryFileName(const std::string& name) override;

  // Plan activation.
  void MakeActivePair() override;
  void ValidateDensity() override;
  void ReadEntryFields() override;
  void FocusMainWindow() override;

  // Planning.
  void ReportStoneTooSmall() override;
  double MainScaleWidth() const override;
  bool ValueLabelsChecked() const override;
  void SetTimer3(bool enabled) override;
  // The main window's status line (planning and machine rooms).
  void ShowStatus(const std::string& text) override;
  // Works on the display passed in, not on display_.
  void ApplyDisplay(const ProportionDisplay& display) override;
  void RepaintMain() override;
  void LoadAndUnload(SettingsWindow window) override;

  // Parameter window.
  void CharKeyCommand(int character) override;
  void HotKeyCommand(int key_code, int shift) override;
  void Refresh() override;
  void ShowMainWindow() override;
  void EntryCommand(int index) override;
  void MeasureStoneHeight(int label) override;
  void CaptionDoubleClick(int label) override;
  void ParameterWindowUnloaded() override;

  // Machine.
  void StepMotor(int motor, int direction) override;
  void WriteOutputState() override;
  uint8_t ReadInputBits() override;
  void DelayLoop(int32_t units) override;
  void PumpEvents() override;
  double SecondsOfDay() override;
  void ShowHeadReadouts(const machine::HeadReadouts& readouts) override;
  void SetMarkingMessage(const std::string& text) override;
  void ShowHomedHeight(double height) override;
  void ShowHomedFocus(double focus) override;
  void RefreshMarkingWindow() override;
  void SetLabelCaption(const std::string& window, const std::string& label, int index,
                       const std::string& caption) override;
  void SetLabelVisible(const std::string& window, const std::string& label, int index, bool on) override;
  void SetLabelColours(const std::string& window, const std::string& label, int index, int32_t back,
                       int32_t fore) override;
  void HideStatus() override;
  void ReleaseMarkingBoard() override;
  // Has the same effect as RepaintMain, under the name the machine room calls.
  void RefreshMainWindow() override;
  void UnloadRunOverWindow() override;
  void HideBruterLamps() override;

 private:
  // Not owned: the context must outlive this object.
  ShellContext& c_;
  // Owned here and lent out through display(); that reference is good as long as this object
  // lives.
  ProportionDisplay display_;
};

}  // namespace dorva::shell
