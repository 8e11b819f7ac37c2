/*
 * Passes callbacks from the other rooms on to the windows, devices, settings loader, desktop and
 * services held in the shared context. Almost nothing is remembered here: a call works on the
 * context as it stands at that moment, so the service it needs must be wired by then. More than
 * plain forwarding happens where the active plan's shape values are looked up, the too-small
 * message is built and the head readouts are spread over their labels.
 */
#include "shell/startup/shell_core.h"

#include "platform/runtime/vb_text.h"
#include "shell/menus/menu_actions.h"
#include "shell/settings/shape_tables.h"
#include "shell/startup/angle_reader.h"
#include "shell/startup/main1_load.h"

namespace dorva::shell {

// ---- settings windows ----

void ShellCore::ActivatePlanShape() { c_.viewer().ActivatePlanShape(); }

void ShellCore::OpenAngleReader(int port) { OpenAngleSensor(c_, port); }

void ShellCore::ApplyDisplayScheme() { menus::ApplyDisplayScheme(c_); }

void ShellCore::RestoreParameterWindow() {
  // An unloaded main11 is left alone; restoring is no reason to bring it up.
  if (c_.windows.IsLoaded("main11")) c_.windows.SetNormal("main11");
}

void ShellCore::ShowEntryFileName(const std::string& name) { c_.records().ShowEntryFileName(name); }

// ---- plan activation ----

void ShellCore::MakeActivePair() {
  SharedState& s = c_.s;
  const int16_t cur = s.CurrentPlan;
  // Both bounds are tested before the cast, since a negative slot turned into size_t would index
  // far outside ShapeType. CurrentPlan -1, or anything from kSlots up, gives shape 1.
  const int shape = cur >= 0 && cur < PlanRecord::kSlots ? s.plan.ShapeType[static_cast<std::size_t>(cur)] : 1;
  // Both lookups use the one shape found above, so weight adjustment and girdle allowance belong
  // to the same plan.
  s.planning.WeightAdjust = settings::WeightAdjustOf(s.planning.WeightAdjustTable, shape);
  s.planning.GirdleAllowance = settings::GirdleAllowanceOf(s.shell.settings.ShapeGirdleAllowance, shape);
}

void ShellCore::ValidateDensity() {
  // Without a fitting service the call does nothing; c_.fitting() would dereference the null
  // pointer.
  if (c_.seams.fitting) c_.fitting().txtDensity_Validate();
}

void ShellCore::ReadEntryFields() { c_.records().ReadEntryFields(); }

// A hidden main window is loaded but not activated, and when Load fails Visible is not asked.
// ShowMainWindow is the call that also makes the window visible.
void ShellCore::FocusMainWindow() {
  // The first use of the main window loads it.
  if (c_.windows.Load("main1") && c_.windows.Visible("main1")) c_.windows.Activate("main1");
}

// ---- planning ----

void ShellCore::ReportStoneTooSmall() {
  const auto& s = c_.s;
  // Pixels divided by pixels per millimetre: a minimum of 150 at 60 gives 2.50 mm. A calibration
  // of 0 or less skips the division and the message shows 0.00.
  const double mm = s.shell.calibration.PixelsPerMm > 0 ? s.shell.settings.MinStoneWidth / s.shell.calibration.PixelsPerMm : 0;
  // The \? escapes keep the question marks and the first exclamation mark from being read as a
  // trigraph.
  c_.op.Message({std::string("Stone too small to Measure \?\?\?!!!!") + "Minimum allowed on this machine is ...." +
                     vb::Format(mm, "0.00") + " mm",
                 "Stone Too Small", Buttons::Ok, Icon::Critical, 1});
  c_.devices.ResumeLiveVideo();
}

double ShellCore::MainScaleWidth() const { return c_.windows.MainScaleWidth(); }

bool ShellCore::ValueLabelsChecked() const { return c_.windows.MenuChecked("pry"); }

void ShellCore::SetTimer3(bool enabled) { c_.windows.SetTimerEnabled(3, enabled); }

void ShellCore::ShowStatus(const std::string& text) { c_.windows.ShowStatus(text); }

void ShellCore::ApplyDisplay(const ProportionDisplay& display) { c_.windows.ApplyDisplay(display); }

void ShellCore::RepaintMain() { c_.windows.RepaintMain(); }

void ShellCore::LoadAndUnload(SettingsWindow window) {
  // Indexed by the enumerator's number, so the names must stay in the order of SettingsWindow: 0
  // loads CLRS, 7 loads pet0. A new enumerator needs its name here, or the lookup runs past the
  // eight entries.
  static const char* names[] = {"CLRS", "form1", "rec2", "clas", "crit", "mxmn1", "set0", "pet0"};
  c_.settings.LoadAndUnload(names[static_cast<int>(window)]);
}

// ---- Parameter window ----

void ShellCore::CharKeyCommand(int character) { c_.dispatcher().CharKeyCommand(character); }

void ShellCore::HotKeyCommand(int key_code, int shift) { c_.dispatcher().HotKeyCommand(key_code, shift); }

void ShellCore::Refresh() { c_.planning().RefreshProportions(); }

void ShellCore::ShowMainWindow() {
  // Showing also loads the window, so by the next line there is one to activate.
  c_.windows.SetVisible("main1", true);
  c_.windows.Activate("main1");
}

void ShellCore::EntryCommand(int index) { c_.records().EntryCommand(index); }

void ShellCore::MeasureStoneHeight(int label) { c_.devices.ParameterValueClick(label); }

void ShellCore::CaptionDoubleClick(int label) { c_.devices.ParameterCaptionDoubleClick(label); }

void ShellCore::ParameterWindowUnloaded() { c_.windows.SetMenuChecked("parwin", -1, false); }

// ---- machine ----

void ShellCore::StepMotor(int motor, int direction) { c_.devices.StepMotor(motor, direction); }

void ShellCore::WriteOutputState() { c_.devices.WriteOutputState(); }

uint8_t ShellCore::ReadInputBits() { return c_.devices.ReadInputBits(); }

void ShellCore::DelayLoop(int32_t units) { c_.devices.DelayLoop(units); }

void ShellCore::PumpEvents() { c_.desktop.PumpEvents(); }

double ShellCore::SecondsOfDay() { return c_.devices.SecondsOfDay(); }

void ShellCore::ShowHeadReadouts(const machine::HeadReadouts& r) {
  ShellWindows& w = c_.windows;
  w.SetLabelCaption("mark11", "Label1", -1, vb::CStr(r.SpindleDegree));
  w.SetLabelCaption("mark11", "Label2", -1, vb::CStr(r.HeadHeight));
  w.SetLabelCaption("mark11", "Label3", -1, vb::CStr(r.HeadFocus));
  w.SetLabelCaption("mark11", "Label15", 0, vb::CStr(r.Motor1Position));
  w.SetLabelCaption("mark11", "Label15", 1, vb::CStr(r.HeightStepCount));
  w.SetLabelCaption("mark11", "Label15", 2, vb::CStr(r.FocusStepCount));
  // The panel's Label5 copies whatever Label7 holds now. SetMarkingMessage does not touch the
  // panel, so a new text gets there with the next readouts.
  w.SetLabelCaption("frmMarkPanel", "Label5", -1, w.LabelCaption("mark11", "Label7", -1));
}

void ShellCore::SetMarkingMessage(const std::string& text) {
  // The text goes in before the label is shown, so a hidden label does not reappear with its
  // previous message.
  c_.windows.SetLabelCaption("mark11", "Label7", -1, text);
  c_.windows.SetLabelVisible("mark11", "Label7", -1, true);
}

// Shares Label2 with ShowHeadReadouts, whose next call overwrites the homed height.
void ShellCore::ShowHomedHeight(double height) { c_.windows.SetLabelCaption("mark11", "Label2", -1, vb::CStr(height)); }

void ShellCore::ShowHomedFocus(double focus) { c_.windows.SetLabelCaption("mark11", "Label3", -1, vb::CStr(focus)); }

void ShellCore::RefreshMarkingWindow() { c_.windows.RefreshWindow("mark11"); }

void ShellCore::SetLabelCaption(const std::string& window, const std::string& label, int index,
                                const std::string& caption) {
  c_.windows.SetLabelCaption(window, label, index, caption);
}

void ShellCore::SetLabelVisible(const std::string& window, const std::string& label, int index, bool on) {
  c_.windows.SetLabelVisible(window, label, index, on);
}

void ShellCore::SetLabelColours(const std::string& window, const std::string& label, int index, int32_t back,
                                int32_t fore) {
  c_.windows.SetLabelColours(window, label, index, back, fore);
}

// Hides the same label ShowStatus writes to; no caption is set here.
void ShellCore::HideStatus() { c_.windows.SetLabelVisible("main1", "Label2", 0, false); }

void ShellCore::ReleaseMarkingBoard() { c_.devices.ReleaseMarkingBoard(); }

void ShellCore::RefreshMainWindow() { c_.windows.RepaintMain(); }

void ShellCore::UnloadRunOverWindow() { c_.windows.Unload("mains1"); }

void ShellCore::HideBruterLamps() {}

}  // namespace dorva::shell
