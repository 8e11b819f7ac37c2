// The fancy cuts 7 to 11 together: closed and wound one way at their
// default proportions, as full as the convex hull of their own vertices,
// as heavy as the trade's weight factors say, and what they write into
// the plan.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/cuts/cut_test_support.h"

namespace dorva::fitting {
namespace {

using namespace testing;

struct SolidCase {
  const char* name;
  int16_t shape;
};

class FancyCutIISolid : public ::testing::TestWithParam<SolidCase> {};

TEST_P(FancyCutIISolid, ClosedWoundInwardAndAsFullAsItsHull) {
  BuiltCut b(DefaultProportions(GetParam().shape));
  const std::vector<Face> faces = FacesOf(b.model.Polygons());
  ExpectClosedAndWound(faces);
  const double volume = SignedVolume(faces);
  EXPECT_LT(volume, 0) << "one winding for all the cut models";
  // The solids are convex: their sections' hulls are the vertices' hull.
  const double hull = SectionHullVolume(faces);
  const double off = std::fabs(volume) / hull - 1;
  std::printf("%s: volume %.2f, hull of the vertices %.2f, %+.3f %%\n", GetParam().name, -volume, hull, 100 * off);
  EXPECT_LE(std::fabs(off), 0.003);
}

INSTANTIATE_TEST_SUITE_P(Defaults, FancyCutIISolid,
                         ::testing::Values(SolidCase{"Emerald", 8}, SolidCase{"Baguette", 7}, SolidCase{"Triangle", 9},
                                           SolidCase{"Radiant", 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// Published weight factors: carats = L x W x depth (mm) x factor, the
// extents taken from the built corners, diamond at 0.0176 ct per cubic mm.
struct WeightCase {
  const char* name;
  Proportions row;
  double factor;
  double lowest, highest;  // the band of the built weight over the published one, less 1
};

class FancyCutIIWeight : public ::testing::TestWithParam<WeightCase> {};

TEST_P(FancyCutIIWeight, AgainstThePublishedFactor) {
  const WeightCase& c = GetParam();
  BuiltCut b(c.row);
  const double published = BoxRuleCarats(b.model, c.factor);
  const double off = std::fabs(SignedVolume(FacesOf(b.model.Polygons()))) * kCaratsPerMm3 / published - 1;
  std::printf("%s: %+.1f %% against the factor %.5f\n", c.name, 100 * off, c.factor);
  EXPECT_GE(off, c.lowest);
  EXPECT_LE(off, c.highest);
}

Proportions Row(int16_t shape, float aspect, float taper) {
  Proportions p = DefaultProportions(shape);
  p.aspect = aspect;
  p.taper = taper;
  return p;
}

INSTANTIATE_TEST_SUITE_P(Defaults, FancyCutIIWeight,
                         ::testing::Values(WeightCase{"EmeraldLW1", Row(8, 1, 15), 0.0080, -0.08, 0.08},
                                           WeightCase{"EmeraldLW1_5", Row(8, 1.5f, 15), 0.0092, -0.08, 0.08},
                                           WeightCase{"EmeraldLW2", Row(8, 2, 15), 0.0100, -0.08, 0.08},
                                           WeightCase{"EmeraldLW2_5", Row(8, 2.5f, 15), 0.0106, -0.08, 0.08},
                                           WeightCase{"BaguetteLW1_5", Row(7, 1.5f, 100), 0.00915, -0.08, 0.08},
                                           WeightCase{"BaguetteLW2", Row(7, 2, 100), 0.00915, -0.08, 0.08},
                                           // L the side, W its height; low from the small crown.
                                           WeightCase{"Triangle", DefaultProportions(9), 0.0057, -0.31, -0.26}),
                         [](const auto& info) { return std::string(info.param.name); });

// The radiant and the trilliant hand their corner cut to the plan being
// built and change nothing else of any plan: a Plan-2 build leaves Plan-1
// alone, a plan number out of range gets nothing.
struct CornerCase {
  const char* name;
  int16_t shape;
};

class FancyCutIIPlanCorner : public ::testing::TestWithParam<CornerCase> {};

TEST_P(FancyCutIIPlanCorner, OnlyTheCurrentPlansCornerIsWritten) {
  for (int16_t plan : {0, 1, 3, 4, -1}) {
    SCOPED_TRACE(::testing::Message() << "plan " << plan);
    SharedState s = StartedState();
    for (int slot = 0; slot < PlanRecord::kSlots; ++slot) s.plan.Corner[static_cast<size_t>(slot)] = 70 + slot;
    s.CurrentPlan = plan;
    PlanRecord expected = s.plan;
    if (plan >= 0 && plan < PlanRecord::kSlots) expected.Corner[static_cast<size_t>(plan)] = 12.5;
    clsPreDefObject m(s);
    Proportions p = DefaultProportions(GetParam().shape);
    p.corner = 12.5f;
    Apply(m, p);
    m.CreateShape();
    EXPECT_EQ(s.plan.Corner, expected.Corner);
    EXPECT_TRUE(s.plan == expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Plans, FancyCutIIPlanCorner,
                         ::testing::Values(CornerCase{"Radiant", 10}, CornerCase{"Trilliant", 11}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dorva::fitting
