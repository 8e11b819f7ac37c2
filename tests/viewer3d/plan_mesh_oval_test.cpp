// The oval's plan mesh: the worked example, the ellipse its quarter table
// samples, its two mirror planes.
#include <gtest/gtest.h>

#include "viewer3d/plan_cut_fixture.h"

namespace dorva::viewer3d::test {
namespace {

// Compares the oval's built vertices with worked coordinates, an ellipse equation and mirror
// images. Both girdle edges have 32 points, the lower from vertex 10 and the upper from vertex 42,
// and the tests rely on that numbering.
const Plan kExample{4, 100, 1.5, 3, 15, 41, 34.5f};
const Plan kFKey{4, 100, 1.35, 5, 14.4, 41, 34.5f};

TEST(viewer3d_PlanMeshOval, OverTheProportionTableAClosedOutwardSurface) {
  for (const Plan& p : ProportionTable(kFKey, true)) ExpectSound(p, 174);
}

TEST(viewer3d_PlanMeshOval, TheWorkedExample) {
  const SharedState s = Built(kExample);
  ExpectVertices(s.viewer3d, {{2, -10, 37.772, -4.452},
                              {11, -49.43, 2.2, -11.25},
                              {17, -11.4, 2.5, -73.02},
                              {74, -34.722, -10.5, -15.459},
                              {75, -20.722, -10.5, -58.518},
                              {83, -21.661, -15, -36.112},
                              {84, 0, -15, -51.455}});
  // G1 above is at 3 - 0.8 = 2.2, so the girdle is 1.4 thick at this point.
  EXPECT_NEAR(At(s.viewer3d, 43).y, 0.8, 1e-5);  // H1
  // Unlike the marquise's, this range takes in the upper girdle edge as well.
  EXPECT_EQ(MirrorFault(s.viewer3d, 1, 89, true, false), "");
  EXPECT_EQ(MirrorFault(s.viewer3d, 1, 89, false, true), "");
}

TEST(viewer3d_PlanMeshOval, TheGirdleIsAnEllipseAndACircleAtRatioOne) {
  for (double ar : {1.0, 1.35, 2.5}) {
    const SharedState s = Built({4, 100, ar, 3, 15, 41, 34.5f});
    for (int k = 0; k < 32; ++k) {
      const P3 g = At(s.viewer3d, 10 + k);
      // Dividing by the half axes turns the ellipse into a unit circle. In the worked example, at
      // ratio 1.5, G1 gives 0.9886 and 0.15, whose hypotenuse is about 0.9999.
      EXPECT_NEAR(std::hypot(g.x / 50, g.z / (50 * ar)), 1, 1e-4) << "AR " << ar << " G" << k;
    }
  }
}

TEST(viewer3d_PlanMeshOval, ACrownAngleWithoutATangentKeepsTheBlock) {
  for (float ta : {0.0f, 2.0f, 5.0f}) {
    Plan bad = kExample;
    bad.TA = ta;
    ExpectBlockKept(kExample, bad);
  }
}

}  // namespace
}  // namespace dorva::viewer3d::test
