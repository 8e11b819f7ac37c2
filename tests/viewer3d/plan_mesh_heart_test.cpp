// The heart's plan mesh: the worked example with the lobe's step in
// degrees, the point at ratio 1, and no result at ratios the arc cannot
// reach.
#include <gtest/gtest.h>

#include "viewer3d/plan_cut_fixture.h"

namespace dorva::viewer3d::test {
namespace {

const Plan kExample{5, 100, 1.5, 3, 15, 41, 34.5f};
const Plan kFKey{5, 100, 1, 5, 14.4, 41, 34.5f};

TEST(viewer3d_PlanMeshHeart, OverTheProportionTableAClosedOutwardSurface) {
  for (const Plan& p : ProportionTable(kFKey, true)) ExpectSound(p, 196);
}

TEST(viewer3d_PlanMeshHeart, TheWorkedExample) {
  const SharedState s = Built(kExample);
  ExpectVertices(s.viewer3d, {{11, 0, 3, -37.361},
                              {15, -34.161, 3, -41.448},
                              {29, 0, 3, 105},
                              {2, 0, 38.641, -7.472},
                              {83, 0, -10.5, -30.767},
                              {84, -26.082, -11.25, -31.645},
                              {92, -9.262, -15, -25.238},
                              {96, 0, -15, 59.167},
                              {101, -20, 0, -15},
                              {102, 189.719, 0, -45}});
  EXPECT_EQ(MirrorFault(s.viewer3d, 1, 100, true, false), "");
}

TEST(viewer3d_PlanMeshHeart, AtRatioOneThePointLiesAt0_55D) {
  const SharedState s = Built(kFKey);
  EXPECT_NEAR(At(s.viewer3d, 29).z, 55, 1e-3);
  EXPECT_NEAR(At(s.viewer3d, 102).x, 62.84, 0.01);
}

TEST(viewer3d_PlanMeshHeart, ARatioTheArcCannotReachOrAFlatCrownKeepsTheBlock) {
  for (double ar : {0.5, 0.3}) {
    Plan bad = kExample;
    bad.AR = ar;
    ExpectBlockKept(kExample, bad);
  }
  Plan flat = kExample;
  flat.TA = 0;
  ExpectBlockKept(kExample, flat);
  // Just above the limit the arc still meets the lobe.
  const SharedState s = Built({5, 100, 0.53, 3, 15, 41, 34.5f});
  EXPECT_TRUE(AllFinite(s.viewer3d, 0));
}

}  // namespace
}  // namespace dorva::viewer3d::test
