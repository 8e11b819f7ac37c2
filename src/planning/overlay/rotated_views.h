#pragma once
// Turned side views: a round, heart or marquise plan turned about the
// stone's vertical axis drawn as rings (lower and upper girdle edge, table
// edge) seen at the plan's tilt, joined by facet lines every 45 degrees.
// They draw in the canvas's colour and leave the style solid.
#include "common/shared_state.h"
#include "planning/overlay/overlay_canvas.h"

namespace dorva {

// After BuildRoundProfile, for ShapeType 1 and 5 with RotationY not 0: the
// back half of every ring (180..360 degrees) dotted, the diagonal facet
// lines in GuideStyle (1..5).
void DrawRotatedRound(SharedState& s, OverlayCanvas& canvas);

// After BuildRoundProfile and BuildFancyProfile, for the turned marquise:
// three turned ellipses with their recorded 45-degree points, the long-axis
// outline in HiddenLineStyle. Writes TableMm and points 0, 2..6. A crown
// too high for its angle (no round table width) gets no table ring and no
// table corners.
void DrawRotatedMarquise(SharedState& s, OverlayCanvas& canvas);

// The ring drawing for elongated outlines at their apparent ratio; no view
// calls it. Writes ApparentRatio.
void DrawRotatedElongated(SharedState& s, OverlayCanvas& canvas);

}  // namespace dorva
