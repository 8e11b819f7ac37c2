/*
 * Runs GradeCut on a sample plan and checks the classes, scores and derived percentages it leaves
 * in planning.GradeResult. Each test starts from GradedBrilliant, which loads the class tables and
 * computes table and weight, then alters plan, measured or settings values and grades. Several
 * tests grade one state repeatedly, so an altered value stays in force for the later calls unless
 * the test puts it back. The last test covers the symmetry classes, which come from a table of
 * their own.
 */
#include "planning/grading.h"

#include <gtest/gtest.h>

#include <cmath>

#include "planning/grading_fixture.h"
#include "planning/planning_fixture.h"
#include "planning/table_weight.h"

namespace dorva {
namespace {

SharedState GradedBrilliant() {
  SharedState s = testing::BrilliantState();
  // The class file is filled before table and weight are computed. Total depth is set after both,
  // so it holds whatever they wrote: 61.16 rounds to 61.2, inside class 5.
  testing::FillClassFile(s.planning);
  ComputeTableAndWeight(s);
  s.plan.TotalDepth[0] = 61.16f;
  return s;
}

TEST(GradeCut, WorkedExampleIsExcellentThroughout) {
  SharedState s = GradedBrilliant();
  GradeCut(s);
  const GradeResult& g = s.planning.GradeResult;
  for (int16_t cls : {g.ClassB, g.ClassT, g.ClassL, g.ClassTH, g.ClassStar, g.ClassUpper, g.ClassG, g.ClassLD, g.ClassO})
    EXPECT_EQ(cls, 5);
  EXPECT_EQ(g.WorstScore, 1);
  EXPECT_DOUBLE_EQ(g.GradedTable, 56.3);
  EXPECT_NEAR(g.PavilionDepthPercent, 50 * std::tan(40.8 * s.DegToRad), 1e-12);
  EXPECT_EQ(GradeNameOf(s.planning, g.ClassO), "EX   ");
  // Entry 9 closes the last class, with 99.99 in the rising angle column and 0 in the falling
  // table column.
  EXPECT_EQ(s.planning.ClassTable.BottomAngle[9], 99.99);
  EXPECT_EQ(s.planning.ClassTable.Table[9], 0);
}

TEST(GradeCut, EachBoundOpensItsClass) {
  // Bound i-1 is the first value of class i; the table column falls, so
  // there bound i is the first value of class i. Entry 9 is 99.99 (table 0).
  SharedState base = GradedBrilliant();
  // A copy taken before any grading; the loop reads only entries 0 to 8 of it.
  const ClassBounds bounds = base.planning.ClassTable;
  for (int i = 1; i <= 9; ++i) {
    SCOPED_TRACE(i);
    SharedState s = base;
    s.plan.BottomAngle[0] = bounds.BottomAngle[i - 1];
    s.plan.CrownHeight[0] = bounds.CrownHeight[i - 1];
    // Class 9 would open at entry 9, which is 0, so a table of 20 is used for it, below bound 8
    // and above 0.
    s.plan.TablePercent[0] = static_cast<float>(i < 9 ? bounds.Table[i] : 20.0);
    GradeCut(s);
    const GradeResult& g = s.planning.GradeResult;
    EXPECT_EQ(g.ClassB, i);
    EXPECT_EQ(g.ClassUpper, i);
    EXPECT_EQ(g.ClassL, i);
    EXPECT_EQ(g.ScoreB, s.planning.ClassScores[i - 1]);
  }
  SharedState s = base;
  s.plan.BottomAngle[0] = 60;  // beyond bound 8, inside 99.99
  GradeCut(s);
  EXPECT_EQ(s.planning.GradeResult.ClassB, 9);
}

TEST(GradeCut, OverallIsTheHighestScoreLaterProportionWinning) {
  struct Case {
    double bottom, ratio;
    std::array<double, 9> scores;
    int overall, worst;
  };
  // In the third row classes 1 and 8 both score 11, so the expected class 1 shows which one won
  // where the worst score alone could not.
  const Case cases[] = {
      // Pavilion in class 1 (12) beats the rest at 1.
      {37.5, 1.0, {12, 10, 8, 6, 1, 7, 9, 11, 13}, 1, 12},
      // Class 1 and 9 score alike: length/width, later in the order, wins.
      {37.5, 1.06, {13, 10, 8, 6, 1, 7, 9, 11, 13}, 9, 13},
      {43.0, 0.92, {11, 10, 8, 6, 1, 7, 9, 11, 13}, 1, 11},
  };
  for (const Case& c : cases) {
    SharedState s = GradedBrilliant();
    s.planning.ClassScores = c.scores;
    s.plan.BottomAngle[0] = c.bottom;
    s.plan.AspectRatio[0] = c.ratio;
    GradeCut(s);
    EXPECT_EQ(s.planning.GradeResult.ClassO, c.overall) << c.bottom;
    EXPECT_EQ(s.planning.GradeResult.WorstScore, c.worst) << c.bottom;
  }
}

TEST(GradeCut, IdealWindowIncludesItsBounds) {
  SharedState s = GradedBrilliant();
  GradeCut(s);
  // A copy, because the next GradeCut overwrites the result that a reference would follow.
  const GradeResult before = s.planning.GradeResult;
  // Crown 34.5, table 56.3 (graded), pavilion 40.8, depth 61.2, girdle 3: each on a bound.
  s.planning.IdealWindow = {34.5, 36, 56.3, 60, 40, 40.8, 61.2, 62, 2, 3};
  GradeCut(s);
  const GradeResult& g = s.planning.GradeResult;
  for (int16_t cls : {g.ClassB, g.ClassT, g.ClassL, g.ClassTH, g.ClassStar, g.ClassUpper, g.ClassG, g.ClassLD, g.ClassO})
    EXPECT_EQ(cls, kIdealClass);
  // The ideal window changes the class only: the score stays the one the ordinary class earned.
  EXPECT_EQ(g.ScoreB, before.ScoreB);
  EXPECT_EQ(g.WorstScore, 1);
  EXPECT_EQ(GradeNameOf(s.planning, g.ClassO), "IDEAL");

  // Only 0.01 above the window's 40.8. The angle is not rounded to a tenth here, and one value
  // outside is enough to bring the overall class back to 5.
  s.plan.BottomAngle[0] = 40.81;
  GradeCut(s);
  EXPECT_EQ(s.planning.GradeResult.ClassO, 5);
}

TEST(GradeCut, DepthTableAndGirdleRoundToATenthFirst) {
  struct Case {
    double girdle, allowance;
    int cls;
  };
  const Case cases[] = {
      {2.45, 0, 5},    // 2.5: class 5 starts at 2.5
      {2.449, 0, 4},   // 2.4
      {3, 130, 4},     // graded less 1.3: 1.7
      {2.25, 0, 4},    // a true half goes to the even 2.2
  };
  for (const Case& c : cases) {
    SharedState s = GradedBrilliant();
    s.plan.Girdle[0] = c.girdle;
    // The allowance counts in hundredths: 130 takes 1.3 off a girdle of 3.
    s.planning.GirdleAllowance = c.allowance;
    GradeCut(s);
    EXPECT_EQ(s.planning.GradeResult.ClassG, c.cls) << c.girdle;
  }
  SharedState s = GradedBrilliant();
  s.plan.TotalDepth[0] = 59.46f;  // 59.5 opens class 5
  GradeCut(s);
  EXPECT_EQ(s.planning.GradeResult.ClassTH, 5);
}

TEST(GradeCut, MeasuredSwitchesAndTheOneShotBasis) {
  SharedState s = GradedBrilliant();
  s.acq.ActualHeight = 416;  // 64 % of the plan's 650
  s.shell.settings.DepthFromMeasure = 1;
  GradeCut(s);
  EXPECT_EQ(s.planning.GradeResult.ClassTH, 7);
  // Each switch is put back after its step because the same state is graded again below.
  s.shell.settings.DepthFromMeasure = 0;

  s.shell.settings.TableFromMeasure = 1;
  s.acq.TblMax = 64;
  GradeCut(s);
  EXPECT_EQ(s.planning.GradeResult.ClassL, 2);
  s.shell.settings.TableFromMeasure = 0;

  s.shell.settings.PavilionFromDepth = 1;  // 61.16 - 15 - 3
  GradeCut(s);
  // The depth came from a float literal, so 61.16 is off by up to about 2e-6; the tolerance covers
  // that.
  EXPECT_NEAR(s.planning.GradeResult.PavilionDepthPercent, 43.16, 1e-5);
  s.shell.settings.PavilionFromDepth = 0;

  // Basis 1: measured depth over the mean diameter and the thin girdle, once.
  s.acq.DiameterMean = 520;  // 80 %
  s.acq.ThinGirdleMean = 0.7;
  // GradeCut sets the basis back to 0, so the second call, with nothing else changed, grades the
  // plan's own depth and girdle again. ActualHeight is still the 416 set above, which over 520
  // gives the 80 %.
  s.planning.GradingBasis = 1;
  GradeCut(s);
  EXPECT_EQ(s.planning.GradeResult.ClassTH, 9);
  EXPECT_EQ(s.planning.GradeResult.ClassG, 2);
  EXPECT_EQ(s.planning.GradingBasis, 0);
  GradeCut(s);
  EXPECT_EQ(s.planning.GradeResult.ClassTH, 5);
  EXPECT_EQ(s.planning.GradeResult.ClassG, 5);

  // No mean measured: the plan's diameter, never a division by zero.
  s.acq.DiameterMean = 0;
  // Basis 2 uses the measured depth but leaves the girdle to the plan: 416 / 650 is 64 %, class 7
  // as in the first step, while the thin girdle of 0.7 plays no part.
  s.planning.GradingBasis = 2;
  GradeCut(s);
  EXPECT_EQ(s.planning.GradeResult.ClassTH, 7);
  EXPECT_EQ(s.planning.GradeResult.ClassG, 5);
}

TEST(GradeCut, ValueInNoClassTakesTheNearerEnd) {
  SharedState s = GradedBrilliant();
  // Starting from class 3 shows that the later class 1 comes from the new value and was not kept
  // from the last grading.
  s.plan.BottomAngle[0] = 39.6;  // class 3 first
  GradeCut(s);
  ASSERT_EQ(s.planning.GradeResult.ClassB, 3);
  s.plan.BottomAngle[0] = 30;       // below bound 0
  s.plan.TablePercent[0] = 75;      // above the falling column's top
  s.plan.CrownHeight[0] = 120;      // beyond 99.99
  GradeCut(s);
  const GradeResult& g = s.planning.GradeResult;
  EXPECT_EQ(g.ClassB, 1);
  EXPECT_EQ(g.ScoreB, 12);
  EXPECT_EQ(g.ClassL, 1);
  EXPECT_EQ(g.ClassUpper, 9);
  EXPECT_EQ(g.ScoreUpper, 13);
  // The crown's 13 beats the pavilion's 12, so the crown's class becomes the overall one.
  EXPECT_EQ(g.ClassO, 9);
}

TEST(GradeCut, SymmetrySpreadOnABoundTakesTheBetterClass) {
  SharedState s = GradedBrilliant();
  // A reference into the state, so the check after the loop sees what GradeCut wrote into the
  // table.
  SymmetryBounds& t = s.planning.SymmetryClassTable;
  t.Bot = {2, 1.5, 1, 0.6, 0.3, 0, 0, 0};
  t.Dia = {3, 2, 1.5, 1, 0.5, 0, 0, 0};
  struct Case {
    double spread;
    int cls;
  };
  // With bounds 2, 1.5, 1, 0.6 and 0.3, a spread of 1 ends class 2 and opens class 3, and class 3
  // is taken. Class 8 means that no class fits: above 2, or below the -20 that closes class 5.
  const Case cases[] = {{2.5, 8}, {2, 1}, {1.2, 2}, {1, 3}, {0.6, 4}, {0.04, 5}, {0.05, 5}, {-30, 8}};
  for (const Case& c : cases) {
    s.acq.BotMax = 41 + c.spread;
    s.acq.BotMin = 41;
    GradeCut(s);
    EXPECT_EQ(s.planning.GradeResult.BotSym, c.cls) << c.spread;
  }
  EXPECT_EQ(t.Bot[5], -20);
  // Diameter spread in % of the mean; a mean of 0 counts as 100.
  s.acq.BotMax = s.acq.BotMin = 41;
  s.acq.DiameterMax = 101.5;
  s.acq.DiameterMin = 100;
  // With the mean taken as 100, a spread of 1.5 is 1.5 %, the bound between classes 2 and 3, so
  // class 3 results. The 100 serves the division only and is not written back.
  s.acq.DiameterMean = 0;
  GradeCut(s);
  EXPECT_EQ(s.planning.GradeResult.DiaSym, 3);
  EXPECT_EQ(s.planning.GradeResult.BotSym, 5);
  EXPECT_EQ(s.planning.GradeResult.OvrallSym, 3);  // the smallest class found
  EXPECT_EQ(s.acq.DiameterMean, 0);
}

}  // namespace
}  // namespace dorva
