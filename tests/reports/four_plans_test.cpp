// The plan comparison's texts: which plan the price marks, the totals over
// all four slots, the shape titles as the window shows them.
#include <gtest/gtest.h>

#include "platform/runtime/vb_text.h"
#include "reports/four_plans.h"

namespace dorva::reports {
namespace {

// Feeds LoadFourPlans a shared state and four prices, and checks the index of the marked plan and
// the optional label texts it returns. The table cases cover the marking rule and the totals; the
// last test follows two plans through their rows.
struct MarkCase {
  const char* name;
  std::array<double, 4> prices;
  int marked;
  const char* price_total;
};

// Plan 1 is marked at 200 against 100, but a tie goes to plan 2. At -5 and -3 plan 1 stays marked
// although plan 2 is higher. In the last row the 40.5 of slot 3 counts in the total and still
// isn't marked.
const MarkCase kMarks[] = {
    {"EqualPricesMarkPlan2", {120, 120, 0, 0}, 1, "240.00"},
    {"UnpricedMarksPlan2", {0, 0, 0, 0}, 1, "0.00"},
    {"HigherPlan1", {200, 100, 0, 0}, 0, "300.00"},
    {"BothBelowZeroKeepPlan1", {-5, -3, 0, 0}, 0, "-8.00"},
    {"HiddenSlotsCountInTheTotal", {10, 20, 30, 40.5}, 1, "100.50"},
};

class ReportsFourPlans : public ::testing::TestWithParam<MarkCase> {};

TEST_P(ReportsFourPlans, MarksTheHighestPriceAndTotalsAllSlots) {
  const MarkCase& c = GetParam();
  SharedState s = MakeStartState();
  s.shell.calibration.PixelsPerMm = 50;
  // Powers of two add up without binary error, so the total is exactly 0.9375.
  s.plan.Weight = {0.5, 0.25, 0.125, 0.0625};
  const FourPlansTexts t = LoadFourPlans(s, c.prices);
  EXPECT_EQ(t.marked, c.marked);
  EXPECT_EQ(t.label2[25], c.price_total);
  EXPECT_EQ(t.label2[24], "0.94");  // 0.9375 over the four slots
  EXPECT_EQ(t.label2[20], vb::Format(c.prices[0], "000.00"));
}

INSTANTIATE_TEST_SUITE_P(ReportsFourPlans, ReportsFourPlans, ::testing::ValuesIn(kMarks),
                         [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

TEST(ReportsFourPlansTexts, RowsOfPlan1AndPlan2) {
  SharedState s = MakeStartState();
  s.shell.calibration.PixelsPerMm = 40;
  s.plan.ShapeType = {3, 11, 8, 12};
  s.plan.GradeName = {"EXCEL", "GOOD ", "", ""};
  s.plan.Diameter[0] = 250;
  s.plan.Diameter[1] = 101;
  s.plan.TotalDepth[0] = 61.25f;
  s.plan.TotalDepth[1] = 58.35f;
  s.plan.Weight = {1.005, 0.5, 0, 0};
  const FourPlansTexts t = LoadFourPlans(s, {7.5, 0, 0, 0});
  EXPECT_EQ(t.label2[0], "  PEAR");
  // No value means the label is left with the text it already has.
  EXPECT_EQ(t.label2[1], std::nullopt);  // the trilliant keeps "Round"
  EXPECT_EQ(t.label2[4], "EXCEL");
  EXPECT_EQ(t.label2[5], "GOOD ");
  EXPECT_EQ(t.label2[8], "6.25");
  EXPECT_EQ(t.label2[9], "2.52");
  // 61.25 is an exact tie in binary and prints as 61.2, not 61.3.
  EXPECT_EQ(t.label2[12], "61.2");
  EXPECT_EQ(t.label2[16], "1.00");
  EXPECT_EQ(t.label2[20], "007.50");
  EXPECT_EQ(t.label2[21], "000.00");
  EXPECT_EQ(t.row_heading[0], "plan-1");
  EXPECT_EQ(t.row_heading[1], "plan-2");
  for (std::size_t slot : {2u, 3u}) EXPECT_EQ(t.label2[slot], std::nullopt) << "slots 2 and 3 have no row";
  // Titles are compared as the window shows them, trailing blank included.
  EXPECT_EQ(FourPlanShapeTitle(8), "EMARALD ");
  EXPECT_EQ(FourPlanShapeTitle(7), "BUGUETTE");
  EXPECT_EQ(FourPlanShapeTitle(12), std::nullopt);
}

}  // namespace
}  // namespace dorva::reports
