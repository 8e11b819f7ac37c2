#pragma once
// A value the operator knows of the stone, typed for the parameter of the
// current edit mode (the dialog dianm), and the signed step of that
// parameter (StepCurrentParameter).
#include <cstdint>
#include <string>

#include "common/shared_state.h"
#include "planning/placement/placement_services.h"

namespace dorva {

// What the dialog's box shows when it opens: the current value of the edit
// mode's parameter ("0.00"; the length in mm "0.000" in mode 8; the
// diameter in mm for modes without a table row).
std::string KnownParameterText(const SharedState& s);

// Applies the text the box holds when the dialog closes. Nothing changes
// when it is the text shown at the opening, when it is not a number, or
// when the number lies outside what the parameter accepts (a diameter must
// lie above 0 and below 20 mm). The plan is not refreshed.
void ApplyKnownParameter(SharedState& s, const std::string& text, const std::string& shown);

// Whether the text reads as a number (blanks around it, a sign, digits
// with one decimal point, an exponent).
bool IsNumericText(const std::string& text);

// Changes the edit mode's parameter by amount in direction 1 (plus) or 2
// (minus), shows it in the Parameter window's first row and sends the
// mode's key; in mode 9 it turns the stone by as many half-steps either way
// and the top-view position with it. Ends with the refresh key (code 1).
void StepCurrentParameter(SharedState& s, PlacementServices& services, int16_t amount, int direction);

}  // namespace dorva
