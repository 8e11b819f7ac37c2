#include "planning/standards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "planning/grading.h"
#include "planning/grading_fixture.h"
#include "planning/planning_fixture.h"

namespace dorva {
namespace {

// The standards file holds its rows column by column: twelve pavilion
// angles, twelve crown angles, twelve crown heights, twelve girdles.
std::array<double, 100> StandardsRecord() {
  std::array<double, 100> slots{};
  for (int row = 0; row < 12; ++row) {
    slots[row] = 40 + 0.25 * row;             // pavilion
    slots[12 + row] = 32 + 0.5 * row + 0.05;  // crown angle
    slots[24 + row] = 13 + 0.3 * row;         // crown height
    slots[36 + row] = 2 + 0.1 * row;          // girdle
  }
  return slots;
}

void FillStandards(PlanningState& p, const std::array<double, 100>& slots, int shape) {
  for (int row = 0; row < 12; ++row) {
    p.StandardsTable.BottomAngle[row] = slots[row];
    p.StandardsTable.TopAngle[row] = slots[12 + row];
    p.StandardsTable.CrownHeight[row] = slots[24 + row];
    p.StandardsTable.Girdle[row] = slots[36 + row];
  }
  p.StandardsShape = static_cast<int16_t>(shape);
}

TEST(ProportionStandard, EachRowSetsExactlyFourProportions) {
  const auto slots = StandardsRecord();
  for (int row = 0; row < 12; ++row) {
    SharedState s = testing::BrilliantState();
    FillStandards(s.planning, slots, 1);
    s.plan.RotationZ[0] = 3;
    const PlanRecord before = s.plan;
    testing::FakePlanningServices services;
    ASSERT_TRUE(ApplyStandard(s, services, row));
    PlanRecord& p = s.plan;
    EXPECT_EQ(p.BottomAngle[0], slots[row]);
    EXPECT_EQ(p.TopAngle[0], static_cast<float>(slots[12 + row]));
    EXPECT_EQ(p.CrownHeight[0], slots[24 + row]);
    EXPECT_EQ(p.Girdle[0], slots[36 + row]);
    // Size, place, rotations, taper and corner stay.
    PlanRecord rest = p;
    rest.BottomAngle = before.BottomAngle;
    rest.TopAngle = before.TopAngle;
    rest.CrownHeight = before.CrownHeight;
    rest.Girdle = before.Girdle;
    EXPECT_EQ(std::memcmp(&rest.Diameter, &before.Diameter, sizeof(before.Diameter)), 0);
    EXPECT_EQ(rest.RotationZ, before.RotationZ);
    EXPECT_EQ(rest.TaperAngle, before.TaperAngle);
    EXPECT_EQ(rest.SideX, before.SideX);
    EXPECT_EQ(rest.AspectRatio, before.AspectRatio);
    EXPECT_TRUE(services.loads.empty());
  }
}

TEST(ProportionStandard, UnreadTableAppliesNothing) {
  SharedState s = testing::BrilliantState();
  const PlanRecord before = s.plan;
  testing::FakePlanningServices services;
  EXPECT_FALSE(ApplyStandard(s, services, 0));
  ASSERT_EQ(services.loads.size(), 1u);
  EXPECT_EQ(services.loads[0], SettingsWindow::set0);
  EXPECT_EQ(s.plan.BottomAngle, before.BottomAngle);
  EXPECT_EQ(s.plan.TopAngle, before.TopAngle);
  ASSERT_EQ(services.status.size(), 1u);
  EXPECT_EQ(services.status[0], NoStandardsCaption(1));
  EXPECT_NE(services.status[0].find("Brilliant"), std::string::npos);

  // Another cut's rows are not this cut's: the window reads this cut's file.
  FillStandards(s.planning, StandardsRecord(), 2);
  services.on_load = [&](SettingsWindow) { FillStandards(s.planning, StandardsRecord(), 1); };
  EXPECT_TRUE(ApplyStandard(s, services, 11));
  EXPECT_EQ(s.plan.Girdle[0], StandardsRecord()[47]);

  // An operator-made file of zeros still applies (the refresh clamps it).
  std::array<double, 100> zeros{};
  FillStandards(s.planning, zeros, 1);
  EXPECT_TRUE(ApplyStandard(s, services, 4));
  EXPECT_EQ(s.plan.BottomAngle[0], 0);
}

TEST(ProportionStandard, BadRowOrEntryIsSkipped) {
  SharedState s = testing::BrilliantState();
  auto slots = StandardsRecord();
  slots[12 + 3] = std::numeric_limits<double>::quiet_NaN();
  FillStandards(s.planning, slots, 1);
  testing::FakePlanningServices services;
  EXPECT_FALSE(ApplyStandard(s, services, 12));
  EXPECT_FALSE(ApplyStandard(s, services, -1));
  EXPECT_TRUE(ApplyStandard(s, services, 3));
  EXPECT_EQ(s.plan.TopAngle[0], 34.5f);  // unreadable entry skipped
  EXPECT_EQ(s.plan.BottomAngle[0], slots[3]);
}

TEST(ProportionStandard, MatchByDepthSettlesOnTheLevelLines) {
  SharedState s = testing::BrilliantState();
  testing::FillClassFile(s.planning);
  FillStandards(s.planning, StandardsRecord(), 1);
  // Rows 0 and 1 bound the table at 13 % and 13.3 % in their crown-height
  // column; widen them so that the table stays free here.
  s.planning.StandardsTable.CrownHeight[0] = 40;
  s.planning.StandardsTable.CrownHeight[1] = 70;
  PlanRecord& p = s.plan;
  p.BaseRow[0] = 520;
  const double D = p.Diameter[0];
  s.planning.TopLevelY = 520 - 0.61 * D;     // 61 % deep: class 5, score 1, row 4
  s.planning.GirdleLevelY = 520 - 0.15 * D;  // 15 % crown
  MatchStandardByDepth(s);
  const ProportionRows& t = s.planning.StandardsTable;
  EXPECT_EQ(s.planning.GradeResult.ScoreTH, 1);
  EXPECT_EQ(p.Girdle[0], t.Girdle[4]);
  EXPECT_EQ(p.TopAngle[0], static_cast<float>(t.TopAngle[4]));
  EXPECT_NEAR(p.CrownHeight[0], 15, 1e-9);
  // The row's pavilion value caps the pavilion depth (41 here, below 43.6).
  const double pav = std::min(61 - 15 - t.Girdle[4], t.BottomAngle[4]);
  EXPECT_EQ(pav, 41);
  EXPECT_NEAR(p.TotalDepth[0], pav + t.Girdle[4] + 15, 1e-4);
  EXPECT_NEAR(p.BottomAngle[0], std::atan(pav / 50) / s.DegToRad, 1e-9);
  EXPECT_NEAR(p.SideY[0], s.planning.GirdleLevelY - 0.01 * D * t.Girdle[4], 1e-9);
  EXPECT_EQ(p.BaseRow[0], 520);  // only a working copy moves

  SharedState unread = testing::BrilliantState();
  const PlanRecord before = unread.plan;
  MatchStandardByDepth(unread);
  EXPECT_EQ(unread.plan.CrownHeight, before.CrownHeight);
}

}  // namespace
}  // namespace dorva
