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
Proportions Example() { return Proportions{2, 34, 41, 2, 14, 1.5f}; }

// The outline's geometry from its definition: two arcs of radius rho, each
// centred on the X axis on the far side of the stone's middle.
struct Lens {
  double W, L, rho, theta;  // theta in radians
  explicit Lens(double R, double ratio)
      : W(R), L(ratio * R), rho((L * L + W * W) / (4 * W)), theta(std::atan2(L / 2, rho - W / 2)) {}
  // How far (x, z) lies off the arc on its side.
  double OffArc(double x, double z) const {
    const double cx = x >= 0 ? -(rho - W / 2) : rho - W / 2;
    return std::hypot(x - cx, z) - rho;
  }
  double Area() const { return rho * rho * (2 * theta - std::sin(2 * theta)); }
};

TEST(MarquiseModel, WorkedExample) {
  BuiltCut b(Example());
  const clsPreDefObject& m = b.model;
  ExpectVertices(m,
                 {{1, 0, 34.098, 0},      {2, 7.794, 27.323, 4},    {3, 0, 27.323, 11},       {4, -7.794, 27.323, 4},
                  {5, -7.794, 27.323, -4}, {6, 0, 27.323, -11},     {8, 37.5, 1.5, 0},        {24, 0, 1.5, 56},
                  {40, -37.5, 1.5, 0},     {56, 0, 1.5, -56},       {72, 37.5, 0, 0},         {136, 25.046, -8.4, 12},
                  {137, 6.989, -7.875, 40}, {138, -6.989, -7.875, 40}, {142, 6.989, -7.875, -40}, {139, -25.046, -8.4, 12},
                  {143, 25.046, -8.4, -12}, {144, 21.933, -10.5, 0}, {145, 13.284, -10.5, 24}, {146, 0, -10.5, 35},
                  {148, -21.933, -10.5, 0}, {149, -13.284, -10.5, -24}, {150, 0, -10.5, -35}, {151, 13.284, -10.5, -24}},
                 1.5e-3);
  EXPECT_NEAR(m.Height(), 44.598, 1e-3);
  EXPECT_FALSE(m.Circular());

  // The upper ring copies the lower one and dips between the outline points.
  struct Dip {
    int n;
    double y;
  } dips[] = {{72, 0}, {73, 0.3}, {74, 0.6}, {75, 0.6}, {76, 0.3}, {77, 0}, {88, 0}, {100, 0.6}, {135, 0.3}};
  for (const Dip& d : dips) EXPECT_NEAR(m.VertexY(d.n), d.y, 1e-6) << d.n;
  for (int n = 72; n <= 135; ++n) {
    EXPECT_EQ(m.VertexX(n), m.VertexX(n - 64)) << n;
    EXPECT_EQ(m.VertexZ(n), m.VertexZ(n - 64)) << n;
  }

  ASSERT_EQ(m.Polygons().size(), 159u);
  ASSERT_EQ(m.SkeletonPoints().size(), 55u);
  ASSERT_EQ(m.GirdlePoly()->POINTS().size(), 16u);
  const int skeleton[] = {1, 2, 3, 4, 5, 6, 7, 8, 13, 17, 21, 24, 27, 31, 35, 40, 45, 49, 53, 56, 59, 63, 67};
  for (size_t i = 0; i < std::size(skeleton); ++i) ExpectSkeletonIsVertex(m, i, skeleton[i]);
  for (int n = 136; n <= 151; ++n) ExpectSkeletonIsVertex(m, std::size(skeleton) + static_cast<size_t>(n - 136), n);
  const int outline[] = {72, 77, 81, 85, 88, 91, 95, 99, 104, 109, 113, 117, 120, 123, 127, 131};
  for (size_t i = 0; i < 16; ++i) {
    ExpectOutlineIsVertex(m, i, outline[i]);
    // The outline's points are the skeleton's last sixteen, not copies.
    EXPECT_EQ(m.SkeletonPoints()[39 + i], m.GirdlePoly()->POINTS()[i]) << i;
  }

  // Four corners each, a repeated corner as a point of its own; the table last.
  for (size_t i = 0; i < 158; ++i) EXPECT_EQ(m.Polygons()[i].POINTS().size(), 4u) << "facet " << i + 1;
  const auto& star = m.Polygons()[114].POINTS();  // 144 145 136 144
  EXPECT_TRUE(SamePosition(*star[0], *star[3]));
  EXPECT_NE(star[0], star[3]);
  const auto& table = m.Polygons()[158].POINTS();
  ASSERT_EQ(table.size(), 8u);
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(table[i]->X, m.VertexX(151 - static_cast<int>(i))) << i;
}

TEST(MarquiseModel, CrownAngleGoesInUnrounded) {
  // 34.5 is not 34: the table corner sits in by the crown height over tan 34.5.
  Proportions p = Example();
  p.top = 34.5f;
  BuiltCut half(p);
  BuiltCut whole(Example());
  EXPECT_NEAR(half.model.VertexX(144), 37.5 - 10.5 / std::tan(Rad(34.5)), 1e-4);
  EXPECT_GT(std::fabs(half.model.VertexX(144) - whole.model.VertexX(144)), 0.2);
  // The star's factors at 34.5: k1 = 1, k2 = 1 + 0.15 (1.5 - 2).
  const Lens lens(75, 1.5);
  const double inset = lens.rho - 0.5 * 10.5 / std::tan(Rad(32.5));
  const double a = 13 * lens.theta / 16;
  EXPECT_NEAR(half.model.VertexX(137), -lens.rho + 37.5 + inset * std::cos(a), 1e-4);
  EXPECT_EQ(half.model.VertexZ(137), std::nearbyint(inset * std::sin(a) * 0.925));
}

TEST(MarquiseModel, GirdleRingsLieOnTheTwoArcs) {
  for (float ratio : {1.0f, 1.5f, 2.0f, 2.5f, 3.0f}) {
    SCOPED_TRACE(ratio);
    Proportions p = DefaultProportions(2);
    p.aspect = ratio;
    BuiltCut b(p);
    const Lens lens(b.model.MaxRadius(), ratio);
    double worst = 0;
    for (int n = 8; n <= 135; ++n) worst = std::max(worst, std::fabs(lens.OffArc(b.model.VertexX(n), b.model.VertexZ(n))));
    EXPECT_LE(worst, 0.5);
    EXPECT_EQ(b.model.VertexZ(24), std::nearbyint(lens.L / 2));
    EXPECT_EQ(b.model.VertexZ(56), -std::nearbyint(lens.L / 2));
    EXPECT_FLOAT_EQ(b.model.VertexX(8), static_cast<float>(lens.W / 2));
    if (ratio == 1.0f) {
      // W = L: a circle of radius W / 2, the quarter spanning 90 degrees.
      EXPECT_DOUBLE_EQ(lens.rho, lens.W / 2);
      EXPECT_NEAR(b.model.VertexX(16), lens.W / 2 * std::cos(Rad(45)), 1e-4);
      EXPECT_NEAR(b.model.VertexX(24), 0, 1e-4);
    }
  }
}

TEST(MarquiseModel, ClosedOutsideItsLowerGirdlePlane) {
  BuiltCut b(DefaultProportions(2));
  const std::vector<Face> faces = FacesOf(b.model.Polygons());
  const double lowY = b.model.VertexY(8);
  // The fill pieces in the lower girdle plane overlap; every other edge
  // closes, and a fan about a point in that plane counts the plane as nothing.
  ExpectClosedAndWound(faces, [lowY](const D3& a, const D3& c) { return a.y == lowY && c.y == lowY; });
  EXPECT_LT(SignedVolumeAbout(faces, {0, lowY, 0}), 0);
}

TEST(MarquiseModel, VolumeAndWeightAgainstTheIdealLensAndTheTradeFactors) {
  struct Case {
    float ratio;
    double factor;  // carats per L x W x depth in mm
  } cases[] = {{1.5f, 0.00565}, {2, 0.0058}, {2.5f, 0.00585}, {3, 0.00595}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    Proportions p = DefaultProportions(2);
    p.aspect = c.ratio;
    BuiltCut b(p);
    const clsPreDefObject& m = b.model;
    const double volume = SectionHullVolume(FacesOf(m.Polygons()));

    const Lens lens(m.MaxRadius(), c.ratio);
    const double R = m.MaxRadius(), G = 0.01 * p.girdle * R, H = 0.01 * p.crown * R;
    const double pavilion = std::tan(Rad(p.bottom)) * R / 2;
    const double table = ShoelaceXZ(VerticesOf(m, 144, 151));
    const double ideal = ConeGirdleFrustum(lens.Area(), table, pavilion, G, H);
    ExpectNearIdeal(volume, ideal);
    const double ratio = TradeWeightRatio(volume, BoxRuleCarats(m, c.factor));
    std::printf("marquise L/W %.1f: volume / ideal %.4f, weight / trade factor %.4f\n", c.ratio, volume / ideal, ratio);
  }
}

TEST(MarquiseModel, LowerGirdleRingFollowsTheUnrangedSetting) {
  struct Case {
    int16_t lowerPercent;
    double lowerY;  // of G = 1.5
  } cases[] = {{0, 1.5}, {50, 0.75}, {100, 0}, {150, -0.75}};
  for (const Case& c : cases) {
    BuiltCut b(Example(), c.lowerPercent);
    for (int n = 8; n <= 71; ++n) EXPECT_NEAR(b.model.VertexY(n), c.lowerY, 1e-6) << c.lowerPercent << " vertex " << n;
    EXPECT_NEAR(b.model.VertexY(1), 34.098, 1e-3);
  }
}

TEST(MarquiseModel, ZeroTangentsLeaveThePointsOnTheGirdleOutline) {
  // Crown angles of 0, 2 and 8 degrees (only from a hand-edited shape file)
  // zero one of the tangents the crown points are set in by.
  const Lens lens(75, 1.5);
  {
    Proportions p = Example();
    p.top = 0;
    BuiltCut b(p);
    EXPECT_FLOAT_EQ(b.model.VertexX(144), 37.5f);
    EXPECT_FLOAT_EQ(b.model.VertexX(136), 37.5f);
    ExpectFiniteModel(b.model, 151);
  }
  {
    Proportions p = Example();
    p.top = 2;
    BuiltCut b(p);
    EXPECT_LE(std::fabs(lens.OffArc(b.model.VertexX(145), b.model.VertexZ(145))), 0.5);
    ExpectFiniteModel(b.model, 151);
  }
  {
    Proportions p = Example();
    p.top = 8;
    BuiltCut b(p);
    EXPECT_EQ(b.model.VertexZ(146), 56);
    ExpectFiniteModel(b.model, 151);
  }
}

}  // namespace
}  // namespace dorva::fitting
