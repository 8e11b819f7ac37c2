/*
 * Lets a test press keys on a KeyDispatcher and then read back both the changed SharedState and an
 * ordered text list of the service calls it made. Dispatch builds the state first and wires the
 * fakes, the marking machine and the dispatcher around it; the fakes share one list through
 * FakeServices::Note. Calls stop at FakeServices unless a test sets its io or rig pointer, after
 * which port calls and two of the measurements go on to real code. State, pointers and callbacks
 * therefore have to be set before Char, Chars or Hot is called.
 */
#pragma once
// The dispatchers under test: the shared values, a recording fake of every
// service and of the fitting window, and, where a test asks, the simulated
// machine behind the port (its calls recorded) and a measuring rig over a
// picture the test draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "acquisition/machine_io.h"
#include "acquisition/measure/edge_scan.h"
#include "acquisition/measure/measure_rig.h"
#include "acquisition/measure/profile_measure.h"
#include "common/shared_state.h"
#include "fitting/fitting_services.h"
#include "machine/machine_services.h"
#include "machine/marking_machine.h"
#include "platform/bench/virtual_machine.h"
#include "platform/operator/operator.h"
#include "platform/port/machine_port.h"
#include "support/failing_port.h"
#include "support/quiet_machine_host.h"
#include "platform/runtime/clock.h"
#include "shell/commands/command_services.h"
#include "shell/commands/key_dispatcher.h"

namespace dorva::shell::dispatch_test {

// Gives for instance "mark11.Label18(-1)". The same text serves as map key and inside the notes,
// so a test can look a label up in either with one helper.
inline std::string Key(const std::string& window, const std::string& label, int index) {
  return window + "." + label + "(" + std::to_string(index) + ")";
}

// The dispatchers' services and the machine room in one recording fake.
// The laser and the rotate-and-mark turn go on to a real marking machine
// when one is attached, as the dispatchers ran them before they moved.
class FakeServices : public CommandServices, public machine::MachineServices {
 public:
  // Each entry is the call's name, then a space and its arguments if it has any. With, Has, Plain
  // and the callbacks all work on this text, so a changed wording here changes what the tests must
  // expect.
  std::vector<std::string> calls;
  // Not owned. While it is null the rotate-and-mark turn and the laser-off call do nothing and
  // SwitchLaser reports success; Dispatch points it at its own marking machine.
  machine::MarkingMachine* marking = nullptr;
  // Runs when a call of that name is made (after it is noted).
  std::map<std::string, std::function<void()>> on;
  acquisition::MachineIo* io = nullptr;       // port calls go on to the machine
  acquisition::MeasureRig* rig = nullptr;     // scans and the profile run for real
  int event_depth = 0;
  std::map<std::string, std::string> captions;
  std::map<std::string, bool> label_visible;
  std::map<std::string, std::pair<int32_t, int32_t>> colours;  // back, fore
  std::map<std::pair<std::string, int>, bool> menu_checked;
  std::map<std::pair<std::string, int>, bool> menu_enabled;
  std::map<std::pair<std::string, int>, std::string> menu_caption;
  std::map<int, bool> mesh_visible;
  std::map<int, std::string> entry_text;
  int render_mode = 0;
  bool timer2 = false;
  bool top_view_width_matches = true;
  std::string status;
  bool status_visible = false;

  void Note(const std::string& what) {
    calls.push_back(what);
    // The name ends at the first space. A call without arguments has none, and substr then takes
    // the whole text, so "StepMotor 1 0" and "RepaintMain" both find their callback by bare name.
    const std::string name = what.substr(0, what.find(' '));
    // The second condition skips an entry that holds an empty function. The forwarding methods
    // call Note first, so a callback on StepMotor sees the state before the attached machine makes
    // the step, while in the setters the new value is already stored.
    if (auto it = on.find(name); it != on.end() && it->second) it->second();
  }
  // The calls that start with a prefix, in order.
  std::vector<std::string> With(const std::string& prefix) const {
    // A prefix can match more than one call: "ScanSilhouette" also finds "ScanSilhouetteFresh",
    // and "SweepDiameterLive" also finds "SweepDiameterLive40".
    std::vector<std::string> out;
    for (const std::string& c : calls)
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }
  // Compares the whole text, arguments included, so asking for "StepMotor" finds nothing where
  // "StepMotor 1 0" was noted. Use With to match by name.
  int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
  bool Has(const std::string& call) const { return Count(call) > 0; }
  // The calls without the machine waits, which most tests do not follow.
  std::vector<std::string> Plain() const {
    std::vector<std::string> out;
    for (const std::string& c : calls)
      if (c.rfind("DelayLoop", 0) != 0) out.push_back(c);
    return out;
  }

  void SetLabelCaption(const std::string& w, const std::string& l, int i, const std::string& c) override {
    captions[Key(w, l, i)] = c;
    Note("Caption " + Key(w, l, i) + " " + c);
  }
  void SetLabelVisible(const std::string& w, const std::string& l, int i, bool on_) override {
    label_visible[Key(w, l, i)] = on_;
    Note("Visible " + Key(w, l, i) + " " + (on_ ? "1" : "0"));
  }
  void SetLabelColours(const std::string& w, const std::string& l, int i, int32_t back, int32_t fore) override {
    colours[Key(w, l, i)] = {back, fore};
    Note("Colours " + Key(w, l, i));
  }
  // Looks up with find because the method is const and operator[] would insert. An item that was
  // not set reads as unchecked.
  bool MenuChecked(const std::string& item, int index) const override {
    auto it = menu_checked.find({item, index});
    return it != menu_checked.end() && it->second;
  }
  void SetMenuChecked(const std::string& item, int index, bool v) override {
    menu_checked[{item, index}] = v;
    Note("Check " + item + "(" + std::to_string(index) + ") " + (v ? "1" : "0"));
  }
  // The index goes into the map key but not into the note, so the number in "Enable activate 0" is
  // the new state and not an index.
  void SetMenuEnabled(const std::string& item, int index, bool v) override {
    menu_enabled[{item, index}] = v;
    Note("Enable " + item + " " + (v ? "1" : "0"));
  }
  void SetMenuCaption(const std::string& item, int index, const std::string& c) override {
    menu_caption[{item, index}] = c;
    Note("MenuCaption " + item + " " + c);
  }
  void ShowWindowNormal(const std::string& w) override { Note("ShowNormal " + w); }
  void RepaintWindow(const std::string& w) override { Note("Repaint " + w); }
  void ShowKnownParameterDialog() override { Note("ShowKnownParameterDialog"); }

  void RepaintMain() override { Note("RepaintMain"); }
  void ShowMainWindow() override { Note("ShowMainWindow"); }
  void FocusMainWindow() override { Note("FocusMainWindow"); }
  void ClearMainPicture() override { Note("ClearMainPicture"); }
  void SetMainPointer(int pointer) override { Note("Pointer " + std::to_string(pointer)); }
  // The text stays in status after HideStatus, which clears just the visible flag, so a test can
  // still read the last message.
  void ShowStatus(const std::string& caption) override {
    status = caption;
    status_visible = true;
    Note("Status " + caption);
  }
  void HideStatus() override {
    status_visible = false;
    Note("HideStatus");
  }
  void HideProgressBar() override { Note("HideProgressBar"); }
  // Timer 2 is the one timer with a remembered state; any other number reads as off even after it
  // was switched on, though the switch is noted.
  bool TimerEnabled(int timer) const override { return timer == 2 && timer2; }
  void SetTimerEnabled(int timer, bool v) override {
    if (timer == 2) timer2 = v;
    Note("Timer " + std::to_string(timer) + " " + (v ? "1" : "0"));
  }
  void ShowStoredFrame(int slot) override { Note("ShowStoredFrame " + std::to_string(slot)); }
  bool LoadTopViewPictures() override {
    Note("LoadTopViewPictures");
    return top_view_width_matches;
  }
  void ShowTurnedTopView() override { Note("ShowTurnedTopView"); }
  void SetEntryText(int index, const std::string& text) override {
    entry_text[index] = text;
    Note("EntryText " + std::to_string(index) + " " + text);
  }
  void FocusEntryField(int index) override { Note("FocusEntry " + std::to_string(index)); }

  // Noted before it is passed on, so the entry is in the list even if the port behind io throws.
  // Without io the note is the whole effect.
  void WritePortByte(int32_t value) override {
    Note("WritePortByte " + std::to_string(value));
    if (io) io->WritePortByte(value);
  }
  void WriteOutputState() override {
    Note("WriteOutputState");
    if (io) io->WriteOutputState();
  }
  void StepMotor(int motor, int direction) override {
    Note("StepMotor " + std::to_string(motor) + " " + std::to_string(direction));
    if (io) io->StepMotor(motor, direction);
  }
  // Without io no time passes. The wait is still noted, and Plain exists to filter it out again.
  void DelayLoop(int32_t units) override {
    Note("DelayLoop " + std::to_string(units));
    if (io) io->DelayLoop(units);
  }
  void PumpEvents() override { Note("PumpEvents"); }
  int EventDepth() const override { return event_depth; }
  void MeasuringLight() override { Note("MeasuringLight"); }
  void LiveLight() override { Note("LiveLight"); }
  void ResumeLiveVideo() override { Note("ResumeLiveVideo"); }
  void CaptureImageSeries() override { Note("CaptureImageSeries"); }
  void CaptureRingSeries() override { Note("CaptureRingSeries"); }
  void RotateTopImage() override { Note("RotateTopImage"); }

  // With a rig attached the real scan runs over the test's picture. ScanSilhouetteFresh below has
  // no such path and is just noted, whether a rig is set or not.
  void ScanSilhouette() override {
    Note("ScanSilhouette");
    if (rig) acquisition::ScanSilhouette(*rig);
  }
  void ScanSilhouetteFresh() override { Note("ScanSilhouetteFresh"); }
  void MeasureProfile() override {
    Note("MeasureProfile");
    if (rig) acquisition::MeasureProfile(*rig);
  }
  void MeasureFancySequence() override { Note("MeasureFancySequence"); }
  void MeasureEightByTwo() override { Note("MeasureEightByTwo"); }
  void MeasureRoundAuto() override { Note("MeasureRoundAuto"); }
  void SweepDiameterLive() override { Note("SweepDiameterLive"); }
  void SweepDiameterStored() override { Note("SweepDiameterStored"); }
  void SweepDiameterLive40() override { Note("SweepDiameterLive40"); }
  void SweepDiameterStored40() override { Note("SweepDiameterStored40"); }

  void RefreshProportions() override { Note("RefreshProportions"); }
  void MovePlan(int16_t dx, int16_t dy) override { Note("MovePlan " + std::to_string(dx) + " " + std::to_string(dy)); }
  void AutoPlacePlan() override { Note("AutoPlacePlan"); }
  void PlaceAtWidestRow() override { Note("PlaceAtWidestRow"); }
  void MeasurePlanDiameter() override { Note("MeasurePlanDiameter"); }
  void FitProfileLines() override { Note("FitProfileLines"); }
  void ResetPlanView() override { Note("ResetPlanView"); }
  void ApplyStandard(int row) override { Note("ApplyStandard " + std::to_string(row)); }
  void LoadAndUnload(const std::string& w) override { Note("LoadAndUnload " + w); }
  void UnloadWindow(const std::string& w) override { Note("Unload " + w); }

  void ActivatePlanShape() override { Note("ActivatePlanShape"); }
  bool MeshVisible(int mesh) const override {
    auto it = mesh_visible.find(mesh);
    return it != mesh_visible.end() && it->second;
  }
  void SetMeshVisible(int mesh, bool v) override {
    mesh_visible[mesh] = v;
    Note("Mesh " + std::to_string(mesh) + " " + (v ? "1" : "0"));
  }
  int RenderMode() const override { return render_mode; }
  void SetRenderMode(int mode) override {
    render_mode = mode;
    Note("RenderMode " + std::to_string(mode));
  }
  void BuildPlanMesh(int shape) override { Note("BuildPlanMesh " + std::to_string(shape)); }

  void BeginEntryEdit(int field) override { Note("BeginEntryEdit " + std::to_string(field)); }
  void ReadEntryFields() override { Note("ReadEntryFields"); }
  void SaveAndPrintLabel() override { Note("SaveAndPrintLabel"); }
  void ExportToCalculator() override { Note("ExportToCalculator"); }
  void ImportFromCalculator() override { Note("ImportFromCalculator"); }
  void ShowPriceList() override { Note("ShowPriceList"); }
  // Not part of either service interface; NotingOperator calls it so that message boxes fall into
  // the same order as the service calls.
  void TellOperator(const std::string& text, const std::string& title) { Note("Tell " + title + ": " + text); }

  // ---- machine room ----
  void SetMarkingDefaults() override { Note("SetMarkingDefaults"); }
  void LoadMarkingParameters() override { Note("LoadMarkingParameters"); }
  void HomeAxes() override { Note("HomeAxes"); }
  void ParkMotor() override { Note("ParkMotor"); }
  void MoveHeadToPoint() override { Note("MoveHeadToPoint"); }
  void ShowHeadPosition() override { Note("ShowHeadPosition"); }
  bool PrepareMarkingPath() override {
    Note("PrepareMarkingPath");
    return true;
  }
  void RunLaserMarking() override { Note("RunLaserMarking"); }
  // Leaves no note of its own. What the real turn does comes back through FakeMachineHost, whose
  // step, wait and label calls are noted there.
  void RotateAndMark() override {
    if (marking) marking->RotateAndMark();
  }
  // Without a marking machine the answer is true, so a caller goes on as if the laser had
  // switched.
  bool SwitchLaser(bool on, int writes) override { return marking ? marking->SwitchLaser(on, writes) : true; }
  void LaserOffBeforeMove() override {
    if (marking) marking->LaserOffBeforeMove();
  }
  void BrutingCircle() override { Note("BrutingCircle"); }
  void ClearRunOver() override { Note("ClearRunOver"); }
  void HideBruterLamps() override { Note("HideBruterLamps"); }
  void PauseBruter(int16_t code) override { Note("PauseBruter " + std::to_string(code)); }
  void StartAutoStopRun(int16_t code) override { Note("StartAutoStopRun " + std::to_string(code)); }
  void StartFeedRun(int16_t code) override { Note("StartFeedRun " + std::to_string(code)); }
  void StartNoFeedRun(int16_t code) override { Note("StartNoFeedRun " + std::to_string(code)); }
  void StopBruter(int16_t flag) override { Note("StopBruter " + std::to_string(flag)); }
  void BruterCycle() override { Note("BruterCycle"); }
  void SelectBruterOperation(int item) override { Note("SelectBruterOperation " + std::to_string(item)); }
  double SecondsOfDay() override { return 0; }
};

// The marking machine's surroundings over the same fake: the port calls,
// labels and status go where the dispatchers' own go.
class FakeMachineHost : public ::dorva::test::QuietMachineHost {
 public:
  // Keeps a reference, so the FakeServices object has to outlive this host.
  explicit FakeMachineHost(FakeServices& io) : io_(io) {}
  void StepMotor(int motor, int direction) override { io_.StepMotor(motor, direction); }
  void WriteOutputState() override { io_.WriteOutputState(); }
  // With no machine attached all eight input bits read as 1. The read leaves no note, so it does
  // not show in the call list.
  uint8_t ReadInputBits() override { return io_.io ? io_.io->ReadInputBits() : 0xFF; }
  void DelayLoop(int32_t units) override { io_.DelayLoop(units); }
  void PumpEvents() override { io_.PumpEvents(); }
  // A key sent by the marking machine is noted and not handed to the dispatcher, so it has no
  // further effect on the state and a test can check which key was asked for.
  void CharKeyCommand(int character) override { io_.Note("CharKeyCommand " + std::to_string(character)); }
  void HotKeyCommand(int k, int shift) override {
    io_.Note("HotKeyCommand " + std::to_string(k) + " " + std::to_string(shift));
  }
  void ReleaseMarkingBoard() override { io_.Note("ReleaseMarkingBoard"); }
  // Noted under the service's own name for this call; the readout values themselves are dropped.
  void ShowHeadReadouts(const machine::HeadReadouts&) override { io_.Note("ShowHeadPosition"); }
  void SetMarkingMessage(const std::string& text) override { io_.SetLabelCaption("mark11", "Label7", -1, text); }
  void SetLabelCaption(const std::string& w, const std::string& l, int i, const std::string& c) override {
    io_.SetLabelCaption(w, l, i, c);
  }
  void SetLabelVisible(const std::string& w, const std::string& l, int i, bool on) override {
    io_.SetLabelVisible(w, l, i, on);
  }
  void SetLabelColours(const std::string& w, const std::string& l, int i, int32_t back, int32_t fore) override {
    io_.SetLabelColours(w, l, i, back, fore);
  }
  void ShowStatus(const std::string& caption) override { io_.ShowStatus(caption); }
  void HideStatus() override { io_.HideStatus(); }
  // Appears in the list as RepaintMain, the same as a repaint asked for by the dispatcher.
  void RefreshMainWindow() override { io_.RepaintMain(); }
  void FocusMainWindow() override { io_.FocusMainWindow(); }

 private:
  FakeServices& io_;
};

// Message boxes noted in the fake's calls as "Tell <title>: <text>".
class NotingOperator : public Operator {
 public:
  explicit NotingOperator(FakeServices& io) : io_(io) {}
  // Answers Ok to every message, while the two requests below return nullopt, as if nothing had
  // been entered or chosen, and leave no note.
  Answer Message(const MessageRequest& r) override {
    io_.TellOperator(r.text, r.title);
    return Answer::Ok;
  }
  std::optional<std::string> Input(const InputRequest&) override { return std::nullopt; }
  std::optional<std::string> ChooseFile(const FileRequest&) override { return std::nullopt; }

 private:
  FakeServices& io_;
};

// The fitting window as the dispatchers call it: every command noted, in
// the same list as the services' calls so the order across both shows.
class FakeFitting : public fitting::LeastFitting {
 public:
  explicit FakeFitting(FakeServices& services) : services_(services) {}
  // The "fit." prefix keeps these notes apart from the services' and is part of the name, so a
  // callback on this command is registered as "fit.cmdAdj3Shift_Click".
  void cmdAdj3Shift_Click() override { services_.Note("fit.cmdAdj3Shift_Click"); }
  void cmdAdjj1Shift_Click() override { services_.Note("fit.cmdAdjj1Shift_Click"); }
  void cmdAdjjShift_Click() override { services_.Note("fit.cmdAdjjShift_Click"); }
  void cmdAdjShift_Click() override { services_.Note("fit.cmdAdjShift_Click"); }
  void cmdCancelFit_Click() override { services_.Note("fit.cmdCancelFit_Click"); }
  void cmdQuickFit_Click() override { services_.Note("fit.cmdQuickFit_Click"); }
  void convertto_Click() override { services_.Note("fit.convertto_Click"); }
  void findgolai() override { services_.Note("fit.findgolai"); }
  void InitCreate() override { services_.Note("fit.InitCreate"); }
  void loadimages() override { services_.Note("fit.loadimages"); }
  void WriteSilhouetteObjectFile() override { services_.Note("fit.WriteSilhouetteObjectFile"); }

 private:
  FakeServices& services_;
};

// The simulated machine behind a recording port, for port traces.
struct Machine {
  // Members are built in the order they are declared, whatever the order of this list: clock
  // before vm, which takes its address, then port around vm, and io last. To be used, io must be
  // set as FakeServices::io, over the same SharedState.
  explicit Machine(SharedState& s, bench::VirtualMachineConfig config = {})
      : vm(config, &clock), port(&vm), io(s, port, clock) {}
  VirtualClock clock;
  bench::VirtualMachine vm;
  port::RecordingPort port;
  acquisition::MachineIo io;
};

using FailingPort = ::dorva::test::FailingPort;

// The start state as the main window's load leaves it, with a plain
// calibration: 50 picture units per mm in both views, axes at 384 / 288.
inline SharedState StartState() {
  SharedState s = MakeStartState();
  CalibrationValues& c = s.shell.calibration;
  c.PixelsPerMm = 50;
  c.TopPixelsPerMm = 50;
  c.SideAxisX = 384;
  c.SideAxisY = 288;
  c.TopAxisX = 384;
  c.TopAxisY = 288;
  c.CaptureWidth = 768;
  c.CaptureHeight = 576;
  c.StepsPerEighthTurn = 200;
  c.StepDelay = 3;
  s.acq.DelayUnitMicros = 0;
  s.shell.StepLevel = 1;
  s.shell.EditStep = 1;
  s.shell.EditFineStep = 0.1;
  s.shell.SideView = 1;
  s.shell.FitFinished = true;
  s.shell.settings.DualCamera = 1;  // the closing re-centring is tested on its own
  s.acq.LaserOff = 1;
  // Follows from StepsPerEighthTurn above: 8 x 200 = 1600 steps per turn, or about 4.444 per
  // degree. 4.5 times that is 20, the number of half-steps the view-turn test expects. The two
  // values have to be changed together.
  s.machine.DegreeSteps = 8.0 * 200 / 360;
  // All slots start equal, so a test that must tell the plans apart has to overwrite them. The
  // diameter 300 and base row 500 appear as literals in the expectations of other tests.
  for (int k = 0; k < PlanRecord::kSlots; ++k) {
    s.plan.ShapeType[k] = 1;
    s.plan.Diameter[k] = 300;
    s.plan.AspectRatio[k] = 1;
    s.plan.BaseRow[k] = 500;
  }
  return s;
}

// The dispatcher with its fakes over one state, and a marking machine
// for the laser and the turn.
struct Dispatch {
  // The declaration order is a build order: s and io come first because the members below take
  // references to them, and marking also needs paths, op and host. A Dispatch has to stay where it
  // was built, since a copy's fakes would still refer to the first object's io.
  SharedState s = StartState();
  FakeServices io;
  FakeFitting fit{io};
  FakeMachineHost host{io};
  NotingOperator op{io};
  PathLayer paths{"/nonexistent-station"};
  machine::MarkingMachine marking{s, paths, op, host};
  // io is passed twice because the one fake stands for both the command services and the machine
  // room.
  KeyDispatcher d{s, io, io, fit};
  // Connected in the body, when marking is fully built. A test that wants the laser and the turn
  // to do nothing can set the pointer back to null.
  Dispatch() { io.marking = &marking; }

  void Char(int c) { d.CharKeyCommand(c); }
  void Chars(const std::string& text) {
    // The cast keeps characters above 127 positive where char is signed, so they reach the
    // dispatcher as codes 128 to 255.
    for (char c : text) d.CharKeyCommand(static_cast<unsigned char>(c));
  }
  void Hot(int k, int shift = 0) { d.HotKeyCommand(k, shift); }
};

}  // namespace dorva::shell::dispatch_test
