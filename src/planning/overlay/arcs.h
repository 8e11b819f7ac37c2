#pragma once
// Elliptical arcs of the outlines, drawn as 9-degree chords on the overlay
// canvas in its current colour and style.
#include "common/shared_state.h"
#include "planning/overlay/overlay_canvas.h"

namespace dorva {

// The arc of (cx + b cos t, cy + a sin t) (a along y, b along x) for t from
// start + 180 to end + 180 degrees: chords from the start point through the
// points 9, 18, ... degrees on (the angle summed step by step) while they
// do not pass the end, then a last chord to the exact end point. An end
// below the start draws the one chord from start to end point.
// start and end come back increased by 180; callers that reuse them see it.
void DrawArc(const SharedState& s, OverlayCanvas& canvas, double cx, double cy, double& start, double& end, double a,
             double b);

// The same ellipse turned by turn degrees (a positive turn lifts the +x
// end on the picture). With record = 1 the loop points whose angle, rounded
// to whole degrees, is a multiple of 45 go into ArcPointX / ArcPointY from
// index 0 (a full turn 0..360 keeps nine, 180 .. 540 degrees).
void DrawRotatedArc(SharedState& s, OverlayCanvas& canvas, double cx, double cy, double& start, double& end,
                    double a, double b, double turn, int record);

}  // namespace dorva
