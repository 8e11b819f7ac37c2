/*
 * Joins the two machines behind the single interface the shell holds. Each override passes its
 * call straight to the marking or the bruting machine, and the clock query goes to the host. No
 * run state is kept here, so the order of calls and the refusals are settled in the machines
 * themselves.
 */
#pragma once
// The machine room as the shell sees it: one MachineServices over the
// marking machine and the bruting machine, each in its own class.
#include "machine/bruting_machine.h"
#include "machine/machine_services.h"
#include "machine/marking_machine.h"

namespace dorva::machine {

class MachineRoom : public MachineServices {
 public:
  // Stores references only: both machines and the host must outlive this object, which never
  // deletes them.
  MachineRoom(MarkingMachine& marking, BrutingMachine& bruting, MachineHost& host)
      : marking_(marking), bruting_(bruting), host_(host) {}

  void SetMarkingDefaults() override { marking_.SetMarkingDefaults(); }
  void LoadMarkingParameters() override { marking_.LoadMarkingParameters(); }
  void HomeAxes() override { marking_.HomeAxes(); }
  void ParkMotor() override { marking_.ParkMotor(); }
  void MoveHeadToPoint() override { marking_.MoveHeadToPoint(); }
  void ShowHeadPosition() override { marking_.ShowHeadPosition(); }
  bool PrepareMarkingPath() override { return marking_.PrepareMarkingPath(); }
  void RunLaserMarking() override { marking_.RunLaserMarking(); }
  // Does nothing when the marking machine is already running.
  void RotateAndMark() override { marking_.RotateAndMark(); }
  // The result tells something only when switching on: an off request returns true even if its
  // writes failed, and the operator is told instead.
  bool SwitchLaser(bool on, int writes) override { return marking_.SwitchLaser(on, writes); }
  void LaserOffBeforeMove() override { marking_.LaserOffBeforeMove(); }

  void BrutingCircle() override { bruting_.BrutingCircle(); }
  void ClearRunOver() override { bruting_.ClearRunOver(); }
  void HideBruterLamps() override { bruting_.HideBruterLamps(); }
  void PauseBruter(int16_t code) override { bruting_.PauseBruter(code); }
  void StartAutoStopRun(int16_t code) override { bruting_.StartAutoStopRun(code); }
  void StartFeedRun(int16_t code) override { bruting_.StartFeedRun(code); }
  void StartNoFeedRun(int16_t code) override { bruting_.StartNoFeedRun(code); }
  void StopBruter(int16_t flag) override { bruting_.StopBruter(flag); }
  void BruterCycle() override { bruting_.BruterCycle(); }
  void SelectBruterOperation(int item) override { bruting_.SelectBruterOperation(item); }

  double SecondsOfDay() override { return host_.SecondsOfDay(); }

  // Direct access for callers that need operations the interface lacks, such as the bruting
  // machine's ShowRunOver or PulseMotorNibble.
  MarkingMachine& marking() { return marking_; }
  BrutingMachine& bruting() { return bruting_; }

 private:
  MarkingMachine& marking_;
  BrutingMachine& bruting_;
  MachineHost& host_;
};

}  // namespace dorva::machine
