#pragma once
// The bruting machine's runs in their least form until that room is built:
// each call is noted, stops and pauses clear BruterRunning, starts start
// nothing.
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "machine/machine_services.h"

namespace dorva::machine {

class BrutingMachine {
 public:
  BrutingMachine(SharedState& state, MachineHost& host) : s_(state), host_(host) {}

  void BrutingCircle() { Note("BrutingCircle"); }
  void ClearRunOver();
  void HideBruterLamps();
  void PauseBruter(int16_t code);
  void StartAutoStopRun(int16_t) { Note("StartAutoStopRun"); }
  void StartFeedRun(int16_t) { Note("StartFeedRun"); }
  void StartNoFeedRun(int16_t) { Note("StartNoFeedRun"); }
  void StopBruter(int16_t flag);
  void BruterCycle() { Note("BruterCycle"); }
  // Items 1..5 and 7 choose the operation of that number; 6 (pause) keeps it.
  void SelectBruterOperation(int item);

  // The operations not built yet, in call order.
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  void Note(std::string what) { calls_.push_back(std::move(what)); }

  SharedState& s_;
  MachineHost& host_;
  std::vector<std::string> calls_;
};

}  // namespace dorva::machine
