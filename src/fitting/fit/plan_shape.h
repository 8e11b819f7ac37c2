#pragma once
// The relations that tie the current plan to the cut model being fitted
// (the shape is fitted in rough units, which are side-view picture units):
//   Diameter = (AspectRatio x Enlargement x 50 for cuts above 1, else
//              Enlargement x 100) + 3 + SizeAllowance
//   SideX = ShiftX + SideAxisX;  SideY = SideAxisY - ShiftY - Diameter x Girdle / 100
//   TopY = TopAxisY + ShiftZ x TopPixelsPerMm / PixelsPerMm
//   shape calibration = 1 / PixelsPerMm
// PlanToShape is the fitting window's "Shape Ref" before its rebuild;
// ShapeToPlan is ShowShapeSize before its refresh; ShapeToPlanPlacement is
// the fitter's update of each improvement (size, position and rotations).
#include "common/shared_state.h"
#include "fitting/cuts/cls_pre_def_object.h"

namespace dorva::fitting {

// Plan Diameter of a shape size.
double PlanDiameter(int16_t shapeType, double aspectRatio, float enlargement, double sizeAllowance);

// The shape takes the current plan: proportions, cut code, rotations, the
// view transform (ViewRotX, ViewAngle, ViewRotZ), calibration, Enlargement
// and the whole-number shifts. Nothing is rebuilt. A value that cannot be
// worked out (AspectRatio 0, PixelsPerMm 0, TopPixelsPerMm 0) leaves the
// shape's value as it was.
void PlanToShape(const SharedState& s, clsPreDefObject& shape);

// The current plan takes the shape's proportions, cut code and rotations,
// PixelsPerMm = 1 / calibration, then size and positions.
void ShapeToPlan(SharedState& s, const clsPreDefObject& shape);

// The current plan takes the shape's rotations, then Diameter, SideY, SideX
// and TopY from its size and shifts with the plan's own cut code, aspect
// ratio and girdle.
void ShapeToPlanPlacement(SharedState& s, const clsPreDefObject& shape);

}  // namespace dorva::fitting
