// The straight surface between two rough planes: room shrinks linearly from
// one outline to the other, never more than the convex solid of the two
// outlines allows, and no surface without a centre inside both.
#include "fitting/rough/plane_loft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "fitting/fit/fit_test_support.h"
#include "platform/raster/region.h"

namespace dorva::fitting::fittest {
namespace {

std::vector<P2> RegularPolygon(int sides, double r, double cx, double cz, double turn = 0) {
  std::vector<P2> pts;
  for (int i = 0; i < sides; ++i) {
    const double a = turn + 2 * std::numbers::pi * i / sides;
    pts.push_back({cx + r * std::cos(a), cz + r * std::sin(a)});
  }
  return pts;
}

bool InsidePolygon(const std::vector<P2>& poly, double x, double z) {
  std::vector<raster::PointD> pts;
  for (const P2& p : poly) pts.push_back({p.x, p.z});
  return raster::EvenOddContains(pts, x, z);
}

std::vector<P2> Rounded(const std::vector<P2>& poly) {
  std::vector<P2> out;
  for (const P2& p : poly) out.push_back({std::nearbyint(p.x), std::nearbyint(p.z)});
  return out;
}

TEST(PlaneLoft, RoomShrinksStraightFromTheWideOutlineToTheNarrowOne) {
  // Concentric 64-gons of radius 100 and 40, away from the origin: the
  // room along a direction is (1 - t) 100 + t 40, less the polygons' own
  // cos(pi/64) between corners.
  for (const P2 c : {P2{0, 0}, P2{300, -200}}) {
    SCOPED_TRACE(c.x);
    const auto upper = PlaneOf(10, RegularPolygon(64, 100, c.x, c.z));
    const auto lower = PlaneOf(5, RegularPolygon(64, 40, c.x, c.z));
    const auto loft = PlaneLoft::Between(*upper, *lower);
    ASSERT_TRUE(loft);
    const double inner = std::cos(std::numbers::pi / 64);
    for (double t : {0.2, 0.5, 0.8}) {
      for (double deg : {3.0, 47.0, 133.0, 200.0, 311.0}) {
        const double room = ((1 - t) * 100 + t * 40) * inner - 1.5;  // less the pixel's rounding
        const double a = deg * std::numbers::pi / 180;
        auto at = [&](double r) {
          return loft->Inside(static_cast<int16_t>(std::floor(c.x + r * std::cos(a) - 0.5)),
                              static_cast<int16_t>(std::floor(c.z + r * std::sin(a) - 0.5)), t);
        };
        EXPECT_TRUE(at(room)) << t << " " << deg;
        EXPECT_FALSE(at(room + 4 + 0.03 * room)) << t << " " << deg;
      }
    }
  }
}

TEST(PlaneLoft, NeverGivesMoreRoomThanTheSolidOfBothOutlines) {
  // A turned rectangle over an offset triangle: the solid between them is
  // convex, its section at t is (1 - t) upper + t lower (Minkowski). Every
  // pixel the surface takes lies in it; every pixel well inside both
  // outlines is taken.
  const std::vector<P2> upper = Rounded({{-60, -25}, {70, -40}, {80, 35}, {-50, 50}});
  const std::vector<P2> lower = Rounded({{-20, -30}, {45, 5}, {-10, 40}});
  const auto u = PlaneOf(0, upper);
  const auto l = PlaneOf(-5, lower);
  const auto loft = PlaneLoft::Between(*u, *l);
  ASSERT_TRUE(loft);
  int taken = 0;
  for (double t : {0.2, 0.4, 0.6, 0.8}) {
    std::vector<P2> sums;
    for (const P2& a : upper)
      for (const P2& b : lower) sums.push_back({(1 - t) * a.x + t * b.x, (1 - t) * a.z + t * b.z});
    const std::vector<P2> section = Hull2(sums);
    for (int x = -90; x <= 90; ++x) {
      for (int z = -60; z <= 60; ++z) {
        const double px = x + 0.5, pz = z + 0.5;
        if (loft->Inside(static_cast<int16_t>(x), static_cast<int16_t>(z), t)) {
          ++taken;
          EXPECT_TRUE(InsidePolygon(section, px, pz)) << x << " " << z << " t " << t;
        }
        bool wellInside = InsidePolygon(upper, px, pz) && InsidePolygon(lower, px, pz);
        for (int dx = -1; dx <= 1 && wellInside; ++dx)
          for (int dz = -1; dz <= 1 && wellInside; ++dz)
            wellInside = InsidePolygon(upper, px + dx, pz + dz) && InsidePolygon(lower, px + dx, pz + dz);
        if (wellInside) {
          EXPECT_TRUE(loft->Inside(static_cast<int16_t>(x), static_cast<int16_t>(z), t)) << x << " " << z;
        }
      }
    }
  }
  EXPECT_GT(taken, 4000);
}

TEST(PlaneLoft, NoSurfaceWithoutACentreInsideBoth) {
  const auto wide = PlaneOf(10, RegularPolygon(16, 50, 0, 0));
  const auto apart = PlaneOf(5, RegularPolygon(16, 20, 200, 0));
  const auto thin = PlaneOf(5, {{0, 0}, {40, 0}});
  const auto sliver = PlaneOf(5, {{-30, 0}, {30, 0}, {30, 1}, {-30, 1}});  // no point 1 from its edges
  EXPECT_FALSE(PlaneLoft::Between(*wide, *apart));
  EXPECT_FALSE(PlaneLoft::Between(*wide, *thin));
  EXPECT_FALSE(PlaneLoft::Between(*wide, *sliver));
  EXPECT_TRUE(PlaneLoft::Between(*wide, *wide));
}

}  // namespace
}  // namespace dorva::fitting::fittest
