#pragma once
// The marking machine on the simulated bench: the three-latch board behind
// the port code of the workstation, the head log switched on, a station
// folder of its own, a scripted operator, and a host that notes what the
// windows were told. Ground truth comes from the machine's head log, which
// the test turns into micrometres and degrees itself.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "acquisition/machine_io.h"
#include "common/shared_state.h"
#include "machine/marking_machine.h"
#include "platform/bench/virtual_machine.h"
#include "platform/operator/scripted_operator.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/path_layer.h"
#include "support/failing_port.h"
#include "support/quiet_machine_host.h"
#include "support/temp_dir.h"

namespace dorva::machine::test {

using FailingPort = ::dorva::test::FailingPort;

// One motor step as the host passed it on, with the laser as the machine had it.
struct Step {
  int motor = 0, direction = 0;
  bool laser = false;
  int writes_before = 0;  // the machine's own output writes before this step
};

// Readouts as shown, with where the bench's head stood then.
struct Shown {
  HeadReadouts readouts;
  int64_t spindle = 0;
  int32_t height = 0, focus = 0;
};

class BenchHost : public ::dorva::test::QuietMachineHost {
 public:
  BenchHost(SharedState& s, port::MachinePort& port, VirtualClock& clock, bench::VirtualMachine& vm)
      : io(s, port, clock), vm_(vm) {}
  acquisition::MachineIo io;
  std::vector<Step> steps;
  int writes = 0;  // WriteOutputState calls of the machine itself
  int pumps = 0;
  std::function<void()> on_pump;
  std::function<void(int character)> on_key;
  std::vector<std::string> messages;  // mark11's message line, in order
  std::map<std::string, std::string> captions;
  std::map<std::string, bool> visible;
  std::vector<std::string> status;
  std::vector<Shown> shown;

  void StepMotor(int motor, int direction) override {
    const int before = writes;
    io.StepMotor(motor, direction);
    steps.push_back({motor, direction, vm_.laser_on(), before});
  }
  void WriteOutputState() override {
    ++writes;
    io.WriteOutputState();
  }
  uint8_t ReadInputBits() override { return io.ReadInputBits(); }
  void DelayLoop(int32_t units) override { io.DelayLoop(units); }
  void PumpEvents() override {
    ++pumps;
    if (on_pump) on_pump();
  }
  void CharKeyCommand(int character) override {
    if (on_key) on_key(character);
  }
  void ReleaseMarkingBoard() override { io.ReleaseMarkingBoard(); }
  void ShowHeadReadouts(const HeadReadouts& r) override {
    shown.push_back({r, vm_.turntable_steps(), vm_.height_steps(), vm_.focus_steps()});
  }
  void SetMarkingMessage(const std::string& text) override { messages.push_back(text); }
  void SetLabelCaption(const std::string& w, const std::string& l, int i, const std::string& c) override {
    captions[w + "." + l + "(" + std::to_string(i) + ")"] = c;
  }
  void SetLabelVisible(const std::string& w, const std::string& l, int i, bool on) override {
    visible[w + "." + l + "(" + std::to_string(i) + ")"] = on;
  }
  void ShowStatus(const std::string& caption) override { status.push_back(caption); }
  void HideStatus() override { status.push_back(""); }

 private:
  bench::VirtualMachine& vm_;
};

struct RigOptions {
  bool laser_inverted = false;
  int16_t height_inverted = 0, focus_inverted = 0;  // the flags of "para.txt"
  bool miswired = false;                            // the motors wound against the flags
  int32_t height_switch = 300, focus_switch = 300;  // steps from the head's start to each switch
};

inline bench::VirtualMachineConfig BoardOf(const RigOptions& o) {
  bench::VirtualMachineConfig c;
  c.wiring = bench::Wiring::kThreeLatch;
  c.base = 888;
  c.steps_per_turn = 1600;
  c.laser_inverted = o.laser_inverted;
  c.height_switch = o.height_switch;
  c.focus_switch = o.focus_switch;
  c.height_reversed = (o.height_inverted == 1) != o.miswired;
  c.focus_reversed = (o.focus_inverted == 1) != o.miswired;
  return c;
}

struct Rig {
  ::dorva::test::TempDir dir;
  PathLayer paths{dir.path};
  ScriptedOperator op;
  SharedState s = MakeStartState();
  VirtualClock clock;
  bench::VirtualMachine vm;
  FailingPort port{vm};
  BenchHost host{s, port, clock, vm};
  MarkingMachine machine{s, paths, op, host};

  explicit Rig(const RigOptions& o = {}) : vm(BoardOf(o), &clock) {
    CalibrationValues& c = s.shell.calibration;
    c.StepsPerEighthTurn = 200;  // 1600 half-steps a turn
    c.StepDelay = 1;
    c.PixelsPerMm = 100;
    c.SideAxisX = 400;
    c.SideAxisY = 300;
    s.acq.DelayUnitMicros = 0;
    s.acq.MarkingMachine = 1;
    s.acq.UseParallelPort = 1;
    s.acq.PortBase = 888;
    s.acq.LaserOff = 1;
    machine.SetMarkingDefaults();
    s.machine.LaserInverted = o.laser_inverted ? 1 : 0;
    s.machine.HeightMotorInverted = o.height_inverted;
    s.machine.FocusMotorInverted = o.focus_inverted;
    s.machine.MarkSpeed = 2;
    s.machine.RotateSpeed = 2;
    s.machine.LaserWarmUp = 1;
    // The board at rest with the laser off, as the main window's load leaves it.
    s.acq.OutputLatch = o.laser_inverted ? 64 : 0;
    io().WriteOutputState();
    vm.set_head_log(true);
  }
  acquisition::MachineIo& io() { return host.io; }
  // Homes the head on the bench; the switches then stand where the head is.
  void Home() {
    machine.HomeAxes();
    ASSERT_EQ(s.machine.HomingState, 2);
    home_height = vm.height_steps();
    home_focus = vm.focus_steps();
    vm.clear_head_log();
    host.steps.clear();
    host.shown.clear();
  }
  int32_t home_height = 0, home_focus = 0;

  // The head as the bench has it, from the log's counts: height and focus
  // in micrometres from the switches' readouts, the spindle in degrees from
  // a known start.
  double HeightUm(int32_t height_steps) const {
    return s.machine.HomeHeight - (height_steps - home_height) / s.machine.HeightStepsPerMicron;
  }
  double FocusUm(int32_t focus_steps) const {
    return s.machine.HomeFocus + (focus_steps - home_focus) / static_cast<double>(s.machine.FocusStepsPerMicron);
  }
  void Write(const std::string& name, const std::string& bytes) { ::dorva::test::WriteText(dir.path / name, bytes); }
  std::string Read(const std::string& name) const { return ::dorva::test::ReadText(dir.path / name); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(dir.path / name); }
};

}  // namespace dorva::machine::test
