#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/cuts/cut_test_support.h"
#include "fitting/fit/fit_test_support.h"

namespace dorva::fitting {
namespace {

using namespace testing;

constexpr double kPi = std::numbers::pi;

// The example stone: R 50, girdle 3, crown 15, crown 34, pavilion 41, taper 40.
Proportions Example() { return Proportions{6, 34, 41, 3, 15, 1, 40}; }

// The volume of the convex hull of the model's vertices: its sections are
// the hulls of where the segments between vertices cross each height.
double VertexHullVolume(const clsPreDefObject& m, int vertices, int steps = 1500) {
  std::vector<fittest::P3> pts;
  double lo = 1e300, hi = -1e300;
  for (int n = 1; n <= vertices; ++n) {
    pts.push_back({m.VertexX(n), m.VertexY(n), static_cast<double>(m.VertexZ(n))});
    lo = std::min(lo, pts.back().y);
    hi = std::max(hi, pts.back().y);
  }
  const double dy = (hi - lo) / steps;
  double v = 0;
  for (int i = 0; i < steps; ++i) {
    std::vector<D3> ring;
    for (const fittest::P2& q : fittest::HullSection(pts, lo + (i + 0.5) * dy)) ring.push_back({q.x, 0, q.z});
    v += ShoelaceXZ(ring) * dy;
  }
  return v;
}

TEST(PrincessModel, WorkedExample) {
  BuiltCut b(Example());
  const clsPreDefObject& m = b.model;
  ExpectVertices(m,
                 {{1, 0, 32.23, 0},
                  {2, 5.00, 29.16, 0},
                  {6, 15.00, 9.89, 0},
                  {7, 0, 9.89, 15},
                  {10, 25.00, 1.50, -25},
                  {14, 25.00, 0, -25},
                  {18, 8.60, 25.66, 0},
                  {22, 11.90, 13.89, 0},
                  {23, 0, 13.89, 12},
                  {26, 20.42, -5.25, 18},
                  {27, 18.30, -5.25, 20},
                  {35, 17.14, -7.50, 17},
                  {36, 0, -7.50, 17},
                  {38, -17.23, -7.50, 0}},
                 6e-3);
  EXPECT_NEAR(m.Height(), 7.5 + 1.5 + 25 * std::sqrt(2.0) * std::tan(41 * kPi / 180), 1e-3);
  EXPECT_FALSE(m.Circular());

  ASSERT_EQ(m.Polygons().size(), 61u);
  ASSERT_EQ(m.SkeletonPoints().size(), 41u);
  ASSERT_EQ(m.GirdlePoly()->POINTS().size(), 4u);
  for (int n = 1; n <= 41; ++n) ExpectSkeletonIsVertex(m, static_cast<size_t>(n - 1), n);
  for (int n = 14; n <= 17; ++n) ExpectOutlineIsVertex(m, static_cast<size_t>(n - 14), n);
  for (const clsPolygon& poly : m.Polygons()) EXPECT_EQ(poly.POINTS().size(), 4u);
  // Face 41 is 27, 15, 26, 35; face 53 repeats its first corner last.
  const auto& corner = m.Polygons()[40].POINTS();
  EXPECT_EQ(corner[0]->X, m.VertexX(27));
  EXPECT_EQ(corner[3]->z, m.VertexZ(35));
  const auto& crown = m.Polygons()[52].POINTS();
  EXPECT_TRUE(SamePosition(*crown[0], *crown[3]));
  EXPECT_NE(crown[0], crown[3]);
}

TEST(PrincessModel, ChevronLevelsFollowTaperAndPavilion) {
  struct Case {
    float bottom, taper, ratio;
  } cases[] = {{41, 40, 1}, {41, 0, 1}, {45, 58, 1}, {41.4f, 58, 1.5f}, {38, 20, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.bottom << "/" << c.taper << "/" << c.ratio);
    Proportions p = Example();
    p.bottom = c.bottom;
    p.taper = c.taper;
    p.aspect = c.ratio;
    BuiltCut b(p);
    const clsPreDefObject& m = b.model;
    const double R = 50 * c.ratio, W = c.ratio * R, g = 0.03 * R;
    const double t = 0.5 * std::sqrt(2.0) * R * std::tan(std::nearbyint(c.bottom) * kPi / 180);
    const double tau = std::tan(std::nearbyint(c.taper) * kPi / 180);
    // The second level takes the pavilion angle unrounded; the third uses R on both axes.
    const double y18 = g + 0.9 * t - 0.07 * R * (1 + 0.1 * (c.bottom - 41));
    for (int n = 18; n <= 21; ++n) EXPECT_NEAR(m.VertexY(n), y18, 2e-4) << n;
    for (int n = 22; n <= 25; ++n) EXPECT_NEAR(m.VertexY(n), g + R * (0.2 * tau + 0.08), 2e-4) << n;
    EXPECT_NEAR(m.VertexY(6), g + 0.2 * R * tau, 2e-4);
    EXPECT_NEAR(m.VertexY(7), g + 0.2 * W * tau, 2e-4);
    EXPECT_EQ(m.VertexZ(23), -std::nearbyint(-0.238 * W));
  }
}

TEST(PrincessModel, SquareIsSymmetricBetweenXAndZ) {
  for (float top : {18.0f, 34.0f}) {
    Proportions p = DefaultProportions(6);
    p.top = top;
    BuiltCut b(p);
    const clsPreDefObject& m = b.model;
    // Every vertex has a partner at the swapped place, up to Z's rounding.
    for (int v = 1; v <= 41; ++v) {
      bool found = false;
      for (int w = 1; w <= 41 && !found; ++w) {
        found = m.VertexY(w) == m.VertexY(v) && std::fabs(m.VertexX(w) - m.VertexZ(v)) <= 0.5 &&
                std::fabs(m.VertexZ(w) - m.VertexX(v)) <= 0.5;
      }
      EXPECT_TRUE(found) << "top " << top << " vertex " << v;
    }
  }
}

TEST(PrincessModel, ClosedAndWoundOneWay) {
  BuiltCut b(DefaultProportions(6));
  const std::vector<Face> faces = FacesOf(b.model.Polygons());
  ExpectClosedAndWound(faces);
  EXPECT_LT(SignedVolume(faces), 0);
}

TEST(PrincessModel, VolumeAgainstItsHullAndTheTradeFactor) {
  // The square at its defaults is all but convex. (A longer one is not: its
  // third chevron level is set by R on the long axis too.)
  BuiltCut b(DefaultProportions(6));
  const clsPreDefObject& m = b.model;
  const double volume = -SignedVolume(FacesOf(m.Polygons()));
  const double hull = VertexHullVolume(m, 41);
  EXPECT_NEAR(volume / hull, 1.0, 0.003);
  const double weight = TradeWeightRatio(volume, BoxRuleCarats(m, 0.0083));
  std::printf("princess: volume / hull %.4f, weight / trade factor %.4f\n", volume / hull, weight);
}

TEST(PrincessModel, ZeroTangentsLeaveThePointsOnTheGirdleOutline) {
  // Crown angles that zero tan T, tan (T - 5), tan (T + 5) and tan (T + 10):
  // the inset they divide counts nothing, so the coordinate stays on the
  // girdle rectangle's side (25 from the middle).
  struct Case {
    float top;
    int vertex;
    bool alongX;
  } cases[] = {{0, 35, true}, {0, 35, false}, {5, 26, false}, {5, 27, true},
               {-5, 26, true}, {-5, 27, false}, {-10, 38, true}, {-10, 40, false}};
  for (const Case& c : cases) {
    Proportions p = Example();
    p.top = c.top;
    BuiltCut b(p);
    const clsPreDefObject& m = b.model;
    const double coordinate = c.alongX ? m.VertexX(c.vertex) : m.VertexZ(c.vertex);
    EXPECT_NEAR(std::fabs(coordinate), 25, 1e-4) << "top " << c.top << " vertex " << c.vertex;
    ExpectFiniteModel(m, 41);
  }
}

}  // namespace
}  // namespace dorva::fitting
