/*
 * Builds the oval cut and compares it with hand-worked numbers, with the ellipse its girdle should
 * follow and with a trade weight factor. The remaining tests cover how angles are rounded, when
 * the model counts as circular, whether its facets close, and crown angles that make a tangent
 * zero. MaxRadius is the full width in X, so the half-axes are R / 2 and ratio x R / 2. Y is
 * positive toward the pavilion and negative toward the crown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/cuts/cut_test_support.h"

namespace dorva::fitting {
namespace {

using namespace testing;

constexpr double kPi = std::numbers::pi;

// The example stone: R 75 (ratio 1.5), girdle 3, crown 15, crown 34, pavilion 41.
Proportions Example() { return Proportions{4, 34, 41, 3, 15, 1.5f}; }

// How far (x, z) lies off the ellipse of half-axes a (X) and b (Z), along
// its own direction from the centre.
double OffEllipse(double a, double b, double x, double z) {
  // The ellipse's radius in the direction (c, s) is 1 / sqrt(c^2 / a^2 + s^2 / b^2); the result is
  // positive outside and negative inside. This distance is never shorter than the perpendicular
  // one, so a limit on it is the stricter test.
  const double r = std::hypot(x, z);
  // The centre has no direction, so its distance to the nearest point of the ellipse is used.
  if (r == 0) return -std::min(a, b);
  const double c = x / r, s = z / r;
  return r - 1 / std::sqrt(c * c / (a * a) + s * s / (b * b));
}

TEST(OvalModel, WorkedExample) {
  BuiltCut b(Example());
  const clsPreDefObject& m = b.model;
  // The culet's Y is the girdle, 0.03 x 75 = 2.25, plus 37.5 x tan 41 = 32.60. Vertex 84 is set in
  // along Z by 11.25 / tan 32 = 18.0, and 56.25 - 18.0 = 38.25 rounds to 38.
  ExpectVertices(m,
                 {{1, 0, 34.85, 0},
                  {2, 7.50, 28.33, 3},
                  {11, 37.07, 1.65, 8},
                  {43, 37.07, 0.6, 8},
                  {46, 28.42, 0, 37},
                  {74, 25.82, -7.87, 11},
                  {83, 15.92, -11.25, 27},
                  {84, 0, -11.25, 38},
                  {85, -15.92, -11.25, 27},
                  {87, -15.92, -11.25, -27},
                  {88, 0, -11.25, -38}},
                 6e-3);
  EXPECT_NEAR(m.Height(), 46.10, 6e-3);
  EXPECT_FALSE(m.Circular());
  // The quarter outline's raised points, mirrored round the ring.
  struct Level {
    int n;
    // Each ring has 32 points, the lower from 10 and the upper from 42. Point 11 is one step from
    // the X axis, so 25, 27 and 41 are its mirror images and share its 1.65. Upper point 67 is 25
    // steps on, which mirrors to step 7, the place of 17, hence 0.375.
    double y;
  } levels[] = {{13, 2.25 - 0.525}, {15, 2.25 - 0.45}, {17, 2.25 - 0.375}, {25, 1.65}, {27, 1.65}, {41, 1.65},
                {12, 2.25},         {45, 0.525},       {73, 0.6},          {42, 0},     {55, 0.525}, {67, 0.375}};
  for (const Level& l : levels) EXPECT_NEAR(m.VertexY(l.n), l.y, 1e-5) << l.n;

  ASSERT_EQ(m.Polygons().size(), 89u);
  ASSERT_EQ(m.SkeletonPoints().size(), 89u);
  ASSERT_EQ(m.GirdlePoly()->POINTS().size(), 32u);
  for (int n = 1; n <= 89; ++n) ExpectSkeletonIsVertex(m, static_cast<size_t>(n - 1), n);
  for (int n = 42; n <= 73; ++n) ExpectOutlineIsVertex(m, static_cast<size_t>(n - 42), n);
  for (size_t i = 0; i < 88; ++i) {
    // Facets 65 to 72 are the triangles; the table, facet 89, is checked separately below.
    EXPECT_EQ(m.Polygons()[i].POINTS().size(), i >= 64 && i < 72 ? 3u : 4u) << "facet " << i + 1;
  }
  // Face 58 is 46, 74, 83, 75; the table runs 89 down to 82.
  const auto& bezel = m.Polygons()[57].POINTS();
  EXPECT_EQ(bezel[2]->X, m.VertexX(83));
  EXPECT_EQ(bezel[3]->z, m.VertexZ(75));
  const auto& table = m.Polygons()[88].POINTS();
  ASSERT_EQ(table.size(), 8u);
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(table[i]->X, m.VertexX(89 - static_cast<int>(i))) << i;
}

TEST(OvalModel, AnglesGoInAsWholeDegreesHalvesToEven) {
  // A crown of 34.5 is 34 for the table and stars and 32 for T - 2; only
  // T - 5 (29.5 to 30) moves the corner 83. A pavilion of 40.5 is 40.
  Proportions half = Example();
  // The subtraction comes before the rounding: 34.5 - 5 = 29.5 goes to 30, while the whole row
  // gives 34 - 5 = 29. Rounding T first would give 29 for both and leave vertex 83 unmoved.
  half.top = 34.5f;
  half.bottom = 40.5f;
  Proportions whole = Example();
  whole.bottom = 40;
  BuiltCut a(half), b(whole);
  for (int n : {1, 2, 74, 75, 76, 82, 84, 86}) {
    EXPECT_EQ(a.model.VertexX(n), b.model.VertexX(n)) << n;
    EXPECT_EQ(a.model.VertexY(n), b.model.VertexY(n)) << n;
    EXPECT_EQ(a.model.VertexZ(n), b.model.VertexZ(n)) << n;
  }
  EXPECT_NE(a.model.VertexX(83), b.model.VertexX(83));
}

TEST(OvalModel, GirdleRingsLieOnTheEllipse) {
  for (float ratio : {1.0f, 1.35f, 1.5f, 2.0f}) {
    SCOPED_TRACE(ratio);
    Proportions p = DefaultProportions(4);
    p.aspect = ratio;
    BuiltCut b(p);
    const double R = b.model.MaxRadius();
    double worst = 0;
    for (int n = 10; n <= 73; ++n) {
      worst = std::max(worst, std::fabs(OffEllipse(R / 2, ratio * R / 2, b.model.VertexX(n), b.model.VertexZ(n))));
    }
    // Z is rounded to whole units, so a ring point may sit up to half a unit off the true curve.
    EXPECT_LE(worst, 0.5);
  }
}

TEST(OvalModel, CircularOnlyAtARatioOfExactlyOne) {
  struct Case {
    float ratio;
    bool circular;
  } cases[] = {{1, true}, {1.0001f, false}, {1.35f, false}, {0.9999f, false}};
  for (const Case& c : cases) {
    Proportions p = DefaultProportions(4);
    p.aspect = c.ratio;
    BuiltCut b(p);
    EXPECT_EQ(b.model.Circular(), c.circular) << c.ratio;
    // Vertex 1 already stands at pavilion plus girdle, so only the crown height is added.
    EXPECT_NEAR(b.model.Height(), b.model.VertexY(1) + 0.144 * b.model.MaxRadius(), 1e-4) << c.ratio;
  }
  // Round, yet the stars differ between the axes (24 degrees on X, 20 on Z).
  Proportions p = DefaultProportions(4);
  p.aspect = 1;
  BuiltCut b(p);
  EXPECT_GT(std::fabs(std::hypot(b.model.VertexX(74), b.model.VertexZ(74)) -
                      std::hypot(b.model.VertexX(75), b.model.VertexZ(75))),
            0.5);
}

TEST(OvalModel, ClosedAndWoundOneWay) {
  BuiltCut b(DefaultProportions(4));
  const std::vector<Face> faces = FacesOf(b.model.Polygons());
  ExpectClosedAndWound(faces);
  EXPECT_LT(SignedVolume(faces), 0);
}

TEST(OvalModel, VolumeAndWeightAgainstTheEllipseAndTheTradeFactor) {
  for (float ratio : {1.0f, 1.35f, 1.5f}) {
    SCOPED_TRACE(ratio);
    Proportions p = DefaultProportions(4);
    p.aspect = ratio;
    BuiltCut b(p);
    const clsPreDefObject& m = b.model;
    // The facets' winding makes the signed volume negative; the sign is turned here for the
    // comparison.
    const double volume = -SignedVolume(FacesOf(m.Polygons()));
    const double R = m.MaxRadius(), W = ratio * R;
    const double table = ShoelaceXZ(VerticesOf(m, 82, 89));
    // The ideal solid is a cone under a straight girdle with a frustum up to the table. The 41 is
    // written in, so it must be kept in step with the default pavilion angle.
    const double ideal = ConeGirdleFrustum(kPi * R * W / 4, table, 0.5 * R * std::tan(41 * kPi / 180),
                                           0.01 * p.girdle * R, 0.01 * p.crown * R);
    ExpectNearIdeal(volume, ideal);

    const Extents e = CornerExtents(m);
    const double mean = (e.length + e.width) / 2;
    // This rule squares the mean of length and width instead of multiplying the two: for 3 by 2 it
    // takes 6.25, not 6.
    const double weight = TradeWeightRatio(volume, 0.0062 * mean * mean * e.depth);
    std::printf("oval L/W %.2f: volume / ideal %.4f, weight / trade factor %.4f\n", ratio, volume / ideal, weight);
  }
}

TEST(OvalModel, ZeroTangentsLeaveThePointsOnTheGirdleOutline) {
  // Crown angles of 0, 2 and 5 degrees zero tan T, tan (T - 2), tan (T - 5).
  struct Case {
    float top;
    int vertex;
  } cases[] = {{0, 82}, {0, 74}, {2, 84}, {2, 75}, {5, 83}};
  for (const Case& c : cases) {
    Proportions p = Example();
    p.top = c.top;
    BuiltCut b(p);
    const double R = b.model.MaxRadius();
    const double x = b.model.VertexX(c.vertex), z = b.model.VertexZ(c.vertex);
    if (c.vertex == 83) {
      // Corner 83 falls on outline point 46 itself, so the match is exact.
      EXPECT_EQ(x, b.model.VertexX(46));
      EXPECT_EQ(z, b.model.VertexZ(46));
    } else if (c.vertex == 74 || c.vertex == 75) {
      // The stars stand on the half-axis, turned 24 or 20 degrees off it.
      EXPECT_NEAR(c.vertex == 74 ? x : z, c.vertex == 74 ? R / 2 : 0.75 * R, 0.5) << c.vertex;
    } else {
      // Vertex 84 ends at Z = 56 for a half-axis of 56.25, a quarter unit inside the ellipse.
      EXPECT_LE(std::fabs(OffEllipse(R / 2, 0.75 * R, x, z)), 0.5) << "top " << c.top << " vertex " << c.vertex;
    }
    ExpectFiniteModel(b.model, 89);
  }
}

}  // namespace
}  // namespace dorva::fitting
