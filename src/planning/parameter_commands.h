#pragma once
// What the Parameter window's controls do, without the window: choosing the
// parameter that keys and drags change, stepping it with the mouse, the step
// speed, the selectors and the facet boxes.
#include <string_view>

#include "common/shared_state.h"
#include "planning/planning_services.h"

namespace dorva {

// Window load: the facet lengths start at 50 and 85.
void LoadParameterWindow(SharedState& s);

// Label1(k) click: rows 1..8 choose EditMode k + 1; 9/10, 21/24 and 13/22
// set the three grading switches; then the display scheme, the refresh and
// the main window.
void SelectParameter(SharedState& s, ParameterWindowServices& w, int k);

// Label2(k) mouse down with direction +1 (left button) or -1: steps the
// row's value by EditStep in the row's unit, refreshes, shows the main window.
void StepParameter(SharedState& s, ParameterWindowServices& w, int k, int direction);

// Label6/Label7 mouse down: the next larger (left) or smaller step level.
void StepSpeed(ParameterWindowServices& w, bool left_button);

// Label9(i) click, i = 0 " X", 1 " Y ", 2 "Tbl", 3 " T*".
void ChooseSelector(SharedState& s, ParameterWindowServices& w, int i);

// Text1/Text2 change: a numeric text with 10 < v < 90 is taken; returns
// whether it was.
bool AcceptFacetText(std::string_view text, double& stored);
// The text a facet box shows again when it loses the focus.
std::string FacetText(double stored);

}  // namespace dorva
