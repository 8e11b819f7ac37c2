#pragma once
// Size words of the current plan: weight class, sieve number ("charni"),
// girdle description, and the critical-weight warning with its blinking.
#include "common/shared_state.h"
#include "planning/planning_services.h"
#include "planning/proportion_display.h"
#include "platform/runtime/vb_text.h"

namespace dorva {

// WeightClass 0..12 from the current plan's Weight, then ComputeCharni.
void ClassifyWeight(SharedState& s);
// Charni from the current plan's diameter in mm.
void ComputeCharni(SharedState& s);
// The sieve number of a diameter in mm (0 outside the table).
float CharniOf(double mm);
// GirdleClass 0..7 of a girdle % with the allowance of the current plan's
// weight; returns the class as well.
int16_t ClassifyGirdle(SharedState& s, double girdle);

// CriticalFlag, the weight labels' colours and tool tips, the picture's tool
// tip and Timer3.
void CheckCriticalWeight(SharedState& s, PlanningServices& services, ProportionDisplay& display);
// One tick of Timer3: the clock, the blink phase and the weight text.
void BlinkCriticalWeight(SharedState& s, const vb::DateTime& now, ParameterWindowModel& window);

}  // namespace dorva
