// The pear's plan mesh: the worked example, the girdle rows, the circle at
// ratio 1, the unbuilt vertices as zeros whatever was built before.
#include <gtest/gtest.h>

#include "viewer3d/plan_cut_fixture.h"

namespace dorva::viewer3d::test {
namespace {

// Checks the pear by coordinates, by girdle offsets and by rebuilding over another cut. Its girdle
// edges have 48 points, the lower from vertex 9 and the upper from vertex 57, with the point of
// the stone at index 32.
const Plan kExample{3, 100, 1.5, 3, 15, 41, 34.5f};
const Plan kFKey{3, 100, 1.5, 5, 14.4, 41, 34.5f};

TEST(viewer3d_PlanMeshPear, OverTheProportionTableAClosedOutwardSurface) {
  for (const Plan& p : ProportionTable(kFKey, true)) ExpectSound(p, 236);
}

TEST(viewer3d_PlanMeshPear, TheWorkedExample) {
  const SharedState s = Built(kExample);
  ExpectVertices(s.viewer3d, {{9 + 17, 49.790, 2.6, 7.240},
                              {9 + 32, 0, 3, 100},
                              {109, 34.722, -9, 31.352},
                              {110, 8.210, -10.5, 78.052},
                              {118, 15.744, -15, 45.372},
                              {119, 0, -15, 68.552}});
  // The upper edge, 57 to 104, is left out because H31 and H33 face each other with offsets 1 and
  // 2.
  for (auto [first, last] : {std::pair{1, 56}, std::pair{105, 120}})
    EXPECT_EQ(MirrorFault(s.viewer3d, first, last, true, false), "");
}

TEST(viewer3d_PlanMeshPear, GirdleOffsetsFollowTheModelsRows) {
  const int lower[48] = {0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 1, 2, 2, 1, 0, 1, 2,
                         1, 0, 1, 2, 1, 0, 1, 1, 0, 1, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 2, 1};
  int upper[48];
  std::copy(std::begin(lower), std::end(lower), std::begin(upper));
  upper[33] = 2;  // beside the point the two edges differ
  const SharedState s = Built({3, 250, 1.5, 3, 15, 41, 34.5f});
  const double g = 7.5, unit = 1;
  for (int k = 0; k < 48; ++k) {
    EXPECT_NEAR(At(s.viewer3d, 9 + k).y, g - unit * lower[k], 1e-4) << "G" << k;
    EXPECT_NEAR(At(s.viewer3d, 57 + k).y, unit * upper[k], 1e-4) << "H" << k;
  }
}

TEST(viewer3d_PlanMeshPear, AtRatioOneTheGirdleIsACircleWithItsPointOnIt) {
  const SharedState s = Built({3, 100, 1, 3, 15, 41, 34.5f});
  for (int k = 0; k < 48; ++k) {
    const P3 g = At(s.viewer3d, 9 + k);
    EXPECT_NEAR(std::hypot(g.x, g.z), 50, 1e-4) << "G" << k;
  }
  // The round end reaches z = -50, so the point lies at 100 * ratio - 50: 100 in the worked
  // example, 50 here.
  EXPECT_NEAR(At(s.viewer3d, 9 + 32).z, 50, 1e-6);
  EXPECT_TRUE(AllFinite(s.viewer3d, 0));
}

TEST(viewer3d_PlanMeshPear, VerticesPastTheBuiltOnesAreZerosWhateverWasBuiltBefore) {
  // The marquise goes first so that vertices 121 to 151 and the later faces hold real values. On a
  // fresh state, zeros there would prove nothing about clearing.
  SharedState s = Built({2, 100, 1.5, 3, 15, 41, 34.5f});  // the marquise fills up to 151
  Write(s, kExample, 0);
  // Both builds run on the same state, so what the marquise left is still in the pools when the
  // pear is stored.
  PlanMeshes m(s);
  ASSERT_TRUE(m.BuildFacets(0));
  ASSERT_TRUE(m.BuildVertices(0));
  for (int v = 121; v <= 158; ++v) EXPECT_EQ(Norm(At(s.viewer3d, v)), 0) << v;
  // Facet 126, last in the list, is the seventh pavilion main at the culet.
  const Face& f = s.viewer3d.FacePool[251];
  EXPECT_TRUE(f.A == 1 || f.B == 1 || f.C == 1);
  // Facet n starts at face 2n - 1, so 253 would open facet 127. The marquise had filled this face,
  // and a zero corner shows that the pear emptied it.
  EXPECT_EQ(s.viewer3d.FacePool[253].A, 0);
}

TEST(viewer3d_PlanMeshPear, ACrownAngleWithoutATangentKeepsTheBlock) {
  for (float ta : {0.0f, 2.0f, 9.0f}) {
    Plan bad = kExample;
    bad.TA = ta;
    ExpectBlockKept(kExample, bad);
  }
}

}  // namespace
}  // namespace dorva::viewer3d::test
