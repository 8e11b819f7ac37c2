#pragma once
// The plan comparison fourpln ("Four-Plans") as texts: Plan-1 and Plan-2
// side by side (shape, cut grade, diameter, depth, weight, price), the
// weight and price totals over all four plan slots, and the plan with the
// highest price marked (a tie goes to the later plan).
#include <array>
#include <optional>
#include <string>

#include "common/shared_state.h"

namespace dorva::reports {

struct FourPlansTexts {
  // Label2(0..25); nullopt keeps the design text "Round".
  std::array<std::optional<std::string>, 26> label2;
  // Label1(1), Label1(2): the row headings.
  std::array<std::string, 2> row_heading;
  int marked = 0;  // plan slot 0 or 1
};

// The shape title of a cut; nullopt for the trilliant and the square radiant.
std::optional<std::string> FourPlanShapeTitle(int shape);

// prices: the price list's price of each plan slot, 0 when never priced.
FourPlansTexts LoadFourPlans(const SharedState& s, const std::array<double, 4>& prices);

}  // namespace dorva::reports
