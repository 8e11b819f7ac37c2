// CharKeyCommand: the planning machine's own keys (view toggle, measuring,
// view reset, price list) and the measuring, plan and window keys both
// machines share.
#include <cmath>

#include "acquisition/measure/measure_results.h"
#include "platform/runtime/vb_text.h"
#include "platform/ui/mouse_pointer.h"
#include "shell/commands/dispatch_steps.h"
#include "shell/commands/key_dispatcher.h"
#include "shell/commands/key_tables.h"
#include "shell/commands/long_run.h"

namespace dorva::shell {

using steps::Div;
using steps::Finite;
using steps::Guarded;
using steps::IsLetter;

// Matches the key against each command in turn and reports whether the caller should skip its
// closing steps, which only the view toggle asks for. s and S are compared exactly because case
// picks the face to measure. The measuring commands share one pattern: set the mode flags in the
// acquisition state, run the scan, then bring back the live picture or reset the flags. Plan
// centres pass between side and top view through the calibration axes and scales.
bool KeyDispatcher::PlanningMachineKeys(int c) {
  if (c == 'y') SetEditMode(14, static_cast<int>(ui::MousePointer::kSizeNESW));
  if (IsLetter(c, 'E')) {
    ViewToggle();
    return true;  // a repaint only, no closing steps
  }
  if (IsLetter(c, 'A')) MeasureAllFacets();
  if (IsLetter(c, 'C')) MeasureFourViews();
  if (c == 's') SingleViewMeasure(false);
  if (c == 'S') SingleViewMeasure(true);
  if (IsLetter(c, 'U')) ViewResetKey();
  if (IsLetter(c, 'Z')) Guarded([&] { io_.ShowPriceList(); });
  return false;
}

void KeyDispatcher::ViewToggle() {
  ShellState& sh = s_.shell;
  AcquisitionState& a = s_.acq;
  PlanRecord& p = s_.plan;
  const CalibrationValues& cal = sh.calibration;
  const size_t cur = static_cast<size_t>(s_.CurrentPlan);
  // Without stored pictures on screen the toggle changes only the geometry and the output bits.
  const bool stored_pictures = sh.PhotoMode == 1 && !a.ImagesHidden;
  if (sh.SideView == 0) {
    a.OutputLatch = static_cast<uint8_t>(a.OutputLatch & ~16);
    Guarded([&] {
      // Carries the centre over as a distance from the axis, rescaled from top to side pixels. 20
      // pixels right of the top axis at 100 per mm is 0.2 mm, so 10 pixels right of the side axis
      // at 50 per mm. The branch below does the reverse.
      p.SideX[cur] = Finite(cal.SideAxisX + Div((p.TopX[cur] - cal.TopAxisX) * cal.PixelsPerMm, cal.TopPixelsPerMm));
    });
    sh.SideView = 1;
    // SideView is shared by the plans, so each of them turns, not just the current one.
    for (double& r : p.RotationX) r += 90;
    // Frames are numbered through the banks, 81 apart: frame 5 of bank 1 is 86.
    if (stored_pictures) Guarded([&] { io_.ShowStoredFrame(a.ShownFrame + 81 * a.PhotoBank); });
  } else {
    a.OutputLatch = static_cast<uint8_t>(a.OutputLatch | 16);
    if (stored_pictures) {
      Guarded([&] {
        // Leaves only this lambda: without the pictures the view still switches below.
        if (!io_.LoadTopViewPictures()) return;
        // Keys wait while the picture turns.
        sh.EntryEditing = true;
        // The turn has a Guarded of its own, so that a failure in it still reaches the line that
        // clears EntryEditing; otherwise the keys would stay blocked.
        Guarded([&] { io_.RotateTopImage(); });
        sh.EntryEditing = false;
        io_.ShowTurnedTopView();
      });
    }
    sh.SideView = 0;
    Guarded([&] {
      p.TopX[cur] = Finite(cal.TopAxisX + Div((p.SideX[cur] - cal.SideAxisX) * cal.TopPixelsPerMm, cal.PixelsPerMm));
    });
    for (double& r : p.RotationX) r -= 90;
  }
  SettleAndWrite(2);
  // With the motor not energized, the low four bits are dropped and the view, vacuum, laser and
  // lights bits kept: 0xA5 becomes 0xA0.
  if (a.Motor1Energized != 1) {
    a.OutputLatch = static_cast<uint8_t>(a.OutputLatch & 0xF0);
    Guarded([&] { io_.WriteOutputState(); });
  }
  // Every plan was rotated above, so all of them need rebuilding; set before the repaint that
  // follows.
  s_.viewer3d.RebuildAllPlans = 1;
  Guarded([&] { io_.RepaintMain(); });
}

void KeyDispatcher::MeasureAllFacets() {
  AcquisitionState& a = s_.acq;
  // Cleared first so that no minimum from an earlier measurement is carried into this one.
  a.GirdleMinima.fill(0);
  a.TwoBottomsOnly = 0;
  a.FourViewMode = 0;
  {
    // The inner block ends the long run before the picture is cleared and live video resumes.
    LongRun run(*this);
    Guarded([&] { io_.MeasureFancySequence(); });
  }
  a.FourViewMode = 0;
  Guarded([&] { io_.ClearMainPicture(); });
  for (int i = 0; i < 3; ++i) Guarded([&] { io_.WritePortByte(a.OutputLatch); });
  Guarded([&] { io_.ResumeLiveVideo(); });
}

void KeyDispatcher::MeasureFourViews() {
  // The same sequence as MeasureAllFacets; this flag is what makes it a four-view run. It is put
  // back to 0 afterwards so that it does not reach the next measurement.
  s_.acq.FourViewMode = 1;
  {
    LongRun run(*this);
    Guarded([&] { io_.MeasureFancySequence(); });
  }
  s_.acq.FourViewMode = 0;
  s_.shell.SettingsChanged = 1;
}

// Measures the silhouette in the present view and, if that worked, commits it and places both
// plans on it. The closing steps, which drop the second-face flag and bring back the live light,
// run after a failure too.
void KeyDispatcher::SingleViewMeasure(bool second_face) {
  ShellState& sh = s_.shell;
  AcquisitionState& a = s_.acq;
  a.GirdleMinima.fill(0);
  Guarded([&] { io_.MeasuringLight(); });
  // Cleared before the scan, so that the test below sees only a failure of this measurement.
  sh.MeasureFailed = 0;
  a.TwoBottomsOnly = 0;
  a.ViewIndex = 0;
  a.FourViewMode = 1;
  if (second_face) a.SecondFaceActive = 1;
  // A scan or measurement that could not run at all counts as failed.
  const bool ran = Guarded([&] { io_.ScanSilhouette(); }) && Guarded([&] { io_.MeasureProfile(); });
  // The && above means the profile is not measured when the scan itself failed.
  if (ran && sh.MeasureFailed == 0) {
    if (second_face) {
      ViewMeasurementRecord& v = a.ViewMeasurement;
      const SecondFaceRecord& f = a.SecondFaceMeasurement;
      // Saved from the view record ahead of the copy. The loop then overwrites five values per
      // slot with the second face's, so that CommitViewResults, which is handed the whole state,
      // finds them in the usual record.
      s_.plan.TablePercent[0] = static_cast<float>(v.TablePercent[0]);
      for (size_t k = 0; k < 2; ++k) {
        v.Diameter[k] = f.Diameter[k];
        v.PavilionAngle[k] = f.PavilionAngle[k];
        v.CrownAngle[k] = f.CrownAngle[k];
        v.GirdlePercent[k] = f.GirdlePercent[k];
        v.CrownHeightPercent[k] = f.CrownHeightPercent[k];
      }
    }
    Guarded([&] { acquisition::CommitViewResults(s_); });
    // Seen across its corners, a princess shows its diagonal: the view
    // angle integer-divided by 2 (operands rounded) is no multiple of 45.
    bool diagonal = false;
    if (s_.plan.ShapeType[static_cast<size_t>(s_.CurrentPlan)] == 6) {
      Guarded([&] { diagonal = vb::Mod(vb::IntDiv(sh.ViewAngle, 2), 45) != 0; });
    }
    // With false here, KeepPlanAxis holds Plan-1's centre even when a princess is seen diagonally.
    PlaceMeasuredSlots(false, diagonal);
    Guarded([&] { io_.ResumeLiveVideo(); });
    // Marked invalid before the refresh, since the proportions the mesh was built from may have
    // changed.
    s_.viewer3d.PlanMeshValid = 0;
    Guarded([&] { io_.RefreshProportions(); });
  }
  if (second_face) a.SecondFaceActive = 0;
  sh.MeasureFailed = 0;
  Guarded([&] { io_.LiveLight(); });
  Guarded([&] { io_.FocusMainWindow(); });
}

// Plan-1 and Plan-2 on the silhouette just measured: centres from the
// widest left point, girdle rows from the base. With KeepPlanAxis Plan-1
// keeps its centre; the princess diagonal of Ctrl+S moves it all the same.
void KeyDispatcher::PlaceMeasuredSlots(bool diagonal_any_slot0, bool princess_diagonal) {
  PlanRecord& p = s_.plan;
  const ShellState& sh = s_.shell;
  const CalibrationValues& cal = sh.calibration;
  const double L = s_.acq.ProfileLandmarks[21];
  const bool keep_axis = sh.settings.KeepPlanAxis != 0;
  for (size_t k = 0; k < 2; ++k) {
    const double D = p.Diameter[k];
    const bool moves = k == 1 || !keep_axis || (princess_diagonal && diagonal_any_slot0);
    // With the left point at 100 and a diameter of 200 the centre is 200. On the diagonal the half
    // width grows by the root of 2, giving about 241.4.
    if (moves) Guarded([&] { p.SideX[k] = Finite(princess_diagonal ? L + D * std::sqrt(2.0) / 2 : L + D / 2); });
    // Rows count downward, so the girdle row lies above the base by crown plus girdle. Base 500,
    // crown 15 %, girdle 5 % and diameter 200 give 460. Both plans stand on the same base row.
    Guarded([&] { p.SideY[k] = Finite(p.BaseRow[0] - (p.CrownHeight[k] + p.Girdle[k]) * D / 100); });
  }
  const size_t cur = static_cast<size_t>(s_.CurrentPlan);
  if (!keep_axis) {
    Guarded([&] {
      p.TopX[0] = Finite(cal.TopAxisX + Div((p.SideX[cur] - cal.SideAxisX) * cal.TopPixelsPerMm, cal.PixelsPerMm));
    });
  }
  PlanningState& pl = s_.planning;
  Guarded([&] { pl.TopLevelY = Finite(p.BaseRow[cur] - s_.acq.ActualHeight); });
  // One girdle thickness below SideY: in the same example 460 + 200 * 5 * 0.01 is 470.
  Guarded([&] { pl.GirdleLevelY = Finite(p.SideY[cur] + p.Diameter[cur] * p.Girdle[cur] * 0.01); });
}

void KeyDispatcher::ViewResetKey() {
  ShellState& sh = s_.shell;
  AcquisitionState& a = s_.acq;
  PlanRecord& p = s_.plan;
  const CalibrationValues& cal = sh.calibration;
  const size_t cur = static_cast<size_t>(s_.CurrentPlan);
  // The vacuum is switched off, flag and bit together, and written out before the motor is parked.
  a.VacuumOff = 1;
  a.OutputLatch = static_cast<uint8_t>(a.OutputLatch | 32);
  Guarded([&] { io_.WriteOutputState(); });
  sh.PhotoMode = 0;
  Guarded([&] { io_.LiveLight(); });
  {
    // Only the parking counts as a long run; the gate opens again before the view is reset.
    LongRun run(*this);
    Guarded([&] { m_.ParkMotor(); });
  }
  sh.ViewScale = 1;
  // Zeroed after the parking, so that angle 0 stands for the parked position.
  sh.ViewAngle = 0;
  sh.ViewRotX = 0;
  sh.ViewRotZ = 0;
  p.RotationX[cur] = p.RotationY[cur] = p.RotationZ[cur] = 0;
  p.TopX[cur] = cal.TopAxisX;
  p.TopY[cur] = cal.TopAxisY;
  p.SideX[cur] = cal.SideAxisX;
  Guarded([&] { io_.ResetPlanView(); });
  Guarded([&] { io_.SetMenuCaption("show3d", -1, "Show &3D"); });
  Guarded([&] { io_.SetMenuCaption("showim", -1, "Hide &Images"); });
  Guarded([&] { io_.SetMenuCaption("showmark", -1, "Show &Marking"); });
  Guarded([&] { io_.SetMeshVisible(3, false); });
  Guarded([&] { io_.SetMeshVisible(4, false); });
  a.Motor1Energized = 0;
  a.OutputLatch = static_cast<uint8_t>(a.OutputLatch & 0xF0);
  Guarded([&] { io_.RepaintMain(); });
  Guarded([&] { io_.RefreshProportions(); });
}

// "0" next plan, "." previous plan; Insert and Delete share the steps after the switch.
void KeyDispatcher::SwitchPlanKey(int delta) {
  // There are two plans, 0 and 1, and the index wraps both ways: +1 from plan 1 gives 0, -1 from
  // plan 0 gives 1. CurrentPlan is stored before the window calls, so they already see the new
  // plan.
  int plan = s_.CurrentPlan + delta;
  if (plan > 1) plan = 0;
  if (plan < 0) plan = 1;
  s_.CurrentPlan = static_cast<int16_t>(plan);
  Guarded([&] { io_.SetMeshVisible(plan + 1, true); });
  Guarded([&] { io_.SetMenuChecked("plnu1", plan, true); });
  Guarded([&] { io_.SetLabelCaption("main11", "Label1", 0, "Pln"); });
  Guarded([&] { io_.SetLabelCaption("main11", "Label2", 0, vb::CStr(plan + 1)); });
  Guarded([&] { io_.LoadAndUnload("mxmn1"); });
  Guarded([&] { io_.LoadAndUnload("clas"); });
  // Going back, a character without a command is sent through the dispatcher, so only the steps it
  // runs around any key take place.
  if (delta < 0) CharKeyCommand(kGraveAccent);
  Guarded([&] { io_.ActivatePlanShape(); });
}

void KeyDispatcher::AutomaticPlanKey() {
  PlanRecord& p = s_.plan;
  const size_t cur = static_cast<size_t>(s_.CurrentPlan);
  const bool top_view = s_.shell.SideView == 0;
  Guarded([&] { io_.MeasuringLight(); });
  // The rotations are cleared before the scan, so that the plan is placed unrotated on the new
  // silhouette.
  p.RotationX[cur] = 0;
  p.RotationZ[cur] = 0;
  Guarded([&] { io_.ScanSilhouette(); });
  // The top view can give only a diameter; in the side view the setting picks the way of placing.
  if (top_view) {
    Guarded([&] { io_.MeasurePlanDiameter(); });
  } else if (s_.shell.settings.JKeyWidestRow == 1) {
    Guarded([&] { io_.PlaceAtWidestRow(); });
  } else {
    Guarded([&] { io_.AutoPlacePlan(); });
  }
  Guarded([&] { io_.ResumeLiveVideo(); });
  Guarded([&] { io_.LiveLight(); });
}

void KeyDispatcher::DiameterDeviationKey() {
  LongRun run(*this);
  Guarded([&] { io_.MeasuringLight(); });
  // Live, the sweep is followed by rewriting the latch to the port and reading the entry fields
  // again; stored pictures need neither.
  if (s_.shell.PhotoMode == 0) {
    Guarded([&] { io_.SweepDiameterLive(); });
    for (int i = 0; i < 3; ++i) Guarded([&] { io_.WritePortByte(s_.acq.OutputLatch); });
    Guarded([&] { io_.ReadEntryFields(); });
  } else {
    Guarded([&] { io_.SweepDiameterStored(); });
  }
  Guarded([&] { io_.LiveLight(); });
}

void KeyDispatcher::OutlineGrabToggle(bool fresh) {
  int16_t& request = s_.acq.DrawScannedRowsRequest;
  // A toggle: the press that switches the request off returns below without scanning. Any nonzero
  // value counts as on.
  request = request == 0 ? 1 : 0;
  if (request != 1) return;
  if (fresh) {
    Guarded([&] { io_.ScanSilhouetteFresh(); });
  } else {
    Guarded([&] { io_.ScanSilhouette(); });
  }
}

void KeyDispatcher::EntryWindowKey(bool focus_data_file) {
  // The window is shown before the edit begins, and the focus comes last, when its field can take
  // it.
  Guarded([&] { io_.ShowWindowNormal("main12"); });
  Guarded([&] { io_.BeginEntryEdit(7); });
  if (focus_data_file) Guarded([&] { io_.FocusEntryField(7); });
}

}  // namespace dorva::shell
