// The triangle's and the trilliant's plan meshes: the triangle's depth from
// side to apex and its volume as stacked prismatoids; the trilliant's
// closure once its repeated triangles count once, and what it ignores.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "viewer3d/plan_cut_fixture.h"

namespace dorva::viewer3d::test {
namespace {

const Plan kTriangle{9, 100, 1.155, 4, 12, 41, 34, 15};
const Plan kTrilliant{11, 100, 1.8, 2, 13, 45.3, 31, 55, 15};

// Area of the triangle of the three-point ring from vertex `first` on.
double RingArea(const Viewer3dState& sc, int first) {
  const P3 a = At(sc, first), b = At(sc, first + 1), c = At(sc, first + 2);
  return std::fabs((b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z)) / 2;
}

// The mid-section of the solid between the rings from `lower` and `upper`:
// the polygon of the midpoints of every stored edge joining the two rings,
// in order round the axis.
double MidSectionArea(const Viewer3dState& sc, const std::vector<Triangle>& tris, int lower, int upper) {
  auto in = [](int v, int first) { return v >= first && v < first + 3; };
  std::set<std::pair<int, int>> edges;
  for (const Triangle& t : tris)
    for (int i = 0; i < 3; ++i) {
      const int a = t.v[static_cast<size_t>(i)], b = t.v[static_cast<size_t>((i + 1) % 3)];
      if (in(a, lower) && in(b, upper)) edges.insert({a, b});
      if (in(b, lower) && in(a, upper)) edges.insert({b, a});
    }
  std::vector<std::pair<double, double>> mid;
  for (const auto& [a, b] : edges) {
    const P3 p = At(sc, a), q = At(sc, b);
    mid.push_back({(p.x + q.x) / 2, (p.z + q.z) / 2});
  }
  std::sort(mid.begin(), mid.end(), [](auto u, auto v) { return std::atan2(u.second, u.first) < std::atan2(v.second, v.first); });
  double area = 0;
  for (size_t i = 0; i < mid.size(); ++i) {
    const auto& u = mid[i];
    const auto& v = mid[(i + 1) % mid.size()];
    area += u.first * v.second - v.first * u.second;
  }
  return std::fabs(area) / 2;
}

TEST(viewer3d_PlanMeshTriangle, OverTheProportionTableAClosedOutwardSurface) {
  for (const Plan& p : ProportionTable(kTriangle, true)) ExpectSound(p, 40);
}

TEST(viewer3d_PlanMeshTriangle, TheGirdleTriangleIs1_001WFromSideToApex) {
  const SharedState s = Built(kTriangle);
  EXPECT_NEAR(At(s.viewer3d, 10).x - At(s.viewer3d, 8).x, 1.001 * 100, 0.05);
  EXPECT_NEAR(At(s.viewer3d, 9).z - At(s.viewer3d, 8).z, 115.5, 1e-4);
}

TEST(viewer3d_PlanMeshTriangle, ItsVolumeIsTheSumOfTheSlabsBetweenItsRings) {
  for (const Plan& p : {kTriangle, Plan{9, 140, 1.6, 1, 16, 38, 40, 15}}) {
    const SharedState s = Built(p);
    const Viewer3dState& sc = s.viewer3d;
    const int rings[] = {2, 5, 8, 11, 14, 17, 20};
    const std::vector<Triangle> tris = SlotTriangles(sc, 0);
    // The culet's pyramid, then each slab between consecutive rings by the
    // prismatoid rule h (A0 + 4 Am + A1) / 6.
    double want = RingArea(sc, 2) * (At(sc, 1).y - At(sc, 2).y) / 3;
    for (int i = 0; i + 1 < 7; ++i) {
      const double h = At(sc, rings[i]).y - At(sc, rings[i + 1]).y;
      want += h * (RingArea(sc, rings[i]) + 4 * MidSectionArea(sc, tris, rings[i], rings[i + 1]) +
                   RingArea(sc, rings[i + 1])) / 6;
    }
    EXPECT_NEAR(SignedVolume(sc, tris) / want, 1, 1e-5) << Describe(p);
  }
}

TEST(viewer3d_PlanMeshTrilliant, OverTheProportionTableAClosedOutwardSurface) {
  for (const Plan& p : ProportionTable(kTrilliant, false)) ExpectSound(p, 136);
}

TEST(viewer3d_PlanMeshTrilliant, RatioTaperAndCornerLeaveTheVerticesAsTheyAre) {
  const SharedState a = Built(kTrilliant);
  for (Plan p : {Plan{11, 100, 1, 2, 13, 45.3, 31, 55, 15}, Plan{11, 100, 1.8, 2, 13, 45.3, 31, 10, 15},
                 Plan{11, 100, 1.8, 2, 13, 45.3, 31, 55, 0}}) {
    const SharedState b = Built(p);
    for (int v = 1; v <= 70; ++v) ASSERT_EQ(Norm(Sub(At(a.viewer3d, v), At(b.viewer3d, v))), 0) << Describe(p) << v;
  }
}

TEST(viewer3d_PlanMeshTrilliant, ThePavilionRingAndTheWholeStoneAreMirrorSymmetricInX) {
  const SharedState s = Built(kTrilliant);
  const P3 a = At(s.viewer3d, 66), b = At(s.viewer3d, 70);
  EXPECT_EQ(a.x, -b.x);
  EXPECT_EQ(a.y, b.y);
  EXPECT_EQ(a.z, b.z);
  EXPECT_EQ(MirrorFault(s.viewer3d, 1, 70, true, false), "");
}

TEST(viewer3d_PlanMeshTrilliant, WithoutACrownAngleTheCrownRunIsTheWholeWidth) {
  Plan p = kTrilliant;
  p.TA = 0;
  const SharedState s = Built(p);
  EXPECT_TRUE(AllFinite(s.viewer3d, 0));
  EXPECT_NEAR(At(s.viewer3d, 56).z, -0.0008 * 100, 1e-4);  // r = 1
}

}  // namespace
}  // namespace dorva::viewer3d::test
