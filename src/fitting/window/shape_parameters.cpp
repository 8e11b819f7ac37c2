// The shape's proportion boxes, its placement boxes and the density and
// radius checks.
#include "fitting/cuts/cut_numbers.h"
#include "fitting/window/fitting_core.h"
#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"

namespace dorva::fitting {

// Hands the calibration, density, view, cut code and proportion boxes to the shape and rebuilds
// it. Any running creation is cancelled first, and CreateShape comes after the setters, so that it
// works from one complete set of values; ShowYield then follows the rebuilt shape. Nothing happens
// without a shape or while SuppressShapeChange is set.
void FittingCore::ShapeChange() {
  if (SuppressShapeChange || !shape_) return;
  shape_->CancelCreate();
  // Zero pixels per mm would divide by zero, so the shape then keeps the calibration it has.
  // Otherwise 20 pixels per mm gives 0.05 mm per pixel.
  if (s_.shell.calibration.PixelsPerMm != 0)
    shape_->Setcalibration(FiniteSingle(1 / s_.shell.calibration.PixelsPerMm));
  const double density = vb::Val(txtDensity);
  if (density > 0) shape_->SetDensity(FiniteSingle(density));
  shape_->SetViewTransform(viewTransform_);
  // The cut code comes from the plan; the list only switches the boxes.
  const int c = s_.CurrentPlan >= 0 && s_.CurrentPlan < PlanRecord::kSlots ? s_.CurrentPlan : 0;
  // A CurrentPlan outside the slots reads slot 0, so the index stays within the array.
  shape_->SetShapeType(s_.plan.ShapeType[static_cast<size_t>(c)]);
  shape_->SetTopAngle(FiniteSingle(txtTopAngle.Value()));
  shape_->SetBottomAngle(FiniteSingle(txtBottomAngle.Value()));
  shape_->SetGirdle(FiniteSingle(txtGirdle.Value()));
  shape_->SetCrownHeight(FiniteSingle(txtCrownHt.Value()));
  shape_->SetCorner(FiniteSingle(txtcorner.Value()));
  shape_->SetAspectRatio(FiniteSingle(txtAspectRatio.Value()));
  shape_->SetTaperAngle(FiniteSingle(txtTaper.Value()));
  shape_->CreateShape();
  ShowYield();
}

// Selects the first list entry whose ItemData equals the code; an unknown code leaves the
// selection alone.
void FittingCore::SetShapeType(int16_t code) {
  const std::vector<ComboModel::Item>& items = cboShapeType.Items();
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].ItemData == code) {
      cboShapeType.SetListIndex(static_cast<int>(i));
      return;
    }
  }
}

// Restores the flag it found instead of clearing it, so a click raised inside ShowShapeParameters
// ends without a rebuild.
void FittingCore::cboShapeType_Click() {
  const bool kept = SuppressShapeChange;
  SuppressShapeChange = true;
  const int i = cboShapeType.ListIndex();
  if (i >= 0) {
    const int c = cboShapeType.ItemData(i);
    txtTaper.Enabled = c == 6 || c == 7 || c == 8;
    txtAspectRatio.Enabled = c != 1;
  }
  SuppressShapeChange = kept;
  ShapeChange();
}

// Copies the shape into the boxes with rebuilding suppressed; otherwise a half-filled set of boxes
// could be written back to the shape. The flag is false afterwards, whatever it was before.
void FittingCore::ShowShapeParameters() {
  SuppressShapeChange = true;
  if (shape_) {
    SetShapeType(shape_->ShapeType());
    txtAspectRatio.SetValue(shape_->AspectRatio());
    txtBottomAngle.SetValue(shape_->BottomAngle());
    txtCrownHt.SetValue(shape_->CrownHeight());
    txtcorner.SetValue(shape_->Corner());
    txtGirdle.SetValue(shape_->Girdle());
    txtTaper.SetValue(shape_->TaperAngle());
    txtTopAngle.SetValue(shape_->TopAngle());
  }
  SuppressShapeChange = false;
}

void FittingCore::Init_Shape() {
  if (!shape_) return;
  shape_->SetViewTransform(viewTransform_);
  mnuSaveShape.Enabled = true;
  StatusBar1["SHAPENOTOK"].Visible = false;
  StatusBar1["SHAPEOK"].Visible = true;
  if (fitter_) fitter_->SetShape(shape_);
  ShowYield();
}

void FittingCore::cmdCrtShape_Click() {
  shape_ = std::make_shared<clsPreDefObject>(s_);
  shape_->SetViewTransform(viewTransform_);
  convertto_Click();
  Init_Shape();
}

void FittingCore::RotationBoxChanged(int axis) {
  if (!shape_) return;
  const NumericBox& box = axis == 0 ? scrShapeRotX : axis == 1 ? scrShapeRotY : scrShapeRotZ;
  const int16_t degrees = RoundToInt16(box.Value());  // halves to even
  if (axis == 0) {
    shape_->SetRotationX(degrees);
  } else if (axis == 1) {
    shape_->SetRotationY(degrees);
  } else {
    shape_->SetRotationZ(degrees);
  }
  ShowYield();
}

// Works on the boxes and needs no shape, while cmdPosResetShift_Click writes to the shape itself.
void FittingCore::cmdPosReset_Click() {
  scrShapeRotX.SetValue(0);
  scrShapeRotY.SetValue(0);
  scrShapeRotZ.SetValue(0);
  ShowYield();
}

void FittingCore::cmdPosResetShift_Click() {
  if (!shape_) return;
  shape_->SetShiftX(0);
  shape_->SetShiftY(0);
  shape_->SetShiftZ(0);
  ShowYield();
}

// Only ever sets keep_focus, so the caller must start it at false.
void FittingCore::txtDensity_Validate(bool& keep_focus) {
  const std::optional<double> n = ParseNumber(txtDensity);
  if (!n) {
    keep_focus = true;
    return;
  }
  if (*n <= 0) {
    ShowStatus("The density value must be greater than zero");
    host_.Beep();
    keep_focus = true;
    return;
  }
  if (rough_) {
    if (s_.shell.calibration.PixelsPerMm != 0)
      rough_->calibration = FiniteSingle(1 / s_.shell.calibration.PixelsPerMm);
    // Calibration and density are both in place before the weight is shown.
    rough_->Density = FiniteSingle(*n);
    ShowRoughWeight();
  }
  if (shape_) shape_->SetDensity(FiniteSingle(*n));
}

void FittingCore::txtRadius_Validate(bool& keep_focus) {
  if (ParseNumber(txtRadius)) return;
  ShowStatus("Enter a numeric value");
  host_.Beep();
  keep_focus = true;
}

}  // namespace dorva::fitting
