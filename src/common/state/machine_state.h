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

  // Marking parameters of "para.txt" besides the axis values above.
  int16_t LaserWarmUp = 0;        // x 500 delay units after the laser goes on
  int32_t HomeHeight = 0;         // height readout at the height switch, micrometres
  int32_t HomeFocus = 0;          // focus readout at the focus switch
  int32_t RotationOffsetSteps = 0;
  int32_t PathStepLimit = 0;      // micrometres between two points of a path
  int16_t ManualJog = 0;
  int16_t MoveSteps = 0;          // the move under way
};

}  // namespace dorva
