// The brilliant's plan mesh over a table of proportions: a closed surface
// facing out, where the model's rings put it, with the volume of the
// stone it stands for; and the worked example of the model.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "viewer3d/plan/plan_meshes.h"
#include "viewer3d/plan_mesh_geometry.h"

namespace dorva::viewer3d::test {
namespace {

// Compares the round brilliant that PlanMeshes builds with positions worked out a second time here
// from the same proportions. Built writes a Cut into one plan slot and runs the builder, facets
// before vertices, while ModelVertices and RoundStoneVolume turn the same Cut into expected points
// and an expected volume. In these coordinates y grows toward the pavilion tip, the crown edge of
// the girdle lies at y = 0 and the table at negative y. Vertices count from 1 within a slot, and
// slot 1 sits 158 entries further on in the pool.
constexpr double kDeg = std::numbers::pi / 180;

// G and CH are percentages of D; BA and TA are angles in degrees.
struct Cut {
  double D, G, CH, BA;
  float TA;
};

// Slot 0 built as the activation builds it: facets, then vertices.
SharedState Built(const Cut& c, int slot = 0) {
  SharedState s = MakeStartState();
  const auto i = static_cast<size_t>(slot);
  s.plan.ShapeType[i] = 1;
  s.plan.Diameter[i] = c.D;
  s.plan.Girdle[i] = c.G;
  s.plan.CrownHeight[i] = c.CH;
  s.plan.BottomAngle[i] = c.BA;
  s.plan.TopAngle[i] = c.TA;
  s.plan.AspectRatio[i] = 1;
  PlanMeshes m(s);
  EXPECT_TRUE(m.BuildFacets(slot));
  EXPECT_TRUE(m.BuildVertices(slot));
  return s;
}

// The rings of the model, evaluated here from its table (vertex 1 .. 122).
std::vector<P3> ModelVertices(const Cut& c) {
  // Entry 0 stays unused so that an index here equals the vertex number within the slot.
  std::vector<P3> v(123);
  const double D = c.D, g = D * c.G / 100, ch = D * c.CH / 100, tb = std::tan(c.BA * kDeg);
  const double tt = std::tan(double{c.TA} * kDeg);
  // The minus on z makes falling theta run from -x through -z: vertex 14 has theta 90 and lies at
  // (0, g, -D/2).
  auto polar = [](double th, double r, double y) { return P3{r * std::cos(th * kDeg), y, -r * std::sin(th * kDeg)}; };
  v[1] = {0, g + tb * D / 2, 0};
  for (int k = 0; k < 8; ++k) v[2 + k] = polar(157.5 - 45 * k, D / 10, g + tb * D * 0.4076);
  for (int k = 0; k < 16; ++k) v[10 + k] = polar(180 - 22.5 * k, D / 2, g);
  for (int k = 0; k < 32; ++k) v[26 + k] = polar(180 - 11.25 * k, D / 2, g - tb * D / 100);
  for (int k = 0; k < 32; ++k) v[58 + k] = polar(180 - 11.25 * k, D / 2, std::tan((double{c.TA} + 7) * kDeg) * D / 100);
  for (int k = 0; k < 16; ++k) v[90 + k] = {v[10 + k].x, 0, v[10 + k].z};
  // CH * 0.006 is 60 percent of the crown height as a fraction of D, so the star ring stands at
  // 0.6 ch and its inset follows the crown angle.
  const double rs = D / 2 - D * c.CH * 0.006 / tt, rt = D / 2 - ch / tt;
  // Dividing by cos 22.5 puts the middle of each side, not the corner, at distance rs. The corner
  // at 157.5 degrees therefore has x = -rs exactly.
  for (int k = 0; k < 8; ++k) v[106 + k] = polar(157.5 - 45 * k, rs / std::cos(22.5 * kDeg), -D * c.CH * 0.006);
  for (int k = 0; k < 8; ++k) v[114 + k] = polar(180 - 45 * k, rt, -ch);
  v[122] = {0, -ch, 0};
  return v;
}

// Cone, girdle cylinder and crown frustum of the round stone the model cuts.
double RoundStoneVolume(const Cut& c) {
  // The cone's height is R tan BA, hence the cubed radius. For D 100, G 3, CH 15, BA 41, TA 34.5
  // the bracket is about 36220 + 7500 + 23513, which gives a volume near 211,000.
  const double R = c.D / 2, g = c.D * c.G / 100, ch = c.D * c.CH / 100;
  const double rt = R - ch / std::tan(double{c.TA} * kDeg);
  return std::numbers::pi * (R * R * R * std::tan(c.BA * kDeg) / 3 + R * R * g + ch * (R * R + R * rt + rt * rt) / 3);
}

// Sixteen combinations plus the worked example. The table radius has to stay positive: the
// tightest case, CH 18 with TA 25, still leaves about 11.4 for each 100 of D.
std::vector<Cut> ProportionTable() {
  std::vector<Cut> cuts;
  for (double g : {0.5, 5.0})
    for (double ch : {8.0, 18.0})
      for (double ba : {38.0, 45.0})
        for (float ta : {25.0f, 40.0f}) cuts.push_back({g == 0.5 ? 100 : 373.5, g, ch, ba, ta});
  cuts.push_back({100, 3, 15, 41, 34.5f});
  return cuts;
}

TEST(viewer3d_PlanMeshBrilliant, OverTheProportionTableAClosedOutwardSurfaceWhereTheModelPutsIt) {
  for (const Cut& c : ProportionTable()) {
    SCOPED_TRACE(::testing::Message() << "D " << c.D << " G " << c.G << " CH " << c.CH << " BA " << c.BA << " TA "
                                      << c.TA);
    for (int slot : {0, 1}) {
      const SharedState s = Built(c, slot);
      const Viewer3dState& sc = s.viewer3d;
      const std::vector<Triangle> tris = SlotTriangles(sc, slot);
      // Eight of the 182 stored faces repeat a corner; the closure check skips them, and they add
      // nothing to the volume.
      ASSERT_EQ(tris.size(), 182u);
      EXPECT_EQ(ProperTriangles(tris), 174u);
      EXPECT_EQ(ClosureFault(tris), "");
      EXPECT_EQ(FlatTriangleFault(sc, tris, c.D), "");
      EXPECT_TRUE(AllFinite(sc, slot));
      const double volume = SignedVolume(sc, tris);
      EXPECT_GT(volume, 0);  // outward: the renderer's front side

      const std::vector<P3> model = ModelVertices(c);
      for (int v = 1; v <= 122; ++v) {
        const P3 p = At(sc, 158 * slot + v), q = model[static_cast<size_t>(v)];
        ASSERT_LT(Norm(Sub(p, q)), 1e-5 * c.D) << "vertex " << v;
      }
      for (int v = 123; v <= 158; ++v) ASSERT_EQ(Norm(At(sc, 158 * slot + v)), 0) << v;
      // The same triangles over the model's points, so this ratio isolates the rounding of stored
      // positions from the choice of faces.
      const double model_volume =
          SignedVolume(tris, [&](int v) { return model[static_cast<size_t>(v - 158 * slot)]; });
      EXPECT_NEAR(volume / model_volume, 1, 1e-5);
      // Flat facets only approximate the round solid, hence the far wider tolerance than the one
      // above.
      const double ratio = volume / RoundStoneVolume(c);
      EXPECT_NEAR(ratio, 1, 0.005);
    }
  }
}

TEST(viewer3d_PlanMeshBrilliant, EveryRingTurnsIntoItselfByAnEighthOfATurn) {
  const SharedState s = Built({100, 3, 15, 41, 34.5f});
  struct RingSpan {
    int first, count;
  };
  // An eighth of a turn is one member in a ring of 8, two in a ring of 16 and four in a ring of
  // 32; the modulo wraps the last members to the start. Vertices 1 and 122 lie on the axis and are
  // left out.
  const double c = std::cos(45 * kDeg), sn = std::sin(45 * kDeg);
  for (const RingSpan r : {RingSpan{2, 8}, RingSpan{10, 16}, RingSpan{26, 32}, RingSpan{58, 32}, RingSpan{90, 16},
                           RingSpan{106, 8}, RingSpan{114, 8}}) {
    for (int k = 0; k < r.count; ++k) {
      const P3 p = At(s.viewer3d, r.first + k);
      const P3 q = At(s.viewer3d, r.first + (k + r.count / 8) % r.count);
      // Member k + n/8 is member k turned by -45 degrees about y (theta falls with k).
      const P3 turned{p.x * c - p.z * sn, p.y, p.x * sn + p.z * c};
      ASSERT_LT(Norm(Sub(turned, q)), 1e-4) << "ring from " << r.first << " member " << k;
    }
  }
}

TEST(viewer3d_PlanMeshBrilliant, TheWorkedExample) {
  const SharedState s = Built({100, 3, 15, 41, 34.5f});
  const Viewer3dState& sc = s.viewer3d;
  struct Expect {
    int vertex;
    double x, y, z;
  };
  // With tan 41 = 0.8693 the tip is 3 + 43.464 = 46.464. With tan 34.5 = 0.6873 the table radius
  // is 50 - 15 / 0.6873 = 28.175.
  const Expect cases[] = {{1, 0, 46.464, 0},        {10, -50, 3, 0},           {106, -36.905, -9, -15.287},
                          {114, -28.175, -15, 0},   {122, 0, -15, 0},          {26, -50, 2.131, 0},
                          {58, -50, 0.885, 0}};
  for (const Expect& e : cases) {
    const P3 p = At(sc, e.vertex);
    EXPECT_NEAR(p.x, e.x, 1e-3) << e.vertex;
    EXPECT_NEAR(p.y, e.y, 1e-3) << e.vertex;
    EXPECT_NEAR(p.z, e.z, 1e-3) << e.vertex;
  }
  for (int v = 2; v <= 9; ++v) {
    const P3 p = At(sc, v);
    EXPECT_NEAR(p.y, 38.432, 1e-3);
    EXPECT_NEAR(std::hypot(p.x, p.z), 10, 1e-4);
  }
}

// Going from 30 to 40 degrees moves the table radius from about 24.0 to 32.1. The heights do not
// depend on TA, so y is compared for exact equality.
TEST(viewer3d_PlanMeshBrilliant, AWiderCrownAngleMovesStarsAndTableOutAtTheirHeights) {
  const SharedState low = Built({100, 3, 15, 41, 30});
  const SharedState high = Built({100, 3, 15, 41, 40});
  for (int v : {106, 114, 117}) {
    const P3 a = At(low.viewer3d, v), b = At(high.viewer3d, v);
    EXPECT_GT(std::hypot(b.x, b.z), std::hypot(a.x, a.z)) << v;
    EXPECT_LT(std::hypot(b.x, b.z), 50 / std::cos(22.5 * kDeg)) << v;
    EXPECT_EQ(a.y, b.y) << v;
  }
}

}  // namespace
}  // namespace dorva::viewer3d::test
