#pragma once
// The step-cut profile and the profile of a marquise, pear or oval turned
// about its vertical axis, into ProfilePoints. Both leave the plan as they
// found it.
#include "common/shared_state.h"
#include "planning/overlay/overlay_canvas.h"

namespace dorva {

// Points 0..20 of the step cut (ShapeType 7..12) across StepProfileScale x
// Diameter, centred on TopX and hung from the crown-side girdle edge,
// turned by RotationZ: 0..15 the outline, 17..20 the two end lines.
// BottomAngle is read as the pavilion depth in %.
void BuildStepProfile(SharedState& s);

// After BuildRoundProfile: points 0 and 2..11 of the turned outline (for
// the pear only the side it shows), ApparentRatio, and the dash-dot-dot
// lines at the ends of the full length drawn on the canvas. TableMm of 0.1
// or less becomes 0.1 and stays.
void BuildFancyProfile(SharedState& s, OverlayCanvas& canvas);

// The length over width that an outline of ratio AR shows turned by RY
// degrees: 1 + (AR^2 - 1)(1 - cos RY) / 2 inside the tip angle of the two
// arcs, |AR sin RY| (at least 1) beyond it.
double ApparentAspectRatio(const SharedState& s, double AR, double RY);

}  // namespace dorva
