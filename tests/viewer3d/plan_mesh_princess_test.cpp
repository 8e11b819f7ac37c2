// The princess's plan mesh: the square it is at ratio 1, the 0.172 ring's
// height, what the TaperAngle moves, and huge or missing tangents.
#include <gtest/gtest.h>

#include "viewer3d/plan_cut_fixture.h"

namespace dorva::viewer3d::test {
namespace {

// Tests which proportions move which of the princess's vertices. The vertex numbers are fixed
// groups: 1 is the culet, 18 to 21 the inner ring, 26 to 33 the crown and 34 to 41 the table.
constexpr double kDeg = std::numbers::pi / 180;
const Plan kFKey{6, 100, 1, 2.5, 8, 41, 18, 58};

TEST(viewer3d_PlanMeshPrincess, OverTheProportionTableAClosedOutwardSurface) {
  for (const Plan& p : ProportionTable(kFKey, true)) ExpectSound(p, 78);
}

TEST(viewer3d_PlanMeshPrincess, AtRatioOneCrownAndTableAreSymmetricUnderSwappingXAndZ) {
  const SharedState s = Built({6, 100, 1, 2.5, 12, 41, 30, 58});
  for (int first : {26, 34}) {
    for (int v = first; v < first + 8; ++v) {
      const P3 p = At(s.viewer3d, v);
      bool found = false;
      // Swapping x and z carries a vertex to one with another number, so the whole group of eight
      // is searched for its partner.
      for (int w = first; w < first + 8 && !found; ++w) {
        const P3 q = At(s.viewer3d, w);
        found = std::fabs(q.x - p.z) < 1e-5 && std::fabs(q.z - p.x) < 1e-5 && q.y == p.y;
      }
      EXPECT_TRUE(found) << v;
    }
  }
}

TEST(viewer3d_PlanMeshPrincess, TheInnerLowerRingSitsByThePavilionAngle) {
  const double W = 100, g = 2.5;
  for (double ba : {41.0, 42.0}) {
    const SharedState s = Built({6, W, 1.4, g, 8, ba, 18, 58});
    // At 41 degrees P is about 61.47, and the ring's y is 0.9 * 61.47 + 2.5 - 7 = 50.82. At 42
    // degrees the last term grows to 7.7.
    const double P = W * std::tan(ba * kDeg) * 0.5 * std::sqrt(2.0);
    const double above = 0.07 * W + (ba - 41) * 0.007 * W;  // over the 0.9 P level
    for (int v = 18; v <= 21; ++v) EXPECT_NEAR(At(s.viewer3d, v).y, 0.9 * P + g - above, 1e-4) << "BA " << ba;
    // P and the ring use W alone, whatever the ratio.
    EXPECT_NEAR(At(s.viewer3d, 1).y, P + g, 1e-4);
    // The ring's z does follow the ratio: the length is 100 * 1.4 = 140.
    EXPECT_NEAR(At(s.viewer3d, 19).z, -0.172 * 140, 1e-4);
  }
}

TEST(viewer3d_PlanMeshPrincess, TheTaperAngleMovesOnlyTheUpperPavilion) {
  const SharedState a = Built(kFKey);
  Plan other = kFKey;
  other.Taper = 40;
  const SharedState b = Built(other);
  for (int v = 1; v <= 41; ++v) {
    const bool moved = Norm(Sub(At(a.viewer3d, v), At(b.viewer3d, v))) > 0;
    // The equality works both ways: the listed vertices must move, and the others must not change
    // at all.
    EXPECT_EQ(moved, (v >= 6 && v <= 9) || (v >= 22 && v <= 25)) << v;
  }
}

TEST(viewer3d_PlanMeshPrincess, AVertexRebuildLeavesTheFacets) {
  SharedState s = Built(kFKey);
  const auto faces = s.viewer3d.FacePool;
  // The ratio is set directly in slot 0's plan and only the vertices are rebuilt, so a changed
  // face could come from nowhere else.
  s.plan.AspectRatio[0] = 1.3;
  PlanMeshes m(s);
  ASSERT_TRUE(m.BuildVertices(0));
  for (int f = 1; f <= 322; ++f) {
    const Face &x = s.viewer3d.FacePool[static_cast<size_t>(f)], &y = faces[static_cast<size_t>(f)];
    ASSERT_TRUE(x.A == y.A && x.B == y.B && x.C == y.C) << f;
  }
}

TEST(viewer3d_PlanMeshPrincess, HugeTangentsStayFiniteAndMissingOnesKeepTheBlock) {
  Plan steep = kFKey;
  // Pi / 2 has no exact double, so the tangent is huge but finite.
  steep.Taper = 90;  // tan about 1.6e16
  const SharedState s = Built(steep);
  EXPECT_TRUE(AllFinite(s.viewer3d, 0));
  // Shows that the huge tangent really reaches the vertex and is not clamped on the way.
  EXPECT_GT(At(s.viewer3d, 6).y, 1e15);
  for (float ta : {0.0f, 5.0f}) {
    Plan bad = kFKey;
    bad.TA = ta;
    ExpectBlockKept(kFKey, bad);
  }
}

}  // namespace
}  // namespace dorva::viewer3d::test
