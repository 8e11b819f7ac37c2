// The girdle-width sweeps over a turn, the overhang sweeps over half a turn,
// live and over the stored series, and the gauge calibration.
#include <cmath>
#include <string>

#include "acquisition/measure/edge_angles.h"
#include "acquisition/measure/edge_scan.h"
#include "acquisition/measure/measure_sequences.h"
#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"

namespace dorva::acquisition {

namespace {

void ResetWidths(AcquisitionState& a) {
  // DiameterMean serves as a running sum until a sweep divides it by its number of views. The
  // extremes start at 5 and 999, so a maximum below 5 or a minimum above 999 is never recorded.
  a.DiameterMean = 0;
  a.DiameterMax = 5;
  a.DiameterMin = 999;
}

void PortTimes(MeasureRig& rig, int times) {
  // This sends the bare latch, without the turntable phase bits that Motor1Byte would add.
  for (int i = 0; i < times; ++i) rig.io.WritePortByte(rig.s.acq.OutputLatch);
}

void ResetViewAndRotations(SharedState& s) {
  s.acq.ViewIndex = 0;
  s.shell.ViewAngle = 0;
  s.plan.RotationZ[s.CurrentPlan] = s.plan.RotationX[s.CurrentPlan] = s.plan.RotationY[s.CurrentPlan] = 0;
}

bool Failed(const SharedState& s) { return s.shell.MeasureFailed == 1; }

void ShowFrameIfAsked(MeasureRig& rig) {
  const MainSettingsValues& m = rig.s.shell.settings;
  if (m.ShowMeasuredFrame == 1 && m.OverlayCaptureMode == 0) ShowScannedFrame(rig, 0);
}

// A stored sweep's view: shown and scanned, or the failure report for an
// empty slot.
bool ScanStored(MeasureRig& rig, int slot) {
  if (!ShowStoredView(rig, slot)) {
    ReportMeasureFailure(rig);
    return false;
  }
  ScanSilhouette(rig);
  return true;
}

// The stored sweeps end at their first failed view, as the live ones do.
void EndStoredSweep(MeasureRig& rig) {
  rig.s.shell.MeasureFailed = 0;
  rig.s.acq.ViewIndex = 0;
  rig.host.UnloadProgressWindow();
  rig.host.Repaint();
}

}  // namespace

void SweepDiameterLive(MeasureRig& rig) {
  SharedState& s = rig.s;
  AcquisitionState& a = s.acq;
  ShellState& sh = s.shell;
  const int power = sh.settings.SubStepPower;
  // Powers 1 to 5 split each eighth of a turn into 2 to 32 parts; another value leaves it whole.
  // Power 2 gives n = 4 and 32 views.
  const int n = power >= 1 && power <= 5 ? 1 << power : 1;
  a.VacuumOff = 0;
  // The present position becomes the zero that ReturnTurntable steps back to.
  a.Motor1Position = 0;
  sh.AbortRequest = 0;
  sh.EscapeStop = 0;
  sh.MeasureFailed = 0;
  a.ViewIndex = 0;
  ResetWidths(a);
  // The latch is assigned, not ORed, so bits left by earlier work go. Bit 5 ends up 0, which
  // agrees with VacuumOff = 0.
  a.OutputLatch = sh.SideView == 0 ? 16 : 0;
  if (s.machine.LaserInverted != 0) a.OutputLatch |= 64;
  else a.OutputLatch &= static_cast<uint8_t>(~64);
  rig.io.DelayLoop(10);
  PortTimes(rig, 4);
  if (sh.settings.ShowMeasuredFrame == 1 && sh.settings.OverlayCaptureMode == 0) {
    ScanSilhouette(rig);
    ShowScannedFrame(rig, 0);
  } else {
    rig.host.ClearMainPicture();
  }
  rig.host.SetProgressWindowRange(8 * n + 1, 0);

  const int S = sh.calibration.StepsPerEighthTurn;
  // Only whole half-steps can be made, so the quotient is rounded down: 200 steps and n = 4 give
  // 50 per view.
  const int64_t step = static_cast<int64_t>(std::floor(static_cast<double>(S) / n));
  auto failureSteps = [&]() {
    sh.MeasureFailed = 0;
    EndLiveFailure(rig);
  };
  for (int view = 0; view < 8 * n; ++view) {
    a.ViewIndex = static_cast<int16_t>(view);
    // The first view is taken where the table stands, so 8 * n views need one turn fewer than
    // that.
    if (view > 0) TurnHalfSteps(rig, step);
    ScanSilhouette(rig);
    ShowFrameIfAsked(rig);
    // The result is not looked at here, because a failed measurement also sets MeasureFailed,
    // which is tested below.
    MeasureViewWidth(rig);
    rig.host.SetProgressWindowValue(view + 1);
    rig.host.PumpEvents();
    // Key presses can arrive while events are pumped, so the stop request is read right after. It
    // takes the same way out as a failed view, which leaves plan slot 0's diameter as it was.
    if (sh.EscapeStop == -1) sh.MeasureFailed = 1;
    if (Failed(s)) {
      failureSteps();
      ReturnTurntable(rig.io);
      rig.host.Repaint();
      return;
    }
  }
  ReturnTurntable(rig.io);
  a.DiameterMean /= 8 * n;
  a.ViewIndex = 0;
  // The table is back at its start, so this scan gives AutoPlacePlan the edges of the first view
  // and not those of the last.
  ScanSilhouette(rig);
  rig.services.AutoPlacePlan();
  // The plan takes the narrowest width of the turn, not the mean.
  s.plan.Diameter[0] = a.DiameterMin;
  if (Failed(s)) failureSteps();

  rig.host.Repaint();
  rig.io.WriteOutputState();
  s.planning.GradingBasis = 2;
  ResetViewAndRotations(s);
  rig.host.UnloadProgressWindow();
  rig.capture.GrabFrame(rig.pictures.Picture2);
  a.VacuumOff = 1;
  // Only bit 5, vacuum off, changes and the other bits are kept: 80 becomes 112.
  a.OutputLatch = static_cast<uint8_t>((a.OutputLatch & 223) | 32);
  rig.io.WriteOutputState();
  if (sh.settings.OverlayCaptureMode == 1) rig.capture.SendMciCommand("unfreeze vb  wait ");
  else rig.host.ClearMainPicture();
  sh.FrameFrozen = 0;
  s.viewer3d.PlanMeshValid = 0;
  rig.services.RefreshProportions();
  rig.capture.ApplyLivePreset();
  // The phase bits leave the port only with the next write that goes through Motor1Byte, since
  // this line itself writes nothing.
  a.Motor1Energized = 0;
}

void SweepDiameterStored(MeasureRig& rig) {
  SharedState& s = rig.s;
  AcquisitionState& a = s.acq;
  ShellState& sh = s.shell;
  const int power = sh.settings.SubStepPower;
  // The stored series uses other limits than the live sweep: powers 3 to 5 give 64, 128 or 256
  // views, and any other value gives 16.
  const int n = power >= 3 && power <= 5 ? 1 << power : 2;
  const int N = 8 * n;
  sh.EscapeStop = 0;
  ResetWidths(a);
  a.FourViewMode = 0;
  sh.MeasureFailed = 0;
  a.ViewIndex = 0;
  // The first width only prepares the extremes; the mean is of the N below.
  if (!ScanStored(rig, 0) || !MeasureViewWidth(rig)) return EndStoredSweep(rig);
  a.DiameterMean = 0;
  ShowProgressWindow(rig);
  rig.host.SetProgressWindowRange(N + 1, 1);
  for (int k = 0; k < N; ++k) {
    a.ViewIndex = static_cast<int16_t>(k);
    // The views are spread over the 80 stored slots. With N = 16 every fifth slot is used, so view
    // 3 reads slot 15; with N = 128 slots repeat, and views 1 and 2 both read slot 1.
    const int slot = vb::CLng(80.0 * k / N);
    // Leaving here skips the division and the write to the plan, so DiameterMean is still a sum
    // and the plan keeps its diameter.
    if (!ScanStored(rig, slot) || !MeasureViewWidth(rig)) return EndStoredSweep(rig);
    rig.host.SetProgressWindowValue(k + 1);
  }
  ResetViewAndRotations(s);
  ShowStoredView(rig, 0);
  // The loop left the edges of its last view behind, so slot 0 is scanned again before the plan is
  // placed on it.
  ScanSilhouette(rig);
  rig.services.AutoPlacePlan();
  a.DiameterMean /= N;
  s.plan.Diameter[0] = a.DiameterMin;
  PlaceTop(s);
  rig.host.UnloadProgressWindow();
  rig.host.Repaint();
}

void SweepDiameterLive40(MeasureRig& rig) {
  SharedState& s = rig.s;
  AcquisitionState& a = s.acq;
  ShellState& sh = s.shell;
  const auto& lm = a.ProfileLandmarks;
  sh.EscapeStop = 0;
  a.VacuumOff = 0;
  a.OutputLatch = sh.SideView == 0 ? 16 : 0;
  rig.io.DelayLoop(10);
  PortTimes(rig, 1);
  a.ViewIndex = 0;
  // In this sweep the two extremes hold how far the stone reaches past the planned girdle, not its
  // width, and no mean is formed.
  ResetWidths(a);
  a.FourViewMode = 0;
  sh.MeasureFailed = 0;
  PortTimes(rig, 3);
  ShowProgressWindow(rig);
  rig.host.SetProgressWindowRange(40, 0);
  // A tenth of an eighth is 4.5 degrees, the spacing of the stored slots, so 40 views cover half a
  // turn: 200 steps per eighth give 20 per view. Both sides are measured in each view, which
  // covers the other half.
  const int64_t step = static_cast<int64_t>(std::floor(sh.calibration.StepsPerEighthTurn / 10.0));
  for (int view = 0; view < 40; ++view) {
    a.ViewIndex = static_cast<int16_t>(view);
    if (view > 0) TurnHalfSteps(rig, step);
    ScanSilhouette(rig);
    // The slot number is the view number, the same numbering SweepDiameterStored40 reads back.
    rig.store.Set(view, rig.pictures.Picture2);
    if (view == 0) {
      rig.main_picture = rig.pictures.Picture2;
      rig.host.ShowOnMainPicture(rig.main_picture);
      rig.host.SetProgressWindowPicture(rig.main_picture);
    }
    MeasureWidthBeyondPlan(rig);
    rig.host.SetProgressWindowValue(view + 1);
    // MeasureWidthBeyondPlan has already told the operator and closed the progress window, so only
    // the flag is left to clear.
    if (Failed(s)) {
      sh.MeasureFailed = 0;
      return;
    }
    if (view == 0 && sh.settings.KeepPlanAxis == 0) {
      // The axis goes midway between the two landmarks: 200 and 500 give 350. The later views are
      // measured against it.
      s.plan.SideX[0] = lm[4] + (lm[10] - lm[4]) / 2;
      s.plan.SideY[0] = lm[5];
    }
    rig.host.PumpEvents();
    if (sh.EscapeStop == -1) {
      rig.services.CharKeyCommand('u');
      PortTimes(rig, 3);
      sh.MeasureFailed = 0;
      return;
    }
  }
  a.ViewIndex = 0;
  PlaceTop(s);
  sh.ViewAngle = 0;
  s.plan.RotationZ[s.CurrentPlan] = s.plan.RotationX[s.CurrentPlan] = s.plan.RotationY[s.CurrentPlan] = 0;
  rig.host.UnloadProgressWindow();
  a.VacuumOff = 1;
  // The view selector keeps its value and bit 5 is added: 16 becomes 48, 0 becomes 32.
  a.OutputLatch = sh.SideView == 0 ? 48 : 32;
  rig.io.DelayLoop(10);
  PortTimes(rig, 4);
  if (sh.settings.OverlayCaptureMode == 1) rig.capture.SendMciCommand("unfreeze vb  wait ");
  else rig.host.ClearMainPicture();
  sh.FrameFrozen = 0;
  rig.host.Repaint();
  rig.capture.GrabFrame(rig.pictures.Picture2);
}

void SweepDiameterStored40(MeasureRig& rig) {
  SharedState& s = rig.s;
  AcquisitionState& a = s.acq;
  ResetWidths(a);
  a.FourViewMode = 0;
  s.shell.MeasureFailed = 0;
  a.ViewIndex = 0;
  // This extra pass over view 0 gives it no added weight, as the overhang statistics keep extremes
  // and no mean.
  if (!ScanStored(rig, 0) || !MeasureWidthBeyondPlan(rig)) return EndStoredSweep(rig);
  ShowProgressWindow(rig);
  rig.host.SetProgressWindowRange(40, 1);
  for (int view = 0; view < 40; ++view) {
    a.ViewIndex = static_cast<int16_t>(view);
    if (!ScanStored(rig, view) || !MeasureWidthBeyondPlan(rig)) return EndStoredSweep(rig);
    rig.host.SetProgressWindowValue(view + 1);
  }
  ResetViewAndRotations(s);
  ShowStoredView(rig, 0);
  PlaceTop(s);
  rig.host.UnloadProgressWindow();
  rig.host.Repaint();
}

void CalibrateFromGauge(MeasureRig& rig) {
  SharedState& s = rig.s;
  AcquisitionState& a = s.acq;
  CalibrationValues& c = s.shell.calibration;
  ResetWidths(a);
  a.FourViewMode = 0;
  s.shell.MeasureFailed = 0;
  a.HeightSum = 0;
  // A calibration that cannot be had writes nothing: the old one stays, and
  // the operator hears why (a failed view has said it with its report).
  auto refuse = [&](const std::string& why) {
    s.plan.Diameter[0] = c.GaugeDiameter / 100.0;
    s.shell.MeasureFailed = 0;
    if (!why.empty()) rig.op.Tell(why + kCalibrationUnchanged, kGaugeCalibrationTitle, Icon::Exclamation);
  };
  // The scale is divided by this diameter further down, so zero must be turned away first.
  if (c.GaugeDiameter <= 0) return refuse("The gauge's diameter (\"Dia\") is not set.");
  for (int view = 0; view < 8; ++view) {
    a.ViewIndex = static_cast<int16_t>(view);
    ScanSilhouette(rig);
    if (!MeasureViewWidth(rig)) return refuse("");
  }
  // Written as a negation so that a NaN is refused too.
  if (!(a.DiameterMean > 0)) return refuse("The gauge measured 0 picture units across.");
  // GaugeDiameter is in hundredths of a millimetre: a mean width of 400 and a gauge of 800 give
  // 400 * 100 / 800 = 50 units per mm. Results stay in locals until all checks have passed, so a
  // refusal leaves the calibration untouched.
  const double perMm = a.DiameterMean / 8 * 100 / c.GaugeDiameter;
  const auto whole = vb::ToInt16(perMm);
  const auto baseShift = vb::ToInt16(perMm * c.GaugeHeight * 0.01);
  const double heights = a.HeightSum / 8;
  // The base row moves by the difference between the gauge's true height and the mean measured
  // one: 200 rows against 190 put it 10 rows lower in the picture.
  const double baseRow = baseShift ? s.plan.BaseRow[0] + *baseShift - heights : 0;
  // The editor holds whole numbers below 32,768: the scale's whole part and
  // the base row must fit its boxes.
  if (!whole || *whole < 1 || !baseShift || !vb::ToInt16(baseRow))
    return refuse("The gauge gives " + vb::Format(perMm, "0.00") + " picture units per mm and base row " +
                  vb::Format(baseRow, "0") + ", beyond what the calibration holds.");
  s.plan.Diameter[0] = a.DiameterMean / 8;
  c.PixelsPerMm = perMm;
  c.SideScale1Whole = *whole;
  c.SideScale1Hundredths = vb::ToInt16(vb::Val(vb::Format((perMm - *whole) * 100, "00"))).value_or(0);
  a.HeightSum = heights;
  s.CurrentPlan = 0;
  s.plan.BaseRow[0] = baseRow;
  a.ActualHeight = c.PixelsPerMm * c.GaugeHeight * 0.01;
  // The flag is 1 only around this one save, so both assignments must stay next to the call.
  c.SaveLiveCalibration = 1;
  rig.services.SaveCalibrationRecord();
  c.SaveLiveCalibration = 0;
  rig.services.CharKeyCommand('j');
}

}  // namespace dorva::acquisition
