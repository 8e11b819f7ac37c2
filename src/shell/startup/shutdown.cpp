#include <string>
#include <vector>

#include "machine/marking_files.h"
#include "platform/runtime/step_guard.h"
#include "shell/startup/layout_restore.h"
#include "shell/startup/main1_load.h"
#include "shell/startup/startup.h"

namespace dorva::shell {

namespace {

// Vacuum off and the laser off for this board, written three times.
void OutputsOff(ShellContext& c) {
  SharedState& s = c.s;
  s.acq.VacuumOff = 1;
  uint8_t latch = static_cast<uint8_t>((s.acq.OutputLatch & 223) | 32);
  latch = LaserOffLatch(latch, s.machine.LaserInverted);
  s.acq.OutputLatch = latch;
  s.acq.LaserOff = 1;
  for (int i = 0; i < 3; ++i) c.devices.WritePortByte(s.acq.OutputLatch);
}

// A bruting run going or paused is stopped as key "A" does (brake, final
// pattern) before the outputs are put at rest.
void StopBrutingRun(ShellContext& c) {
  const MachineState& m = c.s.machine;
  if (c.s.shell.settings.BruterMachine == 1 && (m.BruterRunMode != 0 || m.BruterRunning == 1))
    c.machine().StopBruter(1);
}

}  // namespace

void RunShutdown(ShellContext& c) {
  SharedState& s = c.s;
  if (s.shell.ProgramEnding) return;
  s.shell.ProgramEnding = true;
  ErrorReporter skip(c.op);
  auto step = [&](const char* key, auto&& fn) { RunStep(skip, key, fn); };

  if (!s.shell.StartupDone) {
    // Nothing was read yet that could be written back: only the machine is
    // put at rest.
    step("bruter", [&] { StopBrutingRun(c); });
    step("outputs", [&] { OutputsOff(c); });
    step("serial", [&] { c.devices.CloseSerial(); });
    c.desktop.EndProgram(1);
    return;
  }

  std::vector<std::string> not_written;
  step("1", [&] {
    if (s.shell.settings.AngleReaderPort > 0) c.devices.CloseSerial();
  });
  step("bruter", [&] { StopBrutingRun(c); });
  step("2", [&] { c.devices.SendMciCommand("close vb"); });
  step("3", [&] { OutputsOff(c); });
  step("4", [&] { c.devices.CloseCaptureWindow(); });
  step("5", [&] { c.records().UnloadCalculator(); });
  step("6", [&] {
    Status st = machine::WriteMarkingPositionFile(c.paths, s.machine, {false, c.write});
    if (!st) not_written.push_back(std::string(machine::kMarkingPositionFile) + ": " + st.error().message);
  });
  step("7", [&] { c.fitting().Unload(); });
  step("8", [&] {
    s.shell.calibration.SaveLiveCalibration = 1;
    c.settings.LoadAndUnload("rec2");
    c.settings.LoadAndUnload("form1");
  });
  step("9", [&] {
    std::vector<const char*> windows = {"main1", "main11", "main12", "main13", "Main15", "labo"};
    if (s.acq.MarkingMachine == 1) windows.insert(windows.end(), {"frmMarkPanel", "mark11"});
    for (const char* w : windows)
      if (c.windows.IsLoaded(w)) c.windows.SetNormal(w);
  });
  step("10", [&] {
    Status st = WriteLayoutFile(c, {false, c.write});
    if (!st) not_written.push_back(std::string(kLayoutFile) + ": " + st.error().message);
  });
  // The manual marking window saves its choices as it goes.
  step("11", [&] { c.windows.Unload("frmMarkPanel"); });
  not_written.insert(not_written.end(), s.shell.SavesNotWritten.begin(), s.shell.SavesNotWritten.end());
  s.shell.SavesNotWritten.clear();
  if (!not_written.empty()) {
    std::string text = kFilesNotWritten;
    for (const std::string& line : not_written) text += "\n" + line;
    c.op.Tell(text, "Shut-down", Icon::Exclamation);
  }
  step("12", [&] { c.desktop.EndProgram(0); });
}

}  // namespace dorva::shell
