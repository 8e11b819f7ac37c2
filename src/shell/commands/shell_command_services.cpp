/*
 * Carries out the dispatchers' commands by handing each to the part of the shell that owns the
 * work: windows, devices, settings, planning, viewer, records or reports. Two private adapters
 * face the other way, letting placement and measuring code call back into the windows, the
 * settings and the dispatcher while a command is still running. The placement adapter is built
 * with the object, the measuring one at the first call of measure_rig(), and its rig then stays
 * for later measurements. The two silhouette scans first take the picture on screen into that rig.
 * Hooks may be empty and are tested before use.
 */
#include "shell/commands/shell_command_services.h"

#include "acquisition/measure/edge_angles.h"
#include "acquisition/measure/edge_scan.h"
#include "acquisition/measure/measure_sequences.h"
#include "acquisition/measure/profile_measure.h"
#include "acquisition/measure/round_auto.h"
#include "acquisition/measure/turn_statistics.h"
#include "planning/placement/placement.h"
#include "planning/standards.h"
#include "platform/runtime/vb_text.h"
#include "viewer3d/plan/emerald_steps.h"

namespace dorva::shell {

namespace {

// The enumerator's value is the index, so the order of the names has to follow SettingsWindow: a
// value of 3 gives "clas". The value must lie between 0 and 7, and a new enumerator needs its name
// at the matching place.
const char* SettingsWindowName(SettingsWindow w) {
  static const char* names[] = {"CLRS", "form1", "rec2", "clas", "crit", "mxmn1", "set0", "pet0"};
  return names[static_cast<int>(w)];
}

}  // namespace

// ---- the planning room's placement, answered by the shell ----

class ShellCommandServices::Placement : public PlacementServices {
 public:
  explicit Placement(ShellCommandServices& o) : o_(o), c_(o.c_) {}
  double MainScaleWidth() const override { return c_.windows.MainScaleWidth(); }
  double MainScaleHeight() const override { return c_.windows.MainScaleHeight(); }
  void RepaintMain() override { c_.windows.RepaintMain(); }
  void ClearPicture() override { c_.windows.ClearMainPicture(); }
  void CheckPlanMenu(int index, bool checked) override { c_.windows.SetMenuChecked("plnu1", index, checked); }
  // One row is two labels with the same index on main11: the name goes to Label1 and the value to
  // Label2.
  void ShowParameterRow(int row, const std::string& name, const std::string& value) override {
    c_.windows.SetLabelCaption("main11", "Label1", row, name);
    c_.windows.SetLabelCaption("main11", "Label2", row, value);
  }
  void ReportMeasureFailure() override { acquisition::ReportMeasureFailure(o_.measure_rig()); }
  void AverageViewsByDirection() override;
  // A placement routine can itself issue a key command, which then runs to its end before the
  // routine goes on. Shared plan state may have changed when the call returns.
  void CharKeyCommand(int character) override { c_.dispatcher().CharKeyCommand(character); }
  void HotKeyCommand(int key_code, int shift) override { c_.dispatcher().HotKeyCommand(key_code, shift); }
  void RefreshProportions() override { c_.planning().RefreshProportions(); }
  void LoadAndUnload(SettingsWindow window) override { c_.settings.LoadAndUnload(SettingsWindowName(window)); }
  void ActivatePlanShape() override { c_.viewer().ActivatePlanShape(); }
  int PickFace(int x, int y) override { return c_.viewer().PickFace(x, y); }
  void ShowPlanMesh(int mesh, bool visible) override { c_.viewer().SetMeshVisible(mesh, visible); }
  void StepMotor(int motor, int direction) override { c_.devices.StepMotor(motor, direction); }
  // Sends the latch as the shared state holds it now, so a change has to be stored in
  // acq.OutputLatch before this call to reach the port.
  void WriteOutputLatch() override { c_.devices.WritePortByte(c_.s.acq.OutputLatch); }
  void DelayLoop(int n) override { c_.devices.DelayLoop(n); }

 private:
  ShellCommandServices& o_;
  ShellContext& c_;
};

// ---- the measuring room's rig over the station's devices ----

class ShellCommandServices::Measuring : public acquisition::MeasureServices, public acquisition::CaptureHost {
 public:
  // The rig's values are matched by position, and *this appears twice, once for each base class.
  // pictures and main_picture are declared before rig, so they are already constructed when the
  // rig is given them; moving rig above them would hand over objects that do not exist yet.
  explicit Measuring(ShellCommandServices& o)
      : o_(o),
        c_(o.c_),
        rig{c_.s,
            c_.op,
            o.devices_.io(),
            o.devices_.capture(),
            *this,
            *this,
            o.devices_.store(),
            pictures,
            main_picture,
            &o.devices_.bench().memory()} {}

  // MeasureServices.
  double MainScaleWidth() const override { return c_.windows.MainScaleWidth(); }
  void RefreshProportions() override { c_.planning().RefreshProportions(); }
  void ComputeTableAndWeight() override { c_.planning().ComputeTableAndWeight(); }
  void ResetPlanView() override { dorva::ResetPlanView(c_.s, o_.placement()); }
  void AutoPlacePlan() override { dorva::AutoPlacePlan(c_.s, o_.placement()); }
  void CharKeyCommand(int code) override { c_.dispatcher().CharKeyCommand(code); }
  void HotKeyCommand(int key_code, int shift) override { c_.dispatcher().HotKeyCommand(key_code, shift); }
  void SetLab1(int index, const std::string& text) override {
    c_.windows.SetLabelCaption("main11", "Lab1", index, text);
  }
  void SaveCalibrationRecord() override { c_.settings.LoadAndUnload("form1"); }

  // CaptureHost.
  void ShowOnMainPicture(const raster::Image& picture) override {
    if (o_.hooks_.show_on_main_picture) o_.hooks_.show_on_main_picture(picture);
  }
  void ClearMainPicture() override { c_.windows.ClearMainPicture(); }
  void Repaint() override { c_.windows.RepaintMain(); }
  void ShowProgressWindow() override { c_.windows.SetVisible("mains1", true); }
  void UnloadProgressWindow() override { c_.windows.Unload("mains1"); }
  void HideProgressBar() override {
    if (o_.hooks_.hide_progress_bar) o_.hooks_.hide_progress_bar();
  }
  void PumpEvents() override { c_.desktop.PumpEvents(); }

  ShellCommandServices& o_;
  ShellContext& c_;
  acquisition::CapturePictures pictures;
  raster::Image main_picture;
  acquisition::MeasureRig rig;
};

void ShellCommandServices::Placement::AverageViewsByDirection() {
  acquisition::AverageViewsByDirection(c_.s, *o_.measuring_);
}

ShellCommandServices::ShellCommandServices(ShellContext& c, StationDevices& devices, CommandHooks hooks)
    : c_(c), devices_(devices), hooks_(std::move(hooks)) {
  placement_ = std::make_unique<Placement>(*this);
}

// Defaulted here and not in the header, where Placement and Measuring are only declared: the
// unique_ptr members need the complete types to delete them.
ShellCommandServices::~ShellCommandServices() = default;

PlacementServices& ShellCommandServices::placement() { return *placement_; }

// Made at the first measurement: the station's devices are wired by then.
acquisition::MeasureRig& ShellCommandServices::measure_rig() {
  // Later calls find the adapter in place and return the same rig, so references to it stay good
  // until the services are destroyed.
  if (!measuring_) measuring_ = std::make_unique<Measuring>(*this);
  return measuring_->rig;
}

void ShellCommandServices::TakeStillPicture() {
  // The rig is fetched first, which makes it if needed, and then gets the picture on screen.
  // Without the hook it keeps the picture it had; an empty picture from the hook replaces the old
  // one all the same.
  acquisition::MeasureRig& rig = measure_rig();
  if (hooks_.main_picture) rig.main_picture = hooks_.main_picture();
}

// ---- windows ----

void ShellCommandServices::SetLabelCaption(const std::string& w, const std::string& l, int i, const std::string& c) {
  c_.windows.SetLabelCaption(w, l, i, c);
}
void ShellCommandServices::SetLabelVisible(const std::string& w, const std::string& l, int i, bool on) {
  c_.windows.SetLabelVisible(w, l, i, on);
}
void ShellCommandServices::SetLabelColours(const std::string& w, const std::string& l, int i, int32_t back,
                                           int32_t fore) {
  c_.windows.SetLabelColours(w, l, i, back, fore);
}
bool ShellCommandServices::MenuChecked(const std::string& item, int index) const {
  return c_.windows.MenuChecked(item, index);
}
void ShellCommandServices::SetMenuChecked(const std::string& item, int index, bool on) {
  c_.windows.SetMenuChecked(item, index, on);
}
void ShellCommandServices::SetMenuEnabled(const std::string& item, int index, bool on) {
  c_.windows.SetMenuEnabled(item, index, on);
}
void ShellCommandServices::SetMenuCaption(const std::string& item, int index, const std::string& caption) {
  c_.windows.SetMenuCaption(item, index, caption);
}
void ShellCommandServices::ShowWindowNormal(const std::string& window) {
  c_.windows.SetVisible(window, true);
  c_.windows.SetNormal(window);
}
void ShellCommandServices::RepaintWindow(const std::string& window) {
  if (window == "main1") {
    c_.windows.RepaintMain();
  } else {
    c_.windows.RefreshWindow(window);
  }
}
void ShellCommandServices::ShowKnownParameterDialog() {
  if (hooks_.show_known_parameter_dialog) hooks_.show_known_parameter_dialog();
}

void ShellCommandServices::RepaintMain() { c_.windows.RepaintMain(); }
void ShellCommandServices::ShowMainWindow() {
  c_.windows.SetVisible("main1", true);
  c_.windows.Activate("main1");
}
void ShellCommandServices::FocusMainWindow() {
  // Unlike ShowMainWindow, this does not bring up a hidden window. IsLoaded is asked first, so
  // Visible is asked only of a window that is loaded.
  if (c_.windows.IsLoaded("main1") && c_.windows.Visible("main1")) c_.windows.Activate("main1");
}
void ShellCommandServices::ClearMainPicture() { c_.windows.ClearMainPicture(); }
void ShellCommandServices::SetMainPointer(int pointer) {
  if (hooks_.set_main_pointer) hooks_.set_main_pointer(pointer);
}
void ShellCommandServices::ShowStatus(const std::string& caption) {
  c_.windows.ShowStatus(caption);
  if (hooks_.on_status) hooks_.on_status(caption, true);
}
void ShellCommandServices::HideStatus() {
  // Only the label's visibility changes; its caption is not cleared here.
  c_.windows.SetLabelVisible("main1", "Label2", 0, false);
  if (hooks_.on_status) hooks_.on_status("", false);
}
void ShellCommandServices::HideProgressBar() {
  if (hooks_.hide_progress_bar) hooks_.hide_progress_bar();
}
bool ShellCommandServices::TimerEnabled(int timer) const { return c_.windows.TimerEnabled(timer); }
void ShellCommandServices::SetTimerEnabled(int timer, bool on) { c_.windows.SetTimerEnabled(timer, on); }
void ShellCommandServices::ShowStoredFrame(int slot) { c_.devices.ShowStoredFrame(slot); }

// Fills the rig's top view pictures from slot 80 and says whether they fit the calibration. With
// an empty slot it returns false before the rig is made. With a CaptureWidth of 640, a picture 640
// wide gives true, while one 800 wide gives false although both pictures have been replaced.
bool ShellCommandServices::LoadTopViewPictures() {
  const raster::Image* top = devices_.store().Get(80);
  if (!top) return false;
  // Called for its effect: it makes measuring_, which the next line reads.
  measure_rig();
  acquisition::CapturePictures& p = measuring_->pictures;
  p.Picture2 = *top;
  p.Picture3 = *top;
  return p.Picture2.Width() == c_.s.shell.calibration.CaptureWidth;
}
void ShellCommandServices::ShowTurnedTopView() {
  // Showing does not make a rig: before the first call of measure_rig() there is no turned picture
  // and nothing happens.
  if (measuring_ && hooks_.show_on_main_picture) hooks_.show_on_main_picture(measuring_->pictures.Picture3);
}
void ShellCommandServices::SetEntryText(int index, const std::string& text) {
  if (hooks_.set_entry_text) hooks_.set_entry_text(index, text);
}
void ShellCommandServices::FocusEntryField(int index) {
  if (hooks_.focus_entry_field) hooks_.focus_entry_field(index);
}

// ---- machine port, camera, picture store ----

void ShellCommandServices::WritePortByte(int32_t value) { c_.devices.WritePortByte(value); }
void ShellCommandServices::WriteOutputState() { c_.devices.WriteOutputState(); }
void ShellCommandServices::StepMotor(int motor, int direction) { c_.devices.StepMotor(motor, direction); }
void ShellCommandServices::DelayLoop(int32_t units) { c_.devices.DelayLoop(units); }
void ShellCommandServices::PumpEvents() { c_.desktop.PumpEvents(); }
int ShellCommandServices::EventDepth() const { return hooks_.event_depth ? hooks_.event_depth() : 0; }
void ShellCommandServices::MeasuringLight() { devices_.capture().ApplyMeasurePreset(); }
void ShellCommandServices::LiveLight() { devices_.capture().ApplyLivePreset(); }
void ShellCommandServices::ResumeLiveVideo() { c_.devices.ResumeLiveVideo(); }
void ShellCommandServices::CaptureImageSeries() { c_.devices.CaptureImageSeries(); }
void ShellCommandServices::CaptureRingSeries() { devices_.runs().CaptureRingSeries(); }
void ShellCommandServices::RotateTopImage() { devices_.runs().RotateTopImage(); }

// ---- measurement ----

void ShellCommandServices::ScanSilhouette() {
  // Has to come first: the scan works on the rig, and without this step it would not get the
  // picture now on screen.
  TakeStillPicture();
  acquisition::ScanSilhouette(measure_rig());
}
void ShellCommandServices::ScanSilhouetteFresh() {
  TakeStillPicture();
  acquisition::ScanSilhouetteFresh(measure_rig());
}
// From here on the rig is used as it stands: these measurements do not take the main picture into
// it first, as the two scans above do.
void ShellCommandServices::MeasureProfile() { acquisition::MeasureProfile(measure_rig()); }
void ShellCommandServices::MeasureFancySequence() { acquisition::MeasureFancySequence(measure_rig()); }
void ShellCommandServices::MeasureEightByTwo() { acquisition::MeasureEightByTwo(measure_rig()); }
void ShellCommandServices::MeasureRoundAuto() { acquisition::MeasureRoundAuto(measure_rig()); }
void ShellCommandServices::SweepDiameterLive() { acquisition::SweepDiameterLive(measure_rig()); }
void ShellCommandServices::SweepDiameterStored() { acquisition::SweepDiameterStored(measure_rig()); }
void ShellCommandServices::SweepDiameterLive40() { acquisition::SweepDiameterLive40(measure_rig()); }
void ShellCommandServices::SweepDiameterStored40() { acquisition::SweepDiameterStored40(measure_rig()); }

// ---- planning ----

void ShellCommandServices::RefreshProportions() { c_.planning().RefreshProportions(); }
// dorva:: reaches the free function. Without it the name would find this class's member of the
// same name, which takes different arguments.
void ShellCommandServices::MovePlan(int16_t dx, int16_t dy) { dorva::MovePlan(c_.s, placement(), dx, dy); }
void ShellCommandServices::AutoPlacePlan() { dorva::AutoPlacePlan(c_.s, placement()); }
void ShellCommandServices::PlaceAtWidestRow() { dorva::PlaceAtWidestRow(c_.s, placement()); }
void ShellCommandServices::MeasurePlanDiameter() { dorva::MeasurePlanDiameter(c_.s, placement()); }
void ShellCommandServices::FitProfileLines() { dorva::FitProfileLines(c_.s, placement()); }
void ShellCommandServices::ResetPlanView() { dorva::ResetPlanView(c_.s, placement()); }
void ShellCommandServices::ApplyStandard(int row) {
  // Without the planning hook nothing is applied, so after ChooseCut the plan keeps the cut's
  // default proportions.
  if (hooks_.planning) dorva::ApplyStandard(c_.s, *hooks_.planning, row);
}
void ShellCommandServices::LoadAndUnload(const std::string& window) {
  // The name is compared in capitals, so "Form2" and "form2" both take this branch; other names go
  // to the settings as they were written.
  if (vb::UCase(window) == "FORM2") {
    // A window open on the screen is unloaded (its values written back);
    // otherwise the load reads "emr.txt" and the unload rewrites it.
    if (c_.windows.IsLoaded("Form2")) {
      c_.windows.Unload("Form2");
    } else {
      viewer3d::LoadAndUnloadEmeraldWindow(c_.s, c_.paths, c_.op);
    }
    return;
  }
  c_.settings.LoadAndUnload(window);
}
void ShellCommandServices::UnloadWindow(const std::string& window) {
  // A window that is not loaded is left alone. ReloadCutTables relies on this: it unloads "clas"
  // whether or not it is open, then loads it afresh.
  if (c_.windows.IsLoaded(window)) c_.windows.Unload(window);
}

// ---- viewer ----

void ShellCommandServices::ActivatePlanShape() { c_.viewer().ActivatePlanShape(); }
bool ShellCommandServices::MeshVisible(int mesh) const { return c_.seams.viewer->MeshVisible(mesh); }
void ShellCommandServices::SetMeshVisible(int mesh, bool visible) { c_.viewer().SetMeshVisible(mesh, visible); }
int ShellCommandServices::RenderMode() const { return c_.seams.viewer->RenderMode(c_.s.viewer3d.CurrentCamera); }
// The mode is set for the camera that is current at the time of the call; after a change of
// camera, RenderMode answers for the new one.
void ShellCommandServices::SetRenderMode(int mode) { c_.viewer().SetRenderMode(c_.s.viewer3d.CurrentCamera, mode); }
// The shape number is not passed on. ChooseCut has stored it in the current plan before it asks
// for the mesh, and that order has to stay.
void ShellCommandServices::BuildPlanMesh(int) { c_.viewer().BuildPlanMesh(); }

// ---- records and reports ----

void ShellCommandServices::BeginEntryEdit(int field) { c_.records().BeginEntryEdit(field); }
void ShellCommandServices::ReadEntryFields() { c_.records().ReadEntryFields(); }
void ShellCommandServices::SaveAndPrintLabel() { c_.records().SaveAndPrintLabel(); }
void ShellCommandServices::ExportToCalculator() { c_.records().ExportToCalculator(); }
void ShellCommandServices::ImportFromCalculator() { c_.records().ImportFromCalculator(); }
void ShellCommandServices::ShowPriceList() { c_.reports().ShowPriceList(); }
}  // namespace dorva::shell
