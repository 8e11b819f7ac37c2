// The 8-position measurements: live (MeasureFancySequence), over the stored
// series (MeasureSequenceStored) and with a second face at every half
// position (MeasureEightByTwo).
#include <cmath>

#include "acquisition/measure/edge_angles.h"
#include "acquisition/measure/edge_scan.h"
#include "acquisition/measure/measure_results.h"
#include "acquisition/measure/measure_sequences.h"
#include "acquisition/measure/profile_measure.h"
#include "acquisition/measure/turn_statistics.h"
#include "platform/runtime/vb_number.h"

namespace dorva::acquisition {

namespace {

bool FancyGroup(const SharedState& s) {
  const int shape = s.plan.ShapeType[s.CurrentPlan];
  return shape >= 2 && shape <= 4;
}

// These shapes advance one StepsPerEighthTurn per position. The others advance two, so their
// positions 8 to 14 repeat the orientations of 0 to 6.
bool RoundOrPrincess(const SharedState& s) {
  const int shape = s.plan.ShapeType[s.CurrentPlan];
  return shape == 1 || shape == 6;
}

// 2^SubStepPower for powers 1..5, else 1.
int SubSteps(const SharedState& s) {
  const int power = s.shell.settings.SubStepPower;
  return power >= 1 && power <= 5 ? 1 << power : 1;
}

void ShowFrameIfAsked(MeasureRig& rig) {
  const MainSettingsValues& m = rig.s.shell.settings;
  if (m.ShowMeasuredFrame == 1 && m.OverlayCaptureMode == 0) {
    ShowScannedFrame(rig, 0);
    rig.host.Repaint();
  }
}

// Four-view mode: the two positions measured stand for the other twelve views.
void CopyFourViews(ViewMeasurementRecord& vm) {
  // Views 0 to 3 are the sources, and the rows together name each of 4 to 15 once, so no entry
  // keeps an old value.
  static constexpr int kTargets[4][3] = {{4, 9, 13}, {5, 8, 12}, {6, 11, 15}, {7, 10, 14}};
  for (int from = 0; from < 4; ++from)
    for (int to : kTargets[from]) {
      vm.Diameter[to] = vm.Diameter[from];
      vm.NearGirdleAngle[to] = vm.NearGirdleAngle[from];
      vm.PavilionAngle[to] = vm.PavilionAngle[from];
      vm.CrownAngle[to] = vm.CrownAngle[from];
      vm.GirdlePercent[to] = vm.GirdlePercent[from];
      vm.CrownHeightPercent[to] = vm.CrownHeightPercent[from];
      vm.TablePercent[to] = vm.TablePercent[from];
      vm.TotalDepth[to] = vm.TotalDepth[from];
      vm.Culet[to] = vm.Culet[from];
    }
}

// PlaceSideFirst must run first, because entry 0 is then copied to entry 1. TopX is copied only
// while KeepPlanAxis is 0.
void PlaceFirstWithSecondPlan(SharedState& s) {
  PlaceSideFirst(s);
  if (s.shell.settings.KeepPlanAxis == 0) s.plan.TopX[1] = s.plan.TopX[0];
  s.plan.SideY[1] = s.plan.SideY[0];
}

bool Failed(const SharedState& s) { return s.shell.MeasureFailed == 1; }

}  // namespace

void MeasureFancySequence(MeasureRig& rig) {
  SharedState& s = rig.s;
  AcquisitionState& a = s.acq;
  ShellState& sh = s.shell;
  const MainSettingsValues& m = sh.settings;
  if (sh.PhotoMode == 1) {
    MeasureSequenceStored(rig);
    return;
  }
  // Read at entry and handed to CloseLiveSequence, so the closing puts the vacuum off only if it
  // was off before the run.
  const bool vacuumWasOff = a.VacuumOff == 1;
  a.Motor1Position = 0;
  sh.AbortRequest = 0;
  sh.EscapeStop = 0;
  OpenLiveSequence(rig, 16);

  const bool onScreen = a.MeasureAllDirections == 1;
  // On the screen nothing turns, so there are no sub-steps to measure in between.
  const int n = onScreen ? 1 : SubSteps(s);
  const int S = sh.calibration.StepsPerEighthTurn;
  const double perPosition = RoundOrPrincess(s) ? S : 2.0 * S;
  // The subtraction comes before the rounding, which sends halves to even: S = 100 with n = 8
  // gives 12.5, then 11.5, then 12, and so 13 half-steps.
  const int64_t subStep = vb::CLng(perPosition / n - 1) + 1;
  // Counts the MeasureViewWidth calls and later divides DiameterMean, so a new call to it must be
  // counted too.
  int widths = 0;
  bool stopped = false;

  for (int view = 0; view <= 14 && !stopped; view += 2) {
    a.ViewIndex = static_cast<int16_t>(view);
    // Comes up once at most, at view 2, since four-view mode leaves the loop there. The operator
    // must have set the second face before the scan below.
    if (view > 1 && a.FourViewMode == 1 && FancyGroup(s)) {
      if (m.OverlayCaptureMode == 1) rig.capture.SendMciCommand("unfreeze vb  wait ");
      else rig.host.ClearMainPicture();
      rig.io.WriteOutputState();
      rig.op.Message({kAdjustSecondFace, kFancyShapeTitle, Buttons::Ok, Icon::Critical, 1});
    }
    ScanSilhouette(rig);
    ShowFrameIfAsked(rig);
    MeasureProfile(rig);
    // A failure is folded into EscapeStop, so the one check after PumpEvents catches both it and a
    // stop raised while events run.
    if (Failed(s)) sh.EscapeStop = -1;
    // A failed profile has had its box: its width is not measured again.
    if (sh.EscapeStop != -1) {
      MeasureViewWidth(rig);
      ++widths;
      if (Failed(s)) sh.EscapeStop = -1;
    }
    rig.host.PumpEvents();
    if (sh.EscapeStop == -1) {
      // A stop by escape counts as a failure from here on, so EndLiveFailure runs for it too.
      sh.MeasureFailed = 1;
      stopped = true;
      break;
    }
    if (a.FourViewMode == 1 && view > 1) break;
    // With StopAtSeventhTurn set, the last position is not followed by a turn. Otherwise the
    // eighth turn is made and the first position is measured again below.
    if (!onScreen && (m.StopAtSeventhTurn == 0 || view < 14)) {
      for (int k = 0; k < n && !stopped; ++k) {
        TurnHalfSteps(rig, subStep);
        // The last sub-step lands on the next position, where the outer loop measures the width.
        // With n = 8 that makes seven widths here and one there.
        if (k < n - 1) {
          ScanSilhouette(rig);
          ShowFrameIfAsked(rig);
          MeasureViewWidth(rig);
          ++widths;
          // A failed width ends the run here, not one position later.
          if (Failed(s)) sh.EscapeStop = -1, stopped = true;
        }
        rig.host.PumpEvents();
      }
    }
    rig.host.SetProgressWindowValue(view + 2);
  }

  bool results = !stopped;
  if (!stopped && m.StopAtSeventhTurn == 0 && a.FourViewMode == 0) {
    // The stone is back at its start: the first position once more.
    a.ViewIndex = 0;
    ScanSilhouette(rig);
    MeasureProfile(rig);
    rig.host.PumpEvents();
    // A failure in this repeat discards the results of the whole run, although all eight positions
    // had succeeded.
    if (sh.EscapeStop == -1 || Failed(s)) results = false;
  }
  if (results) {
    PlaceFirstWithSecondPlan(s);
    // Has to come before CommitViewResults, which copies all sixteen views into the plan.
    if (a.FourViewMode == 1) CopyFourViews(a.ViewMeasurement);
    if (widths > 0) a.DiameterMean /= widths;
    CommitViewResults(s);
    AverageViewsByDirection(s, rig.services);
    // Must follow CommitViewResults, which puts the diameter of view 0 into this entry.
    s.plan.Diameter[0] = a.DiameterMean;
    rig.io.DelayLoop(10);
    if (s.plan.ShapeType[s.CurrentPlan] != 3) PlaceSideSecond(s);
    PlaceTop(s);
    rig.services.HotKeyCommand(1, 0);
  }
  // Has to be tested before the flag is cleared below. The turntable return and the closing then
  // run for good and failed runs alike.
  if (Failed(s)) EndLiveFailure(rig);
  sh.MeasureFailed = 0;
  ReturnTurntable(rig.io);
  rig.host.Repaint();
  CloseLiveSequence(rig, {false, vacuumWasOff, true});
  a.Motor1Energized = 0;
}

void MeasureSequenceStored(MeasureRig& rig) {
  SharedState& s = rig.s;
  AcquisitionState& a = s.acq;
  ShellState& sh = s.shell;
  sh.EscapeStop = 0;
  a.ViewIndex = 0;
  sh.MeasureFailed = 0;
  a.DiameterMean = 0;
  a.DiameterMax = 5;
  a.DiameterMin = 999;
  if (const raster::Image* first = rig.store.Get(0)) rig.host.SetProgressWindowPicture(*first);
  ShowProgressWindow(rig);
  rig.host.SetProgressWindowRange(16, 0);
  // With MeasureAllDirections set, the loop does not change the picture by position, so this one
  // stays on show.
  ShowStoredView(rig, 0);

  // A stored view that is not there fails like a bad picture.
  auto show = [&](int slot) {
    if (ShowStoredView(rig, slot)) return true;
    ReportMeasureFailure(rig);
    return false;
  };
  // Every call comes before CommitViewResults, so a broken-off run does not commit its views.
  auto stop = [&](bool writePort) {
    rig.services.CharKeyCommand('u');
    if (writePort) rig.io.WriteOutputState();
    sh.MeasureFailed = 0;
  };
  const bool fancy = FancyGroup(s);
  for (int view = 0; view <= 14; view += 2) {
    a.ViewIndex = static_cast<int16_t>(view);
    if (a.MeasureAllDirections == 0) {
      // Five slots per step of j: view 6 reads slot 30 for shapes 1 and 6, but slot 60 for the
      // others, whose view 8 starts again at slot 0.
      const int j = RoundOrPrincess(s) ? view : 2 * (view >= 8 ? view - 8 : view);
      if (!show(5 * j)) return stop(true);
    }
    ScanSilhouette(rig);
    MeasureProfile(rig);
    if (Failed(s)) return stop(true);
    if (view > 1 && a.FourViewMode == 1 && fancy) {
      // With MeasureAllDirections at 0, view 2 already showed slot 20 for these shapes. With it
      // set, this replaces the picture from slot 0. ViewIndex stays 2 for the second measurement.
      if (!show(20)) return stop(true);
      ScanSilhouette(rig);
      MeasureProfile(rig);
      rig.host.PumpEvents();
      if (sh.EscapeStop == -1) sh.MeasureFailed = 1;
      if (Failed(s)) return stop(true);
    }
    if (a.FourViewMode == 1 && view >= 2) break;
    rig.host.SetProgressWindowValue(view + 2);
  }
  if (s.shell.settings.StopAtSeventhTurn == 0 && a.FourViewMode == 0) {
    if (!show(0)) return stop(false);
    a.ViewIndex = 0;
    ScanSilhouette(rig);
    MeasureProfile(rig);
    rig.host.PumpEvents();
    if (sh.EscapeStop == -1 || Failed(s)) return stop(false);
  }
  PlaceFirstWithSecondPlan(s);
  if (a.FourViewMode == 1) CopyFourViews(a.ViewMeasurement);
  CommitViewResults(s);
  AverageViewsByDirection(s, rig.services);
  rig.services.CharKeyCommand(96);
  const int shape = s.plan.ShapeType[s.CurrentPlan];
  if (shape > 1 && shape != 3) PlaceSideSecond(s);
  PlaceTop(s);
  s.planning.GradingBasis = 2;
  a.ViewIndex = 0;
  sh.ViewAngle = 0;
  s.plan.RotationZ[s.CurrentPlan] = s.plan.RotationX[s.CurrentPlan] = s.plan.RotationY[s.CurrentPlan] = 0;
  // Puts the picture back in step with ViewIndex and ViewAngle, both just reset to 0.
  ShowStoredView(rig, 0);
  rig.host.UnloadProgressWindow();
  rig.services.RefreshProportions();
}

void MeasureEightByTwo(MeasureRig& rig) {
  SharedState& s = rig.s;
  AcquisitionState& a = s.acq;
  OpenLiveSequence(rig, 16);
  const int S = s.shell.calibration.StepsPerEighthTurn;
  // Rounded down when S is odd: 101 gives 50, so both halves together turn 100.
  const int64_t half = static_cast<int64_t>(std::floor(S / 2.0));
  // The second face goes by the half-position alone, so a first face is
  // never overwritten by its own second half-position.
  auto measure = [&](int16_t face) {
    // Set before MeasureProfile, which is told to choose the face by this flag. A failure puts it
    // back to 0 so that later measurements do not inherit it.
    a.SecondFaceActive = face;
    ScanSilhouette(rig);
    MeasureProfile(rig, FaceChoice::kBySecondFaceActive);
    if (!Failed(s)) return true;
    rig.io.WriteOutputState();
    rig.services.HideScratchPicture();
    s.shell.MeasureFailed = 0;
    a.SecondFaceActive = 0;
    return false;
  };
  for (int view = 0; view <= 14; view += 2) {
    a.ViewIndex = static_cast<int16_t>(view);
    if (!measure(0)) return;
    TurnHalfSteps(rig, half);
    if (!measure(1)) return;
    TurnHalfSteps(rig, half);
  }
  a.SecondFaceActive = 0;
  PlaceFirstWithSecondPlan(s);
  AverageSecondFace(s);
  CommitViewResults(s);
  AverageViewsByDirection(s, rig.services);
  rig.host.Repaint();
  rig.io.DelayLoop(10);
  PlaceSideSecond(s);
  PlaceTop(s);
  rig.services.HideScratchPicture();
  // The vacuum is put off whatever its state at entry, unlike in MeasureFancySequence.
  CloseLiveSequence(rig, {true, true, false});
}

}  // namespace dorva::acquisition
