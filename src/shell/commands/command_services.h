#pragma once
// Everything the two dispatchers reach outside the shared values: the
// windows by their legacy names, the machine port and camera, the
// measurement and placement code, the settings windows, the viewer, the
// records and reports rooms. The shell answers it over its context
// (ShellCommandServices); tests hand in a recording fake. The fitting window
// and the machine room come separately, as FittingServices and
// MachineServices.
#include <cstdint>
#include <string>

namespace dorva::shell {

class CommandServices {
 public:
  virtual ~CommandServices() = default;

  // ---- windows ----
  // Labels of a window by name and index (-1 for a single control);
  // colours are 0x00BBGGRR, a negative value keeps that colour.
  virtual void SetLabelCaption(const std::string& window, const std::string& label, int index,
                               const std::string& caption) = 0;
  virtual void SetLabelVisible(const std::string& window, const std::string& label, int index, bool on) = 0;
  virtual void SetLabelColours(const std::string& window, const std::string& label, int index, int32_t back,
                               int32_t fore) = 0;
  // Menu items of the main window.
  virtual bool MenuChecked(const std::string& item, int index) const = 0;
  virtual void SetMenuChecked(const std::string& item, int index, bool on) = 0;
  virtual void SetMenuEnabled(const std::string& item, int index, bool on) = 0;
  virtual void SetMenuCaption(const std::string& item, int index, const std::string& caption) = 0;
  // A window shown in its normal state; a window repainted.
  virtual void ShowWindowNormal(const std::string& window) = 0;
  virtual void RepaintWindow(const std::string& window) = 0;
  // The known-parameter dialog dianm, not modal.
  virtual void ShowKnownParameterDialog() = 0;

  // ---- main window main1 ----
  virtual void RepaintMain() = 0;
  virtual void ShowMainWindow() = 0;
  virtual void FocusMainWindow() = 0;
  virtual void ClearMainPicture() = 0;
  // The main picture's mouse pointer (the legacy MousePointer value).
  virtual void SetMainPointer(int pointer) = 0;
  // The status line Label2(0): caption and shown; hidden.
  virtual void ShowStatus(const std::string& caption) = 0;
  virtual void HideStatus() = 0;
  virtual void HideProgressBar() = 0;
  virtual bool TimerEnabled(int timer) const = 0;
  virtual void SetTimerEnabled(int timer, bool on) = 0;
  // A slot of the picture store on the main picture.
  virtual void ShowStoredFrame(int slot) = 0;
  // The stored top view (slot 80) into the hidden Picture2 and Picture3;
  // true when Picture2's scale width equals CaptureWidth.
  virtual bool LoadTopViewPictures() = 0;
  // Picture3's turned top view becomes the main picture.
  virtual void ShowTurnedTopView() = 0;

  // ---- Entry window main12 ----
  virtual void SetEntryText(int index, const std::string& text) = 0;
  virtual void FocusEntryField(int index) = 0;

  // ---- machine port, camera, picture store ----
  virtual void WritePortByte(int32_t value) = 0;
  virtual void WriteOutputState() = 0;
  virtual void StepMotor(int motor, int direction) = 0;
  virtual void DelayLoop(int32_t units) = 0;
  // Lets pending window events run.
  virtual void PumpEvents() = 0;
  // How deep in pending-event runs the caller is now (0 = straight from the
  // event loop). A call that comes in deeper than the long run it
  // interrupts was typed or clicked meanwhile.
  virtual int EventDepth() const = 0;
  // The capture card's measuring and live brightness/contrast.
  virtual void MeasuringLight() = 0;
  virtual void LiveLight() = 0;
  virtual void ResumeLiveVideo() = 0;
  virtual void CaptureImageSeries() = 0;
  virtual void CaptureRingSeries() = 0;
  virtual void RotateTopImage() = 0;

  // ---- measurement ----
  virtual void ScanSilhouette() = 0;
  virtual void ScanSilhouetteFresh() = 0;
  virtual void MeasureProfile() = 0;
  virtual void MeasureFancySequence() = 0;
  virtual void MeasureEightByTwo() = 0;
  virtual void MeasureRoundAuto() = 0;
  virtual void SweepDiameterLive() = 0;
  virtual void SweepDiameterStored() = 0;
  virtual void SweepDiameterLive40() = 0;
  virtual void SweepDiameterStored40() = 0;
  // The gauge calibration (Settings menu): the side camera's scale and the
  // base row from the gauge on the turntable.
  virtual void GaugeCalibration() {}

  // ---- planning ----
  virtual void RefreshProportions() = 0;
  virtual void MovePlan(int16_t dx, int16_t dy) = 0;
  virtual void AutoPlacePlan() = 0;
  virtual void PlaceAtWidestRow() = 0;
  virtual void MeasurePlanDiameter() = 0;
  virtual void FitProfileLines() = 0;
  virtual void ResetPlanView() = 0;
  // Standard row 0..11 into the current plan.
  virtual void ApplyStandard(int row) = 0;
  // A settings window loaded and unloaded (its table read again); a window
  // unloaded (its record applied and written).
  virtual void LoadAndUnload(const std::string& window) = 0;
  virtual void UnloadWindow(const std::string& window) = 0;

  // ---- viewer ----
  virtual void ActivatePlanShape() = 0;
  virtual bool MeshVisible(int mesh) const = 0;
  virtual void SetMeshVisible(int mesh, bool visible) = 0;
  // The main camera's render mode.
  virtual int RenderMode() const = 0;
  virtual void SetRenderMode(int mode) = 0;
  // The current plan's mesh by its cut's vertex builder, then its facet builder.
  virtual void BuildPlanMesh(int shape) = 0;

  // ---- records and reports ----
  virtual void BeginEntryEdit(int field) = 0;
  virtual void ReadEntryFields() = 0;
  virtual void SaveAndPrintLabel() = 0;
  virtual void ExportToCalculator() = 0;
  virtual void ImportFromCalculator() = 0;
  virtual void ShowPriceList() = 0;
};

}  // namespace dorva::shell
