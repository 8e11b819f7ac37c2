#pragma once
// Entry of the 2D overlay on the main picture: the wire-frames of the
// current plan (and once on request of Plan-2) in the side or the top view,
// planning or bruting variant, and the reference guides around them.
#include "common/shared_state.h"
#include "planning/overlay/overlay_canvas.h"
#include "planning/overlay/overlay_host.h"

namespace dorva {

// use_colours 1: plan and guide colours; any other value: everything in
// light magenta (13). Clears GradingBasis and the one-shot ShowOtherPlan;
// CurrentPlan is as before afterwards.
void DrawPlanOverlay(SharedState& s, OverlayCanvas& canvas, const OverlayHost& host, int use_colours);

// Mark line, profile extensions, laser and axis crosses, base and level
// lines, plan number, axis lines and the scanned silhouette. Leaves the
// style dashed (solid after the silhouette) and the colour OutlineColour.
void DrawGuides(SharedState& s, OverlayCanvas& canvas, OverlayHost& host);

// The repaint of the main picture until the 3D viewer draws its scene:
// the drawing cleared (the frame stays), the guides, and while NewGraphOnly
// is 0 the plans and the guides again.
void RedrawPlans3D(SharedState& s, OverlayCanvas& canvas, OverlayHost& host);

}  // namespace dorva
