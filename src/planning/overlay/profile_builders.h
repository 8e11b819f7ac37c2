#pragma once
// Builders of the side profile of the current plan into ProfilePoints:
// across the width (round type, also the start of every fancy drawing and
// of the top views), the princess with its two-tier pavilion, and the
// profile along the length of marquise, pear, oval and princess. They read
// the plan about (TopX, SideY), which the side views set to the side-view
// centre, and draw nothing; unwritten points keep their values.
#include "common/shared_state.h"

namespace dorva {

// Points 0..15, ProfileTilt, and TableMm when the crown angle is not 0.
void BuildRoundProfile(SharedState& s);
// Points 0..8 and 12..15, ProfileTilt, TableMm, the pavilion tier depths.
// Widens the plan toward the diagonal while it works and gives back
// Diameter, Girdle, CrownHeight, TopAngle and TaperAngle exactly.
void BuildPrincessProfile(SharedState& s);
// Points 2..4 and 10, 11; for marquise, oval and princess also 0, 5..9.
// Raises TableMm to 0.1 when it is 0.1 or less.
void BuildLongAxisProfile(SharedState& s);

// The apparent tilt of the girdle plane in degrees (asin of the tilt seen
// through the turn, folded past +-90 of RotationZ).
double ApparentTiltDegrees(const SharedState& s, double rotation_y, double rotation_z);

}  // namespace dorva
