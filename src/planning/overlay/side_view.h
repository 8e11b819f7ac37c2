#pragma once
// The side-view wire-frame of the current plan by cut, in planning mode and
// for the fancy bruting machine, and the four small drawers that connect
// the profile points. Every plan value changed for the drawing is given
// back exactly before the drawers return.
#include "common/shared_state.h"
#include "planning/overlay/overlay_canvas.h"
#include "planning/overlay/overlay_host.h"

namespace dorva {

// colour: palette index, 0 = 13 for every line (outline and axis colours
// then not applied). Scales the heights by the height correction while it
// draws and ends with ComputeTableAndWeight on the unchanged plan.
void DrawSideView(SharedState& s, OverlayCanvas& canvas, int colour);
// The bruting machine's twin: no height correction, no table and weight,
// base line from x 550, the level lines and the plan's vertical axis.
void DrawSideViewBruting(SharedState& s, OverlayCanvas& canvas, const OverlayHost& host, int colour);

// Polyline 0..15.
void DrawStepProfile(SharedState& s, OverlayCanvas& canvas);
// Polyline 0..8, lines 8-0, 0-4 and 5-8.
void DrawPrincessProfile(SharedState& s, OverlayCanvas& canvas);
// Polyline 0..7, lines 0-2 and 3-6, and with ReducedDiameterPercent the
// right half of the reduced stone.
void DrawRoundProfile(SharedState& s, OverlayCanvas& canvas);
// After BuildRoundProfile and BuildFancyProfile: the turned pear or oval
// with the construction of its length (one side only for the pear).
void DrawRotatedPearOval(SharedState& s, OverlayCanvas& canvas);

}  // namespace dorva
