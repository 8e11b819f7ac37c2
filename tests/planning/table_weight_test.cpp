/*
 * Checks the table width and carat weight that ComputeTableAndWeight and EstimateWeight derive
 * from a plan's proportions. A Cut in millimetres is turned into a planning state, the table is
 * computed first, and the weight is then read either rounded from the plan or unrounded from
 * EstimateWeight. The expected values come from separate routes: the formulas written out again,
 * ratios in which common factors cancel, a numerically integrated solid, and length x width x
 * depth rules.
 */
#include "planning/table_weight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "planning/planning_fixture.h"
#include "platform/runtime/vb_number.h"

namespace dorva {
namespace {

// Degrees to radians. It differs from pi / 180 by about one part in 10^15, far below the 1e-12
// tolerances used here.
constexpr double kDeg = 0.017453292519943278;
double TanDeg(double a) { return std::tan(a * kDeg); }

// Dm is in millimetres, and G and CH are percentages of it. BA is a pavilion angle for cuts 1 to 6
// but a pavilion depth in percent for cuts 7 to 12. The tests fill this by position, so reordering
// the fields would silently change the cases.
struct Cut {
  int shape;
  double Dm, AR, BA;
  float TA;
  double CH, G, TP, CR, WA;
};

SharedState StateFor(const Cut& c) {
  SharedState s = testing::BrilliantState();
  PlanRecord& p = s.plan;
  p.ShapeType[0] = static_cast<int16_t>(c.shape);
  // The plan holds diameters in hundredths of a millimetre, so 5.2 mm is stored as 520.
  p.Diameter[0] = c.Dm * 100;
  p.AspectRatio[0] = c.AR;
  p.BottomAngle[0] = c.BA;
  p.TopAngle[0] = c.TA;
  p.CrownHeight[0] = c.CH;
  p.Girdle[0] = c.G;
  p.TaperAngle[0] = c.TP;
  p.Corner[0] = c.CR;
  s.planning.WeightAdjust = c.WA;
  return s;
}

// Returns the unrounded estimate, because the weight kept in the plan is rounded to three decimals
// and could not meet the 1e-12 ratio checks. The table has to be computed first: the emerald
// formula reads it.
double WeightOf(const Cut& c) {
  SharedState s = StateFor(c);
  ComputeTableAndWeight(s);
  return EstimateWeight(s, 0);
}

// A 15 % crown on 650 units is 97.5 high. At 34.5 degrees it takes about 141.9 off each side,
// which leaves 366.3 units: 3.663 mm, or 56.35 %.
TEST(WeightEstimate, BrilliantOfTheWorkedExample) {
  SharedState s = testing::BrilliantState();
  ComputeTableAndWeight(s);
  EXPECT_NEAR(s.plan.TablePercent[0], 56.35, 0.005);
  EXPECT_NEAR(s.planning.TableMm, 3.663, 0.0005);
  EXPECT_DOUBLE_EQ(s.plan.Weight[0], 1.069);
  // The table is held in single precision, its step to % too.
  const float width = static_cast<float>(650 - 2 * (650 * 15.0 / 100) / std::tan(34.5f * kDeg));
  // Exact equality holds only if the narrowing to float happens at the same two places as in the
  // tested code.
  EXPECT_EQ(s.plan.TablePercent[0], static_cast<float>(width * 100 / 650.0));
}

// The formulas as the weight table writes them, evaluated here piece by piece.
double FromFormulaText(const Cut& c, float table) {
  const double Dm = c.Dm, AR = c.AR, BA = c.BA, CH = c.CH, G = c.G, TP = c.TP, CR = c.CR, WA = c.WA;
  const double TA = c.TA;
  // Pavilion depth is half the width times the tangent of the angle; diag measures across the
  // corners of a square instead.
  const auto Pd = [&](bool diag) { return Dm * (diag ? std::sqrt(2.0) : 1.0) * TanDeg(BA) / 2; };
  const double Hc = Dm * CH / 100;
  // The adjustment thins the girdle before it is weighed. With G = 3, k = 2 and WA = 130 the
  // girdle counts as 3 - 2.6 = 0.4 %.
  const auto Gk = [&](double k) { return Dm * (G - k * WA / 100) / 100; };
  const auto E = [&](double k, bool diag = false) { return 1.04 * Pd(diag) + 0.81 * Hc + 2.4 * Gk(k); };
  // Crown angle correction, which is exactly 1 at the reference angle a and changes by sl for each
  // degree away from it.
  const auto C = [&](double a, double sl) { return 1 + (TA - a) * sl; };
  const double S = std::pow(Dm, 3) * (0.00006961 * BA + 0.0000991 * (AR - 1) * BA + 0.000124873 * CH +
                                      0.00015 * (AR - 1) * CH);
  const double emerald = 0.008374 * Dm * AR * Dm * (Dm * (BA + G + CH) / 100) *
                         (1 + 0.02 * (G - 2) + 0.005 * (table - 55) - 0.003 * (TP - 22.5) + 0.178 * (AR - 1.5));
  const double adjust = 1 - WA / 1000;
  switch (c.shape) {
    // The float constants are widened on purpose. A double 0.0058 differs from 0.0058f by far more
    // than the 1e-12 relative tolerance of the comparison.
    case 2: return double(0.0058f) * AR * Dm * Dm * E(3) * C(34.5, 0.007);  // 1.5 <= AR < 2
    case 3: return double(0.0059f) * AR * Dm * Dm * E(2) * C(34.5, 0.007);  // 1.2 <= AR < 1.5
    case 4: return double(0.006f) * std::pow((1 + AR) * Dm / 2, 2) * E(2) * C(34.5, 0.007);
    case 5: return double(0.0058f) * Dm * Dm * E(2) * C(34.5, 0.007) * (1 + 0.31 * (AR - 1));
    case 6: return double(0.0073f) * AR * Dm * Dm * E(2, true) * C(18, 0.007) * (1 + 0.005 * (TP - 58)) * adjust;
    case 7: return (G * AR * Dm * Dm * 0.00176 + S) * (1 - (100 - TP) * 0.005) / 1.105 * C(30, 0.007) * adjust;
    case 8: return emerald * adjust;
    case 9: return 0.00005974 * AR * std::pow(Dm, 3) * (G - WA / 100 + CH + BA) * C(34, 0.007) * adjust;
    case 10:
      return ((G - WA / 100) * AR * Dm * Dm * 0.00176 + S) * C(30, 0.007) / 1.125 *
             (1 - std::pow(CR * 0.1, 2.5) / 165) * (1 + 0.005 * (TP - 58)) * adjust;
    case 11:
      return 0.000094 * AR * std::pow(Dm, 3) * (CH + BA + G - WA / 100) * (1 + 0.0025 * (BA - 45.3)) *
             C(31, 0.0028) * adjust;
    case 12: return emerald * 0.96 * adjust;
    default: return 0;
  }
}

// The brilliant is absent because FromFormulaText has no case for it; other tests here cover it.
// WA = 130 makes the final factor 0.87 for the cuts that use it.
TEST(WeightEstimate, EachCutFollowsItsFormula) {
  const Cut cuts[] = {
      {2, 5.2, 1.8, 41, 34.5f, 14, 3, 58, 0, 130}, {3, 6.1, 1.4, 40.5, 33.5f, 14.5, 2.8, 58, 0, 130},
      {4, 6.0, 1.35, 41, 34, 14, 3, 58, 0, 130},   {5, 7.0, 1.0, 41, 34, 14, 3, 58, 0, 130},
      {6, 5.5, 1.05, 41, 18, 8, 2.5, 60, 0, 130},  {7, 3.0, 1.8, 45.3, 40, 13, 2, 100, 0, 130},
      {8, 6.0, 1.5, 49.5, 40, 14.3, 2, 22.5, 0, 130}, {9, 6.0, 1.155, 41, 34, 12, 4, 15, 0, 130},
      {10, 6.0, 1.3, 40, 31, 10.9, 2.5, 55, 15, 130}, {11, 6.0, 1.8, 45.3, 31, 13, 2, 55, 15, 130},
      {12, 6.0, 1.0, 40, 34, 12.9, 3.6, 60, 15, 130},
  };
  for (const Cut& c : cuts) {
    SCOPED_TRACE(c.shape);
    SharedState s = StateFor(c);
    ComputeTableAndWeight(s);
    // Takes the table from the state just computed, so an error in the table alone would not show
    // up here.
    const double expected = FromFormulaText(c, s.plan.TablePercent[0]);
    EXPECT_NEAR(EstimateWeight(s, 0), expected, 1e-12 * expected);
    EXPECT_EQ(s.plan.Weight[0], vb::RoundDecimals(expected, 3));
    EXPECT_GT(s.plan.Weight[0], 0.1);
  }
}

TEST(WeightEstimate, AdjustDividesOnlyTheFancyStepCuts) {
  // The baguette takes the adjustment only as the final factor; the
  // brilliant only through its girdle.
  Cut baguette{7, 3.0, 1.8, 45.3, 40, 13, 2, 100, 0, 0};
  // Taken with WA = 0, so the ratio below isolates the factor 1 - 130 / 1000 = 0.87.
  const double plain = WeightOf(baguette);
  baguette.WA = 130;
  EXPECT_NEAR(WeightOf(baguette) / plain, 0.87, 1e-12);

  Cut round{1, 6.5, 1, 40.8, 34.5f, 15, 3, 58, 0, 100};
  const Cut roundThinner{1, 6.5, 1, 40.8, 34.5f, 15, 2, 58, 0, 0};
  // For the brilliant, WA = 100 takes one percentage point off the girdle, so 3 % adjusted must
  // weigh the same as 2 % unadjusted.
  EXPECT_NEAR(WeightOf(round), WeightOf(roundThinner), 1e-12);
}

// Both weights differ only in aspect ratio, so depth and crown terms cancel and only the
// coefficient and the effective ratio remain.
TEST(WeightEstimate, AspectRatioBandsJoinTheirNeighbours) {
  const auto ratio = [](int shape, double ar1, double ar2) {
    return WeightOf({shape, 6, ar1, 41, 34.5f, 14, 3, 58, 0, 0}) / WeightOf({shape, 6, ar2, 41, 34.5f, 14, 3, 58, 0, 0});
  };
  // Marquise: below the band the true ratio, in it 1.999 and a ramp, above it 0.0056.
  EXPECT_NEAR(ratio(2, 2.0, 1.9999), 1.999 / 1.9999, 1e-12);
  // Near the top of the band 0.0058 x 1.999 x 1.013986 = 0.011756, against 0.0056 x 2.1 = 0.01176
  // just above it. The constants are plain doubles here, so the tolerance is 1e-6.
  EXPECT_NEAR(ratio(2, 2.0999, 2.1), (0.0058 * 1.999 * (1 + 0.14 * 0.0999)) / (0.0056 * 2.1), 1e-6);
  EXPECT_NEAR(ratio(2, 2.0999, 2.1), 1, 0.001);
  // Pear: 0.0061 steps to 0.0059 at 1.2 with no band; 1.5999 and 1.6 nearly meet.
  EXPECT_NEAR(ratio(3, 1.2, 1.1999), double(0.0059f) * 1.2 / (double(0.0061f) * 1.1999), 1e-12);
  EXPECT_NEAR(ratio(3, 1.5999, 1.6), (0.0059 * 1.499 * (1 + 0.31 * 0.0999)) / (0.0057 * 1.6), 1e-6);
  EXPECT_NEAR(ratio(3, 1.5999, 1.6), 1, 0.002);
}

TEST(WeightEstimate, RadiantCornerAndUnknownCut) {
  const Cut square{10, 6, 1.3, 40, 31, 10.9, 2.5, 55, 0, 0};
  Cut cornered = square;
  // 40 x 0.1 = 4, and 4 to the power 2.5 is 32, the numerator of the expected loss.
  cornered.CR = 40;
  EXPECT_NEAR(WeightOf(cornered) / WeightOf(square), 1 - 32.0 / 165, 1e-12);  // 19.4 % less
  for (int shape : {0, 13, -1}) {
    SharedState s = StateFor({shape, 6, 1, 41, 34, 14, 3, 58, 0, 0});
    // A leftover weight shows that an unknown cut has its weight overwritten with zero, not merely
    // left alone.
    s.plan.Weight[0] = 5;
    ComputeTableAndWeight(s);
    EXPECT_EQ(s.plan.Weight[0], 0) << shape;
  }
}

// At 2.05 the marquise estimate works with 1.999 and a ramp. That substitute ratio, and the
// diameter in millimetres, must not leak back into the plan.
TEST(WeightEstimate, LeavesDiameterAndRatioAlone) {
  SharedState s = StateFor({2, 6, 2.05, 41, 34.5f, 14, 3, 58, 0, 0});
  ComputeTableAndWeight(s);
  EXPECT_EQ(s.plan.Diameter[0], 600);
  EXPECT_EQ(s.plan.AspectRatio[0], 2.05);
}

TEST(WeightEstimate, FlatCrownKeepsTheTableHandedIn) {
  // The statistics hand in the largest measured table with an unmeasured crown.
  SharedState s = testing::BrilliantState();
  // A zero crown angle has a zero tangent, so no table can be derived from it. The percentage
  // already in the plan stays and still gives TableMm: 6.5 x 0.585 = 3.8025.
  s.plan.TopAngle[0] = 0;
  s.plan.TablePercent[0] = 58.5f;
  ComputeTableAndWeight(s);
  EXPECT_EQ(s.plan.TablePercent[0], 58.5f);
  EXPECT_NEAR(s.planning.TableMm, 6.5 * 0.585, 1e-5);
  EXPECT_GT(s.plan.Weight[0], 0.9);
}

// The Read flag separates steps that were never loaded, which weigh like the neutral set, from
// loaded zeros, which cut the weight to below 0.4 of it.
TEST(WeightEstimate, EmeraldStepsNeverReadAreNeutral) {
  const Cut emerald{8, 6.0, 1.5, 49.5, 40, 14.3, 2, 22.5, 0, 0};
  SharedState unread = StateFor(emerald);
  ComputeTableAndWeight(unread);
  SharedState neutral = StateFor(emerald);
  neutral.viewer3d.EmeraldSteps = {0, 0, 50, 0, 0, 0, 40, 0, true};
  ComputeTableAndWeight(neutral);
  EXPECT_EQ(unread.plan.Weight[0], neutral.plan.Weight[0]);
  SharedState zeros = StateFor(emerald);
  zeros.viewer3d.EmeraldSteps.Read = true;  // a file of zeros is the operator's choice
  ComputeTableAndWeight(zeros);
  EXPECT_LT(zeros.plan.Weight[0], 0.4 * unread.plan.Weight[0]);
  // Square radiant: the emerald value x 0.96.
  Cut sq = emerald;
  sq.shape = 12;
  EXPECT_NEAR(WeightOf(sq), 0.96 * WeightOf(emerald), 1e-12);
}

// Volume of revolution of the brilliant's profile: cone, cylinder, frustum,
// integrated numerically (Simpson), in mm^3.
double BrilliantVolume(double Dm, double BA, double TA, double CH, double G) {
  const double R = Dm / 2, pd = R * TanDeg(BA), gk = Dm * G / 100, hc = Dm * CH / 100;
  const double t = R - hc / TanDeg(TA);  // half the table
  // Radius at height h above the culet: it grows linearly to R, stays at R through the girdle,
  // then shrinks linearly to half the table.
  const auto radius = [&](double h) {
    if (h < pd) return R * h / pd;
    if (h < pd + gk) return R;
    return R - (R - t) * (h - pd - gk) / hc;
  };
  const auto integrate = [&](double a, double b) {
    const int n = 2000;
    const double step = (b - a) / n;
    double sum = 0;
    for (int i = 0; i <= n; ++i) {
      // Keeps the last sample inside the piece being integrated.
      const double r = radius(std::min(a + i * step, b - 1e-12));
      const double area = std::numbers::pi * r * r;
      // Simpson weights 1, 4, 2, ..., 4, 1, which require an even n.
      sum += area * (i == 0 || i == n ? 1 : i % 2 ? 4 : 2);
    }
    return sum * step / 3;
  };
  // Each piece is integrated alone because the area is quadratic in h only within a piece, where
  // Simpson's rule is exact. A step across a kink would lose that.
  return integrate(0, pd) + integrate(pd, pd + gk) + integrate(pd + gk, pd + gk + hc);
}

// 0.0176 ct per mm^3 is 3.52 g/cm^3 at 0.2 g per carat. One further factor, 1.0511, has to fit all
// four proportion sets within 0.1 %.
TEST(WeightEstimate, BrilliantIsItsVolumeAtDiamondDensity) {
  const Cut cases[] = {{1, 6.5, 1, 40.8, 34.5f, 15, 3, 58, 0, 0},
                       {1, 5.0, 1, 41.5, 33.0f, 13, 2.5, 58, 0, 0},
                       {1, 8.2, 1, 40.0, 36.0f, 16.5, 4, 58, 0, 0},
                       {1, 3.1, 1, 42.5, 30.0f, 11, 1.5, 58, 0, 0}};
  for (const Cut& c : cases) {
    const double volume = BrilliantVolume(c.Dm, c.BA, c.TA, c.CH, c.G);
    EXPECT_NEAR(WeightOf(c), volume * 0.0176 * 1.0511, 0.001 * WeightOf(c)) << c.Dm;
  }
}

TEST(WeightEstimate, PublishedRulesOfThumbAgree) {
  struct Rule {
    Cut cut;
    double factor;     // ct per mm^3 of length x width x depth
    double tolerance;  // relative
  };
  const Rule rules[] = {
      {{1, 6.5, 1, 40.8, 34.5f, 15, 3, 58, 0, 0}, 0.0061, 0.05},
      {{1, 6.5, 1, 40.5, 33.0f, 13.5, 2.5, 58, 0, 0}, 0.0061, 0.05},
      {{1, 6.5, 1, 41.5, 35.0f, 16, 3.5, 58, 0, 0}, 0.0061, 0.05},
      {{4, 6, 1.4, 41, 34, 14, 3, 58, 0, 0}, 0.0062, 0.06},
      {{3, 6, 1.5, 41, 34, 14, 3, 58, 0, 0}, 0.0060, 0.06},
      {{3, 6, 1.66, 41, 34, 14, 3, 58, 0, 0}, 0.0059, 0.06},
      {{5, 8, 1, 41, 34, 14, 3, 58, 0, 0}, 0.0059, 0.06},
      {{6, 6, 1, 41, 18, 8, 2.5, 58, 0, 0}, 0.0082, 0.06},
      {{8, 6, 1.5, 49.5, 40, 14.3, 2, 22.5, 0, 0}, 0.0092, 0.06},
      {{8, 6, 2.0, 49.5, 40, 14.3, 2, 22.5, 0, 0}, 0.0100, 0.06},
      {{8, 6, 2.5, 49.5, 40, 14.3, 2, 22.5, 0, 0}, 0.0106, 0.06},
      {{2, 6, 1.5, 41, 34, 14, 3, 58, 0, 0}, 0.00565, 0.09},
      {{2, 6, 2.0, 41, 34, 14, 3, 58, 0, 0}, 0.0058, 0.09},
      {{2, 6, 2.5, 41, 34, 14, 3, 58, 0, 0}, 0.0062, 0.09},
  };
  for (const Rule& r : rules) {
    const Cut& c = r.cut;
    // Pavilion depth in percent of the width. Cut 6 is measured over the diagonal, and from cut 7
    // on BA already is the percentage.
    const double pav = c.shape == 6 ? 50 * std::sqrt(2.0) * TanDeg(c.BA) : c.shape >= 7 ? c.BA : 50 * TanDeg(c.BA);
    const double depthMm = c.Dm * (pav + c.G + c.CH) / 100;
    // For the emerald with ratio 1.5 the depth is 6 x 65.8 % = 3.948 mm, so the rule gives 1.5 x
    // 36 x 3.948 x 0.0092 = 1.96 ct.
    const double rule = c.AR * c.Dm * c.Dm * depthMm * r.factor;
    const double w = WeightOf(c);
    EXPECT_NEAR(rule / w, 1, r.tolerance) << "cut " << c.shape << " L/W " << c.AR;
  }
}

}  // namespace
}  // namespace dorva
