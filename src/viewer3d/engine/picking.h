#pragma once
// Picking on the last frame: the drawn face under a picture point, from the
// draw list and the screen positions the last render left behind.
#include "viewer3d/engine/engine.h"

namespace dorva::viewer3d {

// The drawn face whose projected triangle holds the point, the nearest by
// depth sum (the first met on a tie); 0 when none.
int PickFace(const Engine& e, IntPoint p);
// Strictly inside the face's whole-pixel triangle, taken clockwise on the
// screen (how front faces are drawn); edges, corners and back faces are out.
bool PointInFace(const Engine& e, IntPoint p, int face);
// The point lies to the right of start -> end (Y upward).
bool EdgeSideTest(IntPoint start, IntPoint end, IntPoint p);
// The corner of a drawn face nearest to the point; 0 when nothing is drawn
// (no caller).
int PickVertex(const Engine& e, IntPoint p);

}  // namespace dorva::viewer3d
