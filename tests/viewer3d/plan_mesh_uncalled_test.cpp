// The builders that no command calls: out of the cut table, and each
// sound under the contract's stores.
#include <gtest/gtest.h>

#include "viewer3d/plan/cuts/cuts.h"
#include "viewer3d/plan_cut_fixture.h"

namespace dorva::viewer3d::test {
namespace {

using FacetFn = void (*)(BuilderScratch&);
using VertexFn = void (*)(const PlanInputs&, BuilderScratch&);

// Slot 0 of a fresh state built by a pair outside the table, normal winding.
SharedState BuiltBy(FacetFn facets, VertexFn vertices, const Plan& p) {
  // Follows the steps by hand: plan, facets, faces into the pool, vertices, vertices into the
  // pool. One scratch serves both builders, so what the facet builder sets is still there for the
  // vertex builder and its store.
  SharedState s = MakeStartState();
  Write(s, p, 0);
  BuilderScratch b;
  facets(b);
  StoreShapeTriangles(s.viewer3d, 0, false, b);
  vertices(PlanInputsOf(s, 0), b);
  // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that returns
  // a value.
  EXPECT_TRUE(StoreShapeVertices(s.viewer3d, 0, b));
  return s;
}

TEST(viewer3d_PlanMeshUncalled, NoCutOfTheTableBuildsWithThem) {
  // PointSetFacets cannot join this list: it also takes a point count, so its type differs.
  const FacetFn uncalled[] = {OldBaguetteFacets, CornerStepFacets, GirdleSlabFacets};
  for (int shape = 0; shape <= 13; ++shape) {
    const CutBuilder* c = FindCutBuilder(shape);
    // Some shape numbers may have no builder, and a null entry has nothing to compare.
    if (!c) continue;
    for (FacetFn f : uncalled) EXPECT_NE(c->facets, f) << shape;
    EXPECT_NE(c->vertices, &OldBaguetteVertices) << shape;
    EXPECT_NE(c->vertices, &CornerStepVertices) << shape;
    EXPECT_NE(c->vertices, &GirdleSlabVertices) << shape;
  }
}

TEST(viewer3d_PlanMeshUncalled, TheOldBaguetteIsTheUntaperedBaguetteWithItsDepthFromTheAngle) {
  const Plan p{7, 100, 1.8, 2, 13, 41, 40, 60};
  const SharedState old = BuiltBy(OldBaguetteFacets, OldBaguetteVertices, p);
  Plan same = p;
  same.Taper = 100;
  // The current baguette reads BA as a depth, not an angle, so 41 degrees becomes 100 * 0.8693 *
  // 0.5 = 43.46. The old one gets a taper of 60 and must still match the new one at 100.
  same.BA = 100 * std::tan(41 * std::numbers::pi / 180) * 0.5;
  const SharedState now = Built(same);
  for (int v = 1; v <= 30; ++v) EXPECT_LT(Norm(Sub(At(old.viewer3d, v), At(now.viewer3d, v))), 1e-4) << v;
  for (int f = 1; f <= 322; ++f) {
    const Face &a = old.viewer3d.FacePool[static_cast<size_t>(f)], &b = now.viewer3d.FacePool[static_cast<size_t>(f)];
    ASSERT_TRUE(a.A == b.A && a.B == b.B && a.C == b.C) << f;
  }
}

TEST(viewer3d_PlanMeshUncalled, TheGirdleSlabIsAClosedBoxOfTheGirdlesVolume) {
  const Plan p{7, 80, 1.5, 4, 13, 41, 40};
  const SharedState s = BuiltBy(GirdleSlabFacets, GirdleSlabVertices, p);
  const std::vector<Triangle> tris = SlotTriangles(s.viewer3d, 0);
  // Six sides of two triangles each, on the eight vertices 1 to 8.
  EXPECT_EQ(tris.size(), 12u);
  EXPECT_EQ(ClosureFault(tris), "");
  // The girdle is 4 percent of the width 80, so 3.2, and the length is 80 * 1.5 = 120.
  EXPECT_NEAR(SignedVolume(s.viewer3d, tris), 80 * 120 * 3.2, 1e-2);
  for (int v = 9; v <= 158; ++v) EXPECT_EQ(Norm(At(s.viewer3d, v)), 0) << v;
}

TEST(viewer3d_PlanMeshUncalled, ThePointSetEmptiesTheSlotsFacesAndStoresNoVertex) {
  // A built marquise gives slot 1 faces to empty and vertices whose change would show.
  SharedState s = Built({2, 100, 1.5, 3, 15, 41, 34.5f}, 1);
  s.fitting.CutLine.Count = 37;  // as a split leaves it
  const auto vertices = s.viewer3d.VertexPool;
  BuilderScratch b;
  PointSetFacets(s.fitting.CutLine.Count, b);
  EXPECT_EQ(b.ShapeVertexCount, 37);
  StoreShapeTriangles(s.viewer3d, 1, false, b);
  EXPECT_TRUE(SlotTriangles(s.viewer3d, 1).empty());
  // 316 is two slots of 158 vertices, so a write into the neighbouring slot would be caught too.
  for (int v = 1; v <= 316; ++v) {
    const Vec3 a = s.viewer3d.VertexPool[static_cast<size_t>(v)], w = vertices[static_cast<size_t>(v)];
    ASSERT_TRUE(a.X == w.X && a.Y == w.Y && a.Z == w.Z) << v;
  }
}

TEST(viewer3d_PlanMeshUncalled, TheCornerStepStandsOnItsOutlineOpenAtCuletAndTable) {
  const Plan p{7, 100, 1.7, 3, 14, 42, 35, 0, 20};  // ratio and corner have no effect
  const SharedState s = BuiltBy(CornerStepFacets, CornerStepVertices, p);
  const Viewer3dState& sc = s.viewer3d;
  const std::vector<Triangle> tris = SlotTriangles(sc, 0);
  EXPECT_EQ(tris.size(), 80u);
  EXPECT_EQ(ProperTriangles(tris), 48u);
  EXPECT_TRUE(AllFinite(sc, 0));
  // The run's three girdle points, on the girdle's top and foot.
  const double run[3][2] = {{42.4, 11.7}, {20.7, -20.7}, {-11.7, -42.4}};
  for (const auto& q : run) {
    // Two flags, because top and foot share x and z and differ only in y; one vertex cannot
    // satisfy both.
    bool top = false, foot = false;
    for (int v = 1; v <= 32; ++v) {
      const P3 a = At(sc, v);
      const bool here = std::fabs(a.x - q[0]) < 1e-4 && std::fabs(a.z - q[1]) < 1e-4;
      top = top || (here && a.y == 0);
      foot = foot || (here && std::fabs(a.y - 3) < 1e-5);
    }
    EXPECT_TRUE(top && foot) << q[0] << ", " << q[1];
  }
  // Y grows towards the culet, so the deepest point is the largest y, 3 + 42 = 45, and the table
  // is the smallest, -14.
  double deepest = 0, highest = 0;
  for (int v = 1; v <= 32; ++v) {
    deepest = std::max(deepest, At(sc, v).y);
    highest = std::min(highest, At(sc, v).y);
  }
  EXPECT_NEAR(deepest, 3 + 42, 1e-4);
  EXPECT_NEAR(highest, -14, 1e-4);
  // Facing out: the volume the faces close with the two flat openings. The
  // openings lie across y, so x n_x over the faces alone gives it.
  double volume = 0;
  // By the divergence theorem the volume is the integral of x times the normal's x. Each triangle
  // adds its mean x times half the x component of its cross product, so faces wound inwards would
  // make the sum negative.
  for (const Triangle& t : tris) {
    const P3 a = At(sc, t.v[0]), b = At(sc, t.v[1]), c = At(sc, t.v[2]);
    volume += (a.x + b.x + c.x) / 3 * Cross(Sub(b, a), Sub(c, a)).x / 2;
  }
  EXPECT_GT(volume, 0.3 * 100 * 100 * 45);
  // The upper bound is the enclosing box, 100 by 100 by 45 + 14 = 59.
  EXPECT_LT(volume, 100 * 100 * 59);
  // Differs from p in ratio, 1 for 1.7, and in corner, 0 for 20; the vertices must agree exactly.
  const SharedState other = BuiltBy(CornerStepFacets, CornerStepVertices, Plan{7, 100, 1, 3, 14, 42, 35, 0, 0});
  for (int v = 1; v <= 32; ++v) EXPECT_EQ(Norm(Sub(At(sc, v), At(other.viewer3d, v))), 0) << v;
}

}  // namespace
}  // namespace dorva::viewer3d::test
