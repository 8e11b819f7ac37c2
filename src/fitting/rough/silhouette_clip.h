#pragma once
// The outline of a plane kept inside what the cameras saw: crossing the
// edge lines of neighbouring views 4.5 degrees apart magnifies a
// whole-column edge many times over, and near a sharp corner the crossings
// land beyond the flats, where other views saw no stone.
#include <cstdint>

#include "fitting/rough/cls_plane.h"
#include "fitting/rough/cls_slice.h"

namespace dorva::fitting {

// Moves every point of the plane at height y that lies outside a view's
// silhouette band (between its left and right edge at that height, turned
// to the view's angle about the axis column axisX) onto the band's nearest
// edge, until it lies within every band; points stay whole units, in their
// order, none added or dropped. A view that traced nothing at y gives the
// band of the nearest height it traced.
void ClipToSilhouettes(clsPlane& plane, const SliceCollection& slices, float axisX, int16_t y);

}  // namespace dorva::fitting
