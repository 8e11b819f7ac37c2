// The radiant's and the square radiant's plan meshes: their long axes, the
// corner cut, the crown run without a crown angle, and the radiant's ends
// at and below a TaperAngle of 5.
#include <gtest/gtest.h>

#include "viewer3d/plan_cut_fixture.h"

namespace dorva::viewer3d::test {
namespace {

const Plan kRadiant{10, 100, 1.3, 2.5, 10.9, 40, 31, 55, 15};
const Plan kSqrRad{12, 100, 1, 3.6, 12.9, 40, 34, 60, 15};

// The extent of vertices first .. last along x and z.
std::pair<double, double> Extent(const Viewer3dState& sc, int first, int last) {
  double x = 0, z = 0;
  for (int v = first; v <= last; ++v) {
    x = std::max(x, std::fabs(At(sc, v).x));
    z = std::max(z, std::fabs(At(sc, v).z));
  }
  return {2 * x, 2 * z};
}

TEST(viewer3d_PlanMeshRadiant, OverTheProportionTableAClosedOutwardSurface) {
  for (const Plan& p : ProportionTable(kRadiant, true)) ExpectSound(p, 90);
  Plan sharp = kRadiant;
  sharp.Corner = 0;  // table corners on the table's edges: two flat table triangles
  ExpectSound(sharp, 90, true, true);
}

TEST(viewer3d_PlanMeshSqrRad, OverTheProportionTableAClosedOutwardSurface) {
  for (const Plan& p : ProportionTable(kSqrRad, true)) ExpectSound(p, 102);
  Plan sharp = kSqrRad;
  sharp.Corner = 0;
  ExpectSound(sharp, 102);
}

TEST(viewer3d_PlanMeshSqrRad, LongAlongXWhereTheRadiantIsLongAlongZ) {
  Plan r = kRadiant, q = kSqrRad;
  r.AR = q.AR = 1.2;
  const auto [rx, rz] = Extent(Built(r).viewer3d, 16, 23);
  const auto [qx, qz] = Extent(Built(q).viewer3d, 22, 29);
  EXPECT_NEAR(rx, 100, 1e-4);
  EXPECT_NEAR(rz, 120, 1e-4);
  EXPECT_NEAR(qx, 120, 1e-4);
  EXPECT_NEAR(qz, 100, 1e-4);
}

TEST(viewer3d_PlanMeshRadiant, WithoutACornerCutTheGirdleIsARectangleAndTheTableCornersSitOnIt) {
  Plan p = kRadiant;
  p.Corner = 0;
  const SharedState s = Built(p);
  for (int v = 16; v <= 23; v += 2) EXPECT_EQ(Norm(Sub(At(s.viewer3d, v), At(s.viewer3d, v + 1))), 0) << v;
  const double u = 10.9 / std::tan(31 * std::numbers::pi / 180);
  for (int v = 41; v <= 47; v += 2) {
    EXPECT_NEAR(std::fabs(At(s.viewer3d, v).x), 50 - u, 1e-4) << v;
    EXPECT_NEAR(std::fabs(At(s.viewer3d, v).z), 65 - u, 1e-4) << v;
  }
}

TEST(viewer3d_PlanMeshRadiant, WithoutACrownAngleTheTableClosesToTheAxis) {
  for (Plan p : {kRadiant, kSqrRad}) {
    p.TA = 0;
    const SharedState s = Built(p);
    EXPECT_TRUE(AllFinite(s.viewer3d, 0)) << p.shape;
    const int mid = p.shape == 10 ? 42 : 47;  // the table's left mid-side
    EXPECT_NEAR(At(s.viewer3d, mid).x, 0, 1e-4) << p.shape;
  }
}

TEST(viewer3d_PlanMeshRadiant, ATaperAngleOf5KeepsTheBlockAndBelowItTheEndsLieBeyondTheGirdle) {
  Plan five = kRadiant;
  five.Taper = 5;
  ExpectBlockKept(kRadiant, five);
  Plan low = kRadiant;
  low.Taper = 3;
  const SharedState s = Built(low);
  EXPECT_TRUE(AllFinite(s.viewer3d, 0));
  for (int v : {4, 6, 8, 11, 12, 15}) EXPECT_GT(std::fabs(At(s.viewer3d, v).z), 65) << v;
}

}  // namespace
}  // namespace dorva::viewer3d::test
