// Placing a plan on silhouettes rasterised here from known outlines: by
// height and depth, between the edges, at the widest row, by the extreme
// points with their tilt, in the top view; moving, resetting and centring.
#include "planning/placement/placement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "planning/overlay/overlay_fixture.h"
#include "planning/placement/fake_placement_services.h"
#include "planning/placement/silhouette.h"

namespace dorva {
namespace {

using testing::BrilliantProfile;
using testing::FakePlacementServices;
using testing::Rasterise;
using testing::XY;

// With the base on row 500 and a table offset of 5, the between-edges climb starts at row 495. The
// zeroed correction and allowance leave the stone's height as base minus top, 500 - 256 = 244 for
// the upright brilliant.
SharedState PlaceState() {
  SharedState s = testing::OverlayState(1);
  for (int i = 0; i < 4; ++i) s.plan.BaseRow[i] = 500;
  s.shell.calibration.TableOffsetRows = 5;
  s.shell.calibration.HeightCorrection = 0;
  s.shell.settings.HeightAllowance = 0;
  s.plan.TotalDepth[0] = 62;
  s.shell.SideView = 1;
  return s;
}

std::vector<XY> Box(double left, double right, double top, double bottom) {
  return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

// The upright brilliant of 400 units: girdle band rows 428..440, top row 256.
std::vector<XY> Upright(double tilt = 0, double girdle = 3) {
  // The 15 % crown puts the lower girdle edge at 500 - 60 = 440 and the 3 % girdle puts the upper
  // one at 428. The pavilion rises 200 * tan(40.8) = 172.6 units to 255.4, so 256 is the first
  // whole row with stone.
  return BrilliantProfile(383.5, 500, 400, 15, girdle, 34.5, 40.8, tilt);
}

// The total depth turns the height into a diameter: 244 * 100 / 75 = 325.33. The girdle belongs 15
// % of that above the base, on row floor(451.2) = 451, and SideY lies a further 3 % up, at 441.24.
// The outline is wider than 325 on row 451, so the fallback of the next test isn't needed.
TEST(PlacementAuto, DiameterFromHeightAndTotalDepth) {
  SharedState s = PlaceState();
  Rasterise(s, Upright());
  s.plan.TotalDepth[0] = 75;
  FakePlacementServices sv;
  s.CurrentPlan = 2;
  s.plan.RotationZ[0] = 4;
  AutoPlacePlan(s, sv);
  EXPECT_EQ(s.CurrentPlan, 0) << "slots past Plan-2 place Plan-1";
  EXPECT_EQ(s.plan.RotationZ[0], 0);
  const double height = 500 - 256;
  EXPECT_DOUBLE_EQ(s.acq.ActualHeight, height);
  const double D = height * 100 / 75.0f;
  EXPECT_DOUBLE_EQ(s.plan.Diameter[0], D);
  const double row = std::floor(500 - D * 0.15);
  EXPECT_DOUBLE_EQ(s.plan.SideY[0], row - D * 0.03);
  EXPECT_DOUBLE_EQ(s.plan.SideX[0], 383.5);
  EXPECT_DOUBLE_EQ(s.plan.TopX[0], 383.5);
  EXPECT_DOUBLE_EQ(s.planning.TopLevelY, 256);
  EXPECT_DOUBLE_EQ(s.planning.GirdleLevelY, s.plan.SideY[0] + D * 0.03);
  EXPECT_EQ(sv.failures, 0);
}

TEST(PlacementAuto, NarrowGirdleRowFallsBackToTheEdges) {
  SharedState s = PlaceState();
  Rasterise(s, Upright());
  s.plan.TotalDepth[0] = 50;  // 488 units: wider than any row
  // Copied before the placement changes anything: both methods must start from the same state for
  // equal results to show that the automatic placement handed over to the search between the
  // edges.
  SharedState fallback = s;
  FakePlacementServices sv;
  AutoPlacePlan(s, sv);
  PlaceGirdleBetweenEdges(fallback, sv);
  EXPECT_DOUBLE_EQ(s.plan.Diameter[0], fallback.plan.Diameter[0]);
  EXPECT_DOUBLE_EQ(s.plan.SideY[0], fallback.plan.SideY[0]);
  EXPECT_LT(s.plan.Diameter[0], 400.0 + 1e-9);
}

// The outline stands at 300 while the plan starts at 383.5, so SideX tells whether the plan
// followed it. KeepPlanAxis holds slot 0 but not slot 1; BruterMachine alone doesn't hold the
// plan, but together with BrutingMode it does.
TEST(PlacementAuto, RecentringByPlanAndMachine) {
  struct Case {
    int plan, keep_axis, bruter, bruting;
    bool moves;
  };
  const Case cases[] = {{0, 0, 0, 0, true}, {0, 1, 0, 0, false}, {1, 1, 0, 0, true}, {1, 0, 1, 1, false}, {0, 0, 1, 0, true}};
  for (const Case& k : cases) {
    SharedState s = PlaceState();
    Rasterise(s, BrilliantProfile(300, 500, 400, 15, 3, 34.5, 40.8));
    s.plan.TotalDepth[1] = 75;
    s.plan.Girdle[1] = 3;
    s.plan.CrownHeight[1] = 15;
    s.plan.SideX[1] = 383.5;
    s.CurrentPlan = static_cast<int16_t>(k.plan);
    s.shell.settings.KeepPlanAxis = static_cast<int16_t>(k.keep_axis);
    s.shell.settings.BruterMachine = static_cast<int16_t>(k.bruter);
    s.machine.BrutingMode = static_cast<int16_t>(k.bruting);
    FakePlacementServices sv;
    AutoPlacePlan(s, sv);
    EXPECT_DOUBLE_EQ(s.plan.SideX[k.plan], k.moves ? 300 : 383.5)
        << k.plan << k.keep_axis << k.bruter << k.bruting;
  }
  // Turned by 90 degrees the move shows in the top view's y.
  SharedState s = PlaceState();
  Rasterise(s, BrilliantProfile(300, 500, 400, 15, 3, 34.5, 40.8));
  s.plan.TotalDepth[0] = 75;
  // At 90 degrees the shift of 300 - 383.5 = -83.5 falls wholly on the other horizontal axis, so
  // TopY gains 83.5 and SideX keeps its value.
  s.shell.ViewAngle = 90;
  FakePlacementServices sv;
  AutoPlacePlan(s, sv);
  EXPECT_NEAR(s.plan.SideX[0], 383.5, 1e-9);
  EXPECT_NEAR(s.plan.TopY[0], 287.5 + 83.5, 1e-9);
}

TEST(PlacementBetweenEdges, ClimbsToTheCrownThenTakesTheWidestRoomyRow) {
  SharedState s = PlaceState();
  Rasterise(s, Box(233.5, 533.5, 200, 500));
  s.acq.ViewIndex = 3;
  FakePlacementServices sv;
  PlaceGirdleBetweenEdges(s, sv);
  // Start row 495; crown level after 40 rows (45 / 3 = 15 %); every row up
  // to 138.5 units below the top is as wide: the last, k = 156, is taken.
  EXPECT_DOUBLE_EQ(s.plan.Diameter[0], 300);
  // The chosen row is 339. One row is added and the girdle, 3 % of 300 or 9 units, is taken off,
  // which gives 331.
  EXPECT_DOUBLE_EQ(s.plan.SideY[0], (495 - 156) + 1 - 9);
  EXPECT_DOUBLE_EQ(s.acq.ProfileLandmarks[3], 40);
  EXPECT_DOUBLE_EQ(s.acq.ProfileLandmarks[2], 233.5);
  EXPECT_DOUBLE_EQ(s.plan.Diameter[4], 300) << "the slot after the view";
  EXPECT_DOUBLE_EQ(s.plan.SideX[0], 383.5);
}

TEST(PlacementBetweenEdges, RunOffAndRowsOutsideTheTables) {
  {
    SharedState s = PlaceState();
    Rasterise(s, Box(233.5, 533.5, 200, 500));
    FakePlacementServices sv;
    sv.height = 100;  // the search runs off the window
    PlaceGirdleBetweenEdges(s, sv);
    EXPECT_EQ(s.plan.Diameter[0], 10);
  }
  {
    // A stone up to the picture's top with a tall crown: the climb reaches
    // row -1, which has no edges, and stops there.
    SharedState s = PlaceState();
    Rasterise(s, Box(233.5, 533.5, 0, 60));
    // Base 65 less the offset starts the climb on row 60. A 30 % crown on a width of 300 asks for
    // 90 units above the base, which would be row -25, so the crown level can't be reached inside
    // the picture and row 0 is the last usable one.
    for (int i = 0; i < 4; ++i) s.plan.BaseRow[i] = 65;
    s.plan.CrownHeight[0] = 30;
    FakePlacementServices sv;
    PlaceGirdleBetweenEdges(s, sv);
    EXPECT_DOUBLE_EQ(s.plan.Diameter[0], 300);
    EXPECT_DOUBLE_EQ(s.plan.SideY[0], (60 - 60) + 1 - 9);
  }
  {
    // No scan: edges 0 fail the checks and nothing changes.
    SharedState s = PlaceState();
    const PlanRecord before = s.plan;
    FakePlacementServices sv;
    // Neither call counts a failure on empty edge tables, unlike the widest-row search and the
    // line fit.
    PlaceGirdleBetweenEdges(s, sv);
    MeasurePlanDiameter(s, sv);
    EXPECT_EQ(s.plan.Diameter, before.Diameter);
    EXPECT_EQ(s.plan.SideY, before.SideY);
    EXPECT_EQ(s.plan.TopX, before.TopX);
    EXPECT_EQ(sv.failures, 0);
  }
}

// Rows 428 to 440 are all 400 wide and the highest wins. SideY is that row itself: no girdle
// height is subtracted here, as it is in the search between the edges.
TEST(PlacementWidestRow, GirdleOnTheWidestRowHighestInTheBand) {
  SharedState s = PlaceState();
  Rasterise(s, Upright());
  FakePlacementServices sv;
  PlaceAtWidestRow(s, sv);
  EXPECT_DOUBLE_EQ(s.plan.Diameter[0], 400);
  EXPECT_DOUBLE_EQ(s.plan.SideY[0], 428);
  EXPECT_DOUBLE_EQ(s.plan.SideX[0], 383.5);
  EXPECT_DOUBLE_EQ(s.planning.TopLevelY, 256);
  EXPECT_DOUBLE_EQ(s.planning.GirdleLevelY, 428 + 12);
  EXPECT_EQ(s.acq.ProfileLandmarks[15], 500 - 12) << "start 5 % of 244 above the base";
}

// A row of equal width replaces the one found so far only from 24 units above the base, that is
// from row 476 up. With the wide part ending at 480, rows 484 to 480 lie below that band and the
// start row 485 stays. With 470, the ties from 476 up count and the last one, 470, wins.
TEST(PlacementWidestRow, TieBandDecidesBetweenEquallyWideRows) {
  struct Case {
    double wide_top;  // rows wide_top..500 are 300 wide, the rest above 250
    double row;
  };
  // Height 300: start row 485, band from 24 units above the base.
  const Case cases[] = {{480, 485}, {470, 470}};
  for (const Case& k : cases) {
    SharedState s = PlaceState();
    // The sides step from 250 to 300 wide within one row, so no whole row has a width in between.
    // The outline isn't convex at the step, but the chord takes the outermost crossings and still
    // gives the full width.
    Rasterise(s, {{258.5, 200}, {508.5, 200}, {508.5, k.wide_top - 1}, {533.5, k.wide_top}, {533.5, 500}, {233.5, 500},
                  {233.5, k.wide_top}, {258.5, k.wide_top - 1}});
    FakePlacementServices sv;
    PlaceAtWidestRow(s, sv);
    EXPECT_DOUBLE_EQ(s.plan.Diameter[0], 300) << k.wide_top;
    EXPECT_DOUBLE_EQ(s.plan.SideY[0], k.row) << k.wide_top;
  }
}

TEST(PlacementWidestRow, NoSilhouetteReportsTheFailure) {
  SharedState s = PlaceState();
  const PlanRecord before = s.plan;
  FakePlacementServices sv;
  PlaceAtWidestRow(s, sv);
  EXPECT_EQ(sv.failures, 1);
  EXPECT_EQ(s.plan.Diameter, before.Diameter);
  EXPECT_EQ(s.plan.SideY, before.SideY);
  FitProfileLines(s, sv);
  EXPECT_EQ(sv.failures, 2);
  EXPECT_EQ(s.plan.Diameter, before.Diameter);
}

// The tilt comes from the line through the leftmost and rightmost points. A 3 % girdle is 12 units
// high, and 12 over 400 is about 1.7 degrees, far beyond the tolerance of 0.2; a 0.1 % girdle
// costs about 0.06 degrees.
TEST(PlacementFitLines, TiltAndDiameterFromTheExtremePoints) {
  struct Case {
    double tilt, girdle;
  };
  // A thin girdle: with a band the extremes are its opposite corners and the
  // slope reads low by about the band's height over the width.
  const Case cases[] = {{3, 0.1}, {-3, 0.1}, {0, 3}};
  for (const Case& k : cases) {
    SharedState s = PlaceState();
    Rasterise(s, Upright(k.tilt, k.girdle));
    // The search starts 13.5 % of the old diameter above the base: 500 - 27 = 473 for 200, and 500
    // - 1.35 = 498.65 for 10. The old value must also be clearly below 400, since a gain of less
    // than 1 % isn't taken over.
    s.plan.Diameter[0] = 200;  // start row 473
    FakePlacementServices sv;
    FitProfileLines(s, sv);
    EXPECT_EQ(sv.failures, 0);
    EXPECT_NEAR(s.plan.RotationZ[0], k.tilt, 0.2) << k.tilt;
    EXPECT_NEAR(s.plan.RotationX[0], 0, 1e-9);
    EXPECT_NEAR(s.plan.Diameter[0], 400, 1) << k.tilt;
    EXPECT_NEAR(s.plan.SideX[0], 383.5, 1) << k.tilt;
  }
}

TEST(PlacementFitLines, LevelExtremesKeepsTheOldDiameterOrSlopesTooSteep) {
  {
    SharedState s = PlaceState();
    Rasterise(s, Upright());
    s.plan.Diameter[0] = 399;  // 400 is not 1 % more
    FakePlacementServices sv;
    FitProfileLines(s, sv);
    EXPECT_EQ(s.plan.Diameter[0], 399);
  }
  {
    SharedState s = PlaceState();
    Rasterise(s, Upright());
    s.plan.Diameter[0] = 200;  // start row 473: whole rows all the way up
    FakePlacementServices sv;
    FitProfileLines(s, sv);
    EXPECT_EQ(s.plan.Diameter[0], 400);
    EXPECT_EQ(s.plan.RotationZ[0], 0) << "extremes on one row";
    EXPECT_DOUBLE_EQ(s.plan.SideY[0], 428 - 12);
  }
  {
    // The right extreme 198 rows above the left one, 25 units apart (the
    // start row is 498.65: the search steps 497.65, ..., 300.65).
    SharedState s = PlaceState();
    // The start row 498.65 has to read table row 499, and 300.65 row 301, for both outliers set
    // below to be found. Their spread is 160 - 135 = 25, but a line rising 198 over 25 stands at
    // about 83 degrees, so the rotation stays 0 while the diameter is still taken.
    for (int r = 300; r <= 499; ++r) {
      s.acq.LeftEdgeX[r] = 140;
      s.acq.RightEdgeX[r] = 150;
    }
    s.acq.RightEdgeX[301] = 160;
    s.acq.LeftEdgeX[499] = 135;
    s.acq.ProfileLandmarks[28] = 300;
    s.plan.Diameter[0] = 10;
    FakePlacementServices sv;
    FitProfileLines(s, sv);
    EXPECT_EQ(s.plan.RotationZ[0], 0);
    EXPECT_EQ(s.plan.Diameter[0], 25);
    EXPECT_TRUE(std::isfinite(s.plan.SideY[0]));
  }
  {
    // A stone up to row 0 and a top row above the picture.
    SharedState s = PlaceState();
    Rasterise(s, Box(233.5, 533.5, 0, 500));
    // The top landmark alone can't end this climb: it must stop at row 0, because a negative row
    // has no entry in the edge tables.
    s.acq.ProfileLandmarks[28] = -20;
    s.plan.Diameter[0] = 200;
    FakePlacementServices sv;
    FitProfileLines(s, sv);
    EXPECT_EQ(s.plan.Diameter[0], 300);
    EXPECT_EQ(s.plan.SideY[0], 0 - 9) << "the highest extremes, row 0";
  }
  {
    // Right edge at the border.
    SharedState s = PlaceState();
    Rasterise(s, Box(233.5, 762, 200, 500));
    FakePlacementServices sv;
    FitProfileLines(s, sv);
    EXPECT_EQ(sv.failures, 1);
  }
}

TEST(PlacementTopView, WidestRowGivesDiameterAndCentre) {
  // A 64-gon with an upright edge at either side.
  std::vector<XY> disc;
  // The half step in the angle puts vertices 2.8 degrees above and below the horizontal, so each
  // side has an upright edge from y 280.1 to 294.9, and rows 281 to 294 share the greatest width.
  for (int i = 0; i < 64; ++i) {
    const double a = 2 * 3.14159265358979323846 * (i + 0.5) / 64;
    disc.push_back({383.5 + 150 * std::cos(a), 287.5 + 150 * std::sin(a)});
  }
  SharedState s = PlaceState();
  s.shell.SideView = 0;
  s.shell.calibration.TopPixelsPerMm = 200;
  for (int i = 0; i < 4; ++i) s.plan.BaseRow[i] = 430;
  Rasterise(s, disc);
  FakePlacementServices sv;
  MeasurePlanDiameter(s, sv);
  double best = 0;
  for (int r = 0; r < 575; ++r) best = std::max(best, s.acq.RightEdgeX[r] - s.acq.LeftEdgeX[r]);
  EXPECT_DOUBLE_EQ(s.plan.Diameter[0], best / 2) << "top-view units to side-view units";
  // The climb starts at row 425 and a tie doesn't replace the row found first, so the lowest tied
  // row stays, the opposite of the widest-row search in the side view.
  EXPECT_EQ(s.plan.TopY[0], 294) << "the lowest of the rows along the disc's upright edge (281..294)";
  EXPECT_DOUBLE_EQ(s.plan.TopX[0], 383.5);
  EXPECT_DOUBLE_EQ(s.plan.Diameter[1], s.acq.RightEdgeX[425] - s.acq.LeftEdgeX[425]);
  EXPECT_DOUBLE_EQ(s.planning.TopLevelY, 430 - s.acq.ActualHeight);

  sv.height = 100;
  MeasurePlanDiameter(s, sv);
  EXPECT_EQ(s.plan.Diameter[0], 10) << "the climb ran off the window";
}

// All cases start from SideX 383.5, SideY 300, TopX 383.5 and TopY 287.5. Unturned, a step is
// subtracted from the position of the view shown. Turned by 90 degrees, dx is added to TopY in
// both views, and in the top view dy comes off TopX.
TEST(PlacementMove, StepsAsTheTurntableShowsThem) {
  struct Case {
    int view;
    double angle;
    int16_t dx, dy;
    double sideX, sideY, topX, topY;
  };
  const Case cases[] = {
      {1, 90, 5, 0, 383.5, 300, 383.5, 292.5},
      {1, 0, 5, -3, 378.5, 303, 383.5, 287.5},
      {0, 0, 3, 4, 383.5, 300, 380.5, 283.5},
      {0, 90, 3, 4, 383.5, 300, 379.5, 290.5},
  };
  for (const Case& k : cases) {
    SharedState s = PlaceState();
    s.shell.SideView = static_cast<int16_t>(k.view);
    s.shell.ViewAngle = k.angle;
    FakePlacementServices sv;
    MovePlan(s, sv, k.dx, k.dy);
    EXPECT_NEAR(s.plan.SideX[0], k.sideX, 1e-9) << k.view << " " << k.angle;
    EXPECT_NEAR(s.plan.SideY[0], k.sideY, 1e-9);
    EXPECT_NEAR(s.plan.TopX[0], k.topX, 1e-9) << k.view << " " << k.angle;
    EXPECT_NEAR(s.plan.TopY[0], k.topY, 1e-9) << k.view << " " << k.angle;
    ASSERT_EQ(sv.rows.size(), 1u);
    EXPECT_EQ(sv.rows[0].name, "Pos");
  }
  SharedState s = PlaceState();
  s.shell.ViewAngle = 90;
  FakePlacementServices sv;
  MovePlan(s, sv, 5, 0);
  EXPECT_EQ(sv.rows[0].value, "[X383.5Y300.0Z292.5]");
}

// Photo mode decides about the picture alone: with 0 it is cleared and the frame is freed, with 1
// both are left. The plan, the angles and the scale are reset either way.
TEST(PlacementReset, PlanOneBackOnTheAxes) {
  for (const int photo : {0, 1}) {
    SharedState s = PlaceState();
    s.shell.PhotoMode = static_cast<int16_t>(photo);
    s.shell.FrameFrozen = 1;
    s.shell.SideView = 0;
    s.CurrentPlan = 1;
    s.plan.RotationY[0] = 30;
    s.plan.SideX[0] = 100;
    s.shell.ViewAngle = 45;
    s.shell.ViewScale = 2;
    FakePlacementServices sv;
    ResetPlanView(s, sv);
    EXPECT_EQ(s.CurrentPlan, 0);
    EXPECT_EQ(s.plan.SideX[0], 383.5);
    EXPECT_EQ(s.plan.TopY[0], 287.5);
    EXPECT_EQ(s.plan.RotationY[0], 0);
    EXPECT_EQ(s.plan.RotationX[0], -90) << "top view";
    EXPECT_EQ(s.shell.ViewAngle, 0);
    EXPECT_EQ(s.shell.ViewScale, 1);
    EXPECT_EQ(sv.clears, photo == 0 ? 1 : 0);
    EXPECT_EQ(s.shell.FrameFrozen, photo == 0 ? 0 : 1);
    EXPECT_EQ(sv.refreshes, 1);
    EXPECT_EQ(sv.repaints, 1);
  }
}

TEST(PlacementCentre, BothPlansOnTheMeasuredGirdle) {
  SharedState s = PlaceState();
  s.acq.ViewIndex = 5;
  // The girdle's ends at 200 and 560 give the centre (200 + 560) / 2 = 380, and landmark 5 is the
  // row that both plans get.
  s.acq.ProfileLandmarks[21] = 200;
  s.acq.ProfileLandmarks[22] = 560;
  s.acq.ProfileLandmarks[5] = 431;
  s.plan.TopX[0] = 390;
  FakePlacementServices sv;
  CentrePlanOnSilhouette(s, sv);
  EXPECT_EQ(s.acq.ViewIndex, 0);
  EXPECT_EQ(s.plan.SideX[0], 380);
  EXPECT_EQ(s.plan.TopX[1], 390);
  EXPECT_EQ(s.plan.SideY[0], 431);
  EXPECT_EQ(s.plan.SideY[1], 431);
  EXPECT_EQ(sv.averages, 1);
  EXPECT_EQ(sv.chars, std::vector<int>{'`'});
  EXPECT_EQ(sv.delays, std::vector<int>{10});
}

}  // namespace
}  // namespace dorva
