// The side-profile builders against the plan's geometry worked out here:
// girdle ends, crown corners, culet and squares as the model profile turned
// by the apparent tilt, the princess's two pavilion tiers by their angles,
// the long-axis ends, and which points each builder writes.
#include "planning/overlay/profile_builders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "planning/overlay/overlay_fixture.h"

namespace dorva {
namespace {

using testing::kDeg;

struct P2 {
  double x, y;
};

P2 Pt(const SharedState& s, int k) { return {s.planning.ProfilePoints[2 * k], s.planning.ProfilePoints[2 * k + 1]}; }

void ExpectNear(P2 got, P2 want, double tol, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, tol) << what << " x";
  EXPECT_NEAR(got.y, want.y, tol) << what << " y";
}

// Model point (u across, v up on the screen) turned counter-clockwise by phi
// about (x0, y0) on a picture whose y grows downward.
P2 Turned(double x0, double y0, double u, double v, double phi_deg) {
  const double c = std::cos(phi_deg * kDeg), s = std::sin(phi_deg * kDeg);
  return {x0 + u * c - v * s, y0 - (u * s + v * c)};
}

double TiltOf(double ry, double rz) {
  double phi = std::asin(std::cos(ry * kDeg) * std::sin(rz * kDeg)) / kDeg;
  if (rz > 90 || rz < -90) phi = 180 - phi;
  return phi;
}

TEST(ProfileRoundBuilder, PointsAreTheModelProfileTurnedByTheApparentTilt) {
  struct Case {
    double ry, rz;
  };
  const Case cases[] = {{0, 0}, {0, 12}, {0, -7.5}, {30, 10}, {-60, 25}, {90, 40}, {0, 90}, {0, 120}, {20, -135}};
  for (const Case& c : cases) {
    SharedState s = testing::OverlayState(1);
    PlanRecord& p = s.plan;
    p.RotationY[0] = c.ry;
    p.RotationZ[0] = c.rz;
    p.TopX[0] = 383.5;
    BuildRoundProfile(s);
    const double D = p.Diameter[0], r = D / 2, g = D * p.Girdle[0] / 100, C = D * p.CrownHeight[0] / 100;
    const double w = r - C / std::tan(p.TopAngle[0] * kDeg);
    const double phi = TiltOf(c.ry, c.rz);
    const double x0 = 383.5, y0 = p.SideY[0];
    const std::string what = "RY " + std::to_string(c.ry) + " RZ " + std::to_string(c.rz);
    EXPECT_NEAR(s.planning.ProfileTilt, phi * kDeg, 1e-12) << what;
    ExpectNear(Pt(s, 0), Turned(x0, y0, -r, 0, phi), 1e-9, what + " left girdle end");
    ExpectNear(Pt(s, 2), Turned(x0, y0, r, 0, phi), 1e-9, what + " right girdle end");
    ExpectNear(Pt(s, 3), Turned(x0, y0, r, -g, phi), 1e-9, what + " right girdle corner");
    ExpectNear(Pt(s, 4), Turned(x0, y0, w, -(g + C), phi), 1e-9, what + " right table corner");
    ExpectNear(Pt(s, 5), Turned(x0, y0, -w, -(g + C), phi), 1e-9, what + " left table corner");
    ExpectNear(Pt(s, 6), Turned(x0, y0, -r, -g, phi), 1e-9, what + " left girdle corner");
    ExpectNear(Pt(s, 7), Pt(s, 0), 0, what + " closing point");
    // The culet follows the turn and the tilt directly.
    const double P = r * std::tan(p.BottomAngle[0] * kDeg);
    ExpectNear(Pt(s, 1), {x0 - P * std::cos(c.ry * kDeg) * std::sin(c.rz * kDeg), y0 - P * std::cos(c.rz * kDeg)},
               1e-9, what + " culet");
    // The square of side D about the girdle line (its radius factor is 0.707106781).
    const double k = 0.707106781 * std::sqrt(2.0);
    ExpectNear(Pt(s, 8), Turned(x0, y0, -r * k, r * k, phi), 1e-9, what + " square 8");
    ExpectNear(Pt(s, 9), Turned(x0, y0, -r * k, -r * k, phi), 1e-9, what + " square 9");
    ExpectNear(Pt(s, 10), Turned(x0, y0, r * k, r * k, phi), 1e-9, what + " square 10");
    ExpectNear(Pt(s, 11), Turned(x0, y0, r * k, -r * k, phi), 1e-9, what + " square 11");
    // Axis ends of the top outline follow RY alone.
    ExpectNear(Pt(s, 15), Turned(x0, y0, r, 0, c.ry), 1e-9, what + " width axis");
    ExpectNear(Pt(s, 12), Turned(x0, y0, 0, r * p.AspectRatio[0], c.ry), 1e-9, what + " length axis");
    EXPECT_NEAR(s.planning.TableMm, 2 * w / 100, 1e-12) << what;
  }
}

TEST(ProfileRoundBuilder, TiltFollowsRotationZAloneWhenAsked) {
  SharedState s = testing::OverlayState(1);
  s.plan.RotationY[0] = 90;
  s.plan.RotationZ[0] = 20;
  BuildRoundProfile(s);
  EXPECT_NEAR(s.planning.ProfileTilt, 0, 1e-12);
  s.planning.TiltIgnoresRotationY = 1;
  BuildRoundProfile(s);
  EXPECT_NEAR(s.planning.ProfileTilt, 20 * kDeg, 1e-12);
  // Upright at RZ 90: the right girdle end r above SideY.
  s.planning.TiltIgnoresRotationY = 0;
  s.plan.RotationY[0] = 0;
  s.plan.RotationZ[0] = 90;
  BuildRoundProfile(s);
  ExpectNear(Pt(s, 2), {383.5, 300 - 325}, 1e-9, "upright girdle end");
}

// Princess with its pavilion tiers: from the girdle end at the taper angle to
// the break, from there at the pavilion angle to the culet, which lies
// tan(B) x sqrt 2 x r above the girdle (on the diagonal).
TEST(ProfilePrincessBuilder, TiersWidthAndTableEdgeByTurn) {
  struct Case {
    double ry, taper;
    double width_factor;   // apparent width / D
    double table_angle;    // angle of the table edge used
  };
  const double T = 34.5;
  const Case cases[] = {
      {0, 58, 1, T + 12},           // side on: no widening, table edge at T + 12
      {45, 58, std::sqrt(2.0), T},  // corner on: D sqrt 2, crown angle T - 12 (+ 12)
      {0, 40.8, 1, T + 12},         // taper = pavilion angle: no division
  };
  for (const Case& c : cases) {
    SharedState s = testing::OverlayState(6);
    PlanRecord& p = s.plan;
    p.RotationY[0] = c.ry;
    p.TaperAngle[0] = c.taper;
    const PlanRecord before = p;
    BuildPrincessProfile(s);
    const std::string what = "RY " + std::to_string(c.ry) + " TA " + std::to_string(c.taper);
    const double D0 = 650, r0 = D0 / 2, x0 = 383.5, y0 = 300, B = p.BottomAngle[0];
    const double r = r0 * c.width_factor;
    ExpectNear(Pt(s, 0), {x0 - r, y0}, 1e-9, what + " left girdle end");
    ExpectNear(Pt(s, 4), {x0 + r, y0}, 1e-9, what + " right girdle end");
    const double depth = std::tan(B * kDeg) * std::sqrt(2.0) * r0;
    ExpectNear(Pt(s, 2), {x0, y0 - depth}, 1e-9, what + " culet");
    const P2 brk = Pt(s, 1);
    if (c.taper != B) {
      // The turn also steepens the taper toward the diagonal.
      const double sigma = c.ry == 0 ? 0 : 1;
      const double taper = c.taper + sigma * (c.taper - B);
      EXPECT_NEAR((y0 - brk.y) / (brk.x - (x0 - r0)), std::tan(taper * kDeg), 1e-9) << what;
      EXPECT_NEAR((brk.y - (y0 - depth)) / (x0 - brk.x), std::tan(B * kDeg), 1e-9) << what;
    } else {
      const double u = (std::sqrt(2.0) - 1) * r0 * std::tan(B * kDeg);
      ExpectNear(brk, {x0 - (r0 - u), y0 - std::tan(B * kDeg) * u}, 1e-9, what + " break");
    }
    ExpectNear(Pt(s, 3), {2 * x0 - brk.x, brk.y}, 1e-9, what + " right break");
    // The absolute crown height stays; the table edge uses table_angle.
    const double C = D0 * 15 / 100;
    EXPECT_NEAR(s.planning.TableMm, (2 * r - 2 * C / std::tan(c.table_angle * kDeg)) / 100, 1e-6) << what;
    const double g = D0 * 3 / 100;
    ExpectNear(Pt(s, 5), {x0 + r, y0 + g}, 1e-9, what + " girdle corner");
    // The plan comes back exactly.
    EXPECT_EQ(p.Diameter, before.Diameter) << what;
    EXPECT_EQ(p.Girdle, before.Girdle) << what;
    EXPECT_EQ(p.CrownHeight, before.CrownHeight) << what;
    EXPECT_EQ(p.TopAngle, before.TopAngle) << what;
    EXPECT_EQ(p.TaperAngle, before.TaperAngle) << what;
  }
}

TEST(ProfileLongAxisBuilder, EndsOfTheLengthByCut) {
  struct Case {
    int shape;
    double ar;
    double right_end;  // distance of point 2 from the centre, in r
    bool left_written;
  };
  const Case cases[] = {{2, 2, 2, true}, {4, 1.5, 1.5, true}, {6, 1.2, 1.2, true}, {3, 1.5, 2, false}};
  for (const Case& c : cases) {
    SharedState s = testing::OverlayState(c.shape);
    s.plan.AspectRatio[0] = c.ar;
    BuildRoundProfile(s);
    const auto round = s.planning.ProfilePoints;
    BuildLongAxisProfile(s);
    const std::string what = "shape " + std::to_string(c.shape);
    const double r = 325, x0 = 383.5, y0 = 300;
    ExpectNear(Pt(s, 2), {x0 + c.right_end * r, y0}, 1e-9, what + " right end");
    ExpectNear(Pt(s, 3), {x0 + c.right_end * r, y0 + 650 * 0.03}, 1e-9, what + " right corner");
    EXPECT_EQ(Pt(s, 1).x, round[2]) << what << ": the culet stays";
    if (c.left_written) {
      ExpectNear(Pt(s, 0), {x0 - c.ar * r, y0}, 1e-9, what + " left end");
    } else {
      for (int i : {0, 1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19})
        EXPECT_EQ(s.planning.ProfilePoints[i], round[i]) << what << " entry " << i;
    }
  }
}

TEST(ProfileLongAxisBuilder, RaisesASmallTable) {
  SharedState s = testing::OverlayState(2);
  s.planning.TableMm = 0.05;
  BuildLongAxisProfile(s);
  EXPECT_EQ(s.planning.TableMm, 0.1);
  s.planning.TableMm = 3.2;
  BuildLongAxisProfile(s);
  EXPECT_EQ(s.planning.TableMm, 3.2);
}

// Which points each builder writes, seen through a list filled with a sentinel.
TEST(ProfileBuilders, WriteOnlyTheirOwnPoints) {
  struct Case {
    const char* name;
    int shape;
    void (*build)(SharedState&);
    std::set<int> written;
  };
  const Case cases[] = {
      {"round", 1, BuildRoundProfile, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {"princess", 6, BuildPrincessProfile, {0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 15}},
      {"long axis, marquise", 2, BuildLongAxisProfile, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {"long axis, pear", 3, BuildLongAxisProfile, {2, 3, 4, 10, 11}},
  };
  const double sentinel = -12345.678;
  for (const Case& c : cases) {
    SharedState s = testing::OverlayState(c.shape);
    s.plan.RotationY[0] = 0;
    s.planning.ProfilePoints.fill(sentinel);
    c.build(s);
    for (int k = 0; k < 22; ++k) {
      const bool kept = Pt(s, k).x == sentinel && Pt(s, k).y == sentinel;
      EXPECT_EQ(!kept, c.written.count(k) == 1) << c.name << " point " << k;
    }
  }
}

}  // namespace
}  // namespace dorva
