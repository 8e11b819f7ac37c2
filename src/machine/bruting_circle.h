#pragma once
// The bruting circle: a bruting machine makes only round arcs about the
// spindle axis, so for a fancy plan (marquise, pear, oval, heart) the arc
// that best stands for the planned outline is found (BrutingRadius) and the
// plan is moved so that the arc's centre lies on the spindle axis, in the
// side and the top view. In the top view the circle is drawn.
#include "common/shared_state.h"
#include "platform/raster/picture_box.h"

namespace dorva::machine {

// What the current plan's shape gives, before the plan is moved.
struct BrutingArc {
  bool aligned = false;  // the plan's length lies along a reference direction
  bool sets_radius = false;  // marquise, pear, oval, heart
  double radius = 0;     // side-view units
  double offset = 0;     // stone centre to arc centre along the length (side-view units; see BrutingCircle)
  double side_shift = 0; // heart: across the length
};
BrutingArc BrutingArcOf(const SharedState& s);

// The arc into BrutingRadius and BrutingAxisAligned, the current plan
// moved (whole numbers, halves to even), and in the top view the circle on
// `picture` (none: nothing drawn).
void BrutingCircle(SharedState& s, raster::PictureBox* picture);

}  // namespace dorva::machine
