/*
 * Forwards two of the room's calls to free functions, whose names need the dorva qualifier because
 * the methods hide them.
 */
#include "planning/services.h"

#include "planning/refresh_proportions.h"
#include "planning/table_weight.h"

namespace dorva {

void PlanningRoom::RefreshProportions() { dorva::RefreshProportions(s_, services_, display_); }

void PlanningRoom::ComputeTableAndWeight() { dorva::ComputeTableAndWeight(s_); }

}  // namespace dorva
