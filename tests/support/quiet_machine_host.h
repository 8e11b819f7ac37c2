/*
 * Implements the MachineHost interface with empty overrides, so a derived host has to define just
 * the hooks its test needs. It keeps no state, and the two calls that return a value give
 * constants, so nothing sent through one hook can be read back through another.
 */
#pragma once
// A machine host that does nothing: the test's own host overrides what it
// drives or notes, the rest of the windows' hooks stay quiet.
#include <cstdint>
#include <string>

#include "machine/machine_services.h"

namespace dorva::test {

class QuietMachineHost : public machine::MachineHost {
 public:
  void StepMotor(int, int) override {}
  void WriteOutputState() override {}
  // All eight bits read as set and stay so; code that waits for one to drop needs an override.
  uint8_t ReadInputBits() override { return 0xFF; }
  void DelayLoop(int32_t) override {}
  void PumpEvents() override {}
  void CharKeyCommand(int) override {}
  void HotKeyCommand(int, int) override {}
  // The clock stands at 0, so the difference of two readings is 0 too.
  double SecondsOfDay() override { return 0; }
  void ReleaseMarkingBoard() override {}
  void ShowHeadReadouts(const machine::HeadReadouts&) override {}
  void SetMarkingMessage(const std::string&) override {}
  void ShowHomedHeight(double) override {}
  void ShowHomedFocus(double) override {}
  void RefreshMarkingWindow() override {}
  void SetLabelCaption(const std::string&, const std::string&, int, const std::string&) override {}
  void SetLabelVisible(const std::string&, const std::string&, int, bool) override {}
  void SetLabelColours(const std::string&, const std::string&, int, int32_t, int32_t) override {}
  void ShowStatus(const std::string&) override {}
  void HideStatus() override {}
  void RefreshMainWindow() override {}
  void FocusMainWindow() override {}
  void UnloadRunOverWindow() override {}
  void HideBruterLamps() override {}
};

}  // namespace dorva::test
