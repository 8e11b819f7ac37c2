#pragma once
// The face-up wire-frame of the current plan over the top-view picture, in
// planning mode and for the fancy bruting machine. The plan is read, never
// changed; TableMm keeps the table width computed here (cuts 2..9) and
// ProfilePoints 24..31 the axis ends.
#include "common/shared_state.h"
#include "planning/overlay/overlay_canvas.h"

namespace dorva {

// colour: palette index, 0 = light magenta (13) for everything (axes,
// outline, culet, level lines); otherwise the culet is red (4) and the
// level lines take OutlineColour. Cuts 10..12 show the axis lines only.
void DrawTopView(SharedState& s, OverlayCanvas& canvas, int colour);

// The bruting machine's view: the axis cross at (TopAxisX, TopAxisY) first,
// no tables for marquise and pear, their half circles in bruting mode, no
// level lines. The princess shows its girdle and its TablePercent table.
void DrawTopViewBruting(SharedState& s, OverlayCanvas& canvas, int colour);

}  // namespace dorva
