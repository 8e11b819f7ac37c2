#pragma once
// The marking machine over the machine host: the head's axes, homing,
// parking and readouts, the laser, and the rotate-and-mark turn.
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "machine/machine_services.h"
#include "platform/operator/operator.h"
#include "platform/runtime/path_layer.h"

namespace dorva::machine {

inline constexpr char kHomingMessage[] = "Pl. Wait. ...  Initialising... ";
inline constexpr char kHomingDone[] = "Homing Done";
inline constexpr char kHomingInterrupted[] = "Homing Interrupted - Stopped";
inline constexpr char kResettingParameters[] = "Resetting Parameters ";
inline constexpr char kMotorParked[] = "Motor Parked";
inline constexpr int kHomingPassLimit = 2500;

class MarkingMachine {
 public:
  MarkingMachine(SharedState& state, const PathLayer& paths, Operator& op, MachineHost& host)
      : s_(state), paths_(paths), op_(op), host_(host) {}

  void SetMarkingDefaults();
  void LoadMarkingParameters();
  void HomeAxes();
  void ParkMotor();
  void MoveHeadToPoint() { Note("MoveHeadToPoint"); }
  void ShowHeadPosition();
  void PrepareMarkingPath() { Note("PrepareMarkingPath"); }
  void RunLaserMarking() { Note("RunLaserMarking"); }
  void RotateAndMark();
  void SwitchLaser(bool on, int writes);

  // "para.txt" into the parameters without touching the windows; a bad
  // file is told once a run. False when the file is missing or bad.
  bool ReadParameters();

  // The operations not built yet, in call order.
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  void Note(std::string what) { calls_.push_back(std::move(what)); }
  // Bit 6 to the laser's on or off state by LaserInverted.
  void SetLaserBit(bool on);
  // The laser off with the writes; a write that fails is tried again, and
  // the operator told when it never went through.
  void LaserOffWrites(int writes);
  // Rotate and mark: the turn itself, and the laser off after a stop.
  void RotateTurn();
  bool TurnStopped() const;
  void EscapeLaserOff();
  void MarkingButton(const std::string& label, const std::string& caption, bool running);

  SharedState& s_;
  const PathLayer& paths_;
  Operator& op_;
  MachineHost& host_;
  bool bad_file_told_ = false;
  std::vector<std::string> calls_;
};

// The spindle's short way home: the signed half-step count from `degree`
// back to 0, turned the other way when it is longer than 270 degrees.
int32_t ParkSteps(double degree, double degree_steps);
// SpindleDegree folded as the readout shows it: +360 once below 0, -360
// once above 359.
double FoldDegree(double degree);

}  // namespace dorva::machine
