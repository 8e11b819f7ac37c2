#include "common/shared_state.h"

namespace dorva {

namespace {

constexpr std::array<int16_t, 8> kHalfStepLow = {3, 2, 6, 4, 12, 8, 9, 1};

// Main gives every slot its cut, ratio and stop margin; the rest of the
// plan defaults wait for the main window's drawing area.
void ApplyPlanStartValues(PlanRecord& plan) {
  for (int slot = 0; slot < PlanRecord::kSlots; ++slot) {
    plan.ShapeType[slot] = 1;  // Brilliant
    plan.AspectRatio[slot] = slot == 0 ? 2.0 : 1.5;
    plan.ZPos[slot] = 2;
  }
}

}  // namespace

void ApplyRepeatedStartValues(SharedState& s) {
  s.acq.Motor1Phase = 0;
  s.acq.Motor2Phase = 0;
  s.acq.Motor3Phase = 0;
  s.shell.ImageScale = 1;
  s.acq.MeasuredStarLength = 50;
  s.acq.MeasuredUpperLength = 50;
  s.planning.MarkLine = {100, 100, 120, 120};
  s.acq.PhotoBank = 0;
  s.acq.GrdMax = 4;
  s.acq.GrdMin = 4;
  s.acq.BotMax = 41;
  s.acq.BotMin = 41;
  s.acq.TopMax = 34;
  s.acq.TopMin = 34;
  s.acq.TopHgtMax = 15;
  s.acq.TopHgtMin = 15;
  s.acq.PavMax = 45;
  s.acq.PavMin = 45;
  // The largest table starts below the smallest; graders rely on the
  // first measurement overwriting both.
  s.acq.TblMax = 50;
  s.acq.TblMin = 60;
  s.shell.ViewScale = 1;
  s.viewer3d.RebuildAllPlans = 0;
  s.shell.FrameFrozen = 0;
  s.shell.NewGraphOnly = 1;
  s.shell.ClearBeforeOverlay = 0;
  s.viewer3d.OutlineStarts.fill(-1);
  s.acq.OutputLatch = 0;
  s.planning.PickedPoints.X = {100, 200, 300};
  s.planning.PickedPoints.Y = {300, 200, 100};
  s.acq.DiameterMean = 0;
  s.acq.CheckedDiameter = 100;
  s.shell.StepLevel = 1;
  for (int i = 0; i < 8; ++i) {
    s.acq.HalfStepLow[i] = kHalfStepLow[i];
    s.acq.HalfStepHigh[i] = static_cast<int16_t>(kHalfStepLow[i] * 16);
  }
  GradeResult& g = s.planning.GradeResult;
  g.ClassB = g.ClassT = g.ClassTH = g.ClassG = g.ClassL = g.ClassO = 5;
  g.ClassLD = g.ClassUpper = g.ClassStar = 5;
  s.CurrentPlan = 0;
  s.shell.SideView = 1;
  s.planning.GirdleAllowance = 130;
  s.planning.WeightAdjust = 130;
  s.shell.calibration.BruterOffTime = 10;
  s.shell.calibration.ZoetTime = 250;
  s.shell.calibration.PixelsPerMm = 100;
  s.viewer3d.TrianglesPerPlan = 322;
  s.viewer3d.PlanMeshVertices = 158;
  s.acq.SeriesLength = 80;
  s.viewer3d.PlanDrawMode = 13;
  s.shell.PhotoMode = 0;
  s.viewer3d.PlanMeshValid = 0;
  s.shell.MeshesPainted = 0;
  s.acq.ShownFrame = static_cast<int16_t>(s.acq.SeriesLength - 1);
  s.DegToRad = 0.017453292519943278;  // the legacy literal, not the nearest double to pi/180
}

SharedState MakeStartState() {
  SharedState s;
  s.shell.EditStep = 1;
  s.shell.EditFineStep = 0.1;
  s.acq.TikOpn = 0;
  s.acq.TblOut = 0;
  s.acq.TikOut = 0;
  ApplyRepeatedStartValues(s);
  ApplyPlanStartValues(s.plan);
  // Start-up reads the settings windows unlocked; it locks them at its end.
  s.shell.StartupUnlock = true;
  return s;
}

void ApplyPlanDefaults(SharedState& s, double W, double H) {
  PlanRecord& p = s.plan;
  // "/" of the legacy language is floating division: W / 2 of 767 is 383.5.
  for (int slot = 0; slot < PlanRecord::kSlots; ++slot) {
    const bool plan = slot < 2;
    p.TopX[slot] = W / 2;
    p.SideX[slot] = plan ? W / 2 : W - 1;
    p.TopY[slot] = plan ? H / 2 : H - 1;
    p.Diameter[slot] = slot == 0 ? W / 2 : slot == 1 ? W / 4 : 10;
    p.Girdle[slot] = 4;
    p.CrownHeight[slot] = 14.4;
    p.BottomAngle[slot] = 41;
    p.TopAngle[slot] = 34;
    p.RotationX[slot] = 0;
    p.RotationY[slot] = 0;
    p.RotationZ[slot] = 0;
    p.SideY[slot] = H / 2;
    p.BaseRow[slot] = H - H / 10;
  }
  s.planning.TopLevelY = p.BaseRow[0] - p.Diameter[0] * (p.CrownHeight[0] + p.Girdle[0] + 45) * 0.01;
  s.planning.GirdleLevelY = p.BaseRow[0] - p.Diameter[0] * p.CrownHeight[0] * 0.01;
  p.SideY[0] = p.BaseRow[0] - p.Diameter[0] * (p.Girdle[0] + p.CrownHeight[0]) * 0.01;
  s.shell.ViewRotX = 0;
  s.shell.ViewAngle = 0;
  s.shell.ViewRotZ = 0;
  s.shell.TiltMode = 2;
}

}  // namespace dorva
