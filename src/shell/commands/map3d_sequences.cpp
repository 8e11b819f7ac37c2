// HotKeyCommand, stage B: the Map3d chains of Ctrl+0..9 — the current plan
// as the shape to fit, the series captured or loaded, the rough built, the
// chosen fit, the girdle clearance, and the progress on the status line.
#include "shell/commands/dispatch_steps.h"
#include "shell/commands/key_dispatcher.h"
#include "shell/commands/key_tables.h"
#include "shell/commands/long_run.h"

namespace dorva::shell {

using steps::Div;
using steps::Finite;
using steps::Guarded;
using steps::StepCount;

// Turns one digit into a chain of status caption, shape conversion, fit call and closing steps.
// Three gates decide what runs: 8 positions the stone even with mapping off, 0, 1, 2 and 7 need
// mapping only, and 3 to 6 and 9 also need FitFinished. The chains talk to the fitting code
// through shared shell flags, so QuickFitMode has to be set before the fit method is called. The
// chains that capture, build or fit hold a LongRun for their whole length.
void KeyDispatcher::Map3d(int digit) {
  ShellState& sh = s_.shell;
  const bool mapping = sh.settings.Mapping3DOff == 0;
  const bool idle = sh.FitFinished;
  if (digit == 8) {
    PositionForMarking();
    return;
  }
  if (!mapping) return;
  switch (digit) {
    // Takes no LongRun and skips the idle test, because it has to get through while another chain
    // is still running. CaptureAndFit later sees the nonzero AbortRequest and leaves out its fit.
    case 0:
      sh.PresetFitRequested = false;
      HideRunLabels();
      sh.AbortRequest = -1;  // the running capture, load or build stops at its next look
      return;
    case 1: CaptureAndFit(true); return;
    case 2: CaptureAndFit(false); return;
    case 7: {
      LongRun run(*this);
      Guarded([&] { io_.ShowStatus(kMapping3D); });
      sh.QuickFitMode = true;
      Guarded([&] { io_.FocusMainWindow(); });
      Guarded([&] { fit_.InitCreate(); });
      Guarded([&] { io_.HideStatus(); });  // the progress bar stays as the build left it
      return;
    }
    default: break;
  }
  if (!idle) return;
  LongRun run(*this);
  const bool straight = sh.settings.StraightFit != 0;  // the tool bar's "S" box
  // Gives the main window the focus before each fitting method, so a chain of two calls sets it
  // twice.
  auto call = [&](auto method) {
    Guarded([&] { io_.FocusMainWindow(); });
    Guarded([&] { (fit_.*method)(); });
  };
  switch (digit) {
    // Finds a starting position only: unlike the other fits here it neither converts the plan nor
    // calls findgolai.
    case 3:
      Guarded([&] { io_.ShowStatus(kInitialPosition); });
      sh.QuickFitMode = true;
      call(&fitting::FittingServices::cmdQuickFit_Click);
      break;
    case 4:
      Guarded([&] { io_.ShowStatus(kQuickStraightFit); });
      // The plan is converted before the fit, so that the fit works on the plan as it is now and
      // not on an earlier shape.
      ShapeRef();
      sh.QuickFitMode = true;
      call(&fitting::FittingServices::cmdAdjShift_Click);
      call(&fitting::FittingServices::findgolai);
      break;
    case 5:
      Guarded([&] { io_.ShowStatus(straight ? kStraightBestFit : kTiltedBestFit); });
      ShapeRef();
      // The caption and the mode both follow the same setting here, whereas 4 forces quick mode on
      // and 6 and 9 force it off.
      sh.QuickFitMode = straight;
      call(&fitting::FittingServices::cmdAdj3Shift_Click);
      call(&fitting::FittingServices::findgolai);
      break;
    case 6:
      sh.PresetFitRequested = true;
      Guarded([&] { io_.ShowStatus(k360Fit); });
      ShapeRef();
      sh.QuickFitMode = false;
      call(&fitting::FittingServices::cmdAdjj1Shift_Click);
      call(&fitting::FittingServices::findgolai);
      break;
    case 9:
      sh.PresetFitRequested = true;
      Guarded([&] { io_.ShowStatus(kParametersFit); });
      ShapeRef();
      sh.QuickFitMode = false;
      call(&fitting::FittingServices::cmdAdjjShift_Click);
      call(&fitting::FittingServices::findgolai);
      break;
    default: return;
  }
  Finish();
}

void KeyDispatcher::ShapeRef() {
  Guarded([&] { io_.FocusMainWindow(); });
  Guarded([&] { fit_.convertto_Click(); });
}

void KeyDispatcher::HideRunLabels() {
  Guarded([&] { io_.HideProgressBar(); });
  Guarded([&] { io_.HideStatus(); });
}

void KeyDispatcher::Finish() {
  Guarded([&] { io_.ShowStatus(kOver); });
  HideRunLabels();
}

// The build is run with QuickFitMode true, so this has to be called again before a fit that should
// obey the setting.
void KeyDispatcher::QuickFitFromSetting() { s_.shell.QuickFitMode = s_.shell.settings.StraightFit != 0; }

// Runs the whole way from images to fitted plan; live captures a new series, otherwise a stored
// one is loaded. The labels are hidden at the end whether or not a fit took place.
void KeyDispatcher::CaptureAndFit(bool live) {
  LongRun run(*this);
  ShellState& sh = s_.shell;
  PlanRecord& p = s_.plan;
  const size_t cur = static_cast<size_t>(s_.CurrentPlan);
  // Only a capture depends on where the stone stands, so loading leaves the motor alone.
  if (live) Guarded([&] { m_.ParkMotor(); });
  ViewResetHot();
  // Cleared before ShapeRef so that the conversion starts from an unrotated plan.
  p.RotationZ[cur] = p.RotationX[cur] = p.RotationY[cur] = 0;
  ShapeRef();
  Guarded([&] { io_.ShowStatus(live ? kCapturingImages : kLoadingImages); });
  if (live) {
    Guarded([&] { io_.CaptureImageSeries(); });
  } else {
    Guarded([&] { io_.FocusMainWindow(); });
    Guarded([&] { fit_.loadimages(); });
  }
  Guarded([&] { io_.ShowStatus(kMapping3D); });
  sh.QuickFitMode = true;
  Guarded([&] { io_.FocusMainWindow(); });
  Guarded([&] { fit_.InitCreate(); });
  // A stopped capture or build, or no complete series: nothing to fit.
  if (sh.FitFinished && sh.AbortRequest == 0) {
    // The order matters: refresh, take QuickFitMode from the setting in place of the true used for
    // the build, then fit. The same pair follows findgolai, so the setting's value is also what
    // remains afterwards.
    HotKeyCommand(kRefreshKey, 0);
    QuickFitFromSetting();
    FitByMethod();
    Guarded([&] { io_.FocusMainWindow(); });
    Guarded([&] { fit_.findgolai(); });
    HotKeyCommand(kRefreshKey, 0);
    QuickFitFromSetting();
    Guarded([&] { io_.ShowStatus(kOver); });
  }
  HideRunLabels();
}

// Runs the fit chosen by Map3dFitMethod and leaves QuickFitMode as the caller set it. findgolai is
// left to the caller, which calls it even when the method is outside 0 to 3 and no fit ran.
void KeyDispatcher::FitByMethod() {
  const bool straight = s_.shell.settings.StraightFit != 0;
  auto call = [&](const char* caption, auto method) {
    Guarded([&] { io_.ShowStatus(caption); });
    Guarded([&] { io_.FocusMainWindow(); });
    Guarded([&] { (fit_.*method)(); });
  };
  switch (s_.shell.settings.Map3dFitMethod) {
    case 0:
      if (straight) {
        call(kStraightBestFit, &fitting::FittingServices::cmdAdj3Shift_Click);
      } else {
        // This is the method Ctrl+4 uses for its quick straight fit; what differs is QuickFitMode,
        // which is false on this path.
        call(kQuickTiltedFit, &fitting::FittingServices::cmdAdjShift_Click);
      }
      break;
    case 1: call(kParametersFit, &fitting::FittingServices::cmdAdjjShift_Click); break;
    case 2: call(k360Fit, &fitting::FittingServices::cmdAdjj1Shift_Click); break;
    case 3:
      // Two fits in a row under one caption: the 360 degree fit first, then the one based on
      // parameters.
      call(k360CuttingsFit, &fitting::FittingServices::cmdAdjj1Shift_Click);
      Guarded([&] { io_.FocusMainWindow(); });
      Guarded([&] { fit_.cmdAdjjShift_Click(); });
      break;
    default: break;  // no fit
  }
}

// Ctrl+8: the stone turned forward to the direction of the table's tilt,
// for marking; a direction of exactly 0 turns one full revolution.
void KeyDispatcher::PositionForMarking() {
  ShellState& sh = s_.shell;
  MachineState& m = s_.machine;
  sh.ViewAngle = s_.planning.TiltDirection;
  const double turn = 8.0 * sh.calibration.StepsPerEighthTurn;
  // Folds a negative direction into a forward turn, since the motor is only stepped in direction 0
  // here. With 400 steps per eighth turn a revolution is 3200 steps, so -90 becomes 270 degrees
  // and 2400 steps.
  const double angle = sh.ViewAngle > 0 ? sh.ViewAngle : 360 + sh.ViewAngle;
  m.MoveSteps = StepCount(turn * angle / 360);
  // Freeze and photo mode are ended before the repaint, so the picture is drawn without them.
  sh.FrameFrozen = 0;
  sh.PhotoMode = 0;
  Guarded([&] { io_.SetMenuChecked("pphoto", -1, false); });
  Guarded([&] { io_.RepaintMain(); });
  Guarded([&] {
    for (int i = 0; i < m.MoveSteps; ++i) {
      io_.DelayLoop(5);
      io_.StepMotor(1, 0);
    }
  });
  Guarded([&] { io_.WriteOutputState(); });
  // Adds the full turn without folding it back to 0..360.
  Guarded([&] { m.SpindleDegree = Finite(m.SpindleDegree + Div(m.MoveSteps, m.DegreeSteps)); });
  Guarded([&] { m_.ShowHeadPosition(); });
}

}  // namespace dorva::shell
