#pragma once
// The texts and colours of one refresh, filled after the values are derived.
#include "common/shared_state.h"
#include "planning/proportion_display.h"

namespace dorva {

// Weight readout, value labels, titles with values, colours.
void FillParameterValues(const SharedState& s, ProportionDisplay& d);
// Grade names, sizes, yield and caption; writes GradeName and SizeText.
void FillNamesAndSizes(SharedState& s, ProportionDisplay& d);
// Label1(0) and Label2(0) by EditMode; the bruting panel's labels.
void FillEditModeReadout(const SharedState& s, ProportionDisplay& d);
// The main picture's value labels and the grade label colours.
void FillMainPicture(const SharedState& s, bool labelsChecked, ProportionDisplay& d);

}  // namespace dorva
