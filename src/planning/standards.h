#pragma once
// Proportion standards: the twelve rows of the cut's standards table applied
// to the current plan (Ctrl/Alt+F1..F12, the Standards menu).
#include "common/shared_state.h"
#include "planning/planning_services.h"

namespace dorva {

// Copies BottomAngle, TopAngle (single), Girdle and CrownHeight of the row
// (0..11) into the current plan; an unreadable entry is skipped. When the
// table holds no file's standards for this cut it is read through the
// standards window first; still none: nothing changes and the status
// caption says so. Returns whether the row was applied. The caller refreshes.
bool ApplyStandard(SharedState& s, PlanningServices& services, int row);

// The status caption of a cut without standards.
std::string NoStandardsCaption(int shape);

// Fits crown, girdle and pavilion to the standard row that the graded total
// depth of the stone's level lines chooses, in at most ten rounds.
void MatchStandardByDepth(SharedState& s);

}  // namespace dorva
