#pragma once
// Laying the current plan onto the silhouette of the last scan (its edge
// tables LeftEdgeX / RightEdgeX and ProfileLandmarks), moving it by a step,
// resetting the planning view. The callers scan first and refresh after,
// unless said otherwise. Rows outside the edge tables count as empty.
#include <cstdint>

#include "common/shared_state.h"
#include "planning/placement/placement_services.h"

namespace dorva {

// Moves the plan by (dx, dy) picture units as the turntable angle shows it
// and writes the position into the Parameter window's first row.
void MovePlan(SharedState& s, PlacementServices& services, int16_t dx, int16_t dy);

// By height and total depth: the diameter that makes the plan as deep as
// the rough is high, on the row a crown height above the base (falls back
// to PlaceGirdleBetweenEdges when that row is too narrow). Works on Plan-1
// when a later slot is current.
void AutoPlacePlan(SharedState& s, PlacementServices& services);
// The widest row between the crown level and the room the pavilion needs.
void PlaceGirdleBetweenEdges(SharedState& s, PlacementServices& services);
// Girdle on the widest row above 5 % of the height (key J).
void PlaceAtWidestRow(SharedState& s, PlacementServices& services);
// Diameter and tilt from the extreme edge points.
void FitProfileLines(SharedState& s, PlacementServices& services);
// Top view (key J): the widest row as the diameter and the top-view centre.
void MeasurePlanDiameter(SharedState& s, PlacementServices& services);
// Plan-1 back on the axes, no turn or tilt, live picture; refreshes.
void ResetPlanView(SharedState& s, PlacementServices& services);
// Plan-1 and Plan-2 on the measured girdle, then the averages by direction.
void CentrePlanOnSilhouette(SharedState& s, PlacementServices& services);

// The stone's height in picture units from the base row and the top row of
// the silhouette, with the height corrections.
double MeasuredHeight(const SharedState& s);

}  // namespace dorva
