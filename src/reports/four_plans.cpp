/*
 * Compares the first two plan slots column by column, then totals weight and price over four
 * slots, so the totals can exceed the sum of the two columns.
 */
#include "reports/four_plans.h"

#include "reports/report_text.h"

namespace dorva::reports {

std::optional<std::string> FourPlanShapeTitle(int shape) {
  static const char* const titles[] = {"BRILLIANT", "MARQUISE", "  PEAR",   "  OVAL",     "  HEART",
                                       "PRINCESS",  "BUGUETTE", "EMARALD ", "TRIANGLE", "RADIANT"};
  // Cuts count from 1 and the table from 0; the check keeps the index within its ten titles.
  if (shape < 1 || shape > 10) return std::nullopt;
  return titles[shape - 1];
}

FourPlansTexts LoadFourPlans(const SharedState& s, const std::array<double, 4>& prices) {
  FourPlansTexts t;
  const PlanRecord& p = s.plan;
  double highest = 0;
  // Each value row takes four labels, so column i of row n is label 4n + i: the second plan's
  // diameter is label 9.
  for (std::size_t i = 0; i < 2; ++i) {
    t.label2[i] = FourPlanShapeTitle(p.ShapeType[i]);
    t.row_heading[i] = "plan-" + std::to_string(i + 1);
    t.label2[i + 4] = p.GradeName[i];
    t.label2[i + 8] = Num(Div(p.Diameter[i], s.shell.calibration.PixelsPerMm), "0.00");
    t.label2[i + 12] = Num(p.TotalDepth[i], "0.0");
    t.label2[i + 16] = Num(p.Weight[i], "0.00");
    t.label2[i + 20] = Num(prices[i], "000.00");
    // Not less than the highest so far: equal prices mark the later plan.
    if (prices[i] >= highest) {
      highest = prices[i];
      t.marked = static_cast<int>(i);
    }
  }
  double weight = 0, price = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    weight += p.Weight[i];
    price += prices[i];
  }
  t.label2[24] = Num(weight, "0.00");
  t.label2[25] = Num(price, "0.00");
  return t;
}

}  // namespace dorva::reports
