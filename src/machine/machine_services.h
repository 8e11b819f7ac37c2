#pragma once
// What the machine room offers the shell and the other rooms: the marking
// head (defaults, parameters, homing, parking, moving, readouts, marking)
// and the bruting machine's runs. The shell builds one at start-up and
// hands it by reference.
#include <cstdint>
#include <string>

namespace dorva::machine {

class MachineServices {
 public:
  virtual ~MachineServices() = default;

  // Marking machine.
  virtual void SetMarkingDefaults() = 0;
  virtual void LoadMarkingParameters() = 0;
  virtual void HomeAxes() = 0;
  virtual void ParkMotor() = 0;
  virtual void MoveHeadToPoint() = 0;
  virtual void ShowHeadPosition() = 0;
  // The marking path from the last split's cut line; false when it was not
  // made (the operator was told why).
  virtual bool PrepareMarkingPath() = 0;
  virtual void RunLaserMarking() = 0;
  // One spindle turn with the laser on (key "8" of machine mode); the focus
  // follows a fancy plan's length.
  virtual void RotateAndMark() = 0;
  // Bit 6 of OutputLatch to the laser's on or off state (by LaserInverted),
  // then `writes` output writes, each after a StepDelay wait. Switching off
  // tries a failed write again and tells the operator when it never went
  // through. False when "on" was refused: the laser's sense is not known
  // while "para.txt" is bad.
  virtual bool SwitchLaser(bool on, int writes) = 0;
  // The laser off before an axis moves outside marking: flag, bit, writes
  // and the warnings, when it is on.
  virtual void LaserOffBeforeMove() = 0;

  // Bruting machine.
  virtual void BrutingCircle() = 0;
  virtual void ClearRunOver() = 0;
  virtual void HideBruterLamps() = 0;
  virtual void PauseBruter(int16_t code) = 0;
  virtual void StartAutoStopRun(int16_t code) = 0;
  virtual void StartFeedRun(int16_t code) = 0;
  virtual void StartNoFeedRun(int16_t code) = 0;
  virtual void StopBruter(int16_t flag) = 0;
  // One tick of the main window's one-second timer while the bruting
  // machine is selected.
  virtual void BruterCycle() = 0;
  // An item 1..7 of the "&Operations" menu.
  virtual void SelectBruterOperation(int item) = 0;

  // Seconds since midnight.
  virtual double SecondsOfDay() = 0;
};

// The readouts ShowHeadPosition puts on the laser marking window.
struct HeadReadouts {
  double SpindleDegree = 0;
  double HeadHeight = 0;
  double HeadFocus = 0;
  int32_t Motor1Position = 0;
  int32_t HeightStepCount = 0;
  int16_t FocusStepCount = 0;
};

// What the machine operations need around them: the port (through the
// acquisition room's machine I/O), pending events, the refresh key, and
// the two marking windows (laser marking mark11, manual marking
// frmMarkPanel) and the run-over picture window.
class MachineHost {
 public:
  virtual ~MachineHost() = default;
  // One half-step; the step counters count the way the windings turn, so
  // an axis whose inversion flag is set counts against its direction.
  virtual void StepMotor(int motor, int direction) = 0;
  virtual void WriteOutputState() = 0;
  virtual uint8_t ReadInputBits() = 0;
  virtual void DelayLoop(int32_t units) = 0;
  virtual void PumpEvents() = 0;
  virtual void CharKeyCommand(int character) = 0;
  virtual void HotKeyCommand(int key_code, int shift) = 0;
  virtual double SecondsOfDay() = 0;
  // The marking window's unload: motor 1's pattern with OutputLatch to the
  // parallel port's data register, 0 twice to its control register.
  virtual void ReleaseMarkingBoard() = 0;

  // mark11: Label1..3 and Label15(0..2), then refreshed; its message line
  // Label7 copied to frmMarkPanel.Label5.
  virtual void ShowHeadReadouts(const HeadReadouts& readouts) = 0;
  // mark11.Label7 made visible with the text.
  virtual void SetMarkingMessage(const std::string& text) = 0;
  // The homing results in mark11.Label2/Text2 and Label3/Text3.
  virtual void ShowHomedHeight(double height) = 0;
  virtual void ShowHomedFocus(double focus) = 0;
  virtual void RefreshMarkingWindow() = 0;
  // Labels of the windows by legacy name and index (-1 for a single
  // control); colours 0x00BBGGRR.
  virtual void SetLabelCaption(const std::string& window, const std::string& label, int index,
                               const std::string& caption) = 0;
  virtual void SetLabelVisible(const std::string& window, const std::string& label, int index, bool on) = 0;
  virtual void SetLabelColours(const std::string& window, const std::string& label, int index, int32_t back,
                               int32_t fore) = 0;
  // The main window's status line Label2(0): caption and shown; hidden.
  virtual void ShowStatus(const std::string& caption) = 0;
  virtual void HideStatus() = 0;
  // The main window repainted; the keyboard focus given back to it.
  virtual void RefreshMainWindow() = 0;
  virtual void FocusMainWindow() = 0;
  // Unloads the run-over picture window mains1.
  virtual void UnloadRunOverWindow() = 0;
  virtual void HideBruterLamps() = 0;
};

}  // namespace dorva::machine
