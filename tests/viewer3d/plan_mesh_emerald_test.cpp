// The emerald's plan mesh over a table of proportions and step sets: a
// closed surface facing out, the rings where the model puts them, and the
// volume of the stack of prismatoids its planar rings make.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "viewer3d/plan/plan_meshes.h"
#include "viewer3d/plan_mesh_geometry.h"

namespace dorva::viewer3d::test {
namespace {

// Checks the emerald cut, eight-point rings stacked between a two-ended keel and the table,
// against positions and volumes worked out here. Built writes a Cut and its step set into slot 0
// and runs facets, then vertices; ModelVertices recomputes the 58 points, and PrismatoidVolume
// measures the stored rings without using the face list. The last two tests change one step value
// at a time to see which vertices follow and whether the builder notices. As y falls from the keel
// to the table, the rings follow each other in vertex order from 3 in strides of 8.
constexpr double kDeg = std::numbers::pi / 180;

// D is the width, and G, CH, depth and corner are percentages of it; TA is in degrees.
struct Cut {
  double D, AR, G, CH, depth;
  float TA;
  double corner;
  EmeraldStepParams steps;
};

SharedState Built(const Cut& c) {
  SharedState s = MakeStartState();
  s.plan.ShapeType[0] = 8;
  s.plan.Diameter[0] = c.D;
  s.plan.AspectRatio[0] = c.AR;
  s.plan.Girdle[0] = c.G;
  s.plan.CrownHeight[0] = c.CH;
  // For this cut BottomAngle carries the pavilion depth as a percentage of the width, not an
  // angle, and TaperAngle below carries the corner percentage.
  s.plan.BottomAngle[0] = c.depth;
  s.plan.TopAngle[0] = c.TA;
  s.plan.TaperAngle[0] = c.corner;
  s.viewer3d.EmeraldSteps = c.steps;
  PlanMeshes m(s);
  EXPECT_TRUE(m.BuildFacets(0));
  EXPECT_TRUE(m.BuildVertices(0));
  return s;
}

// The eight points of O(h, y), here from the model's own table.
std::array<P3, 8> Ring(double h, double y, double e, double q) {
  // h is the half-width, e the offset of each keel end from the centre and q the share of h left
  // between the cut corners. Points 2 to 5 lie on the +z side. At h = 0 the ring collapses onto
  // (0, y, -e) and (0, y, e).
  return {P3{-h * q, y, -(e + h)}, {-h, y, -(e + h * q)}, {-h, y, e + h * q}, {-h * q, y, e + h},
          {h * q, y, e + h},       {h, y, e + h * q},     {h, y, -(e + h * q)}, {h * q, y, -(e + h)}};
}

// Vertices 1 .. 58 of the model.
std::vector<P3> ModelVertices(const Cut& c) {
  // For W 200, AR 1.5, G 2, depth 49.5 and corner 22.5 this gives e = 50, g = 4, d = 99 and, on
  // the next line, q = 0.55. A corner of 50 gives q = 0, so neighbouring ring points meet.
  const double W = c.D, e = (W * c.AR - W) / 2, g = W * c.G / 100, ch = W * c.CH / 100, d = W * c.depth / 100;
  const double q = (W - 2 * W * c.corner / 100) / W;
  const double T = W / 2 - ch / std::tan(double{c.TA} * kDeg);
  const EmeraldStepParams& st = c.steps;
  // An angle of zero means no sideways run; without this case the division by tan 0 would put
  // infinities or NaNs into the model.
  auto run = [](double height, double angle) { return angle == 0 ? 0.0 : height / std::tan(angle * kDeg); };
  const double c3 = st.C3;
  std::vector<P3> v(59);
  v[1] = {0, d + g, -e};
  v[2] = {0, d + g, e};
  // The first ring is measured from the keel and the second from the girdle; likewise the fifth is
  // measured from the crown edge of the girdle and the sixth from the table. A step height of 0
  // makes its ring coincide with the level it is measured from.
  const std::array<P3, 8> rings[] = {Ring(run(d * st.P1 / 100, st.B1), g + (1 - st.P1 / 100) * d, e, q),
                                     Ring(W / 2 - run(d * st.P3 / 100, st.B3), g + st.P3 / 100 * d, e, q),
                                     Ring(W / 2, g, e, q),
                                     Ring(W / 2, 0, e, q),
                                     Ring(W / 2 - run(ch * c3 / 100, st.T3), -c3 / 100 * ch, e, q),
                                     Ring(T + run(ch * st.C1 / 100, st.T1), -(1 - st.C1 / 100) * ch, e, q),
                                     Ring(T, -ch, e, q)};
  for (int r = 0; r < 7; ++r)
    for (int k = 0; k < 8; ++k) v[static_cast<size_t>(3 + 8 * r + k)] = rings[r][static_cast<size_t>(k)];
  return v;
}

// Shoelace area of points in the x-z plane.
template <typename Points>
double Area(const Points& p) {
  double a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const P3& u = p[i];
    const P3& w = p[(i + 1) % p.size()];
    a += u.x * w.z - w.x * u.z;
  }
  // The sign depends only on the direction in which the points run, so it is dropped.
  return std::fabs(a) / 2;
}

P3 Mid(P3 a, P3 b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}; }

// Layer by layer between the stored rings, sum dy / 6 (A1 + 4 Am + A2);
// the keel layer pairs each ring point with the keel end on its side.
double PrismatoidVolume(const Viewer3dState& sc) {
  // The formula is exact here because matching sides of neighbouring rings are parallel, which
  // keeps each side face plane whichever diagonal splits it.
  auto ring = [&](int first) {
    std::array<P3, 8> r{};
    for (int k = 0; k < 8; ++k) r[static_cast<size_t>(k)] = At(sc, first + k);
    return r;
  };
  double v = 0;
  const std::array<P3, 8> lowest = ring(3);
  std::array<P3, 8> mid{};
  const P3 keel1 = At(sc, 1), keel2 = At(sc, 2);
  // The keel is a line with no area of its own, but the section halfway up is not zero; pairing
  // points 2 to 5 with the +z end gives that section its true length.
  for (size_t k = 0; k < 8; ++k) mid[k] = Mid(lowest[k], k >= 2 && k <= 5 ? keel2 : keel1);
  v += std::fabs(keel1.y - lowest[0].y) / 6 * (0 + 4 * Area(mid) + Area(lowest));
  // Six layers, the last one pairing the ring at 43 with the table ring at 51.
  for (int first = 3; first < 51; first += 8) {
    const std::array<P3, 8> a = ring(first), b = ring(first + 8);
    for (size_t k = 0; k < 8; ++k) mid[k] = Mid(a[k], b[k]);
    v += std::fabs(a[0].y - b[0].y) / 6 * (Area(a) + 4 * Area(mid) + Area(b));
  }
  return v;
}

// The all-zero step set makes rings coincide, and with AR 1 the two keel ends meet as well.
// Closure is judged by vertex index, so it must hold even then, and the flat-triangle check
// excuses corners that meet.
std::vector<Cut> ProportionTable() {
  const EmeraldStepParams example{30, 30, 60, 30, 20, 20, 45, 20, true};
  const EmeraldStepParams shop{42, 33, 55, 33, 30, 33, 45, 33, true};
  const EmeraldStepParams zeros{0, 0, 0, 0, 0, 0, 0, 0, true};
  std::vector<Cut> cuts;
  for (double ar : {1.0, 1.5, 2.5})
    for (double g : {0.5, 5.0})
      for (double ch : {8.0, 18.0})
        for (double depth : {38.0, 45.0})
          for (float ta : {25.0f, 40.0f})
            for (double corner : {10.0, 22.5, 50.0})
              for (const EmeraldStepParams& st : {example, shop, zeros})
                cuts.push_back({ar == 1.5 ? 257.0 : 100.0, ar, g, ch, depth, ta, corner, st});
  return cuts;
}

TEST(viewer3d_PlanMeshEmerald, OverTheProportionTableAClosedOutwardStackOfPrismatoids) {
  for (const Cut& c : ProportionTable()) {
    SCOPED_TRACE(::testing::Message() << "AR " << c.AR << " G " << c.G << " CH " << c.CH << " depth " << c.depth
                                      << " TA " << c.TA << " corner " << c.corner << " B1 " << c.steps.B1);
    const SharedState s = Built(c);
    const Viewer3dState& sc = s.viewer3d;
    const std::vector<Triangle> tris = SlotTriangles(sc, 0);
    ASSERT_EQ(tris.size(), 118u);
    // A closed surface without holes over 58 vertices has 2 * 58 - 4 = 112 triangles; the other
    // six faces repeat a corner.
    EXPECT_EQ(ProperTriangles(tris), 112u);
    ASSERT_EQ(ClosureFault(tris), "");
    EXPECT_EQ(FlatTriangleFault(sc, tris, c.D), "");
    EXPECT_TRUE(AllFinite(sc, 0));
    const double volume = SignedVolume(sc, tris);
    EXPECT_GT(volume, 0);

    const std::vector<P3> model = ModelVertices(c);
    for (int v = 1; v <= 58; ++v)
      ASSERT_LT(Norm(Sub(At(sc, v), model[static_cast<size_t>(v)])), 1e-5 * c.D) << "vertex " << v;
    EXPECT_NEAR(volume / SignedVolume(tris, [&](int v) { return model[static_cast<size_t>(v)]; }), 1, 1e-5);
    // The line above shares its triangles with the mesh; this one does not, so it also catches
    // faces that join the wrong points.
    EXPECT_NEAR(volume / PrismatoidVolume(sc), 1, 1e-5);
  }
}

// P1 enters only the first ring's height and half-width. At 40 its height becomes 4 + 0.6 * 99 =
// 63.4, while the keel stays at 103.
TEST(viewer3d_PlanMeshEmerald, TheLowerPavilionStepHeightMovesOnlyItsRing) {
  Cut c{200, 1.5, 2, 14.3, 49.5, 40, 22.5, {30, 30, 60, 30, 20, 20, 45, 20, true}};
  const SharedState a = Built(c);
  c.steps.P1 = 40;
  const SharedState b = Built(c);
  for (int v = 1; v <= 158; ++v) {
    const bool moved = !(a.viewer3d.VertexPool[static_cast<size_t>(v)] == b.viewer3d.VertexPool[static_cast<size_t>(v)]);
    EXPECT_EQ(moved, v >= 3 && v <= 10) << v;
  }
  // Higher above the keel and further out from it.
  EXPECT_LT(At(b.viewer3d, 3).y, At(a.viewer3d, 3).y);
  EXPECT_GT(std::fabs(At(b.viewer3d, 4).x), std::fabs(At(a.viewer3d, 4).x));
}

TEST(viewer3d_PlanMeshEmerald, TheStepsAreReadAtEveryBuild) {
  Cut c{200, 1.5, 2, 14.3, 49.5, 40, 22.5, {30, 30, 60, 30, 20, 20, 45, 20, true}};
  SharedState s = Built(c);
  PlanMeshes m(s);
  ASSERT_TRUE(m.BuildVertices(0));
  EXPECT_TRUE(m.VerticesCurrent(0));
  // Only the step set changes here, not the plan, and that alone has to make the vertices count as
  // out of date.
  s.viewer3d.EmeraldSteps.T1 = 25;
  EXPECT_FALSE(m.VerticesCurrent(0));
  // Vertex 43 opens the sixth ring, whose half-width is the table's plus a run that depends on T1.
  // The facets need no rebuild for it to move.
  const float before = s.viewer3d.VertexPool[43].X;
  ASSERT_TRUE(m.BuildVertices(0));
  EXPECT_NE(s.viewer3d.VertexPool[43].X, before);
}

}  // namespace
}  // namespace dorva::viewer3d::test
