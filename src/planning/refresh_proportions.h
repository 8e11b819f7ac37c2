#pragma once
// The proportion refresh with which every change of a plan ends: clamps the
// current plan, derives its depth, table, weight, grades and sizes, and
// fills the display model that the windows show.
#include "common/shared_state.h"
#include "planning/planning_services.h"
#include "planning/proportion_display.h"

namespace dorva {

// Works on CurrentPlan. The display is cleared and refilled; services get
// it through ApplyDisplay, then the main window is repainted.
void RefreshProportions(SharedState& s, PlanningServices& services, ProportionDisplay& display);

// The steps, in the order the refresh runs them.
void ClampPlan(SharedState& s, PlanningServices& services);
void DeriveTotalDepth(SharedState& s);
void ComputeLevelLines(SharedState& s);
void ComputeTilt(SharedState& s);

// Moves and fills the main picture's value labels from the Parameter
// window's texts (called by the refresh while they are shown).
void PlaceValueLabels(const SharedState& s, ProportionDisplay& display);

}  // namespace dorva
