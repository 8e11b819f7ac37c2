/*
 * Carries size, position, rotations and proportions between the current plan slot and the cut
 * model, in both directions. The two directions are inverses apart from rounding, so a change to a
 * formula in PlanToShape needs its counterpart in PlanDiameter or ShapeToPlanPlacement.
 * ShapeToPlan writes the proportions and then relies on ShapeToPlanPlacement for the rest. An
 * invalid slot number turns any of the three transfers into a silent no-op.
 */
#include "fitting/fit/plan_shape.h"

#include <cmath>

#include "fitting/cuts/cut_numbers.h"

namespace dorva::fitting {

namespace {

bool ValidSlot(const SharedState& s) { return s.CurrentPlan >= 0 && s.CurrentPlan < PlanRecord::kSlots; }

}  // namespace

// With aspect ratio 1.2, size 1.5 and no allowance, type 2 gives 1.2 x 1.5 x 50 + 3 = 93, while
// type 1 ignores the ratio and gives 153.
double PlanDiameter(int16_t shapeType, double aspectRatio, float enlargement, double sizeAllowance) {
  const double size = shapeType > 1 ? aspectRatio * static_cast<double>(enlargement) * 50.0
                                    : static_cast<double>(enlargement) * 100.0;
  return size + 3.0 + sizeAllowance;
}

void PlanToShape(const SharedState& s, clsPreDefObject& shape) {
  if (!ValidSlot(s)) return;
  const PlanRecord& p = s.plan;
  const auto i = static_cast<size_t>(s.CurrentPlan);
  const CalibrationValues& cal = s.shell.calibration;

  shape.SetBottomAngle(FiniteSingle(p.BottomAngle[i]));
  shape.SetTopAngle(p.TopAngle[i]);
  shape.SetTaperAngle(FiniteSingle(p.TaperAngle[i]));
  shape.SetCrownHeight(FiniteSingle(p.CrownHeight[i]));
  shape.SetCorner(FiniteSingle(p.Corner[i]));
  shape.SetGirdle(FiniteSingle(p.Girdle[i]));
  // Before the cut code, as the window does; its rebuild sets it again.
  shape.SetAspectRatio(FiniteSingle(p.AspectRatio[i]));
  shape.SetShapeType(p.ShapeType[i]);
  // Plan values are fractional but the shape holds whole degrees and shifts, so a trip to the
  // shape and back can lose the fraction.
  shape.SetRotationZ(RoundToInt16(p.RotationZ[i]));
  clsTransformer& view = *shape.ViewTransform();
  view.SetRotationX(RoundToInt16(s.shell.ViewRotX));
  view.SetRotationY(RoundToInt16(s.shell.ViewAngle));
  view.SetRotationZ(RoundToInt16(s.shell.ViewRotZ));
  shape.SetRotationY(RoundToInt16(p.RotationY[i]));
  shape.SetRotationX(RoundToInt16(p.RotationX[i]));
  if (cal.PixelsPerMm != 0) shape.Setcalibration(FiniteSingle(1.0 / cal.PixelsPerMm));

  const double allowance = s.shell.settings.SizeAllowance;
  const double diameter = p.Diameter[i];
  if (p.ShapeType[i] > 1) {
    // Undoes PlanDiameter: 93 with ratio 1.2 and no allowance gives 90 / 60 = 1.5.
    if (p.AspectRatio[i] != 0) shape.SetEnlargement(FiniteSingle((diameter - 3 - allowance) / (p.AspectRatio[i] * 50)));
  } else {
    shape.SetEnlargement(FiniteSingle((diameter - 3 - allowance) * 0.01));
  }

  shape.SetShiftX(RoundToInt16(p.SideX[i] - cal.SideAxisX));
  // The last term is the girdle's share of the diameter. With SideAxisY 400, SideY 250, Diameter
  // 150 and Girdle 2, the shift is 400 - 250 - 3 = 147.
  shape.SetShiftY(RoundToInt16(cal.SideAxisY - p.SideY[i] - diameter * p.Girdle[i] * 0.01));
  // Only the divisor is checked here; the opposite conversion divides by PixelsPerMm and checks
  // that instead.
  if (cal.TopPixelsPerMm != 0) {
    shape.SetShiftZ(RoundToInt16((p.TopY[i] - cal.TopAxisY) * cal.PixelsPerMm / cal.TopPixelsPerMm));
  }
}

void ShapeToPlanPlacement(SharedState& s, const clsPreDefObject& shape) {
  if (!ValidSlot(s)) return;
  PlanRecord& p = s.plan;
  const auto i = static_cast<size_t>(s.CurrentPlan);
  const CalibrationValues& cal = s.shell.calibration;
  p.RotationZ[i] = shape.RotationZ();
  p.RotationY[i] = shape.RotationY();
  p.RotationX[i] = shape.RotationX();
  // Must come before SideY, which uses the new diameter.
  p.Diameter[i] = PlanDiameter(p.ShapeType[i], p.AspectRatio[i], shape.Enlargement(), s.shell.settings.SizeAllowance);
  p.SideY[i] = cal.SideAxisY - shape.ShiftY() - p.Diameter[i] * p.Girdle[i] * 0.01;
  p.SideX[i] = shape.ShiftX() + cal.SideAxisX;
  if (cal.PixelsPerMm != 0) p.TopY[i] = cal.TopAxisY + shape.ShiftZ() * cal.TopPixelsPerMm / cal.PixelsPerMm;
}

// The proportions, cut code and PixelsPerMm have to be stored first, because ShapeToPlanPlacement
// reads them back from the plan and the calibration to work out size and positions.
void ShapeToPlan(SharedState& s, const clsPreDefObject& shape) {
  if (!ValidSlot(s)) return;
  PlanRecord& p = s.plan;
  const auto i = static_cast<size_t>(s.CurrentPlan);
  p.BottomAngle[i] = shape.BottomAngle();
  p.TopAngle[i] = shape.TopAngle();
  p.TaperAngle[i] = shape.TaperAngle();
  p.CrownHeight[i] = shape.CrownHeight();
  p.Corner[i] = shape.Corner();
  p.Girdle[i] = shape.Girdle();
  p.AspectRatio[i] = shape.AspectRatio();
  p.ShapeType[i] = shape.ShapeType();
  if (shape.calibration() != 0) s.shell.calibration.PixelsPerMm = 1.0 / static_cast<double>(shape.calibration());
  ShapeToPlanPlacement(s, shape);
}

}  // namespace dorva::fitting
