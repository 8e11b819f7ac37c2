#pragma once
// The measurement results in the plan arrays: view v of the last sequence
// into entry v (0..15) of Diameter, BottomAngle, TopAngle, CrownHeight,
// Girdle, TotalDepth and TablePercent, overwriting Plan-1 and Plan-2 on
// purpose; the statistics then put directions and means on top.
#include "common/shared_state.h"

namespace dorva::acquisition {

void CommitViewResults(SharedState& s);

}  // namespace dorva::acquisition
