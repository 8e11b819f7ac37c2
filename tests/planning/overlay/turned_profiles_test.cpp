// Step-cut and turned fancy profiles against geometry worked out here, the
// apparent ratio, the pear's one-sided rule with its end lines, the table
// floor and a crown too high for its angle.
#include "planning/overlay/turned_profiles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "planning/overlay/overlay_fixture.h"
#include "planning/overlay/profile_builders.h"
#include "planning/overlay/recording_canvas.h"

namespace dorva {
namespace {

using testing::kDeg;

struct P2 {
  double x, y;
};
P2 Pt(const SharedState& s, int k) { return {s.planning.ProfilePoints[2 * k], s.planning.ProfilePoints[2 * k + 1]}; }

TEST(ProfileStepBuilder, WidthAndLengthProfiles) {
  for (const double k : {1.0, 1.5}) {
    SharedState s = testing::OverlayState(8);
    PlanRecord& p = s.plan;
    p.BottomAngle[0] = 45;  // a depth of 45 %, not an angle
    s.planning.StepProfileScale = k;
    BuildStepProfile(s);
    const double D = 650, x0 = 383.5, y0 = 300, g = D * 0.03, crown = D * 0.15, depth = D * 0.45;
    const double h = k * D / 2;
    const double run = D * (15 / std::tan(34.5 * kDeg)) / 100;  // crown run
    const std::string what = "k " + std::to_string(k);
    // The turn of 180 puts model u = -h on the right.
    EXPECT_NEAR(Pt(s, 0).x, x0 + h, 1e-9) << what;
    EXPECT_NEAR(Pt(s, 0).y, y0 + g, 1e-9) << what;
    EXPECT_NEAR(Pt(s, 15).y, y0, 1e-9) << what << ": pavilion-side girdle edge";
    for (int i : {1, 2, 3}) {
      EXPECT_NEAR(Pt(s, i).x, x0 + h - run, 1e-9) << what;
      EXPECT_NEAR(Pt(s, i).y, y0 + g + crown, 1e-9) << what << ": table a crown height below";
    }
    EXPECT_NEAR(Pt(s, 11).y, y0 - depth, 1e-9) << what << ": culet a depth above SideY";
    EXPECT_NEAR(Pt(s, 12).y, y0 - depth, 1e-9) << what;
    EXPECT_NEAR(std::fabs(Pt(s, 11).x - Pt(s, 12).x), D * (k - 1), 1e-9) << what << ": keel length";
    EXPECT_NEAR((Pt(s, 11).x + Pt(s, 12).x) / 2, x0, 1e-9) << what;
    // First pavilion step at 53 degrees from the girdle, second at 41.
    EXPECT_NEAR((Pt(s, 8).y - Pt(s, 9).y) / (Pt(s, 8).x - Pt(s, 9).x), -std::tan(53 * kDeg), 1e-9) << what;
    EXPECT_NEAR((Pt(s, 9).y - Pt(s, 10).y) / (Pt(s, 9).x - Pt(s, 10).x), -std::tan(41 * kDeg), 1e-9) << what;
    // End lines: vertical, 2h long, at the girdle ends.
    EXPECT_NEAR(Pt(s, 17).x, Pt(s, 18).x, 1e-9);
    EXPECT_NEAR(std::fabs(Pt(s, 17).y - Pt(s, 18).y), 2 * h, 1e-9);
  }
}

TEST(ProfileApparentRatio, TurnedOutlines) {
  SharedState s = testing::OverlayState(2);
  struct Case {
    double ar, ry, want;
  };
  const Case cases[] = {{2, 30, 1 + 3 * (1 - std::cos(30 * kDeg)) / 2},
                        {2, 90, 2},
                        {2, -90, 2},
                        {2, 60, 2 * std::sin(60 * kDeg)},
                        {1.2, 85, 1.2 * std::sin(85 * kDeg)},
                        {1, 45, 1}};
  for (const Case& c : cases) EXPECT_NEAR(ApparentAspectRatio(s, c.ar, c.ry), c.want, 1e-12) << c.ar << " " << c.ry;
  EXPECT_NEAR(ApparentAspectRatio(s, 2, 30), 1.2010, 5e-5);
}

TEST(ProfileFancyBuilder, MarquiseTurnedSpansItsApparentLength) {
  SharedState s = testing::OverlayState(2);
  s.plan.AspectRatio[0] = 2;
  s.plan.RotationY[0] = 90;
  testing::RecordingCanvas canvas;
  BuildRoundProfile(s);
  BuildFancyProfile(s, canvas);
  EXPECT_DOUBLE_EQ(s.planning.ApparentRatio, 2);
  EXPECT_NEAR(Pt(s, 2).x - Pt(s, 0).x, 2 * 650, 1e-9);
  // Both end lines, dash-dot-dot, vertical at the true length; style solid after.
  ASSERT_EQ(canvas.segments.size(), 2u);
  for (const auto& seg : canvas.segments) {
    EXPECT_EQ(seg.style, 4);
    EXPECT_NEAR(seg.x1, seg.x2, 1e-9);
    EXPECT_NEAR(std::fabs(seg.x1 - 383.5), 650, 1e-9);
  }
  EXPECT_EQ(canvas.DrawStyle(), 0);
  EXPECT_EQ(s.plan.AspectRatio[0], 2);
}

TEST(ProfileFancyBuilder, PearShowsOneSide) {
  struct Case {
    double ry;
    bool left, right;
  };
  const Case cases[] = {{45, false, true}, {-45, true, false}};
  for (const Case& c : cases) {
    SharedState s = testing::OverlayState(3);
    s.plan.RotationY[0] = c.ry;
    testing::RecordingCanvas canvas;
    BuildRoundProfile(s);
    const auto round = s.planning.ProfilePoints;
    BuildFancyProfile(s, canvas);
    auto kept = [&](int k) {
      return s.planning.ProfilePoints[2 * k] == round[2 * k] && s.planning.ProfilePoints[2 * k + 1] == round[2 * k + 1];
    };
    for (int k : {0, 5, 6, 7, 8, 9}) EXPECT_EQ(kept(k), !c.left) << "RY " << c.ry << " point " << k;
    for (int k : {2, 3, 4, 10, 11}) EXPECT_EQ(kept(k), !c.right) << "RY " << c.ry << " point " << k;
    ASSERT_EQ(canvas.segments.size(), 1u) << "one end line";
    EXPECT_EQ(canvas.segments[0].x1 > 383.5, c.right);
  }
}

TEST(ProfileFancyBuilder, TableFloorAndACrownTooHigh) {
  SharedState s = testing::OverlayState(2);
  s.plan.RotationY[0] = 40;
  testing::RecordingCanvas canvas;
  BuildRoundProfile(s);
  s.planning.TableMm = 0;
  BuildFancyProfile(s, canvas);
  EXPECT_EQ(s.planning.TableMm, 0.1) << "raised and kept";

  // Crown of 30 % at 10 degrees: the crown run passes the half length.
  s.plan.CrownHeight[0] = 30;
  s.plan.TopAngle[0] = 10;
  BuildRoundProfile(s);
  BuildFancyProfile(s, canvas);
  for (int k = 0; k < 12; ++k) {
    EXPECT_TRUE(std::isfinite(Pt(s, k).x) && std::isfinite(Pt(s, k).y)) << k;
  }
  EXPECT_NEAR(Pt(s, 4).x, Pt(s, 5).x, 1e-9) << "the table corners meet on the axis";
}

}  // namespace
}  // namespace dorva
