/*
 * Checks the pear cut's built model against hand-worked numbers and against an outline derived
 * here independently. Each test sets proportions, lets BuiltCut build a model from them, then
 * compares its vertices, facets or volume. PearOutline is the yardstick: it tells how far a vertex
 * lies from the ideal curve and what area that curve encloses. Vertices are numbered from 1, with
 * 9 to 104 forming the two girdle rings and 113 to 120 the table. Z is held in whole units, so
 * distances in plan are allowed 0.5 of slack.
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
double Rad(double degrees) { return degrees * kPi / 180; }

// The example stone: R 75 (ratio 1.5), girdle 2, crown 14, crown 34, pavilion 41.
Proportions Example() { return Proportions{3, 34, 41, 2, 14, 1.5f}; }

// The outline from its definition: a half circle of radius N toward +Z and
// two side arcs of radius V, each centred on the X axis on the far side.
struct PearOutline {
  double N, L, V, U;  // U in radians
  // N is the half width, L the full length, and V is chosen so that both side arcs meet at the
  // point, Z = N - L. For R 75 and ratio 1.5, N is 37.5, L 112.5, V 168.75 - 75 = 93.75 and U
  // atan2(75, 56.25), about 53 degrees. Later initializers read earlier members, so the
  // declaration order N, L, V, U matters.
  explicit PearOutline(double R, double ratio)
      : N(R / 2), L(ratio * R), V(L * L / R + N - L), U(std::atan2(L - N, V - N)) {}
  // Signed distance from the outline, positive outside. A point with X <= 0 is measured from the
  // centre at +(V - N), which puts that arc at X = -N where Z is 0, so it joins the half circle
  // without a step.
  double Off(double x, double z) const {
    if (z >= 0) return std::hypot(x, z) - N;
    const double cx = x <= 0 ? V - N : -(V - N);
    return std::hypot(x - cx, z) - V;
  }
  // Each side adds a sector of radius V and angle U, less the right triangle with legs V - N and L
  // - N. The halves in the two formulas cancel because there are two sides.
  double Area() const { return kPi * N * N / 2 + V * V * U - (V - N) * (L - N); }
};

TEST(PearModel, WorkedExample) {
  BuiltCut b(Example());
  const clsPreDefObject& m = b.model;
  // Y is 0 at one girdle edge and grows toward the pavilion: vertex 1 is at 1.5 + 37.5 x tan 41 =
  // 34.098. The table lies at minus 14 % of 75, or -10.5, so the height is 44.598.
  ExpectVertices(m,
                 {{1, 0, 34.098, 0},          {2, 6.954, 28.053, 3},     {5, -6.954, 28.053, 3},
                  {6, -7.794, 28.053, -5},    {7, 0, 28.053, -15},       {8, 7.794, 28.053, -5},
                  {9, 37.5, 1.5, 0},          {10, 36.811, 0.9, 7},      {17, 0, 1.5, 37},
                  {25, -37.5, 1.5, 0},        {26, -37.372, 1.2, -5},    {41, 0, 1.5, -75},
                  {57, 37.5, 0, 0},           {58, 36.811, 0.6, 7},      {105, 26.603, -7.35, 11},
                  {108, -26.603, -7.35, 11},  {109, -26.603, -6.3, -24}, {110, -6.721, -7.35, -58},
                  {111, 6.721, -7.35, -58},   {112, 26.603, -6.3, -24},  {113, 21.933, -10.5, 0},
                  {114, 15.509, -10.5, 16},   {115, 0, -10.5, 22},       {117, -21.933, -10.5, 0},
                  {118, -12.310, -10.5, -35}, {119, 0, -10.5, -52},      {120, 12.310, -10.5, -35}},
                 1.5e-3);
  EXPECT_NEAR(m.Height(), 44.598, 1e-3);
  EXPECT_FALSE(m.Circular());

  ASSERT_EQ(m.Polygons().size(), 124u);
  ASSERT_EQ(m.SkeletonPoints().size(), 120u);
  ASSERT_EQ(m.GirdlePoly()->POINTS().size(), 48u);
  for (int n = 1; n <= 120; ++n) ExpectSkeletonIsVertex(m, static_cast<size_t>(n - 1), n);
  for (int n = 57; n <= 104; ++n) ExpectOutlineIsVertex(m, static_cast<size_t>(n - 57), n);
  for (size_t i = 0; i < 123; ++i) EXPECT_EQ(m.Polygons()[i].POINTS().size(), 4u) << "facet " << i + 1;
  const auto& table = m.Polygons()[123].POINTS();
  ASSERT_EQ(table.size(), 8u);
  // The table is the last facet and lists its vertices backwards, from 120 down to 113.
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(table[i]->z, m.VertexZ(120 - static_cast<int>(i))) << i;
}

TEST(PearModel, GirdleRingsLieOnTheRoundEndAndTheSideArcs) {
  for (float ratio : {1.0f, 1.25f, 1.5f, 1.66f, 2.0f, 3.0f}) {
    SCOPED_TRACE(ratio);
    Proportions p = DefaultProportions(3);
    p.aspect = ratio;
    BuiltCut b(p);
    const PearOutline o(b.model.MaxRadius(), ratio);
    double worst = 0;
    for (int n = 9; n <= 104; ++n) worst = std::max(worst, std::fabs(o.Off(b.model.VertexX(n), b.model.VertexZ(n))));
    EXPECT_LE(worst, 0.5);
    // The point is checked exactly, since rounding the ideal Z must give the stored value.
    EXPECT_EQ(b.model.VertexZ(41), -std::nearbyint(o.L - o.N));
  }
}

TEST(PearModel, AtARatioOfOneTheOutlineIsTheCircle) {
  // The side arcs become the round end's own circle: each spans a quarter
  // (a 10-degree span would close the outline on a chord 12 % short).
  Proportions p = DefaultProportions(3);
  p.aspect = 1;
  BuiltCut b(p);
  const clsPreDefObject& m = b.model;
  const double N = 25;
  double worst = 0;
  for (int n = 9; n <= 104; ++n) worst = std::max(worst, std::fabs(std::hypot(m.VertexX(n), m.VertexZ(n)) - N));
  EXPECT_LE(worst, 0.5);
  // Half way round the side arc, a quarter circle from the side to the point.
  EXPECT_EQ(m.VertexZ(33), -18);
  EXPECT_NEAR(m.VertexX(33), -25 * std::cos(Rad(45)), 1e-3);
  // The facets wind so that the signed volume is negative, hence the minus sign.
  const double volume = -SignedVolume(FacesOf(m.Polygons()));
  const double table = ShoelaceXZ(VerticesOf(m, 113, 120));
  const double ideal = ConeGirdleFrustum(kPi * N * N, table, N * std::tan(Rad(41)), 0.05 * 50, 0.144 * 50);
  ExpectNearIdeal(volume, ideal);
}

TEST(PearModel, ClosedAndWoundOneWay) {
  BuiltCut b(DefaultProportions(3));
  const std::vector<Face> faces = FacesOf(b.model.Polygons());
  ExpectClosedAndWound(faces);
  EXPECT_LT(SignedVolume(faces), 0);
}

TEST(PearModel, VolumeAndWeightAgainstTheIdealOutlineAndTheTradeFactors) {
  struct Case {
    float ratio;
    double factor;  // carats per L x W x depth in mm
  } cases[] = {{1.25f, 0.00615}, {1.5f, 0.0060}, {1.66f, 0.0059}, {2, 0.00575}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    Proportions p = DefaultProportions(3);
    p.aspect = c.ratio;
    BuiltCut b(p);
    const clsPreDefObject& m = b.model;
    const double volume = -SignedVolume(FacesOf(m.Polygons()));

    const PearOutline o(m.MaxRadius(), c.ratio);
    const double R = m.MaxRadius();
    const double table = ShoelaceXZ(VerticesOf(m, 113, 120));
    const double ideal = ConeGirdleFrustum(o.Area(), table, o.N * std::tan(Rad(p.bottom)), 0.01 * p.girdle * R,
                                           0.01 * p.crown * R);
    ExpectNearIdeal(volume, ideal);
    const double ratio = TradeWeightRatio(volume, BoxRuleCarats(m, c.factor));
    std::printf("pear L/W %.2f: volume / ideal %.4f, weight / trade factor %.4f\n", c.ratio, volume / ideal, ratio);
  }
}

TEST(PearModel, ZeroTangentsLeaveThePointsOnTheGirdleOutline) {
  // Crown angles of 0, 2 and 9 degrees zero a tangent the crown is set in by.
  const PearOutline o(75, 1.5);
  struct Case {
    float top;
    int vertex;
  } cases[] = {{0, 113}, {0, 115}, {2, 118}, {9, 119}};
  for (const Case& c : cases) {
    Proportions p = Example();
    p.top = c.top;
    BuiltCut b(p);
    // These are table vertices. Normally vertex 119 is set in from the point by 10.5 / tan(34 - 9)
    // = 22.5, giving Z -52; at 9 degrees that tangent is 0 and no inset is applied.
    EXPECT_LE(std::fabs(o.Off(b.model.VertexX(c.vertex), b.model.VertexZ(c.vertex))), 0.5)
        << "top " << c.top << " vertex " << c.vertex;
    ExpectFiniteModel(b.model, 120);
  }
}

}  // namespace
}  // namespace dorva::fitting
