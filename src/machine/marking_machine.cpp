/*
 * Drives the spindle, height and focus motors by counted steps and keeps the head's position in
 * MachineState in line with the steps made. Motor 1 turns the spindle, 2 moves the height and 3
 * the focus. HomeAxes reads the parameters, finds both limit switches and sets HomingState to 2,
 * without which MoveHeadBody refuses to move. The entry points that move motors return at once
 * while another run is going on and hold a Run for their own length, and parking, homing and head
 * moves switch the laser off before the first step.
 */
#include "machine/marking_machine.h"

#include <cmath>
#include <cstdlib>

#include "machine/marking_files.h"
#include "machine/run_scope.h"
#include "platform/runtime/step_guard.h"
#include "platform/runtime/vb_number.h"

namespace dorva::machine {

int32_t ParkSteps(double degree, double degree_steps) {
  const double s = vb::RoundHalfEven((0 - degree) * degree_steps);
  double n = std::fabs(s);
  // At 10 steps a degree, 90 degrees gives -900 and is turned straight back. 300 degrees gives
  // -3000, which is past the 2700 of 270 degrees, so the turn is completed instead: 600 steps
  // forward to 360.
  if (n > 270 * degree_steps) {
    n = vb::RoundHalfEven(360 * degree_steps - n);
    return static_cast<int32_t>(s > 0 ? -n : n);
  }
  return static_cast<int32_t>(s);
}

int32_t ShortWaySteps(double from_degree, double to_degree, double degree_steps) {
  // From 350 to 10 degrees at 10 steps a degree, the difference of 340 gives 200 steps forward
  // through 0.
  return ParkSteps(from_degree - to_degree, degree_steps);
}

// Corrects by one turn at most: -30 becomes 330 and 360 becomes 0.
double FoldDegree(double degree) {
  if (degree < 0) degree += 360;
  if (degree > 359) degree -= 360;
  return degree;
}

// The namespace has to be written out, because the bare name would find this member and not the
// free function.
void MarkingMachine::SetMarkingDefaults() { machine::SetMarkingDefaults(s_); }

bool MarkingMachine::ReadParameters() {
  Status read = ReadMarkingParameterFile(paths_, s_.machine);
  DeriveDegreeSteps(s_);
  // A missing file (53) is no fault here: the parameters stay as they are and the laser may be
  // used, though the method still returns false.
  const bool bad = !read && read.error().code != 53;
  // A bad file may stop before the laser's sense: until a good one is read
  // the laser is not switched on.
  sense_known_ = !bad;
  if (bad && !bad_file_told_) {
    bad_file_told_ = true;
    op_.Tell(read.error().message + ". The marking parameters read before it are used, the others keep "
                                    "their built-in values; the laser stays off until a good file is read.",
             "Marking parameters", Icon::Exclamation);
  }
  // A good or missing file arms the message again, so a bad file read repeatedly is told once.
  if (!bad) bad_file_told_ = false;
  return read.ok();
}

void MarkingMachine::LoadMarkingParameters() {
  if (s_.acq.MarkingMachine != 1) return;
  ReadParameters();
  host_.RefreshMarkingWindow();
  host_.SetMarkingMessage(kResettingParameters);
  ShowHeadPosition();
}

void MarkingMachine::ShowHeadPosition() {
  MachineState& m = s_.machine;
  // The fold changes the stored angle and not just the readout, so later turns start from the
  // folded value.
  m.SpindleDegree = FoldDegree(m.SpindleDegree);
  HeadReadouts r;
  r.SpindleDegree = m.SpindleDegree;
  r.HeadHeight = m.HeadHeight;
  r.HeadFocus = m.HeadFocus;
  r.Motor1Position = s_.acq.Motor1Position;
  r.HeightStepCount = s_.acq.HeightStepCount;
  r.FocusStepCount = s_.acq.FocusStepCount;
  host_.ShowHeadReadouts(r);
}

void MarkingMachine::ParkMotor() {
  if (Running()) return;
  Run run(*this);
  LaserOffBeforeMove();
  MachineState& m = s_.machine;
  // Without a step count per degree the spindle cannot be turned home.
  const int32_t s = m.DegreeSteps > 0 ? ParkSteps(m.SpindleDegree, m.DegreeSteps) : 0;
  const int direction = s > 0 ? 0 : 1;
  for (int32_t i = std::abs(s); i > 0; --i) host_.StepMotor(1, direction);
  host_.RefreshMarkingWindow();
  if (m.DegreeSteps > 0) {
    m.SpindleDegree = vb::RoundDecimals(m.SpindleDegree + s / m.DegreeSteps, 1);
    // Takes up what whole steps and rounding leave over, a small negative angle included.
    if (m.SpindleDegree < 0.2) m.SpindleDegree = 0;
  }
  ShellState& v = s_.shell;
  v.ViewScale = 1;
  v.ViewAngle = 0;
  v.RotationYReference = 0;
  v.SpareViewAngle = 0;
  v.ViewRotX = 0;
  v.ViewRotZ = 0;
  ShowHeadPosition();
  host_.SetMarkingMessage(kMotorParked);
  host_.RefreshMarkingWindow();
  ShowHeadPosition();
  host_.CharKeyCommand(1);
}

void MarkingMachine::HomeAxes() {
  if (Running()) return;
  Run run(*this);
  MachineState& m = s_.machine;
  const int32_t delay = s_.shell.calibration.StepDelay;
  LaserOffBeforeMove();
  LoadMarkingParameters();
  // These stand-by positions, -5000 and 5000, remain for an axis whose switch is not found.
  m.HomedHeight = -5000;
  double focus = 5000;
  host_.SetMarkingMessage(kHomingMessage);
  host_.RefreshMarkingWindow();
  int height_found = 0, focus_found = 0;
  s_.shell.EscapeStop = 0;
  // Both axes first step away from their switches, so that the search below can approach them from
  // outside.
  for (int i = 0; i < 51; ++i) {
    host_.StepMotor(2, 0);
    host_.DelayLoop(2 * delay);
    host_.StepMotor(3, 1);
    host_.DelayLoop(2 * delay);
  }
  auto read = [&] {
    uint8_t in = 0;
    // Three reads in a row, of which the last one counts.
    for (int r = 0; r < 3; ++r) in = host_.ReadInputBits();
    return in;
  };
  // An axis that still stands on its switch backs off further, so that the
  // search ends at the switch's edge and not somewhere inside it.
  int pass = 0;
  for (int extra = 0;; ++extra) {
    const uint8_t in = read();
    const bool height_on = (in & 1) == 0, focus_on = (in & 16) == 0;
    if (!height_on && !focus_on) break;
    if (extra >= kHomingPassLimit || s_.shell.EscapeStop == -1) {
      pass = kHomingPassLimit;  // a switch that never opens: no home found
      break;
    }
    if (height_on) {
      host_.StepMotor(2, 0);
      host_.DelayLoop(2 * delay);
    }
    if (focus_on) {
      host_.StepMotor(3, 1);
      host_.DelayLoop(2 * delay);
    }
    host_.PumpEvents();
  }
  while (pass < kHomingPassLimit && height_found + focus_found < 2) {
    ++pass;
    const uint8_t in = read();
    // The switches are active low; an axis whose input reads 1 keeps stepping.
    if ((in & 1) == 0) {
      height_found = 1;
    } else {
      host_.StepMotor(2, 1);
      // The wait grows as axes are found: two moving axes wait one delay each, a single one waits
      // two, so a pass lasts about the same.
      host_.DelayLoop((1 + height_found + focus_found) * delay);
    }
    if ((in & 16) == 0) {
      focus_found = 1;
    } else {
      host_.StepMotor(3, 0);
      host_.DelayLoop((1 + height_found + focus_found) * delay);
    }
    host_.PumpEvents();
    if (s_.shell.EscapeStop == -1 || pass > kHomingPassLimit) break;
  }
  if (height_found) m.HomedHeight = m.HomeHeight;
  host_.ShowHomedHeight(m.HomedHeight);
  m.HeadHeight = m.HomedHeight;
  if (focus_found) focus = m.HomeFocus;
  host_.ShowHomedFocus(focus);
  m.HeadFocus = focus;
  host_.DelayLoop(delay);
  host_.WriteOutputState();
  host_.DelayLoop(delay);
  host_.WriteOutputState();
  ShowHeadPosition();
  // Only a search that was not stopped and had passes left counts as homed; otherwise the state is
  // 1 and head moves stay refused.
  const bool done = s_.shell.EscapeStop == 0 && pass < kHomingPassLimit;
  host_.SetMarkingMessage(done ? kHomingDone : kHomingInterrupted);
  m.HomingState = done ? 2 : 1;
  host_.RefreshMarkingWindow();
  ShowHeadPosition();
}

// ---- head moves ----

void MarkingMachine::StepAxis(int motor, int32_t count, int32_t wait) {
  // The sign of the count carries the direction, and a count of 0 makes no step.
  const int direction = count > 0 ? 0 : 1;
  for (int32_t i = std::abs(count); i > 0; --i) {
    if (wait) host_.DelayLoop(wait);
    host_.StepMotor(motor, direction);
    if (wait) host_.DelayLoop(wait);
  }
}

int32_t MarkingMachine::MadeSteps(int axis) const {
  const AcquisitionState& a = s_.acq;
  const MachineState& m = s_.machine;
  switch (axis) {
    // The count is negated when the axis's inversion flag is 1, so -120 reads as 120.
    case 0: return s_.shell.settings.Motor1Reversed == 1 ? -a.Motor1Position : a.Motor1Position;
    case 1: return m.HeightMotorInverted == 1 ? -a.HeightStepCount : a.HeightStepCount;
    default: return m.FocusMotorInverted == 1 ? -a.FocusStepCount : a.FocusStepCount;
  }
}

bool MarkingMachine::ShortWayTurn(double from_degree, double to_degree, int32_t wait) {
  const MachineState& m = s_.machine;
  // False means that nothing was turned, because without steps per degree no count can be worked
  // out.
  if (!(m.DegreeSteps > 0)) return false;
  StepAxis(1, ShortWaySteps(from_degree, to_degree, m.DegreeSteps), wait);
  return true;
}

void MarkingMachine::MoveHeadToPoint() {
  if (Running()) return;
  if (s_.acq.MarkingMachine != 1 || s_.shell.EditMode != 100) return;
  Run run(*this);
  // The body is separate because a manual marking run already holds a Run and would be turned away
  // by the check above.
  MoveHeadBody();
}

bool MarkingMachine::MoveHeadBody() {
  MachineState& m = s_.machine;
  const CalibrationValues& cal = s_.shell.calibration;
  const MarkLine& line = s_.planning.MarkLine;
  if (m.HomingState != 2) {
    op_.Tell(kHomingFirst);
    return false;
  }
  // A point right of the axis would give a negative focus target.
  if (line.StartX > cal.SideAxisX) {
    op_.Tell(kValidFocusRange);
    return false;
  }
  // Whole steps from where the head stands; a move beyond 16 bits of steps
  // cannot be made.
  const double height_target = (cal.SideAxisY - line.StartY) * 1000 / cal.PixelsPerMm;
  // At 100 pixels per mm, a point 200 pixels left of the axis is 2000 micrometres away; from focus
  // 0 at 0.2 steps a micrometre that is 400 steps.
  const double focus_target = (cal.SideAxisX - line.StartX) * 1000 / cal.PixelsPerMm;
  const std::optional<int16_t> height = vb::ToInt16((height_target - m.HeadHeight) * m.HeightStepsPerMicron);
  const std::optional<int16_t> focus = vb::ToInt16((focus_target - m.HeadFocus) * m.FocusStepsPerMicron);
  // Both counts are checked before either motor starts, so a refused move leaves the head and the
  // laser as they were.
  if (!height || !focus) {
    op_.Tell("The picked point lies beyond the head's travel (more than 32767 steps away).", "Marking",
             Icon::Exclamation);
    return false;
  }
  LaserOffBeforeMove();
  host_.ShowStatus("Pl. Wait..Motors Moving....");
  // The readouts move by the whole steps made, not to the exact target.
  m.MoveSteps = *height;
  StepAxis(2, *height, 0);
  // A way of 1001 micrometres at 0.4 steps each makes 400 steps and adds 1000. The missing
  // micrometre stays in the difference for the next move, so rounding does not build up.
  if (*height != 0) m.HeadHeight += *height / m.HeightStepsPerMicron;
  host_.ShowStatus("Now Adjusting Focus.. Pl. Wait.");
  m.MoveSteps = *focus;
  StepAxis(3, *focus, 0);
  if (*focus != 0) m.HeadFocus += static_cast<float>(*focus) / m.FocusStepsPerMicron;
  ShowHeadPosition();
  host_.ShowStatus("Over....");
  host_.HideStatus();
  host_.RefreshMainWindow();
  return true;
}

}  // namespace dorva::machine
