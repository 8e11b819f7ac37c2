// The baguette's plan mesh: its trapezoid of mean width W, the keel
// deeper at the wide end, front-to-back symmetry without taper.
#include <gtest/gtest.h>

#include "viewer3d/plan_cut_fixture.h"

namespace dorva::viewer3d::test {
namespace {

const Plan kFKey{7, 100, 1.8, 2, 13, 45.3, 40, 100};

TEST(viewer3d_PlanMeshBaguette, OverTheProportionTableAClosedOutwardSurface) {
  for (double taper : {100.0, 70.0}) {
    Plan base = kFKey;
    base.Taper = taper;
    for (const Plan& p : ProportionTable(base, true)) ExpectSound(p, 56);
  }
}

TEST(viewer3d_PlanMeshBaguette, HalfTaperMakesTheWideEndFourThirdsOfTheWidthAndTheKeelDeeperThere) {
  const SharedState s = Built({7, 90, 1.8, 2, 13, 45.3, 40, 50});
  const double W = 90;
  EXPECT_NEAR(At(s.viewer3d, 13).x - At(s.viewer3d, 12).x, 4 * W / 3, 1e-4);  // wide end, +z
  EXPECT_NEAR(At(s.viewer3d, 14).x - At(s.viewer3d, 11).x, 2 * W / 3, 1e-4);  // narrow end, -z
  EXPECT_GT(At(s.viewer3d, 2).y, At(s.viewer3d, 1).y);
  EXPECT_NEAR(At(s.viewer3d, 12).z, 0.9 * 90, 1e-4);
}

TEST(viewer3d_PlanMeshBaguette, WithoutTaperTheKeelEndsAreEquallyDeepAndTheStoneSymmetricFrontToBack) {
  const SharedState s = Built(kFKey);
  const double W = 100, L = 180, d = 45.3;
  EXPECT_NEAR(At(s.viewer3d, 1).z, -(L - W) / 2, 1e-4);
  EXPECT_NEAR(At(s.viewer3d, 2).z, (L - W) / 2, 1e-4);
  EXPECT_NEAR(At(s.viewer3d, 1).y, At(s.viewer3d, 2).y, 1e-4);
  EXPECT_NEAR(At(s.viewer3d, 1).y - 2, (W + 0) * d / W, 1e-4);
  EXPECT_EQ(MirrorFault(s.viewer3d, 1, 30, false, true), "");
  EXPECT_EQ(MirrorFault(s.viewer3d, 1, 30, true, false), "");
}

}  // namespace
}  // namespace dorva::viewer3d::test
