/*
 * Supplies the shared steps of a live measuring run: opening and closing it, stepping the motor,
 * showing scanned or stored pictures, placing the plan over the stone and ending after a failure.
 * OpenLiveSequence resets the run's state and switches to the measuring preset; CloseLiveSequence
 * and EndLiveFailure both go back to the live preset.
 */
#include <cmath>
#include <utility>

#include "acquisition/measure/edge_scan.h"
#include "acquisition/measure/measure_sequences.h"
#include "platform/image/bmp_file.h"
#include "platform/raster/bmp.h"

namespace dorva::acquisition {

void ShowProgressWindow(MeasureRig& rig) { rig.host.ShowProgressWindow(); }

void TurnHalfSteps(MeasureRig& rig, int64_t count) {
  for (int64_t i = 0; i < count; ++i) {
    rig.io.DelayLoop(rig.s.shell.calibration.StepDelay);
    rig.io.StepMotor(1, 0);
  }
}

void ShowScannedFrame(MeasureRig& rig, int slot) {
  const raster::Image& frame = rig.pictures.Picture2;
  rig.store.Set(slot, frame);
  rig.main_picture = frame;
  rig.host.ShowOnMainPicture(frame);
  rig.host.SetProgressWindowPicture(frame);
  ShowProgressWindow(rig);
}

bool ShowStoredView(MeasureRig& rig, int slot) {
  // A slot without a picture leaves the main picture as it was, and the caller gets false.
  const raster::Image* view = rig.store.Get(slot);
  if (view == nullptr || view->Empty()) return false;
  rig.main_picture = *view;
  rig.host.ShowOnMainPicture(*view);
  return true;
}

void OpenLiveSequence(MeasureRig& rig, int progress_maximum, bool pause) {
  SharedState& s = rig.s;
  AcquisitionState& a = s.acq;
  const MainSettingsValues& m = s.shell.settings;
  a.ViewIndex = 0;
  s.shell.MeasureFailed = 0;
  a.DiameterMean = 0;
  a.DiameterMax = 5;
  a.DiameterMin = 999;
  s.shell.FrameFrozen = 0;
  a.VacuumOff = 0;
  rig.capture.ApplyMeasurePreset();
  // 223 is every bit but 32, so this clears that bit and leaves the others; CloseLiveSequence sets
  // it again when closing.vacuum_off is set.
  a.OutputLatch &= 223;
  rig.io.WriteOutputState();
  if (m.ShowMeasuredFrame == 1 && m.OverlayCaptureMode == 0) {
    ScanSilhouette(rig);
    ShowScannedFrame(rig, a.ViewIndex);
  } else {
    rig.host.ClearMainPicture();
  }
  rig.host.SetProgressWindowRange(progress_maximum, 0);
  rig.host.Repaint();
  // In overlay mode the main picture was cleared above. The frozen frame reaches it by way of
  // 1.bmp, and if that cannot be read or decoded the run goes on with the cleared picture.
  if (m.ShowMeasuredFrame == 1 && m.OverlayCaptureMode == 1) {
    rig.capture.SendMciCommand("freeze vb  wait ");
    rig.capture.SendMciCommand("save vb 1.bmp ");
    if (auto bytes = image::ReadWholeFile(rig.capture.paths().current_folder() / "1.bmp")) {
      if (auto picture = raster::DecodeBmp(*bytes)) {
        rig.main_picture = std::move(*picture);
        rig.host.ShowOnMainPicture(rig.main_picture);
      }
    }
  }
  if (pause) rig.io.DelayLoop(10);
}

void CloseLiveSequence(MeasureRig& rig, const LiveClosing& closing) {
  SharedState& s = rig.s;
  AcquisitionState& a = s.acq;
  rig.io.WriteOutputState();
  s.planning.GradingBasis = 2;
  a.ViewIndex = 0;
  s.shell.ViewAngle = 0;
  s.plan.RotationZ[s.CurrentPlan] = 0;
  s.plan.RotationX[s.CurrentPlan] = 0;
  s.plan.RotationY[s.CurrentPlan] = 0;
  rig.host.UnloadProgressWindow();
  if (closing.copy_frame) rig.services.CopyFrameToClipboard();
  if (closing.vacuum_off) {
    a.VacuumOff = 1;
    a.OutputLatch = static_cast<uint8_t>((a.OutputLatch & 223) | 32);
    rig.io.WriteOutputState();
  }
  if (s.shell.settings.OverlayCaptureMode == 1) rig.capture.SendMciCommand("unfreeze vb  wait ");
  else rig.host.ClearMainPicture();
  s.shell.FrameFrozen = 0;
  s.viewer3d.PlanMeshValid = 0;
  if (closing.refresh_by_hot_key) rig.services.HotKeyCommand(1, 0);
  else rig.services.RefreshProportions();
  rig.capture.ApplyLivePreset();
}

void PlaceSideFirst(SharedState& s) {
  PlanRecord& p = s.plan;
  if (s.shell.settings.KeepPlanAxis == 0) p.SideX[0] = s.acq.ProfileLandmarks[21] + p.Diameter[0] / 2;
  // Crown height and girdle are percentages of the diameter, so base row 500, diameter 400, crown
  // 15 and girdle 3 give 500 - 60 - 12 = 428.
  p.SideY[0] = p.BaseRow[0] - p.Diameter[0] * p.CrownHeight[0] / 100 - p.Diameter[0] * p.Girdle[0] / 100;
}

void PlaceSideSecond(SharedState& s) {
  PlanRecord& p = s.plan;
  const auto& lm = s.acq.ProfileLandmarks;
  if (s.shell.settings.KeepPlanAxis == 0) p.SideX[0] = lm[21] + p.Diameter[0] / 2;
  // Shape 6 is centred between landmarks 4 and 10 instead, even when KeepPlanAxis is set: 100 and
  // 500 give 300.
  if (p.ShapeType[s.CurrentPlan] == 6) p.SideX[0] = lm[4] + (lm[10] - lm[4]) * 0.5;
  p.SideY[0] = p.BaseRow[0] - p.Diameter[0] * p.CrownHeight[0] / 100 - p.Diameter[0] * p.Girdle[0] / 100;
}

void PlaceTop(SharedState& s) {
  const CalibrationValues& c = s.shell.calibration;
  // Without a side scale there is no top position to derive.
  if (s.shell.settings.KeepPlanAxis != 0 || c.PixelsPerMm == 0) return;
  PlanRecord& p = s.plan;
  // The distance from the side axis goes to millimetres and then to the top view's scale: 20
  // pixels at 50 per mm are 0.4 mm, or 10 pixels at 25 per mm. SideX of the current plan must be
  // set beforehand.
  p.TopX[s.CurrentPlan] = c.TopAxisX - c.TopPixelsPerMm * (c.SideAxisX - p.SideX[s.CurrentPlan]) / c.PixelsPerMm;
}

void EndLiveFailure(MeasureRig& rig) {
  SharedState& s = rig.s;
  AcquisitionState& a = s.acq;
  rig.services.CharKeyCommand('u');
  for (int i = 0; i < 3; ++i) rig.io.WritePortByte(a.OutputLatch);
  a.FreezeCaption = "&Freeze";
  a.ImageSeriesReady = false;
  s.shell.PhotoMode = 0;
  a.PhotomodeChecked = 0;
  s.shell.FrameFrozen = 0;
  rig.host.UnloadProgressWindow();
  rig.host.ClearMainPicture();
  rig.capture.ApplyLivePreset();
}

}  // namespace dorva::acquisition
