// CharKeyCommand: the keys that move motors and switch devices — the
// turntable of edit modes 9 and 100, the marking machine's laser, vacuum,
// lights, head jog and rotate-and-mark, the step-pulse test, and the keys
// of the automatic bruting machine.
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "platform/runtime/palette.h"
#include "shell/commands/dispatch_steps.h"
#include "shell/commands/key_dispatcher.h"
#include "shell/commands/key_tables.h"
#include "shell/commands/long_run.h"

namespace dorva::shell {

using steps::Div;
using steps::Finite;
using steps::Guarded;
using steps::IsLetter;
using steps::StepCount;

namespace {
// Each constant is a single bit of the output latch, so or-ing one in, or and-ing with its
// complement, leaves the other seven alone. Clearing 32 in 0xF3 gives 0xD3. The bit operators
// widen to int, hence the casts back to uint8_t where they are used. A changed latch takes effect
// only when it is written to the port afterwards.
constexpr uint8_t kViewBit = 16, kVacuumBit = 32, kLaserBit = 64, kLightsBit = 128;
int32_t Qb(int index) { return static_cast<int32_t>(vb::QBColor(index)); }
}  // namespace

// ---- bruting machine ----

void KeyDispatcher::BruterKeys(int c) {
  MachineState& m = s_.machine;
  PlanRecord& p = s_.plan;
  const size_t cur = static_cast<size_t>(s_.CurrentPlan);
  if (c == ' ') {
    // Read before ClearRunOver, so that the choice between ending and pausing rests on the state
    // at the key press, whatever that call does to the flag.
    const bool over = m.RunOver == 1;  // a finished run is ended, a running one paused
    Guarded([&] { m_.ClearRunOver(); });
    Guarded([&] { over ? m_.StopBruter(1) : m_.PauseBruter(1); });
  }
  if (IsLetter(c, 'A')) Guarded([&] { m_.StopBruter(1); });
  if (IsLetter(c, 'C')) {
    // Cleared before the call so that the run starts with it at 0; the U key does the same.
    m.FeedReverse = 0;
    Guarded([&] { m_.StartFeedRun(1); });
    m.BruterRunning = 1;
  }
  if (IsLetter(c, 'E')) {
    ShellState& sh = s_.shell;
    AcquisitionState& a = s_.acq;
    // Without a fancy bruter only the drawing turns and no output bit changes. The two branches
    // turn in opposite senses, but in both a second press undoes the first: +90 then -90 here, -90
    // then +90 below.
    if (sh.settings.FancyBruter == 0) {
      // The sign comes from the old SideView, so this line has to stand before the flip.
      p.RotationX[cur] += sh.SideView == 0 ? 90 : -90;
      sh.SideView = sh.SideView == 0 ? 1 : 0;
      Guarded([&] { m_.ClearRunOver(); });
    } else {
      if (sh.SideView == 0) {
        sh.SideView = 1;
        p.RotationX[cur] -= 90;
        // View bit clear goes with SideView 1 and view bit set with SideView 0, the same pairing
        // ViewToggle uses. Up to here only the latch in memory has changed; WriteOutputState below
        // sends it.
        a.OutputLatch = static_cast<uint8_t>(a.OutputLatch & ~kViewBit);
      } else {
        sh.SideView = 0;
        p.RotationX[cur] += 90;
        a.OutputLatch = static_cast<uint8_t>(a.OutputLatch | kViewBit);
      }
      Guarded([&] { io_.DelayLoop(sh.calibration.StepDelay); });
      Guarded([&] { io_.WriteOutputState(); });
      Guarded([&] { m_.ClearRunOver(); });
    }
  }
  if (IsLetter(c, 'F')) {
    SetEditMode(15, -1);
    Guarded([&] { io_.SetLabelCaption("main11", "Label1", 0, "Off"); });
    Guarded([&] { io_.RefreshProportions(); });
  }
  if (IsLetter(c, 'S')) Guarded([&] { m_.StartAutoStopRun(1); });
  if (IsLetter(c, 'U')) {
    m.FeedReverse = 0;
    Guarded([&] { m_.StartNoFeedRun(1); });
    m.BruterRunning = 1;
  }
  if (IsLetter(c, 'Y')) SetEditMode(18, -1);
  if (IsLetter(c, 'Z')) {
    SetEditMode(16, -1);
    Guarded([&] { io_.SetLabelCaption("main11", "Label1", 0, "Zot"); });
  }
}

// ---- machine keys ----

void KeyDispatcher::MachineKeys(int c) {
  const bool planning = s_.shell.settings.BruterMachine == 0;
  const bool marking = s_.acq.MarkingMachine == 1;
  if (c == ' ' && planning) VacuumKey();
  // The space bar is handled above this test, so it switches the vacuum in every edit mode while
  // BruterMachine is 0. The digits and "!" act in mode 100 only.
  if (s_.shell.EditMode != 100) return;
  switch (c) {
    case '4': Turntable(true); break;
    case '6': Turntable(false); break;
    case '2':
      // 2 and 8 have two roles. Without the marking machine they turn the table like 4 and 6; with
      // it, 2 is a second vacuum key and 8 starts the rotate-and-mark turn.
      if (!marking) {
        Turntable(true);
      } else if (planning) {
        VacuumKey();
      }
      break;
    case '8':
      if (marking) {
        RotateAndMark();
      } else {
        Turntable(false);
      }
      break;
    case '5':
      if (marking) LaserKey();
      break;
    case '!': LightsKey(); break;
    case '9': case '7': case '3': case '1':
      if (marking && s_.machine.ManualJog == 1) HeadJog(c);
      break;
    default: break;
  }
}

// Gives the motor pulses for one key press, or 0 when only the view should turn. With EditStep 1
// and 400 steps per eighth turn, 2 * 1 * 400 / 50 is 16 pulses. The bruting machine's fixed 8 per
// unit equals a calibration of 200 steps per eighth turn.
int16_t KeyDispatcher::TurntableSteps() const {
  const ShellState& sh = s_.shell;
  // Photo mode turns through the stored views; the stone stays.
  if (sh.PhotoMode == 1) return 0;
  if (sh.settings.FancyBruter == 1 && sh.settings.FancyCentering == 0 && sh.settings.FancyDouble == 0) return 0;
  // One step level unit is 1.8 degrees, 1.8/45 of an eighth turn.
  const double n = sh.settings.BruterMachine == 1 ? 8 * sh.EditStep
                                                  : 2 * sh.EditStep * sh.calibration.StepsPerEighthTurn / 50;
  return StepCount(n);
}

// Turns the view and then the stone by the same key press: the new angle is painted before the
// first pulse goes out. Motor1Energized is saved on entry and put back after the stepping, so the
// key leaves the lock state as it found it. EditStep 5 turns the view by 9 degrees.
void KeyDispatcher::Turntable(bool forward) {
  ShellState& sh = s_.shell;
  AcquisitionState& a = s_.acq;
  const int16_t kept = a.Motor1Energized;
  const double sign = forward ? 1 : -1;
  Guarded([&] { sh.ViewAngle = Finite(sh.ViewAngle + sign * 1.8 * sh.EditStep); });
  const int16_t n = TurntableSteps();
  Guarded([&] { io_.RepaintMain(); });
  // The laser marks only on a marking path or the rotate-and-mark turn.
  if (n > 0) Guarded([&] { m_.LaserOffBeforeMove(); });
  // One Guarded covers the whole loop, so a pulse that throws ends the turn instead of being
  // skipped over.
  Guarded([&] {
    for (int i = 0; i < n; ++i) {
      io_.DelayLoop(5);
      io_.StepMotor(1, forward ? 0 : 1);
    }
  });
  Guarded([&] { io_.WriteOutputState(); });
  // DegreeSteps is pulses per degree: 80 pulses at 10 per degree move the spindle angle by 8. It
  // counts real pulses, so with n at 0 it stays put although ViewAngle has changed.
  Guarded([&] { s_.machine.SpindleDegree = Finite(s_.machine.SpindleDegree + sign * Div(n, s_.machine.DegreeSteps)); });
  a.Motor1Energized = kept;
  Guarded([&] { m_.ShowHeadPosition(); });
}

// Sends the latch to the port the given number of times, waiting StepDelay before each write. The
// caller must have updated OutputLatch first.
void KeyDispatcher::SettleAndWrite(int pairs) {
  for (int i = 0; i < pairs; ++i) {
    Guarded([&] { io_.DelayLoop(s_.shell.calibration.StepDelay); });
    Guarded([&] { io_.WriteOutputState(); });
  }
}

void KeyDispatcher::MarkingButton(const std::string& label, const std::string& caption, bool running) {
  Guarded([&] { io_.SetLabelCaption("mark11", label, -1, caption); });
  Guarded([&] { io_.SetLabelColours("mark11", label, -1, Qb(running ? 10 : 12), Qb(running ? 1 : 15)); });
}

void KeyDispatcher::LaserKey() {
  AcquisitionState& a = s_.acq;
  // LaserOff is an inverted flag, so 1 means this press asks for the laser to go on.
  bool on = a.LaserOff == 1;
  // A laser whose sense is not known stays off (the machine tells why).
  if (on && !m_.SwitchLaser(true, 2)) on = false;
  // Reached for a plain switch-off and also after a refused switch-on, so the off command goes out
  // in both cases. The flag, labels and button below then follow the final outcome, not the
  // request.
  if (!on) Guarded([&] { m_.SwitchLaser(false, 2); });
  a.LaserOff = on ? 0 : 1;
  Guarded([&] { io_.SetLabelVisible("main1", "Label3", -1, on); });
  Guarded([&] { io_.SetLabelVisible("mark11", "Label6", -1, on); });
  // The caption names what the next press will do, not the present state.
  MarkingButton("Label8", on ? "STOP LASER" : "START LASER", on);
  Guarded([&] { io_.RepaintWindow("mark11"); });
}

void KeyDispatcher::VacuumKey() {
  AcquisitionState& a = s_.acq;
  if (a.VacuumOff == 0) {
    a.VacuumOff = 1;
    // The vacuum bit is inverted: set means off. Flag and bit must change together.
    a.OutputLatch = static_cast<uint8_t>(a.OutputLatch | kVacuumBit);
  } else {
    a.VacuumOff = 0;
    a.OutputLatch = static_cast<uint8_t>(a.OutputLatch & ~kVacuumBit);
  }
  SettleAndWrite(2);
  const std::string lock = a.Motor1Energized == 1 ? "Locked" : "UnLock";
  // The lock state and the vacuum state are joined without a blank, as in "LockedVac-Off" or
  // "UnLockVac-ON".
  Guarded([&] { io_.SetLabelCaption("main12", "Label13", 3, lock + (a.VacuumOff == 1 ? "Vac-Off" : "Vac-ON")); });
  if (a.MarkingMachine == 1) {
    MarkingButton("Label9", a.VacuumOff == 1 ? "START VACUUM" : "STOP VACUUM", a.VacuumOff != 1);
    Guarded([&] { io_.RepaintWindow("mark11"); });
  }
}

void KeyDispatcher::LightsKey() {
  AcquisitionState& a = s_.acq;
  if (a.LightsOn == 0) {
    a.LightsOn = 1;
    // Unlike the vacuum bit, this one set means on.
    a.OutputLatch = static_cast<uint8_t>(a.OutputLatch | kLightsBit);
    MarkingButton("Label12", "LIGHTS OFF", false);
  } else {
    a.LightsOn = 0;
    a.OutputLatch = static_cast<uint8_t>(a.OutputLatch & ~kLightsBit);
    MarkingButton("Label12", "LIGHTS ON", true);
  }
  Guarded([&] { io_.RepaintWindow("mark11"); });
  SettleAndWrite(2);
}

// 9 and 7 move axis 2, the height; 3 and 1 move axis 3, the focus. 9 and 3 count up, 7 and 1 count
// down. With EditStep 2 and 4 steps per micron, the 7 key sends 16 pulses and lowers HeadHeight by
// 4.
void KeyDispatcher::HeadJog(int digit) {
  MachineState& m = s_.machine;
  const int16_t n = StepCount(8 * s_.shell.EditStep);
  const int axis = (digit == '9' || digit == '7') ? 2 : 3;
  const int direction = (digit == '9' || digit == '3') ? 0 : 1;
  if (n > 0) Guarded([&] { m_.LaserOffBeforeMove(); });
  Guarded([&] {
    for (int i = 0; i < n; ++i) io_.StepMotor(axis, direction);
  });
  Guarded([&] { io_.WriteOutputState(); });
  const double sign = direction == 0 ? 1 : -1;
  if (axis == 2) {
    Guarded([&] { m.HeadHeight = Finite(m.HeadHeight + sign * Div(n, m.HeightStepsPerMicron)); });
  } else {
    Guarded([&] { m.HeadFocus = Finite(m.HeadFocus + sign * Div(n, m.FocusStepsPerMicron)); });
  }
  Guarded([&] { m_.ShowHeadPosition(); });
}

// Sends EditStep pulses on bit 0 straight to the port, low and then high, with a delay before each
// edge. A latch of 0xF0 goes out as 0xF0 and then 0xF1. The port is left with bit 0 high, whatever
// the latch holds.
void KeyDispatcher::StepPulseTest() {
  const int16_t n = StepCount(s_.shell.EditStep);
  const int16_t delay = s_.shell.calibration.StepDelay;
  for (int i = 0; i < n; ++i) {
    const uint8_t latch = s_.acq.OutputLatch;  // the latch itself stays
    Guarded([&] { io_.DelayLoop(delay); });
    Guarded([&] { io_.WritePortByte(latch & 0xFE); });
    Guarded([&] { io_.DelayLoop(delay); });
    Guarded([&] { io_.WritePortByte(latch | 1); });
  }
}

// ---- rotate and mark ----

void KeyDispatcher::RotateAndMark() {
  // Holds the input gate until the marking turn has returned; the destructor releases it.
  LongRun run(*this);
  Guarded([&] { m_.RotateAndMark(); });
}

}  // namespace dorva::shell
