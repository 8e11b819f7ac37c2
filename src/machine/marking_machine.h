#pragma once
// The machine services: the marking head's axes, homing, parking and
// readouts over the machine host; the bruting machine's runs keep their
// least form until that room is built (each call is noted, stops and pauses
// clear BruterRunning, starts start nothing).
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

class MarkingMachine : public MachineServices {
 public:
  MarkingMachine(SharedState& state, const PathLayer& paths, Operator& op, MachineHost& host)
      : s_(state), paths_(paths), op_(op), host_(host) {}

  void SetMarkingDefaults() override;
  void LoadMarkingParameters() override;
  void HomeAxes() override;
  void ParkMotor() override;
  void MoveHeadToPoint() override { Note("MoveHeadToPoint"); }
  void ShowHeadPosition() override;
  void PrepareMarkingPath() override { Note("PrepareMarkingPath"); }
  void RunLaserMarking() override { Note("RunLaserMarking"); }

  void BrutingCircle() override { Note("BrutingCircle"); }
  void ClearRunOver() override;
  void HideBruterLamps() override;
  void PauseBruter(int16_t code) override;
  void StartAutoStopRun(int16_t) override { Note("StartAutoStopRun"); }
  void StartFeedRun(int16_t) override { Note("StartFeedRun"); }
  void StartNoFeedRun(int16_t) override { Note("StartNoFeedRun"); }
  void StopBruter(int16_t flag) override;
  void BruterCycle() override { Note("BruterCycle"); }
  // Items 1..5 and 7 choose the operation of that number; 6 (pause) keeps it.
  void SelectBruterOperation(int item) override;
  double SecondsOfDay() override { return host_.SecondsOfDay(); }

  // "para.txt" into the parameters without touching the windows; a bad
  // file is told once a run. False when the file is missing or bad.
  bool ReadParameters();

  // The operations of the rooms not built yet, in call order.
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  void Note(std::string what) { calls_.push_back(std::move(what)); }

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
