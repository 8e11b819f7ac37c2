#pragma once
// Process-wide values owned by the machine room: marking head readouts and
// speeds, homing, the bruting machine's run state.
#include <cstdint>

namespace dorva {

struct MachineState {
  double SpindleDegree = 0;   // degrees
  double HeadHeight = 0;      // micrometres
  double HeadFocus = 0;       // micrometres
  int32_t HomedHeight = 0;
  double FocusOffset = 0;     // micrometres
  int16_t MarkSpeed = 0;      // delay units
  int16_t RotateSpeed = 0;
  double DegreeSteps = 0;     // spindle steps per degree
  int16_t HomingState = 0;    // 0 never, 1 interrupted, 2 done
  double HeightStepsPerMicron = 0;
  float FocusStepsPerMicron = 0;
  int16_t HeightMotorInverted = 0;
  int16_t FocusMotorInverted = 0;
  int16_t HeightMotorDelay = 0;
  int16_t FocusMotorDelay = 0;
  int16_t LaserInverted = 0;  // laser on while bit 6 is clear when non-zero
  int16_t BrutingMode = 0;    // 1 bruting mode, 0 planning
  double BrutingRadius = 0;   // picture units
  int16_t BruterRunning = 0;
  int16_t BruterOperation = 0;
  int16_t FeedReverse = 0;
  int16_t RunOver = 0;
  double RunStartTime = 0;    // seconds of the day, shown only
};

}  // namespace dorva
