#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/cuts/cut_test_support.h"

namespace dorva::fitting {
namespace {

using namespace testing;

constexpr double kPi = std::numbers::pi;

// The example stone: R 50, girdle 3, crown 15, crown 34, pavilion 41.
Proportions Example() { return Proportions{5, 34, 41, 3, 15, 1}; }

// The outline's circles, worked out here: in the frame before the mirror
// (X and Z negated), the lobe of radius rl about c1 and the arc of radius
// ra about c2 on the X <= 0 half; the other half is their mirror in X.
struct HeartCircles {
  double R, W, rl, c1x, c1z, s, c2z, ra, alpha, D;
  HeartCircles(double r, double ratio) : R(r), W(ratio * r), rl(0.3 * r), c1x(-0.2 * r), c1z(std::nearbyint(-0.15 * r)) {
    // The arc's centre X: the arc through the point touching the lobe from inside.
    const double m = W * W - 0.04 * R * R, b = 0.8 * R * m, a = 0.2 * R * R, c = 0.36 * R * R * W * W - m * m;
    const double e = b * b - 4 * a * c;
    s = e > 0 ? (std::sqrt(e) - b) / (2 * a) : 0;
    c2z = std::nearbyint(-0.45 * R);
    ra = std::hypot(W, s);
    alpha = std::atan(rl / (s + 0.2 * R));
    D = s != 0 ? std::atan(W / s) - alpha : 0;
  }
  // How far ring vertex n (11..82) of the model lies off its circle.
  double Off(const clsPreDefObject& m, int n) const {
    const int lower = n > 46 ? n - 36 : n;
    const int base = lower <= 29 ? lower : 58 - lower;
    const double x = lower <= 29 ? -m.VertexX(n) : m.VertexX(n), z = -m.VertexZ(n);
    if (base <= 19) return std::hypot(x - c1x, z - c1z) - rl;
    return std::hypot(x - s, z - c2z) - ra;
  }
  // The outline sampled densely along both circles, in the model's frame.
  std::vector<D3> Outline(int steps = 2000) const {
    std::vector<D3> half;
    const double phi0 = 42 * kPi / 180, end = -(kPi / 2 + alpha);
    for (int i = 0; i <= steps; ++i) {
      const double L = phi0 + (end - phi0) * i / steps;
      half.push_back({c1x + rl * std::sin(L), 0, c1z - rl * std::cos(L)});
    }
    for (int i = 1; i <= steps; ++i) {
      const double L = alpha + D * i / steps;
      half.push_back({s - ra * std::cos(L), 0, c2z + ra * std::sin(L)});
    }
    std::vector<D3> ring = half;
    for (auto it = half.rbegin(); it != half.rend(); ++it) ring.push_back({-it->x, 0, it->z});
    return ring;
  }
};

TEST(HeartModel, WorkedExample) {
  BuiltCut b(Example());
  const clsPreDefObject& m = b.model;
  const HeartCircles h(50, 1);
  EXPECT_NEAR(h.s, 31.42, 5e-3);
  EXPECT_NEAR(h.ra, 59.05, 5e-3);
  EXPECT_NEAR(h.alpha * 180 / kPi, 19.91, 5e-3);
  EXPECT_NEAR(h.D * 180 / kPi, 37.95, 5e-3);
  ExpectVertices(m,
                 {{1, 0, 23.23, 0},
                  {11, -0.04, 1.50, 19},
                  {19, 24.10, 1.50, 3},
                  {29, 0, 1.50, -28},
                  {47, -0.04, 0, 19},
                  {83, 0, -5.25, 15},
                  {96, 0, -7.50, -16}},
                 6e-3);
  // The construction centres, stored but not negated.
  EXPECT_FLOAT_EQ(m.VertexX(101), -10);
  EXPECT_EQ(m.VertexZ(101), -8);
  EXPECT_NEAR(m.VertexX(102), h.s, 1e-4);
  EXPECT_EQ(m.VertexZ(102), -22);
  EXPECT_NEAR(m.Height(), 7.5 + 1.5 + 25 * std::tan(41 * kPi / 180), 1e-3);
  EXPECT_FALSE(m.Circular());

  // Vertex 87 scales X by k + 0.14 and Z by k + 0.26.
  const double k = (50 - 2 * 7.5 / std::tan(34 * kPi / 180)) / 50;
  EXPECT_NEAR(m.VertexX(87), (k + 0.14) * m.VertexX(63), 1e-4);
  EXPECT_EQ(m.VertexZ(87), std::nearbyint((k + 0.26) * m.VertexZ(63)));
  EXPECT_NEAR(m.VertexX(84), (k + 0.2) * m.VertexX(51), 1e-4);
  EXPECT_NEAR(m.VertexY(86), -3.75, 1e-5);
  // Scallops: the even ring points bring the edges together.
  for (int n = 11; n <= 46; ++n) EXPECT_NEAR(m.VertexY(n), n % 2 ? 1.5 : 1.1, 1e-6) << n;
  for (int n = 47; n <= 82; ++n) EXPECT_NEAR(m.VertexY(n), n % 2 ? 0 : 0.4, 1e-6) << n;

  ASSERT_EQ(m.Polygons().size(), 103u);
  ASSERT_EQ(m.SkeletonPoints().size(), 100u);
  ASSERT_EQ(m.GirdlePoly()->POINTS().size(), 18u);
  for (int n = 1; n <= 100; ++n) ExpectSkeletonIsVertex(m, static_cast<size_t>(n - 1), n);
  for (int n = 47; n <= 81; n += 2) ExpectOutlineIsVertex(m, static_cast<size_t>(n - 47) / 2, n);
  for (const clsPolygon& poly : m.Polygons()) EXPECT_EQ(poly.POINTS().size(), 4u);
  // Face 64 is 83, 49, 84, 92; the star 91 repeats a corner.
  const auto& bezel = m.Polygons()[63].POINTS();
  EXPECT_EQ(bezel[1]->z, m.VertexZ(49));
  EXPECT_EQ(bezel[3]->X, m.VertexX(92));
  const auto& star = m.Polygons()[90].POINTS();
  EXPECT_TRUE(SamePosition(*star[0], *star[3]));
  EXPECT_NE(star[0], star[3]);
}

TEST(HeartModel, GirdleRingsLieOnTheLobesAndTheArcs) {
  for (float ratio : {1.0f, 0.8f, 1.2f, 1.5f}) {
    SCOPED_TRACE(ratio);
    Proportions p = DefaultProportions(5);
    p.aspect = ratio;
    BuiltCut b(p);
    const HeartCircles h(b.model.MaxRadius(), ratio);
    double worst = 0;
    for (int n = 11; n <= 82; ++n) worst = std::max(worst, std::fabs(h.Off(b.model, n)));
    EXPECT_LE(worst, 0.5);
    // The tip on the centre line, the length W from the lobe tops.
    EXPECT_NEAR(b.model.VertexX(29), 0, 1e-3);
    EXPECT_EQ(b.model.VertexZ(29), -std::nearbyint(h.c2z + h.W));
  }
}

TEST(HeartModel, ClosedAndWoundOneWay) {
  BuiltCut b(DefaultProportions(5));
  const std::vector<Face> faces = FacesOf(b.model.Polygons());
  ExpectClosedAndWound(faces);
  EXPECT_LT(SignedVolume(faces), 0);
}

TEST(HeartModel, VolumeAndWeightAgainstItsCirclesAndTheTradeFactor) {
  const Proportions p = DefaultProportions(5);
  BuiltCut b(p);
  const clsPreDefObject& m = b.model;
  const double volume = -SignedVolume(FacesOf(m.Polygons()));
  const HeartCircles h(50, 1);
  const double table = ShoelaceXZ(VerticesOf(m, {92, 93, 94, 95, 96, 97, 98, 99, 100}));
  const double ideal = ConeGirdleFrustum(ShoelaceXZ(h.Outline()), table, 25 * std::tan(41 * kPi / 180),
                                         0.01 * p.girdle * 50, 0.01 * p.crown * 50);
  ExpectNearIdeal(volume, ideal);
  const double weight = TradeWeightRatio(volume, BoxRuleCarats(m, 0.0059));
  std::printf("heart: volume / ideal %.4f, weight / trade factor %.4f\n", volume / ideal, weight);
}

TEST(HeartModel, DegenerateInputsBuildAsTheyFall) {
  {
    // No arc at a ratio of 0.5: its ten points fall on the lobe's last one.
    Proportions p = Example();
    p.aspect = 0.5f;
    BuiltCut b(p);
    EXPECT_EQ(HeartCircles(50, 0.5).s, 0);
    for (int n = 20; n <= 29; ++n) {
      EXPECT_EQ(b.model.VertexX(n), b.model.VertexX(20)) << n;
      EXPECT_EQ(b.model.VertexZ(n), b.model.VertexZ(20)) << n;
    }
    ExpectFiniteModel(b.model, 102);
  }
  {
    // A crown too high for its angle turns the table over (k below 0).
    Proportions p = Example();
    p.top = 10;
    p.crown = 30;
    BuiltCut b(p);
    EXPECT_LT(b.model.VertexZ(96) * b.model.VertexZ(65), 0);
    ExpectFiniteModel(b.model, 102);
  }
  {
    // A crown angle of 0 (a hand-edited shape file): the table on the girdle.
    Proportions p = Example();
    p.top = 0;
    BuiltCut b(p);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(b.model.VertexX(92 + i), b.model.VertexX(49 + 4 * i)) << i;
      EXPECT_EQ(b.model.VertexZ(92 + i), b.model.VertexZ(49 + 4 * i)) << i;
    }
    ExpectFiniteModel(b.model, 102);
  }
}

}  // namespace
}  // namespace dorva::fitting
