#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/cuts/cut_numbers.h"
#include "fitting/cuts/cut_test_support.h"

namespace dorva::fitting {
namespace {

using namespace testing;

// R 65 (L/W 1.3), girdle 3, crown 15, pavilion depth 43 %, crown angle 34,
// pavilion facets at 42 degrees, corner cut 15 %.
Proportions Example() { return Proportions{10, 34, 43, 3, 15, 1.3f, 42, 15}; }

TEST(RadiantModel, WorkedExample) {
  BuiltCut b(Example());
  const clsPreDefObject& m = b.model;
  // Only Z changed sign: X keeps the side it was written on.
  ExpectVertices(m, {{1, 0, 29.90, 0},
                       {2, 0, 26.23, 8},
                       {3, 0, 26.23, -8},
                       {4, 0, 13.69, 27},
                       {5, -19.46, 13.69, 0},
                       {7, 19.46, 13.69, 0},
                       {16, -22.75, 1.95, 42},
                       {17, -32.50, 1.95, 32},
                       {24, -22.75, 0, 42},
                       {32, -19.68, -6.78, 33},
                       {33, -23.08, -6.78, 30},
                       {39, 19.68, -6.78, 33},
                       {41, -16.83, -9.75, 26},
                       {42, -18.05, -9.75, 0},
                       {47, 16.83, -9.75, 26}},
                 6e-3);
  EXPECT_NEAR(m.Height(), 1.95 + 27.95 + 9.75, 1e-4);
  EXPECT_FALSE(m.Circular());
  ASSERT_EQ(m.Polygons().size(), 61u);
  ASSERT_EQ(m.SkeletonPoints().size(), 47u);
  for (int v = 1; v <= 47; ++v) ExpectSkeletonIsVertex(m, static_cast<size_t>(v - 1), v);
  for (int face = 1; face <= 61; ++face) {
    const size_t corners = face == 57 ? 8 : face >= 58 ? 5 : face >= 25 && face <= 40 ? 4 : 3;
    EXPECT_EQ(m.Polygons()[static_cast<size_t>(face - 1)].POINTS().size(), corners) << face;
  }
  // The table runs 47 down to 40; the first five-cornered facet 17, 18, 10, 5, 9.
  EXPECT_TRUE(SamePosition(*m.Polygons()[56].POINTS()[0], *m.SkeletonPoints()[46]));
  EXPECT_TRUE(SamePosition(*m.Polygons()[56].POINTS()[7], *m.SkeletonPoints()[39]));
  EXPECT_TRUE(SamePosition(*m.Polygons()[57].POINTS()[3], *m.SkeletonPoints()[4]));
  ASSERT_EQ(m.GirdlePoly()->POINTS().size(), 8u);
  for (int i = 0; i < 8; ++i) ExpectOutlineIsVertex(m, static_cast<size_t>(i), 24 + i);
}

TEST(RadiantModel, EdgeRows) {
  struct Case {
    const char* what;
    Proportions row;
    std::function<void(const clsPreDefObject&)> check;
  };
  const Case cases[] = {
      {"no corner cut: the girdle ring has doubled corners", {10, 34, 43, 3, 15, 1.3f, 42, 0},
       [](const clsPreDefObject& m) {
         for (int n = 16; n <= 31; n += 2) {
           EXPECT_EQ(m.VertexX(n), m.VertexX(n + 1)) << n;
           EXPECT_EQ(m.VertexZ(n), m.VertexZ(n + 1)) << n;
         }
       }},
      {"crown angle 0: the crown set in by 0.326 R and 0.5 R, the table on the centre line",
       {10, 0, 43, 3, 15, 1.3f, 42, 15},
       [](const clsPreDefObject& m) {
         EXPECT_FLOAT_EQ(m.VertexX(42), 0);
         EXPECT_FLOAT_EQ(m.VertexX(46), 0);
         EXPECT_NEAR(m.VertexX(33), -32.5 + 0.326 * 65, 1e-4);
       }},
      {"a crown angle of 34.5 is not rounded", {10, 34.5f, 43, 3, 15, 1.3f, 42, 15},
       [](const clsPreDefObject& m) {
         EXPECT_NEAR(m.VertexX(42), -32.5 + 9.75 / std::tan(34.5 * M_PI / 180), 1e-4);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuiltCut b(c.row);
    const clsPreDefObject& m = b.model;
    ASSERT_EQ(m.Polygons().size(), 61u);
    c.check(m);
  }
}

TEST(RadiantModel, NoRadiusBuildsNoVerticesAndKeepsTheHeight) {
  BuiltCut b(Example());
  clsPreDefObject& m = b.model;
  const float height = m.Height();
  m.SetMaxRadius(0);
  m.CreateShape();
  EXPECT_TRUE(m.SkeletonPoints().empty());
  EXPECT_EQ(m.Height(), height);
  ASSERT_EQ(m.Polygons().size(), 61u);
  for (const clsPolygon& poly : m.Polygons()) {
    for (const PointRef& p : poly.POINTS()) EXPECT_TRUE(p->X == 0 && p->Y == 0 && p->z == 0);
  }
  ASSERT_EQ(m.GirdlePoly()->POINTS().size(), 8u);
  for (const PointRef& p : m.GirdlePoly()->POINTS()) EXPECT_TRUE(p->X == 0 && p->Y == 0 && p->z == 0);
}

// The pavilion facet angle at and near 5 degrees (where tan(tau - 5) is 0),
// below it, at 10 and above 90: every pavilion point stays within the
// girdle's rectangle and the solid stays closed and wound one way. Left
// alone, the points pass the centre below about 21 degrees and the
// pavilion turns inside out at 10.
TEST(RadiantModel, PavilionStaysInsideTheGirdleAtAnyFacetAngle) {
  for (float tau : {5.0f, 4.99f, 3.0f, 10.0f, 95.0f, 21.0f, 58.0f, 90.0f}) {
    SCOPED_TRACE(::testing::Message() << "tau " << tau);
    Proportions row = DefaultProportions(10);
    row.taper = tau;
    BuiltCut b(row);
    const clsPreDefObject& m = b.model;
    ExpectFiniteModel(m, 47);
    const double halfX = 0.5 * m.MaxRadius(), halfZ = 0.5 * m.AspectRatio() * m.MaxRadius();
    for (int n = 1; n <= 15; ++n) {
      EXPECT_LE(std::fabs(m.VertexX(n)), halfX) << n;
      EXPECT_LE(std::abs(m.VertexZ(n)), std::round(halfZ)) << n;
    }
    // Closed: every edge met by its reverse as often as it runs. Where the
    // limited points meet on a centre line the surface is pinched, and an
    // edge there may run twice each way.
    const std::vector<Face> faces = FacesOf(m.Polygons());
    const auto edges = DirectedEdges(faces);
    for (const auto& [edge, count] : edges) {
      const auto back = edges.find({edge.second, edge.first});
      ASSERT_NE(back, edges.end());
      EXPECT_EQ(back->second, count);
    }
    EXPECT_LT(SignedVolume(faces), 0);
  }
}

TEST(RadiantModel, DefaultFacetAnglesKeepTheirPavilion) {
  // The inset limits only act where the points would pass the centre line.
  for (float tau : {21.0f, 42.0f, 58.0f, 90.0f}) {
    Proportions row = DefaultProportions(10);
    row.taper = tau;
    BuiltCut b(row);
    const clsPreDefObject& m = b.model;
    const double R = 60, L = 72, P = 0.41 * 60;
    auto tand = [](double d) { return std::tan(d * M_PI / 180); };
    EXPECT_EQ(m.VertexZ(4), RoundToInt16(0.5 * L - 0.42 * P / tand(tau - 5))) << tau;
    EXPECT_NEAR(m.VertexX(5), -(0.5 * R - 0.42 * P / tand(tau)), 1e-4) << tau;
    EXPECT_EQ(m.VertexZ(8), RoundToInt16(0.5 * L - 0.31 * P / tand(tau - 5))) << tau;
    EXPECT_NEAR(m.VertexX(9), -(0.5 * R - 0.31 * P / tand(tau)), 1e-4) << tau;
  }
}

}  // namespace
}  // namespace dorva::fitting
