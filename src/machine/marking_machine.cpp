#include "machine/marking_machine.h"

#include <cmath>
#include <cstdlib>

#include "machine/marking_files.h"
#include "platform/runtime/vb_number.h"

namespace dorva::machine {

int32_t ParkSteps(double degree, double degree_steps) {
  const double s = vb::RoundHalfEven((0 - degree) * degree_steps);
  double n = std::fabs(s);
  if (n > 270 * degree_steps) {
    n = vb::RoundHalfEven(360 * degree_steps - n);
    return static_cast<int32_t>(s > 0 ? -n : n);
  }
  return static_cast<int32_t>(s);
}

double FoldDegree(double degree) {
  if (degree < 0) degree += 360;
  if (degree > 359) degree -= 360;
  return degree;
}

void MarkingMachine::SetMarkingDefaults() { machine::SetMarkingDefaults(s_); }

bool MarkingMachine::ReadParameters() {
  Status read = ReadMarkingParameterFile(paths_, s_.machine);
  DeriveDegreeSteps(s_);
  if (!read && read.error().code != 53 && !bad_file_told_) {
    bad_file_told_ = true;
    op_.Tell(read.error().message + ". The marking parameters read before it are used, the others keep "
                                    "their built-in values.",
             "Marking parameters", Icon::Exclamation);
  }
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
  MachineState& m = s_.machine;
  // Without a step count per degree the spindle cannot be turned home.
  const int32_t s = m.DegreeSteps > 0 ? ParkSteps(m.SpindleDegree, m.DegreeSteps) : 0;
  const int direction = s > 0 ? 0 : 1;
  for (int32_t i = std::abs(s); i > 0; --i) host_.StepMotor(1, direction);
  host_.RefreshMarkingWindow();
  if (m.DegreeSteps > 0) {
    m.SpindleDegree = vb::RoundDecimals(m.SpindleDegree + s / m.DegreeSteps, 1);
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
  LongRunScope run(s_.shell);
  MachineState& m = s_.machine;
  const int32_t delay = s_.shell.calibration.StepDelay;
  LoadMarkingParameters();
  m.HomedHeight = -5000;
  double focus = 5000;
  host_.SetMarkingMessage(kHomingMessage);
  host_.RefreshMarkingWindow();
  int height_found = 0, focus_found = 0;
  s_.shell.EscapeStop = 0;
  for (int i = 0; i < 51; ++i) {
    host_.StepMotor(2, 0);
    host_.DelayLoop(2 * delay);
    host_.StepMotor(3, 1);
    host_.DelayLoop(2 * delay);
  }
  int pass = 0;
  while (height_found + focus_found < 2) {
    ++pass;
    uint8_t in = 0;
    for (int r = 0; r < 3; ++r) in = host_.ReadInputBits();
    // The switches are active low; an axis whose input reads 1 keeps stepping.
    if ((in & 1) == 0) {
      height_found = 1;
    } else {
      host_.StepMotor(2, 1);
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
  const bool done = s_.shell.EscapeStop == 0 && pass < kHomingPassLimit;
  host_.SetMarkingMessage(done ? kHomingDone : kHomingInterrupted);
  m.HomingState = done ? 2 : 1;
  host_.RefreshMarkingWindow();
  ShowHeadPosition();
}

}  // namespace dorva::machine
