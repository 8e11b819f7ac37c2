#pragma once
// The two command layers of the workstation over the shared values:
// CharKeyCommand for the character of a key press (edit modes, step table,
// keypad, measuring, view, machine and bruting keys) and HotKeyCommand for
// the key code and shift state of a key release (cut choice, standards,
// plan switching, Ctrl-letter commands, the Map3d sequences).
//
// Long commands (captures, measurements, fits, rotate and mark) let
// pending events run. A key or click that arrives meanwhile reaches a
// dispatcher deeper in the event runs than the command it would interrupt;
// only Esc and Ctrl+0 get through then, so a second capture or fit never
// starts inside the first and no jog key moves the stone under the laser.
// Calls the running command makes itself (the refresh, "E", "u") still run.
#include <cstdint>
#include <string>

#include "common/shared_state.h"
#include "fitting/fitting_services.h"
#include "machine/machine_services.h"
#include "shell/commands/command_services.h"
#include "shell/commands/dispatcher.h"

namespace dorva::shell {

class KeyDispatcher : public CommandDispatcher {
 public:
  KeyDispatcher(SharedState& state, CommandServices& services, machine::MachineServices& machine,
                fitting::FittingServices& fitting)
      : s_(state), io_(services), m_(machine), fit_(fitting) {}

  void CharKeyCommand(int character) override;
  void HotKeyCommand(int key_code, int shift) override;

  // Values the dispatchers keep for the whole run.
  int16_t TickLineStep = 0;     // which tick line Ctrl+[ draws next, 0..2
  double KeptCrownHeight = 0;   // crown height of Plan-1 kept by Ctrl+Q, Ctrl+A, Ctrl+S
  int16_t SweepShowsPlanGirdle = 0;  // 1 while the 40-position sweeps run for the centring

 private:
  class LongRun;

  // Whether the call was typed or clicked during a long run.
  bool ArrivedDuringLongRun() const;

  // ---- CharKeyCommand (char_key_command.cpp) ----
  void EscapeGate();
  bool LotEntryGate(int c);
  void CommonKeys(int c);
  void EditModeLetters(int c);
  void SetEditMode(int16_t mode, int pointer);
  void StepLevelKey(int c);
  void KeypadDigit(int c);
  void PositionDigit(int c, double step);
  void CloseCharCall(int c);

  // ---- planning-machine and common keys (planning_keys.cpp) ----
  // True when the key ends the call (the view toggle E).
  bool PlanningMachineKeys(int c);
  void ViewToggle();
  void MeasureAllFacets();
  void MeasureFourViews();
  void SingleViewMeasure(bool second_face);
  void PlaceMeasuredSlots(bool diagonal_any_slot0, bool princess_diagonal);
  void ViewResetKey();
  void SwitchPlanKey(int delta);
  void AutomaticPlanKey();
  void DiameterDeviationKey();
  void OutlineGrabToggle(bool fresh);
  void EntryWindowKey(bool focus_data_file);

  // ---- machine and bruting keys (machine_keys.cpp) ----
  void BruterKeys(int c);
  void MachineKeys(int c);
  void Turntable(bool forward);
  int16_t TurntableSteps() const;
  void LaserKey();
  void VacuumKey();
  void LightsKey();
  void HeadJog(int digit);
  void StepPulseTest();
  // The machine room's rotate-and-mark turn, as a long run of this dispatcher.
  void RotateAndMark();
  // pairs x (DelayLoop(StepDelay), WriteOutputState).
  void SettleAndWrite(int pairs);
  void MarkingButton(const std::string& label, const std::string& caption, bool running);

  // ---- HotKeyCommand (hot_key_command.cpp) ----
  void StageA(int k, int shift);
  void StageB(int k, int shift);
  void CloseHotCall();
  void GirdleMinimaMeasure();
  void DeltaRadiusSweep();
  void PreviousPlan();
  void NextPlan();
  void AfterPlanSwitch();
  void CircleThroughPickedPoints();
  void TickLine();
  void NextDrawStyle();
  void BrutingModeKey();
  void AutomaticPlacementKey();
  void TurntableLock();
  void KeepPlannedValues();
  void TwoBottomsMeasure();
  void RoundAutoMeasure();
  void TwoFacetMeasure();
  void CaptureSeriesKey();
  void EightBottomMeasure();
  void SingleSideMeasure();
  void ViewResetHot();
  void RotationsZero();

  // ---- function keys (shape_keys.cpp) ----
  void ChooseCut(int key_code);
  void ReloadCutTables(int shape);

  // ---- Map3d sequences (map3d_sequences.cpp) ----
  void Map3d(int digit);
  void CaptureAndFit(bool live);
  void FitByMethod();
  void QuickFitFromSetting();
  void ShapeRef();
  void Finish();
  void HideRunLabels();
  void PositionForMarking();

  SharedState& s_;
  CommandServices& io_;
  machine::MachineServices& m_;
  fitting::FittingServices& fit_;
  // The event depth at which the outermost long run of this dispatcher
  // started; runs started elsewhere count from the event loop itself.
  int run_event_depth_ = 0;
  int own_runs_ = 0;
};

}  // namespace dorva::shell
