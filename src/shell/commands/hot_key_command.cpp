// HotKeyCommand: stage A (the commands the Entry window's editing would
// disturb), stage B (the Map3d chains, view and calculator keys) and the
// closing re-centring and refresh. Every row whose key and gate match runs.
#include <cmath>

#include "acquisition/measure/measure_results.h"
#include "platform/runtime/vb_text.h"
#include "shell/commands/dispatch_steps.h"
#include "shell/commands/key_dispatcher.h"
#include "shell/commands/key_tables.h"
#include "shell/commands/long_run.h"
#include "shell/commands/three_point_circle.h"

namespace dorva::shell {

using steps::Div;
using steps::Finite;
using steps::Guarded;

namespace {
// Only the Ctrl bit is tested, so Ctrl+Shift (state 3) also passes. Rows that ask for shift == 0
// need a bare key instead.
bool Ctrl(int shift) { return (shift & kCtrlState) != 0; }
bool Alt(int shift) { return (shift & kAltState) != 0; }
}  // namespace

// A key turned away by the long-run check returns before CloseHotCall, so it does not even cause a
// refresh. Any other key reaches the closing steps, including one that matches no row.
void KeyDispatcher::HotKeyCommand(int k, int shift) {
  // Ctrl+0 is the stop key of the long runs.
  if (ArrivedDuringLongRun() && !(k == '0' && Ctrl(shift))) return;
  // While an Entry field is being edited only stage A is left out; the stage B chords and the
  // closing steps still run.
  if (!s_.shell.EntryEditing) StageA(k, shift);
  StageB(k, shift);
  CloseHotCall();
}

// The rows are separate ifs, not an else chain, and are tested from top to bottom. cur is read
// once at the top; this suits the Ctrl+C row, because a call carries one key code and so cannot
// also switch plans through Delete or Insert.
void KeyDispatcher::StageA(int k, int shift) {
  ShellState& sh = s_.shell;
  PlanRecord& p = s_.plan;
  const size_t cur = static_cast<size_t>(s_.CurrentPlan);
  const bool ctrl = Ctrl(shift);
  // The flag is cleared even when the activation fails, so one settings change leads to one
  // attempt, not to a retry on each key.
  if (sh.SettingsChanged == 1) {  // A0
    Guarded([&] { io_.ActivatePlanShape(); });
    sh.SettingsChanged = 0;
  }
  if (ctrl && k == 'G') GirdleMinimaMeasure();
  if (ctrl && k == 'E') {
    // The run object lives until the end of this block, so keys that arrive while the capture lets
    // events run count as arriving during a long run.
    LongRun run(*this);
    Guarded([&] { io_.CaptureRingSeries(); });
  }
  if (ctrl && k == kKeySemicolon) DeltaRadiusSweep();
  if (k == kKeyDelete && s_.CurrentPlan > 0) PreviousPlan();
  if (k == kKeyInsert) NextPlan();
  if (shift == 0) {
    // Unmodified arrows are handed on as the keypad digits 8, 6, 2 and 4, so both ways of moving
    // share the handling in CharKeyCommand.
    if (k == kKeyUp) CharKeyCommand('8');
    if (k == kKeyRight) CharKeyCommand('6');
    if (k == kKeyDown) CharKeyCommand('2');
    if (k == kKeyLeft) CharKeyCommand('4');
  }
  if (ctrl && k == 'O') CircleThroughPickedPoints();
  if (ctrl && k == kKeyOpenBracket) TickLine();
  if (ctrl && k == 'F') sh.ShowOtherPlan = sh.ShowOtherPlan == 0 ? 1 : 0;
  // Locked out in bruting mode, because entering that mode sets the render mode itself.
  if (ctrl && k == 'H' && s_.machine.BrutingMode == 0) NextDrawStyle();
  if (ctrl && k == 'I') {
    int16_t& mode = s_.viewer3d.PlanDrawMode;
    // The cycle is 13, 10, 7 and back to 13. Any value outside the cycle also goes to 13.
    mode = mode == 10 ? 7 : mode == 13 ? 10 : 13;
    Guarded([&] { io_.RepaintMain(); });
  }
  if (ctrl && k == 'P' && sh.settings.FancyBruter == 1) BrutingModeKey();
  // F2..F8 wait while a round bruting machine is driven.
  const bool fancy_keys = sh.settings.BruterMachine == 0 || sh.settings.FancyBruter == 1;
  if (shift == 0 && k >= kKeyF1 + 1 && k <= kKeyF1 + 7 && fancy_keys) ChooseCut(k);
  // F1 and F9 to F12 are not held back by the machine setting. This range does not overlap the row
  // above, so ChooseCut runs at most once per key.
  if (shift == 0 && (k == kKeyF1 || (k >= kKeyF1 + 8 && k <= kKeyF12))) ChooseCut(k);
  // F1 gives standard row 0 and F12 row 11, which is the whole range ApplyStandard takes.
  if ((ctrl || Alt(shift)) && k >= kKeyF1 && k <= kKeyF12) Guarded([&] { io_.ApplyStandard(k - kKeyF1); });
  if (ctrl && k == 'J') AutomaticPlacementKey();
  if (ctrl && k == 'L') TurntableLock();
  // The timer is read and written under one guard, so a failed read leaves it as it was.
  if (ctrl && k == 'U') Guarded([&] { io_.SetTimerEnabled(2, !io_.TimerEnabled(2)); });
  if (ctrl && k == 'Q') TwoBottomsMeasure();
  if (ctrl && k == 'W') RoundAutoMeasure();
  if (ctrl && k == 'Z') TwoFacetMeasure();
  if (ctrl && k == 'K') CaptureSeriesKey();
  if (ctrl && k == 'A') EightBottomMeasure();
  if (ctrl && k == 'D') {
    sh.KeepLength = 1;
    sh.EditMode = 5;
  }
  if (ctrl && k == 'S') SingleSideMeasure();
  if (ctrl && k == 'C') {
    // Puts the current plan back on the calibrated axes. SideY is not touched, so the plan keeps
    // its height in the side view.
    p.TopX[cur] = sh.calibration.TopAxisX;
    p.TopY[cur] = sh.calibration.TopAxisY;
    p.SideX[cur] = sh.calibration.SideAxisX;
  }
}

void KeyDispatcher::StageB(int k, int shift) {
  ShellState& sh = s_.shell;
  MachineState& m = s_.machine;
  const bool ctrl = Ctrl(shift), alt = Alt(shift);
  if (ctrl && k >= '0' && k <= '9') Map3d(k - '0');
  if ((ctrl || alt) && k == 'T') ViewResetHot();
  // With Ctrl and Alt both held, this row and the next both run, the export first.
  if (ctrl && k == 'Y') Guarded([&] { io_.ExportToCalculator(); });
  if (alt && k == 'Y') Guarded([&] { io_.ImportFromCalculator(); });
  if ((ctrl || alt) && k == 'M') {
    // Swaps the bank between 0 and 1; any other value goes to 0.
    s_.acq.PhotoBank = s_.acq.PhotoBank == 0 ? 1 : 0;
    s_.acq.ShownFrameAngle = -1;  // the next frame display reloads
  }
  if ((ctrl || alt) && k == 'R') RotationsZero();
  if (alt && k == 'U' && sh.settings.BruterMachine == 1) {
    m.FeedReverse = 1;
    Guarded([&] { m_.StartNoFeedRun(1); });
    m.BruterRunning = 1;
  }
  if (alt && k == 'C' && sh.settings.BruterMachine == 1) {
    m.FeedReverse = 1;
    Guarded([&] { m_.StartFeedRun(1); });
    m.BruterRunning = 1;
  }
}

void KeyDispatcher::CloseHotCall() {
  ShellState& sh = s_.shell;
  CalibrationValues& cal = sh.calibration;
  // The plan index is read afresh here, because a stage may just have switched plans.
  const size_t cur = static_cast<size_t>(s_.CurrentPlan);
  // With one camera the top view takes the side view's axis and scale.
  if (sh.settings.DualCamera == 0) {
    // This runs at the end of each accepted key, so with one camera a TopX that a row has just set
    // for the current plan is replaced by its SideX. TopY is left alone.
    cal.TopAxisX = cal.SideAxisX;
    s_.plan.TopX[cur] = s_.plan.SideX[cur];
    cal.TopPixelsPerMm = cal.PixelsPerMm;
  }
  sh.MeshesPainted = 0;
  Guarded([&] { io_.RefreshProportions(); });
}

// ---- stage A rows ----

void KeyDispatcher::GirdleMinimaMeasure() {
  AcquisitionState& a = s_.acq;
  // Old minima are cleared before the measurement, and also when four-view mode skips it. The
  // picture and port steps below run in both cases.
  a.GirdleMinima.fill(0);
  a.TwoBottomsOnly = 0;
  if (a.FourViewMode == 0) {
    LongRun run(*this);
    Guarded([&] { io_.MeasureEightByTwo(); });
  }
  Guarded([&] { io_.ClearMainPicture(); });
  // The same latch byte goes out three times, each write under its own guard, so one failed write
  // does not stop the others.
  for (int i = 0; i < 3; ++i) Guarded([&] { io_.WritePortByte(a.OutputLatch); });
  Guarded([&] { io_.ResumeLiveVideo(); });
}

void KeyDispatcher::DeltaRadiusSweep() {
  PlanRecord& p = s_.plan;
  // Plan-1's diameter and side height are saved here and put back after the sweep, so whatever the
  // sweep leaves in them does not change the plan.
  const double kept_diameter = p.Diameter[0], kept_side_y = p.SideY[0];
  SweepShowsPlanGirdle = 1;
  Guarded([&] { io_.MeasuringLight(); });
  {
    // The inner block ends the long run before the light is switched back and the plan restored.
    LongRun run(*this);
    // Photo mode sweeps the stored frames, so it needs neither the port writes nor the re-reading
    // of the entry fields.
    if (s_.shell.PhotoMode == 0) {
      Guarded([&] { io_.SweepDiameterLive40(); });
      for (int i = 0; i < 3; ++i) Guarded([&] { io_.WritePortByte(s_.acq.OutputLatch); });
      Guarded([&] { io_.ReadEntryFields(); });
    } else {
      Guarded([&] { io_.SweepDiameterStored40(); });
    }
  }
  Guarded([&] { io_.LiveLight(); });
  SweepShowsPlanGirdle = 0;
  // Must come before the refresh, which would otherwise work from the sweep's values. The guards
  // let a failed sweep get here too.
  p.Diameter[0] = kept_diameter;
  p.SideY[0] = kept_side_y;
  Guarded([&] { io_.RefreshProportions(); });
}

void KeyDispatcher::PreviousPlan() {
  // The caller has checked that the plan is above 0, so the new index cannot go negative. Meshes
  // are numbered one above their plan: leaving plan 1 hides mesh 2.
  const int plan = s_.CurrentPlan;
  Guarded([&] { io_.SetMeshVisible(plan + 1, false); });
  Guarded([&] { io_.SetMenuChecked("plnu1", plan, false); });
  s_.CurrentPlan = static_cast<int16_t>(plan - 1);
  AfterPlanSwitch();
}

void KeyDispatcher::NextPlan() {
  int plan = s_.CurrentPlan + 1;
  if (plan > 1) plan = 0;  // Insert alternates Plan-1 and Plan-2
  // Set before AfterPlanSwitch, which takes its caption from CurrentPlan. Unlike Delete, Insert
  // does not hide the plan it leaves: going from plan 0 to 1 shows mesh 2 and leaves mesh 1 as it
  // was.
  s_.CurrentPlan = static_cast<int16_t>(plan);
  Guarded([&] { io_.SetMeshVisible(plan + 1, true); });
  Guarded([&] { io_.SetMenuChecked("plnu1", plan, true); });
  AfterPlanSwitch();
}

void KeyDispatcher::AfterPlanSwitch() {
  Guarded([&] { io_.SetLabelCaption("main11", "Label1", 0, "Pln"); });
  Guarded([&] { io_.SetLabelCaption("main11", "Label2", 0, vb::CStr(s_.CurrentPlan + 1)); });
  Guarded([&] { io_.LoadAndUnload("mxmn1"); });
  Guarded([&] { io_.LoadAndUnload("clas"); });
  CharKeyCommand(kGraveAccent);
  Guarded([&] { io_.ActivatePlanShape(); });
}

// The circle through the last three picked points becomes Plan-1's girdle
// in the top view. Points on one line have no circle: the plan stays and
// the status line says so.
void KeyDispatcher::CircleThroughPickedPoints() {
  // Live video comes back first, so it resumes even when the points give no circle.
  Guarded([&] { io_.ResumeLiveVideo(); });
  const PickedPointList& pts = s_.planning.PickedPoints;
  const std::optional<Circle> c = CircleThrough(pts.X[0], pts.Y[0], pts.X[1], pts.Y[1], pts.X[2], pts.Y[2]);
  if (!c) {
    Guarded([&] { io_.ShowStatus(" The three picked points lie on one line: no circle through them "); });
    return;
  }
  const CalibrationValues& cal = s_.shell.calibration;
  Guarded([&] {
    // Turns the circle's top-view pixels into side-view pixels: a radius of 100 with scales of 50
    // (side) and 40 (top) gives 2 * 100 * 50 / 40 = 250. It is worked out before anything is
    // stored, so a zero top scale leaves the centre and the diameter unchanged.
    const double diameter = Finite(Div(2.0 * c->r * cal.PixelsPerMm, cal.TopPixelsPerMm));
    s_.plan.TopX[0] = c->xc;
    s_.plan.TopY[0] = c->yc;
    s_.plan.Diameter[0] = diameter;
  });
}

void KeyDispatcher::TickLine() {
  const PlanningState& pl = s_.planning;
  const double pavilion = s_.plan.BottomAngle[static_cast<size_t>(s_.CurrentPlan)];
  // Successive presses draw the tilt, the tilt plus the pavilion angle, and the tilt minus it.
  // With a tilt of 2 and a pavilion of 41 the lines stand at 2, 43 and -39 degrees.
  const double a = TickLineStep == 0 ? pl.TiltAmount : TickLineStep == 1 ? pl.TiltAmount + pavilion
                                                                           : pl.TiltAmount - pavilion;
  MarkLine& line = s_.planning.MarkLine;
  const double half = s_.shell.calibration.CaptureWidth / 2;
  Guarded([&] {
    const double r = a * s_.DegToRad;
    line.EndX = Finite(line.StartX + std::cos(r) * half);
    line.EndY = Finite(line.StartY + std::sin(r) * half);
  });
  TickLineStep = static_cast<int16_t>(TickLineStep >= 2 ? 0 : TickLineStep + 1);
}

void KeyDispatcher::NextDrawStyle() {
  ShellState& sh = s_.shell;
  // Styles 0 to 2 are passed on as render modes; 3 hides both plan meshes, and the next press
  // returns to 0.
  sh.DrawStyle = static_cast<int16_t>(sh.DrawStyle >= 3 ? 0 : sh.DrawStyle + 1);
  if (sh.DrawStyle <= 2) {
    sh.NewGraphOnly = 1;
    sh.ClearBeforeOverlay = 0;
    bool any = false;
    for (int plan = 0; plan < 2; ++plan) {
      Guarded([&] {
        if (io_.MenuChecked("plnu1", plan)) {
          any = true;
          io_.SetMeshVisible(plan + 1, true);
        }
      });
    }
    // With neither plan checked in the menu there would be no mesh to draw, so Plan-1 is checked
    // and shown.
    if (!any) {
      Guarded([&] { io_.SetMenuChecked("plnu1", 0, true); });
      Guarded([&] { io_.SetMeshVisible(1, true); });
    }
    Guarded([&] {
      // The old mode is unchecked first, while RenderMode still returns it. If old and new are the
      // same, this order leaves the entry checked.
      io_.SetMenuChecked("mnuDrawStyleOption", io_.RenderMode(), false);
      io_.SetMenuChecked("mnuDrawStyleOption", sh.DrawStyle, true);
      io_.SetRenderMode(sh.DrawStyle);
    });
  } else {
    Guarded([&] { io_.SetMeshVisible(1, false); });
    Guarded([&] { io_.SetMeshVisible(2, false); });
    Guarded([&] { io_.ClearMainPicture(); });
    sh.NewGraphOnly = 0;
    sh.ClearBeforeOverlay = 1;
  }
  Guarded([&] { io_.RepaintMain(); });
}

void KeyDispatcher::BrutingModeKey() {
  MachineState& m = s_.machine;
  if (m.BrutingMode == 0) {
    m.BrutingMode = 1;
    Guarded([&] {
      // A radius of 150 pixels at 50 pixels per mm reads "Bruting-R=3.00mm". A zero scale fails
      // inside this guard: the label keeps its old text and the mode change goes on.
      const double mm = Div(m.BrutingRadius, s_.shell.calibration.PixelsPerMm);
      io_.SetLabelCaption("main12", "Label13", 3, "Bruting-R=" + vb::Format(mm, "0.00") + "mm");
    });
    // Wire-frame, with "Shaded" checked and the entry checked before left so.
    Guarded([&] { io_.SetRenderMode(0); });
    Guarded([&] { io_.SetMenuChecked("mnuDrawStyleOption", 2, true); });
    Guarded([&] { io_.RepaintMain(); });
    Guarded([&] { m_.BrutingCircle(); });
  } else {
    m.BrutingMode = 0;
    Guarded([&] { io_.SetLabelCaption("main12", "Label13", 3, "Planning Mode"); });
  }
}

void KeyDispatcher::AutomaticPlacementKey() {
  PlanRecord& p = s_.plan;
  const size_t cur = static_cast<size_t>(s_.CurrentPlan);
  Guarded([&] { io_.MeasuringLight(); });
  // The rotations are zeroed before the scan and the placement, so the plan enters them without
  // its earlier X and Z turn. RotationY is kept.
  p.RotationX[cur] = 0;
  p.RotationZ[cur] = 0;
  Guarded([&] { io_.ScanSilhouette(); });
  Guarded([&] { io_.AutoPlacePlan(); });
  Guarded([&] { io_.FitProfileLines(); });
  Guarded([&] { io_.LiveLight(); });
}

void KeyDispatcher::TurntableLock() {
  AcquisitionState& a = s_.acq;
  std::string label;
  if (a.Motor1Energized != 0) {
    a.Motor1Energized = 0;
    label = "UnLock";
    // Clears the low four bits and keeps the high four, so 171 becomes 160. This has to happen
    // before WriteOutputState below.
    a.OutputLatch = static_cast<uint8_t>(a.OutputLatch & 240);
  } else {
    a.Motor1Energized = 1;
    label = "Locked";
  }
  label += a.VacuumOff == 1 ? " Vac-OFF " : " Vac-ON";
  Guarded([&] { io_.SetLabelCaption("main12", "Label13", 3, label); });
  Guarded([&] { io_.WriteOutputState(); });
}

void KeyDispatcher::KeepPlannedValues() {
  AcquisitionState& a = s_.acq;
  // The values come from Plan-1 whichever plan is current. Callers run this before they measure,
  // so what is kept is the planned state and not the measured one.
  a.PlannedGirdle = s_.plan.Girdle[0];
  a.PlannedCrownAngle = s_.plan.TopAngle[0];
  KeptCrownHeight = s_.plan.CrownHeight[0];
}

void KeyDispatcher::TwoBottomsMeasure() {
  AcquisitionState& a = s_.acq;
  KeepPlannedValues();
  a.TwoBottomsOnly = 1;
  // Raised only for this sequence and dropped again below, even if the measurement fails.
  // TwoBottomsOnly stays set until another command changes it.
  a.MeasureAllDirections = 1;
  if (a.FourViewMode == 0) {
    LongRun run(*this);
    Guarded([&] { io_.MeasureFancySequence(); });
  }
  a.MeasureAllDirections = 0;
}

void KeyDispatcher::RoundAutoMeasure() {
  AcquisitionState& a = s_.acq;
  a.TwoBottomsOnly = 0;
  if (a.FourViewMode == 0) {
    LongRun run(*this);
    Guarded([&] { io_.MeasureRoundAuto(); });
  }
  Guarded([&] { io_.ClearMainPicture(); });
  for (int i = 0; i < 3; ++i) Guarded([&] { io_.WritePortByte(a.OutputLatch); });
  Guarded([&] { io_.ResumeLiveVideo(); });
}

void KeyDispatcher::TwoFacetMeasure() {
  AcquisitionState& a = s_.acq;
  // Runs the same sequence as Ctrl+Q, but with TwoBottomsOnly off and without keeping the planned
  // values.
  a.TwoBottomsOnly = 0;
  a.MeasureAllDirections = 1;
  if (a.FourViewMode == 0) {
    LongRun run(*this);
    Guarded([&] { io_.MeasureFancySequence(); });
  }
  a.MeasureAllDirections = 0;
}

void KeyDispatcher::CaptureSeriesKey() {
  // Held to the end of the function, so the second-piece sweep is covered as well as the capture.
  LongRun run(*this);
  Guarded([&] { io_.CaptureImageSeries(); });
  if (s_.shell.settings.SecondPiece != 1) return;
  PlanRecord& p = s_.plan;
  const double kept_diameter = p.Diameter[0], kept_side_y = p.SideY[0];
  SweepShowsPlanGirdle = 1;
  Guarded([&] { io_.SweepDiameterStored40(); });
  SweepShowsPlanGirdle = 0;
  p.Diameter[0] = kept_diameter;
  p.SideY[0] = kept_side_y;
  Guarded([&] { io_.RefreshProportions(); });
}

void KeyDispatcher::EightBottomMeasure() {
  AcquisitionState& a = s_.acq;
  a.GirdleMinima.fill(0);
  KeepPlannedValues();
  // Shares its sequence with Ctrl+Q but leaves MeasureAllDirections as it finds it.
  a.TwoBottomsOnly = 1;
  if (a.FourViewMode == 0) {
    LongRun run(*this);
    Guarded([&] { io_.MeasureFancySequence(); });
  }
  s_.plan.CrownHeight[static_cast<size_t>(s_.CurrentPlan)] = KeptCrownHeight;
  Guarded([&] { io_.ResumeLiveVideo(); });
}

void KeyDispatcher::SingleSideMeasure() {
  ShellState& sh = s_.shell;
  AcquisitionState& a = s_.acq;
  a.GirdleMinima.fill(0);
  Guarded([&] { io_.MeasuringLight(); });
  // Cleared first, so that the check after the scan sees only a failure of this measurement.
  sh.MeasureFailed = 0;
  a.TwoBottomsOnly = 1;
  KeepPlannedValues();
  a.ViewIndex = 0;
  a.FourViewMode = 1;
  // The profile is measured only if the scan raised no error. A step can fail in two ways, by an
  // error or by setting MeasureFailed, and the results are committed only when neither happened.
  const bool ran = Guarded([&] { io_.ScanSilhouette(); }) && Guarded([&] { io_.MeasureProfile(); });
  if (ran && sh.MeasureFailed == 0) {
    Guarded([&] { acquisition::CommitViewResults(s_); });
    // Across a corner: the integer part of ViewAngle / 2, modulo 45, is not 0.
    bool diagonal = false;
    if (s_.plan.ShapeType[static_cast<size_t>(s_.CurrentPlan)] == 6) {
      // Only shape 6 makes this distinction. A ViewAngle of 90 halves to 45, remainder 0, so it is
      // not diagonal; 45 gives 22, which is.
      diagonal = std::fmod(std::floor(sh.ViewAngle / 2), 45.0) != 0;
    }
    PlaceMeasuredSlots(true, diagonal);
    Guarded([&] { io_.ResumeLiveVideo(); });
    // The mesh is marked out of date before the refresh, because the plan's measured values have
    // just changed.
    s_.viewer3d.PlanMeshValid = 0;
    Guarded([&] { io_.RefreshProportions(); });
  }
  // Cleared on both paths, so a failure here does not carry over into a later command.
  sh.MeasureFailed = 0;
  Guarded([&] { io_.LiveLight(); });
}

// ---- stage B rows ----

void KeyDispatcher::ViewResetHot() {
  ShellState& sh = s_.shell;
  // Resets only the shared view values; the plan's own rotations are left to RotationsZero.
  sh.ViewScale = 1;
  sh.ViewAngle = 0;
  sh.RotationYReference = 0;
  sh.SpareViewAngle = 0;
  sh.ViewRotX = 0;
  sh.ViewRotZ = 0;
}

void KeyDispatcher::RotationsZero() {
  ShellState& sh = s_.shell;
  PlanRecord& p = s_.plan;
  const size_t cur = static_cast<size_t>(s_.CurrentPlan);
  sh.ViewScale = 1;
  p.RotationZ[cur] = p.RotationX[cur] = p.RotationY[cur] = 0;
  // Has to follow the zeroing above, which would otherwise wipe out the -90.
  if (sh.SideView == 0) p.RotationX[cur] = -90;
  // Only TopY is needed here, since CloseHotCall sets TopX for one camera at the end of the same
  // call.
  if (sh.settings.DualCamera == 0) p.TopY[cur] = sh.calibration.TopAxisY;
}

}  // namespace dorva::shell
