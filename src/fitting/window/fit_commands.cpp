// The window's fit commands: Shape Ref and ShowShapeSize between the
// current plan and the shape, the size and yield displays, the fitter's
// Finished, the fit buttons, the one-key methods, the test buttons and the
// results list.
#include <cmath>
#include <set>

#include "fitting/cuts/cut_numbers.h"
#include "fitting/fit/best_diameters.h"
#include "fitting/fit/plan_shape.h"
#include "fitting/window/fitting_core.h"
#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"

namespace dorva::fitting {

// ---------------------------------------------------------------- plan and shape

void FittingCore::convertto_Click() {
  // Brings the shape into line with the current plan; ShowShapeSize goes the other way. Without a
  // shape the boxes keep their values.
  if (!shape_) return;
  PlanToShape(s_, *shape_);
  // The ratio setter reads the cut code, which the plan has just given.
  shape_->SetAspectRatio(shape_->AspectRatio());
  // The boxes are filled from the shape and not from the plan, so they show what the shape holds
  // after its setters have run.
  txtAspectRatio.SetValue(shape_->AspectRatio());
  txtBottomAngle.SetValue(shape_->BottomAngle());
  txtTopAngle.SetValue(shape_->TopAngle());
  txtGirdle.SetValue(shape_->Girdle());
  txtCrownHt.SetValue(shape_->CrownHeight());
  txtcorner.SetValue(shape_->Corner());
  txtTaper.SetValue(shape_->TaperAngle());
  scrShapeRotX.SetValue(shape_->RotationX());
  scrShapeRotY.SetValue(shape_->RotationY());
  scrShapeRotZ.SetValue(shape_->RotationZ());
  SetSizeBox(shape_->Enlargement());
  ShapeChange();
}

// Writes the shape back into the current plan's slot. The copy comes before RefreshProportions,
// which derives the plan's weight from the values it finds there.
void FittingCore::ShowShapeSize() {
  if (!shape_) return;
  PlanRecord& p = s_.plan;
  const int c = s_.CurrentPlan;
  // The plan's fields are arrays of kSlots entries; an index outside 0..kSlots-1 would write
  // beyond them.
  if (c < 0 || c >= PlanRecord::kSlots) return;
  p.BottomAngle[c] = shape_->BottomAngle();
  p.TopAngle[c] = shape_->TopAngle();
  p.TaperAngle[c] = shape_->TaperAngle();
  p.CrownHeight[c] = shape_->CrownHeight();
  p.Corner[c] = shape_->Corner();
  p.Girdle[c] = shape_->Girdle();
  p.AspectRatio[c] = shape_->AspectRatio();
  p.ShapeType[c] = shape_->ShapeType();
  // PixelsPerMm stays: a shape of another scale must not rescale every mm shown.
  ShapeToPlanPlacement(s_, *shape_);
  // Tested after the placement call, so it sees the diameter as it stands then. A plan with
  // diameter 0 is not derived again.
  if (p.Diameter[c] != 0) host_.RefreshProportions();
  lblSFShpWt = vb::Format(shape_->Weight(), "#####0.###");
  lblSFDiam = vb::Format(shape_->Diameter(), "###0.##");
  Label63.clear();
}

void FittingCore::SetSizeBox(float size) { scrEnlarge.SetValue(size); }

float FittingCore::Yield() const {
  if (!rough_ || !shape_) return 0;
  const float roughVolume = rough_->Volume();
  // Written as a negation so that NaN is refused along with zero and negative volumes.
  if (!(roughVolume > 0)) return 0;
  // A fraction, not a percentage: a shape volume of 30 in a rough of 120 gives 0.25.
  return shape_->Volume() / roughVolume;
}

void FittingCore::ShowYield() {
  LastYield = Yield();
  // The % in the format multiplies by 100, so 0.4567 reads as 45.67%.
  const std::string text = vb::Format(LastYield, "###.##%");
  StatusBar1["YIELD"].Text = "Yield = " + text;
  lblSFYield = text;
}

// Reached through FitterLink when the fitter reports a fit. Size box, plan and yield display are
// brought up to date before the result line is added.
void FittingCore::mobjFitter_Finished() {
  s_.shell.FitFinished = true;
  if (shape_) SetSizeBox(shape_->Enlargement());
  ShowShapeSize();
  ShowYield();
  float yield = 0;
  AddResult(yield);
}

// The store's answer overwrites the caller's value; without a shape the caller keeps the value it
// passed in.
void FittingCore::AddResult(float& yield) {
  if (!shape_) return;
  yield = results_->AddResult(yield, *shape_, rough_.get());
}

// ---------------------------------------------------------------- buttons

void FittingCore::cmdQuickFit_Click() {
  if (!rough_ || !fitter_) return;
  fitter_->SetInitialPosition();
  // The fitter works on the shape, not on the boxes, so rotation and size are read back from it
  // here.
  if (shape_) {
    scrShapeRotX.SetValue(shape_->RotationX());
    scrShapeRotY.SetValue(shape_->RotationY());
    scrShapeRotZ.SetValue(shape_->RotationZ());
    SetSizeBox(shape_->Enlargement());
  }
  ShowYield();
}

void FittingCore::cmdJogFit_Click() {
  if (!fitter_) return;
  fitter_->JogToFitLayer();
  if (shape_) SetSizeBox(shape_->Enlargement());
}

// The same jog as cmdJogFit_Click, but refused while no rough is loaded.
void FittingCore::cmdAdjShift_Click() {
  if (!rough_) return;
  cmdJogFit_Click();
}

void FittingCore::cmdFindBest_Click() {
  if (!rough_ || !fitter_) return;
  // The outcome comes back through FitterLink: Finished adds a result line, NoFit just sets the
  // status text.
  fitter_->Start();
}

void FittingCore::cmdPosFit_Click() {
  if (!fitter_) return;
  fitter_->Start();
  if (shape_) SetSizeBox(shape_->Enlargement());
}

void FittingCore::cmdCancelFit_Click() {
  if (fitter_) fitter_->Cancel();
}

void FittingCore::cmdShapeSave_Click() {
  float yield = 0;
  AddResult(yield);
}

// With a shape, the store restores a results line into it. Without one, the class tables are
// reloaded before the plan shape is activated, and the system refresh comes last.
void FittingCore::cmdRstCfg_Click() {
  if (shape_) {
    results_->Restore(*shape_);
  } else {
    host_.ReloadClassTables();
    host_.ActivatePlanShape();
    host_.HotKeyCommand(1, 0);
  }
}

void FittingCore::cmdDelResult_Click() { results_->DeleteSelected(); }

void FittingCore::lstResults_Click() {
  // One answer from the store switches both buttons, so restore and delete are enabled or disabled
  // together.
  const bool selected = results_->Click();
  cmdRstCfgEnabled = selected;
  cmdDelResultEnabled = selected;
}

void FittingCore::lstResults_DblClick() { cmdRstCfg_Click(); }

void FittingCore::lstResults_KeyDown(int keyCode) {
  if (!shape_) return;
  results_->KeyDown(keyCode, *shape_, rough_.get());
}

// ---------------------------------------------------------------- one-key methods

void FittingCore::cmdAdj3Shift_Click() {
  if (rough_ && fitter_) fitter_->jogg3();
}

void FittingCore::cmdAdjj1Shift_Click() {
  if (rough_ && fitter_) fitter_->jogg();
}

void FittingCore::cmdAdjjShift_Click() {
  if (!rough_ || !fitter_) return;
  if (s_.shell.settings.StraightFit == 1) {
    fitter_->jogg11();
  } else {
    fitter_->jogg1();
  }
  // Restore is given no line number, so the top line is selected first and cmdRstCfg_Click then
  // works from that selection.
  results_->lstresults().SetListIndex(0);
  cmdRstCfg_Click();
}

void FittingCore::findgolai() {
  if (rough_ && fitter_) fitter_->golai();
}

// testModel_ is created in Load, so before that nothing runs. The call below is qualified from the
// global namespace because this method's own name hides the free function.
void FittingCore::FindBestDiameters() {
  if (!rough_ || !fitter_ || !testModel_) return;
  ::dorva::fitting::FindBestDiameters(*fitter_, testModel_, *results_);
}

// ---------------------------------------------------------------- test buttons

namespace {

// Planes the fit test looks at for the shape as placed: for each test
// point, the planes bracketing its height, as far as the first point that
// fails. Only for the count the operator is shown.
int PlanesConsulted(const clsObject& rough, const clsPreDefObject& shape) {
  const std::vector<PlaneRef>& planes = rough.Planes();
  // PlaneHeight is the divisor below, so a value under 1 ends the count at 0.
  if (planes.empty() || rough.PlaneHeight < 1) return 0;
  std::vector<PointRef> points = shape.SkeletonPoints();
  // A shape without skeleton points is judged by all its polygon corners instead.
  if (points.empty()) {
    for (const clsPolygon& poly : shape.Polygons()) {
      for (const PointRef& p : poly.POINTS()) points.push_back(p);
    }
  }
  const int top = planes.front()->Y();
  const int n = static_cast<int>(planes.size());
  // Several points can fall between the same two planes; the set counts each plane once.
  std::set<int> seen;
  for (const PointRef& p : points) {
    const clsPoint placed = shape.TransformPoint(*p, false);
    const double y = std::nearbyint(static_cast<double>(placed.Y));
    if (y < rough.MinY() || y > rough.MaxY()) break;
    // Example: top 100, PlaneHeight 5 and y 88 give offset 2.4, so planes 2 and 3 are consulted.
    // With y 90 the offset is exactly 2 and plane 2 alone is consulted.
    const double offset = std::fabs(top - y) / rough.PlaneHeight;
    const int above = static_cast<int>(std::floor(offset));  // 0-based plane at or above the point
    const bool atPlane = offset == std::floor(offset);
    bool inside = true;
    for (int k : {above, atPlane ? above : above + 1}) {
      if (k < 0 || k >= n) continue;
      // Entered before the test, so the plane on which a point fails is counted too.
      seen.insert(k);
      if (!planes[static_cast<size_t>(k)]->IsInside(RoundToInt16(placed.X), RoundToInt16(placed.z))) inside = false;
    }
    // Checked after the inner loop, so both bracketing planes of the failing point are in the
    // count.
    if (!inside) break;
  }
  return static_cast<int>(seen.size());
}

}  // namespace

void FittingCore::cmdTestFit_Click() {
  ShowStatus("Testing for fit ...");
  if (!fitter_) return;
  const bool fits = fitter_->TestFit(false, true);
  // The count is worked out separately after the test; TestFit itself gives back no more than fits
  // or not.
  const int count = rough_ && shape_ ? PlanesConsulted(*rough_, *shape_) : 0;
  ShowStatus(std::string(fits ? "Shape fits!" : "Shape doesn't fit") + " " + std::to_string(count) +
             " planes tested.");
}

void FittingCore::TestPlane(int16_t p) {
  if (!shape_) return;
  PlaneRef plane;
  int16_t y = 0;
  if (rough_ && p >= 1 && p <= static_cast<int>(rough_->Planes().size())) {
    // p counts from 1, so p = 1 is Planes()[0].
    plane = rough_->Planes()[static_cast<size_t>(p - 1)];
    y = static_cast<int16_t>(std::clamp<int32_t>(plane->Y(), -32768, 32767));
  } else if (rough_) {
    y = RoundToInt16(static_cast<double>(rough_->MinY()) + static_cast<double>(rough_->PlaneHeight) * p);
  }
  clsPolygon section = shape_->IntersectionPoly(y, true, false);
  if (section.POINTS().empty() || !plane) return;
  // A section that lies within its plane ends quietly; scroll bar, picture and status change just
  // for a failure.
  if (section.IsInside(*plane)) return;
  scrY.Set(p);
  // Read after IsInside, the test that decides whether there is a failure to mark.
  if (const PointRef& fail = section.FailPoint()) {
    raster::PictureBox& pic = view_.picDisplay();
    pic.Circle(fail->X, fail->z, 3, 0x0000FF);
    pic.Line(fail->X, fail->z, 500, 500, 0x0000FF);
  }
  ShowStatus("Crosses at failed point:" + vb::CStr(static_cast<int64_t>(plane->CrossesForFailedPoint())));
}

}  // namespace dorva::fitting
