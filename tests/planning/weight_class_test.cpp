/*
 * Runs the weight, sieve and girdle classification and the critical-weight warning over tables
 * placed on and beside their limits. Each case starts from a fresh BrilliantState, sets the few
 * plan values it needs, calls one function and reads the result back from the shared state or a
 * display model. The blink test instead keeps one state across two calls, because the phase stored
 * by the first decides the second.
 */
#include "planning/weight_class.h"

#include <gtest/gtest.h>

#include "planning/planning_fixture.h"
#include "platform/runtime/vb_number.h"

namespace dorva {
namespace {

TEST(SizeClass, WeightClassBoundsAreClosedBelow) {
  struct Case {
    double weight;
    int cls;
  };
  // A limit belongs to the class above it: 0.179 gives 1 and 0.18 gives 2. Class 0 covers both
  // ends, below 0.08 and from 2.0 up.
  const Case cases[] = {{0.05, 0}, {0.0799, 0}, {0.08, 1},  {0.179, 1},  {0.18, 2},  {0.45, 6},  {0.5, 7},
                        {0.899, 8}, {0.9, 9},   {0.95, 10}, {0.999, 10}, {1.0, 11}, {1.5, 12}, {1.9999, 12},
                        {2.0, 0},  {7.3, 0}};
  for (const Case& c : cases) {
    SharedState s = testing::BrilliantState();
    s.plan.Weight[0] = c.weight;
    ClassifyWeight(s);
    EXPECT_EQ(s.planning.WeightClass, c.cls) << c.weight;
  }
  SharedState s = testing::BrilliantState();
  EXPECT_EQ(s.planning.SizeNames[0], "-11 ");
  EXPECT_EQ(s.planning.SizeNames[5], "2.5p");
  EXPECT_EQ(s.planning.SizeNames[12], "+1.5");
}

TEST(SizeClass, SieveBandsOpenBelowClosedAbove) {
  struct Case {
    double mm;
    float charni;
  };
  // Here a limit belongs to the band below it: 2.1 gives 8 and 2.11 gives 8.5. Sizes outside the
  // bands, such as 0.9 and 17.15, give 0.
  const Case cases[] = {{0.9, 0},    {0.95, 0.1f}, {1.0, 0.1f}, {1.12, 1},   {1.15, 1},   {1.16, 2},
                        {1.9, 7},    {2.0, 7.5f},  {2.01, 8},   {2.05, 8},   {2.1, 8},    {2.11, 8.5f},
                        {2.3, 9},    {2.31, 9.5f}, {5.7, 26},   {17.1, 83},  {17.15, 0},  {0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(CharniOf(c.mm), c.charni) << c.mm;
    // The same through the plan's diameter in picture units (rounded to hundredths).
    SharedState s = testing::BrilliantState();
    // Multiplying by 100 can miss a limit by a binary rounding error, and a value a hair above a
    // limit falls into the next band. Rounding puts it back on the limit.
    s.plan.Diameter[0] = vb::RoundDecimals(c.mm * 100, 2);
    s.plan.Weight[0] = 1;
    ClassifyWeight(s);
    EXPECT_EQ(s.planning.Charni, c.charni) << c.mm;
  }
  // Every tenth edge from 2.0 to 17.1, written as the operator reads it.
  for (int k = 0; k <= 150; ++k) {
    // Dividing whole numbers gives the same double as the written decimal, where adding 0.1
    // repeatedly would drift. k = 0 is 2.1 with 8, and k = 150 is 17.1 with 83.
    const double edge = (21 + k) / 10.0;
    EXPECT_EQ(CharniOf(edge), 8 + 0.5f * k) << edge;
  }
}

TEST(SizeClass, GirdleDescriptionWithWeightAllowance) {
  struct Case {
    double weight, girdle;
    const char* text;
  };
  // The same girdle value of 0.25 reads differently at 1.0 and at 0.2 carats. The names are padded
  // to seven characters, so the trailing blanks count in the comparison.
  const Case cases[] = {{1.0, 0.25, "V. THiN"}, {0.2, 0.25, "THIN   "}, {1.0, 0.05, "EX.THIN"},
                        {0.5, 1.0, "THIN   "}, {0.5, 1.01, "MEDIUM "}, {0.7, 1.0, "THIN   "},  {1.0, 5.7, "EX.THIK"},
                        {1.0, 2.96, "THICK  "}, {1.0, 2.959, "S.THICK"}};
  for (const Case& c : cases) {
    SharedState s = testing::BrilliantState();
    s.plan.Weight[0] = c.weight;
    const int cls = ClassifyGirdle(s, c.girdle);
    EXPECT_EQ(cls, s.planning.GirdleClass);
    EXPECT_EQ(s.planning.GirdleDescriptions[cls], c.text) << c.weight << " " << c.girdle;
  }
}

TEST(SizeClass, CriticalWeightExcludesItsBoundsAndAdvises) {
  struct Case {
    double weight;
    int flag;
  };
  // Both bounds are outside the range: 0.90 and 0.99 give 0, 0.95 gives 1. 1.45 matches only
  // through entry 7, so the search has to go past the first entry.
  const Case cases[] = {{0.95, 1}, {0.90, 0}, {0.99, 0}, {0.5, 0}, {1.45, 1}};
  for (const Case& c : cases) {
    SharedState s = testing::BrilliantState();
    s.planning.CriticalWeightTable.Low[0] = 0.90;
    s.planning.CriticalWeightTable.High[0] = 0.99;
    s.planning.CriticalWeightTable.Low[7] = 1.4;
    s.planning.CriticalWeightTable.High[7] = 1.49;
    s.shell.settings.WeightBackColour = 14;
    s.plan.Weight[0] = c.weight;
    testing::FakePlanningServices services;
    // Starts switched on, so a weight that isn't critical has to switch it off.
    services.timer3 = true;
    ProportionDisplay d;
    CheckCriticalWeight(s, services, d);
    EXPECT_EQ(s.planning.CriticalFlag, c.flag) << c.weight;
    EXPECT_EQ(services.timer3, c.flag == 1);
    EXPECT_EQ(d.main11.Label5.Back, vb::QBColor(14));
    EXPECT_EQ(d.main11.Label5.Fore, vb::QBColor(12));
    // The amount is the upper bound in cents plus 0.10: 0.99 becomes 99.10 and 1.49 becomes
    // 149.10.
    if (c.weight == 0.95) {
      EXPECT_EQ(*d.main11.Label5.ToolTip,
                "It is advisable to change your Cut Slightly to Take the Next Pointer  i.e  99.10 Cents   ");
      EXPECT_EQ(*d.main1.PictureToolTip, "Change your Cut Slightly to Take the Next Pointer  i.e  99.10 Cents  ");
    } else if (c.flag == 0) {
      EXPECT_EQ(*d.main11.Label5.ToolTip, "Estimated Weight in Carats");
      EXPECT_EQ(*d.main1.PictureToolTip, "");
    } else {
      EXPECT_EQ(*d.main1.PictureToolTip, "Change your Cut Slightly to Take the Next Pointer  i.e  149.10 Cents  ");
    }
  }
}

TEST(SizeClass, BlinkAlternatesTheWeightColour) {
  SharedState s = testing::BrilliantState();
  s.shell.settings.WeightForeColour = 9;
  s.plan.Weight[0] = 0.9512;
  ParameterWindowModel w;
  // The first call ends in phase 1 with the colour from the settings, the second in phase 0 with
  // colour 0. The weight 0.9512 is shown with three decimals.
  BlinkCriticalWeight(s, {2026, 3, 4, 9, 5, 7}, w);
  EXPECT_EQ(s.planning.BlinkPhase, 1);
  EXPECT_EQ(w.Label5.Fore, vb::QBColor(9));
  EXPECT_EQ(*w.Label5.Text, "0.951");
  EXPECT_EQ(*w.Label4.Text, "Wt");
  EXPECT_EQ(*w.llb3.Text, "09:05:07");
  BlinkCriticalWeight(s, {2026, 3, 4, 9, 5, 8}, w);
  EXPECT_EQ(s.planning.BlinkPhase, 0);
  EXPECT_EQ(w.Label5.Fore, vb::QBColor(0));
}

}  // namespace
}  // namespace dorva
