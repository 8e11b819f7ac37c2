// The laser of the marking machine and the rotate-and-mark turn: one turn
// of the spindle with the laser on, the focus following a fancy plan's
// length, then the laser off and the focus and spindle back to their start.
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "machine/marking_machine.h"
#include "machine/run_scope.h"
#include "platform/runtime/legacy_error.h"
#include "platform/runtime/palette.h"
#include "platform/runtime/step_guard.h"

namespace dorva::machine {

namespace {

constexpr uint8_t kLaserBit = 64;
constexpr char kMotorRotating[] = "Motor Rotating 360 ... Pl. Wait.";
constexpr char kLaserSenseUnknown[] =
    "The laser stays off: \"para.txt\" could not be read, so the output level that switches it on is not "
    "known. Correct the file and press Reset.";

int32_t Qb(int index) { return static_cast<int32_t>(vb::QBColor(index)); }

double Div(double a, double b) {
  if (b == 0) throw vb::LegacyError(vb::kDivisionByZero, "Division by zero");
  return a / b;
}

}  // namespace

void MarkingMachine::SetLaserBit(bool on) {
  AcquisitionState& a = s_.acq;
  const bool set = on == (s_.machine.LaserInverted == 0);
  a.OutputLatch = static_cast<uint8_t>(set ? a.OutputLatch | kLaserBit : a.OutputLatch & ~kLaserBit);
}

void MarkingMachine::LaserOffWrites(int writes) {
  SetLaserBit(false);
  std::string why;
  for (int attempt = 0; attempt < 3; ++attempt) {
    try {
      for (int i = 0; i < writes; ++i) {
        Guarded([&] { host_.DelayLoop(s_.shell.calibration.StepDelay); });
        host_.WriteOutputState();
      }
      return;
    } catch (const std::runtime_error& e) {
      why = e.what();
    }
  }
  Guarded([&] {
    op_.Tell("The laser could not be switched off (" + why + "). Switch it off at the machine.", "Laser");
  });
}

bool MarkingMachine::LaserBitOn() const {
  return ((s_.acq.OutputLatch & kLaserBit) != 0) == (s_.machine.LaserInverted == 0);
}

bool MarkingMachine::SwitchLaser(bool on, int writes) {
  if (!on) {
    LaserOffWrites(writes);
    return true;
  }
  if (!sense_known_) {
    Guarded([&] { op_.Tell(kLaserSenseUnknown, "Laser", Icon::Exclamation); });
    return false;
  }
  SetLaserBit(true);
  for (int i = 0; i < writes; ++i) {
    Guarded([&] { host_.DelayLoop(s_.shell.calibration.StepDelay); });
    Guarded([&] { host_.WriteOutputState(); });
  }
  return true;
}

void MarkingMachine::ReleaseBoard() {
  LaserOffBeforeMove();
  Guarded([&] { host_.ReleaseMarkingBoard(); });
}

void MarkingMachine::LaserWarnings(bool on) {
  Guarded([&] { host_.SetLabelVisible("main1", "Label3", -1, on); });
  Guarded([&] { host_.SetLabelVisible("mark11", "Label6", -1, on); });
}

void MarkingMachine::LaserOffBeforeMove() {
  if (s_.acq.LaserOff == 1 && !LaserBitOn()) return;
  s_.acq.LaserOff = 1;
  LaserOffWrites(2);
  LaserWarnings(false);
  MarkingButton("Label8", "START LASER", false);
}

void MarkingMachine::MarkingButton(const std::string& label, const std::string& caption, bool running) {
  Guarded([&] { host_.SetLabelCaption("mark11", label, -1, caption); });
  Guarded([&] { host_.SetLabelColours("mark11", label, -1, Qb(running ? 10 : 12), Qb(running ? 1 : 15)); });
}

bool MarkingMachine::TurnStopped() const { return s_.shell.EscapeStop == -1 || s_.shell.ProgramEnding; }

void MarkingMachine::EscapeLaserOff() {
  LaserOffWrites(4);
  LaserWarnings(false);
}

// One turn under the laser; a stop or a failed step ends it with the laser off.
void MarkingMachine::RotateTurn() {
  const ShellState& sh = s_.shell;
  const MachineState& m = s_.machine;
  const PlanRecord& p = s_.plan;
  const size_t cur = static_cast<size_t>(s_.CurrentPlan);
  const int32_t eighth = sh.calibration.StepsPerEighthTurn;
  auto after_step = [&] {
    host_.PumpEvents();
    return TurnStopped();
  };
  if (p.ShapeType[cur] == 1) {
    for (int32_t i = 0; i < 8 * eighth; ++i) {
      host_.DelayLoop(m.RotateSpeed);
      host_.StepMotor(1, 0);
      if (after_step()) return EscapeLaserOff();
    }
    return;
  }
  // The focus follows the stone's length: its excess over the width, in mm.
  const int16_t shape = p.ShapeType[cur];
  const bool one_sided = shape == 3 || shape == 5;  // pear and heart
  const double excess =
      (one_sided ? 1.0 : 0.5) * Div(p.Diameter[cur] * (p.AspectRatio[cur] - 1), sh.calibration.PixelsPerMm);
  const double per_step = Div(excess * 1000 * m.FocusStepsPerMicron, 8.0 * eighth);
  for (int q = 0; q < 4; ++q) {
    const int d = q % 2;
    double count = 0;
    for (int32_t i = 0; i < 2 * eighth; ++i) {
      host_.DelayLoop(m.RotateSpeed);
      host_.StepMotor(1, 0);
      if (!(one_sided && q < 2)) {
        while (count < per_step * (i + 1)) {
          host_.DelayLoop(m.MarkSpeed);
          host_.StepMotor(3, d);
          count += 1;
          host_.DelayLoop(m.MarkSpeed);
        }
      }
      if (after_step()) return EscapeLaserOff();
    }
  }
}

void MarkingMachine::RotateAndMark() {
  if (Running()) return;
  Run run(*this);
  if (!sense_known_) {
    Guarded([&] { op_.Tell(kLaserSenseUnknown, "Laser", Icon::Exclamation); });
    return;
  }
  RotateAndMarkTurn();
}

void MarkingMachine::RotateAndMarkTurn() {
  LaserGuard laser(*this);
  ShellState& sh = s_.shell;
  AcquisitionState& a = s_.acq;
  const MachineState& m = s_.machine;
  const int32_t eighth = sh.calibration.StepsPerEighthTurn;
  sh.EscapeStop = 0;
  MarkingButton("Label10", "PLEASE WAIT", true);
  Guarded([&] { host_.ShowStatus(kMotorRotating); });
  try {
    a.LaserOff = 0;
    SetLaserBit(true);
    for (int i = 0; i < 2; ++i) {
      host_.DelayLoop(sh.calibration.StepDelay);
      host_.WriteOutputState();
    }
    LaserWarnings(true);
    Guarded([&] { host_.SetLabelColours("mark11", "Label8", -1, Qb(10), Qb(1)); });
    host_.DelayLoop(static_cast<int32_t>(m.LaserWarmUp) * 500);
    a.Motor1Position = 0;
    a.FocusStepCount = 0;
    if (!TurnStopped()) RotateTurn();
  } catch (const std::runtime_error&) {
    // A step that failed ends the turn; the laser goes off below all the same.
    EscapeLaserOff();
  }
  MarkingButton("Label10", "ROTATE MOTOR", false);
  Guarded([&] { host_.HideStatus(); });
  a.LaserOff = 1;
  LaserOffWrites(2);
  // The focus axis back to where the turn started.
  Guarded([&] {
    const int32_t steps = std::abs(static_cast<int32_t>(a.FocusStepCount));
    int d = a.FocusStepCount < 1 ? 0 : 1;
    // The counters count the wound way: an inverted axis steps the other way to get back.
    if (m.FocusMotorInverted == 1) d = 1 - d;
    for (int32_t i = 0; i < steps; ++i) {
      host_.DelayLoop(sh.calibration.StepDelay);
      host_.StepMotor(3, d);
      host_.DelayLoop(sh.calibration.StepDelay);
    }
  });
  // The turntable back the short way: a position past 7/8 of a turn either
  // way is the same position one turn nearer.
  Guarded([&] {
    int32_t pos = a.Motor1Position;
    if (pos > 7 * eighth) {
      pos -= 8 * eighth;
    } else if (pos < -7 * eighth) {
      pos += 8 * eighth;
    }
    a.Motor1Position = pos;
    int d = pos > 0 ? 1 : 0;
    if (sh.settings.Motor1Reversed == 1) d = 1 - d;
    const int32_t steps = std::abs(pos);
    for (int32_t i = 0; i < steps; ++i) {
      host_.DelayLoop(sh.calibration.StepDelay);
      host_.StepMotor(1, d);
      host_.DelayLoop(sh.calibration.StepDelay);
    }
  });
  Guarded([&] { ShowHeadPosition(); });
  LaserWarnings(false);
  MarkingButton("Label8", "START LASER", false);
}

}  // namespace dorva::machine
