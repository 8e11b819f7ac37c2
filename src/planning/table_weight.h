#pragma once
// Table width and estimated polished weight of the current plan.
#include "common/shared_state.h"

namespace dorva {

// Sets TablePercent (single) and TableMm of the current plan from its crown,
// then its Weight in carats (3 decimals) by the volume formula of its cut.
// Diameter and AspectRatio of the slot are not changed.
void ComputeTableAndWeight(SharedState& s);

// The weight before rounding, from the slot's values and the table just
// derived; exposed for the tests of the single formulas.
double EstimateWeight(const SharedState& s, int slot);

}  // namespace dorva
