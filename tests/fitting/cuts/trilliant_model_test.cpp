/*
 * Builds the trilliant cut, shape code 11, and checks it at three depths: single vertices against
 * worked numbers, a rebuild with no radius, and the geometry of the whole solid. BuiltCut holds
 * both the model and the shared state it was built from, so a test can change either and call
 * CreateShape again. The solid is checked through its girdle arcs, its volume summed from slices,
 * and the pairing of its facet edges. Vertex and facet numbers count from 1, while the containers
 * behind them count from 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <set>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/cuts/cut_numbers.h"
#include "fitting/cuts/cut_test_support.h"

namespace dorva::fitting {
namespace {

using namespace testing;

// R 50 (L/W 1), pavilion depth 45 %, girdle 2, crown 13, crown angle 34:
// g 1, h 6.5, P 22.5, table ratio t = 0.6145.
Proportions Example() { return Proportions{11, 34, 45, 2, 13, 1, 58, 10}; }

TEST(TrilliantModel, WorkedExample) {
  BuiltCut b(Example());
  const clsPreDefObject& m = b.model;
  ExpectVertices(m, {{1, 0, 23.5, 0},
                       {2, 0, 1, -29},
                       {3, -6.55, 0.65, -24},
                       {10, -25, 1, 14},
                       {15, 5.6, 0.65, 21},
                       {25, 6.55, 0.65, -24},
                       {26, 0, 0, -29},
                       {27, -6.55, 0.35, -24},
                       {56, 0, -6.5, -18},
                       {66, -4.35, 19.225, -2},  // rnd(-2.5) = -2
                       {70, 4.35, 19.225, -2}},
                 6e-3);
  EXPECT_NEAR(m.Height(), 30, 1e-4);
  EXPECT_FALSE(m.Circular());
  ASSERT_EQ(m.Polygons().size(), 73u);
  // Facets have four corner slots even where the outline is a triangle; such a facet names one
  // corner twice, as in the (62, 62, 54, 61) used in the winding test.
  for (const clsPolygon& poly : m.Polygons()) EXPECT_EQ(poly.POINTS().size(), 4u);
  ASSERT_EQ(m.SkeletonPoints().size(), 70u);
  for (int v = 1; v <= 70; ++v) ExpectSkeletonIsVertex(m, static_cast<size_t>(v - 1), v);
  // Facet 19 is 26, 27, 3, 2; facet 43 50, 28, 27, 26; facet 53 55, 48, 47, 46.
  EXPECT_EQ(m.FaceCorner(1, 19), 26);
  EXPECT_EQ(m.FaceCorner(4, 19), 2);
  EXPECT_EQ(m.FaceCorner(1, 43), 50);
  EXPECT_EQ(m.FaceCorner(2, 43), 28);
  EXPECT_EQ(m.FaceCorner(1, 53), 55);
  EXPECT_EQ(m.FaceCorner(4, 53), 46);
  ASSERT_EQ(m.GirdlePoly()->POINTS().size(), 24u);
  for (int i = 0; i < 24; ++i) ExpectOutlineIsVertex(m, static_cast<size_t>(i), 26 + i);
}

TEST(TrilliantModel, EdgeRows) {
  struct Case {
    const char* what;
    Proportions row;
    std::function<void(const clsPreDefObject&)> check;
  };
  const Case cases[] = {
      {"crown angle 0: t = 0, the table closes in on the centre", {11, 0, 45, 2, 13, 1, 58, 10},
       [](const clsPreDefObject& m) {
         // With t = 0 the vertices come close to the centre without meeting there: vertex 58 keeps
         // x = -50 x 0.0427 = -2.135, and vertex 50 has z rounded from -18.495 to -18.
         EXPECT_EQ(m.VertexZ(56), 0);  // rnd(-0.0008 R)
         EXPECT_NEAR(m.VertexX(58), -50 * (0.457 - 0.4143), 1e-4);
         EXPECT_EQ(m.VertexZ(50), RoundToInt16(-50 * (0.577 - 0.2071)));
       }},
      {"crown height 0: t = 1, the table on the girdle outline, the crown flat", {11, 34, 45, 2, 0, 1, 58, 10},
       [](const clsPreDefObject& m) {
         EXPECT_EQ(m.VertexZ(56), RoundToInt16(-0.577 * 50));
         EXPECT_FLOAT_EQ(m.VertexX(58), -0.457f * 50);
         for (int n = 50; n <= 64; ++n) EXPECT_EQ(m.VertexY(n), 0) << n;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuiltCut b(c.row);
    ASSERT_EQ(b.model.Polygons().size(), 73u);
    c.check(b.model);
  }
}

TEST(TrilliantModel, NoRadiusStopsAfterTheCornerAndKeepsTheHeight) {
  BuiltCut b(Example());
  clsPreDefObject& m = b.model;
  const float height = m.Height();
  // 99 differs from the example's corner of 10, so reading 10 back proves that CreateShape wrote
  // the plan in the second build. Without this marker the value left by the first build would pass
  // as well.
  b.state.plan.Corner[0] = 99;
  m.SetMaxRadius(0);
  m.CreateShape();
  EXPECT_EQ(b.state.plan.Corner[0], 10) << "the corner is handed on before the stop";
  EXPECT_TRUE(m.SkeletonPoints().empty());
  EXPECT_EQ(m.Height(), height);
  // The first build had filled these points. Finding the full count of facets, with their points
  // at the origin, shows that the second build reset them before it stopped.
  ASSERT_EQ(m.Polygons().size(), 73u);
  for (const clsPolygon& poly : m.Polygons()) {
    for (const PointRef& p : poly.POINTS()) EXPECT_TRUE(p->X == 0 && p->Y == 0 && p->z == 0);
  }
  ASSERT_EQ(m.GirdlePoly()->POINTS().size(), 24u);
  for (const PointRef& p : m.GirdlePoly()->POINTS()) EXPECT_TRUE(p->X == 0 && p->Y == 0 && p->z == 0);
}

TEST(TrilliantModel, GirdleIsACurvedTriangleOfWidthR) {
  BuiltCut b(DefaultProportions(11));  // R = 50 x 1.8
  const clsPreDefObject& m = b.model;
  const double R = m.MaxRadius();
  ASSERT_EQ(R, 90);
  // Corners on a circle of 0.577 R: at -Z and 30 degrees either side of +Z.
  const std::vector<D3> corners = VerticesOf(m, {2, 10, 18});
  // Angles run from +X towards +Z, in the order of vertices 2, 10 and 18. At 150 degrees x is
  // negative and z positive: with R 50 that is vertex 10 of the worked example, at (-25, 14).
  const double angles[3] = {-90, 150, 30};
  for (int k = 0; k < 3; ++k) {
    const double a = angles[k] * M_PI / 180;
    EXPECT_NEAR(corners[k].x, 0.577 * R * std::cos(a), 0.5) << k;
    EXPECT_NEAR(corners[k].z, 0.577 * R * std::sin(a), 0.5) << k;
  }
  // Each side on radius R about the opposite corner: 2..10 about 18, 10..18
  // about 2, 18..25 and back to 2 about 10.
  for (int n = 2; n <= 25; ++n) {
    // Corners 10 and 18 each end one arc and begin the next, and here they are measured with the
    // arc they end. The tolerance of 0.5 covers z being rounded to a whole number.
    const D3& c = n <= 10 ? corners[2] : n <= 18 ? corners[0] : corners[1];
    EXPECT_NEAR(std::hypot(m.VertexX(n) - c.x, m.VertexZ(n) - c.z), R, 0.5) << n;
    EXPECT_EQ(m.VertexX(n + 24), m.VertexX(n)) << n;
    EXPECT_EQ(m.VertexZ(n + 24), m.VertexZ(n)) << n;
  }
}

TEST(TrilliantModel, SlicesAddUpToConePrismAndFrustum) {
  BuiltCut b(DefaultProportions(11));
  clsPreDefObject& m = b.model;
  const double R = m.MaxRadius();
  const double g = 0.01 * m.GirdleThickness() * R, h = 0.01 * m.CrownThickness() * R, P = 0.01 * m.BottomAngle() * R;
  // A curved triangle of width R has the area (pi - sqrt 3) R^2 / 2.
  const double girdle = (std::numbers::pi - std::sqrt(3.0)) * R * R / 2;
  const double top = ShoelaceXZ(VerticesOf(m, 56, 64));  // the table runs round in number order
  const double expected = ConeGirdleFrustum(girdle, top, P, g, h);
  // Slices one placed unit apart at ten times the size.
  const float e = 10;
  m.SetEnlargement(e);
  double sum = 0;
  for (int y = static_cast<int>(std::floor(-h * e)); y <= static_cast<int>(std::ceil((g + P) * e)); ++y) {
    sum += m.IntersectionPoly(static_cast<int16_t>(y), true, true).Area();
  }
  // Areas grow with the square of the enlargement, and slices one placed unit apart are 1/e of a
  // model unit apart, so the sum is divided by e three times: by 1000 for e = 10.
  const double volume = sum / (e * e * e);
  const double off = volume / expected - 1;
  std::printf("Trilliant: slices %.1f, cone + prism + frustum %.1f, %+.2f %%\n", volume, expected, 100 * off);
  // The formula takes true arcs, whereas the built outline has 24 straight sides and whole-number
  // z, so the two cannot agree exactly.
  EXPECT_LE(std::fabs(off), 0.02);
}

TEST(TrilliantModel, WoundTheOtherWayWithEightCrownEdgesOpen) {
  BuiltCut b(DefaultProportions(11));
  const clsPreDefObject& m = b.model;
  std::vector<Face> faces = FacesOf(m.Polygons());
  EXPECT_GT(SignedVolume(faces), 0) << "wound the other way round from every other cut";
  const std::vector<D3> vertices = VerticesOf(m, 1, 70);
  auto vertex = [&vertices](int n) { return vertices[static_cast<size_t>(n - 1)]; };
  std::map<Key, int> number;
  for (int n = 1; n <= 70; ++n) number[KeyOf(vertex(n))] = n;
  // Edges are turned back into vertex numbers by position, which works only if no two vertices
  // share a key.
  ASSERT_EQ(number.size(), 70u);
  std::set<std::pair<int, int>> open;
  // An edge may come in either direction, so the smaller number is put first to match the expected
  // set. minmax returns references; here they point into the map, and insert copies the values.
  for (const auto& [a, b] : UnmatchedEdges(faces)) open.insert(std::minmax(number.at(KeyOf(a)), number.at(KeyOf(b))));
  const std::set<std::pair<int, int>> crown = {{53, 54}, {53, 61}, {54, 55}, {54, 61},
                                               {54, 63}, {55, 56}, {56, 64}, {63, 64}};
  EXPECT_EQ(open, crown);
  // Facets 66, 68 and 73 as (62, 62, 54, 61), (64, 64, 55, 63) and
  // (63, 57, 56, 64) would close it.
  auto face = [&vertex](std::initializer_list<int> corners) {
    Face f;
    for (int n : corners) f.push_back(vertex(n));
    return f;
  };
  faces[65] = face({62, 62, 54, 61});
  faces[67] = face({64, 64, 55, 63});
  faces[72] = face({63, 57, 56, 64});
  ExpectClosedAndWound(faces);
}

TEST(TrilliantModel, SizeDoesNotDependOnTheViewShown) {
  ExpectSizeIndependentOfTheViewShown(Example(), 70);
}

}  // namespace
}  // namespace dorva::fitting
