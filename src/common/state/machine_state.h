#pragma once
// Process-wide values owned by the machine room: marking head readouts and
// speeds, homing, the bruting machine's run state.
#include <array>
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
  double RunStartTime = 0;    // clock seconds (Clock::Now) of the run's start

  // The bruting machine's run state; times are clock seconds (Clock::Now),
  // so a run over midnight counts on.
  int16_t BruterRunMode = 0;        // 0 idle, 1 auto-stop, 2 feed, 3 no-feed
  int16_t BruterPaused = 0;         // 1 after a pause of a run: the next start continues its time
  double PausedElapsed = 0;         // run seconds counted when it was paused
  int16_t ReverseBrakePending = 0;  // the motor ran in reverse: stopping brakes first
  int16_t ZoetingPhase = 0;
  int32_t FeedCount = 0;            // feed steps of this run, 0.5 micrometre each
  double LastFeedTime = 0, LastTickTime = 0, LastCheckTime = 0, LastAlternationTime = 0, ZoetStartTime = 0;
  bool CheckDue = false;            // the auto-stop start: the first cycle checks at once
  int16_t AlternateFlag = 0;        // 1 = the reverse half of the alternation
  int16_t StartBlink = 0;
  int16_t BrutingAxisAligned = 0;

  // The camera check of the girdle: per frame the girdle edge column and
  // the second edge (the second piece's, or the plan's left girdle end),
  // and their extremes (reset to 5 and 999 before a check).
  static constexpr int kCheckFrames = 10;
  std::array<double, kCheckFrames> CheckEdge{};
  std::array<int16_t, kCheckFrames> CheckEdgeB{};
  double CheckMaxRight = 5, CheckMinRight = 999;
  double CheckMaxB = 5, CheckMinB = 999;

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
