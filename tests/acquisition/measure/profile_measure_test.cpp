// MeasureProfile over edge arrays filled straight from a body (x unrounded):
// the failure paths, the settings that change what is measured, the
// princess rules, the range checks, and how it ends at its first failure.
#include "acquisition/measure/profile_measure.h"

#include <cmath>

#include "acquisition/measure/edge_angles.h"
#include "acquisition/measure/measure_fixture.h"

namespace dorva::acquisition::measure_test {
namespace {

constexpr double kSqrt2 = 1.4142135623730951;

// The body's edges into the arrays and its top row into the scan's landmarks.
void Edges(SharedState& s, const Body& b) {
  AcquisitionState& a = s.acq;
  double top = b.base;
  for (int row = 0; row < AcquisitionState::kEdgeRows; ++row) {
    const double hw = b.HalfWidth(b.base - row);
    if (hw < 0) continue;
    a.LeftEdgeX[row] = b.centre_x - hw;
    a.RightEdgeX[row] = b.centre_x + hw;
    top = std::min(top, static_cast<double>(row));
  }
  a.ProfileLandmarks[7] = a.ProfileLandmarks[28] = a.ProfileLandmarks[49] = top;
  s.plan.BaseRow[0] = b.base;
}

struct Measured {
  std::unique_ptr<Rig> rig;
  ViewMeasurementRecord vm;
  SecondFaceRecord sf;
  std::array<double, 50> lm;
};

Measured Measure(const Body& b, const std::function<void(SharedState&)>& set = {}) {
  Measured m{std::make_unique<Rig>(), {}, {}, {}};
  SharedState& s = m.rig->s();
  Edges(s, b);
  if (set) set(s);
  MeasureProfile(m.rig->rig());
  m.vm = s.acq.ViewMeasurement;
  m.sf = s.acq.SecondFaceMeasurement;
  m.lm = s.acq.ProfileLandmarks;
  return m;
}

// Edges on half pixels: the width is exactly 400.
const Body kRound{400, 34, 41, 3, 57, 384.5, 540};

TEST(ProfileMeasureFailures, StartRowAndWidestRowChecks) {
  struct Case {
    const char* name;
    Body body;
    std::function<void(SharedState&)> set;
    bool landmarks_14_15_only;  // nothing but ProfileMeasured and landmarks 14, 15 changed
  };
  const Case cases[] = {
      {"right edge within 10 of the left side", {400, 34, 41, 3, 57, -200, 540}, {}, true},
      {"right edge within 10 of the right side", {400, 34, 41, 3, 57, 384.3, 540},
       [](SharedState& s) { s.acq.RightEdgeX[535] = 760; }, true},
      {"edges 5 apart at the start row", {400, 34, 41, 3, 57, 384.3, 540},
       [](SharedState& s) { s.acq.LeftEdgeX[535] = s.acq.RightEdgeX[535] - 5; }, false},
      {"girdle at row 30 or above", {400, 34, 10, 3, 57, 384.3, 100}, {}, false},
      {"table offset beyond the base row", kRound, [](SharedState& s) { s.shell.calibration.TableOffsetRows = 600; },
       false},
      {"table offset equal to the base row", kRound, [](SharedState& s) { s.shell.calibration.TableOffsetRows = 540; },
       false},
      {"top row not above the start row", kRound, [](SharedState& s) { s.acq.ProfileLandmarks[28] = 535; }, false},
      {"view index past the views", kRound, [](SharedState& s) { s.acq.ViewIndex = 15; }, false},
  };
  for (const Case& c : cases) {
    Rig r;
    SharedState& s = r.s();
    Edges(s, c.body);
    if (c.set) c.set(s);
    s.acq.ProfileLandmarks[3] = -7;
    s.acq.ViewMeasurement.Diameter.fill(-1);
    const auto before = s.acq.ProfileLandmarks;
    MeasureProfile(r.rig());
    EXPECT_EQ(r.Boxes(), std::vector<std::string>{kCanNotMeasure}) << c.name;
    EXPECT_EQ(s.shell.MeasureFailed, 1) << c.name;
    EXPECT_EQ(s.acq.ViewMeasurement.Diameter[0], -1) << c.name;
    EXPECT_EQ(s.acq.ViewMeasurement.Diameter[1], -1) << c.name;
    if (c.landmarks_14_15_only) {
      EXPECT_EQ(s.shell.ProfileMeasured, -1) << c.name;
      for (int i = 0; i < 50; ++i)
        if (i != 14 && i != 15) {
          EXPECT_EQ(s.acq.ProfileLandmarks[i], before[i]) << c.name << " landmark " << i;
        }
    }
  }
}

TEST(ProfileMeasureFailures, BandSearchStopsAtRowZero) {
  // Straight sides from row 0 down: the band search upward would read above row 0.
  Rig r;
  SharedState& s = r.s();
  for (int row = 0; row <= 540; ++row) s.acq.LeftEdgeX[row] = 200, s.acq.RightEdgeX[row] = 600;
  s.plan.BaseRow[0] = 540;
  s.acq.ProfileLandmarks[28] = 40;
  MeasureProfile(r.rig());
  EXPECT_EQ(r.Boxes(), std::vector<std::string>{kCanNotMeasure});
  EXPECT_GE(s.acq.ProfileLandmarks[5], 0);
}

TEST(ProfileMeasureFailures, FirstFailureEndsWithOneBox) {
  struct Case {
    const char* name;
    std::function<void(SharedState&)> set;
    bool left_pavilion_written;
    double left_crown;  // -1: not written
  };
  const Case cases[] = {
      // Widest at the start row: no crown rows to fit. The left pavilion came first.
      {"empty crown range",
       [](SharedState& s) {
         for (int row = 440; row <= 540; ++row) s.acq.LeftEdgeX[row] = s.acq.LeftEdgeX[440] - (row - 440) * 0.01;
       },
       true, -1},
      // A vertical crown fits 90 degrees: no junction row can be projected
      // from it. The pavilion steps in 15 pixels above the girdle so the band
      // ends there and reaches down to the row above the start row.
      {"vertical crown",
       [](SharedState& s) {
         for (int row = 400; row <= 469; ++row) s.acq.LeftEdgeX[row] += 15;
         for (int row = 470; row <= 540; ++row) s.acq.LeftEdgeX[row] = 184.5;
       },
       true, 90},
  };
  for (const Case& c : cases) {
    Measured m = Measure(kRound, [&](SharedState& s) {
      c.set(s);
      s.acq.ViewMeasurement.CrownAngle.fill(-1);
      s.acq.ViewMeasurement.PavilionAngle.fill(-1);
      s.acq.ViewMeasurement.GirdlePercent.fill(-1);
    });
    EXPECT_EQ(m.rig->Boxes(), std::vector<std::string>{kCanNotMeasure}) << c.name;
    EXPECT_EQ(m.rig->s().shell.MeasureFailed, 1) << c.name;
    EXPECT_EQ(m.vm.PavilionAngle[0] != -1, c.left_pavilion_written) << c.name;
    EXPECT_EQ(m.vm.CrownAngle[0], c.left_crown) << c.name;
    EXPECT_EQ(m.vm.GirdlePercent[0], -1) << c.name;
    EXPECT_EQ(m.vm.GirdlePercent[1], -1) << c.name;
  }
}

TEST(ProfileMeasureStoneTooSmall, EarlyEndsAndLateGoesOn) {
  // Below the minimum at the start: the box, the minimum as the diameter, no failure.
  Measured early = Measure(kRound, [](SharedState& s) {
    s.shell.settings.MinStoneWidth = 401;
    s.acq.ViewMeasurement.PavilionAngle.fill(-1);
  });
  EXPECT_EQ(early.rig->Boxes().size(), 1u);
  EXPECT_EQ(early.rig->op.shown()[0].title, "Stone Too Small");
  EXPECT_EQ(early.rig->s().shell.MeasureFailed, 0);
  EXPECT_EQ(early.vm.Diameter[0], 401);
  EXPECT_EQ(early.vm.PavilionAngle[0], -1);
  // Equal to the minimum: the late check shows the box and the view is measured.
  Measured late = Measure(kRound, [](SharedState& s) { s.shell.settings.MinStoneWidth = 400; });
  EXPECT_EQ(late.rig->Boxes().size(), 1u);
  EXPECT_EQ(late.rig->s().shell.MeasureFailed, 0);
  EXPECT_EQ(late.vm.Diameter[0], 400);
  EXPECT_NEAR(late.vm.PavilionAngle[0], 41, 0.15);
}

TEST(ProfileMeasureSettings, WhatChangesTheResults) {
  const Measured round = Measure(kRound);
  ASSERT_TRUE(round.rig->Boxes().empty());
  struct Case {
    const char* name;
    std::function<void(SharedState&)> set;
    std::function<void(const Measured&)> check;
  };
  const Case cases[] = {
      {"two bottoms only: planned crown and girdle",
       [](SharedState& s) {
         s.acq.TwoBottomsOnly = 1;
         s.acq.PlannedCrownAngle = 33;
         s.acq.PlannedGirdle = 2.5;
         s.acq.ProfileLandmarks[33] = 100;
         s.acq.ProfileLandmarks[34] = 300;
       },
       [&](const Measured& m) {
         for (int v : {0, 1}) {
           EXPECT_EQ(m.vm.CrownAngle[v], 33);
           EXPECT_EQ(m.vm.GirdlePercent[v], 2.5);
           EXPECT_NEAR(m.vm.CrownHeightPercent[v],
                       round.vm.CrownHeightPercent[v] + round.vm.GirdlePercent[v] - 2.5, 0.11);
           // The table from the corner landmarks as they were.
           EXPECT_EQ(m.vm.TablePercent[v], std::nearbyint(10 * 200 / (0.01 * 400)) / 10);
         }
         EXPECT_EQ(m.lm[33], 100);
       }},
      {"pavilion offset: 75 becomes 41 on the left only",
       [](SharedState& s) { s.shell.settings.MeasureOffsetBot = 340; },
       [](const Measured& m) {
         EXPECT_EQ(m.vm.PavilionAngle[0], 41);
         EXPECT_NEAR(m.vm.PavilionAngle[1], 75, 0.15);
       }},
      {"crown height -1 %: 14.4 on the left of the first face",
       [](SharedState& s) { s.shell.settings.MeasureOffsetCrownHeight = -160; },
       [&](const Measured& m) {
         EXPECT_EQ(m.vm.CrownHeightPercent[0], 14.4);
         EXPECT_NEAR(m.vm.CrownHeightPercent[1], round.vm.CrownHeightPercent[1] - 16, 0.11);
       }},
      {"crown height -1 %: 14 on the left of the second face",
       [](SharedState& s) {
         s.shell.settings.MeasureOffsetCrownHeight = -160;
         s.shell.settings.SixteenFacetReport = -1;
         s.acq.ViewMeasurement.CrownHeightPercent.fill(-3);
       },
       [](const Measured& m) {
         EXPECT_EQ(m.sf.CrownHeightPercent[0], 14);
         EXPECT_EQ(m.vm.CrownHeightPercent[0], -3);  // the first face untouched
       }},
      {"height correction and allowance",
       [](SharedState& s) {
         s.shell.calibration.HeightCorrection = 100;
         s.shell.settings.HeightAllowance = 15;
       },
       [&](const Measured& m) {
         const double k = 1.1;
         EXPECT_NEAR(m.vm.TotalDepth[0], round.vm.TotalDepth[0] * k + 1.5, 1e-9);
         EXPECT_NEAR(m.vm.PavilionAngle[0], std::atan(std::tan(41 * kDeg) * k) / kDeg, 0.15);
         EXPECT_NEAR(m.vm.GirdlePercent[0], round.vm.GirdlePercent[0] * k, 0.11);
       }},
      {"princess at 90 degrees in four views: crown less 12, pavilion from the depth",
       [](SharedState& s) {
         s.plan.ShapeType[0] = 6;
         s.acq.FourViewMode = 1;
         s.shell.ViewAngle = 90;
       },
       [&](const Measured& m) {
         for (int v : {0, 1}) {
           EXPECT_NEAR(m.vm.CrownAngle[v], round.vm.CrownAngle[v] - 12, 0.11);
           const double depth = m.vm.TotalDepth[v] - m.vm.CrownHeightPercent[v] - m.vm.GirdlePercent[v];
           EXPECT_NEAR(m.vm.PavilionAngle[v], std::atan(depth / (50 * kSqrt2)) / kDeg, 0.15);
         }
         // The window starts on a fractional row: the fit reads that row rounded
         // but keeps the fraction in its row distances, which tilts it a little.
         EXPECT_NEAR(m.vm.NearGirdleAngle[0], 41, 1.5);
       }},
      {"princess at 45 degrees in four views: diameter / sqrt 2, heights x sqrt 2",
       [](SharedState& s) {
         s.plan.ShapeType[0] = 6;
         s.acq.FourViewMode = 1;
         s.shell.ViewAngle = 45;
       },
       [&](const Measured& m) {
         for (int v : {0, 1}) {
           EXPECT_EQ(m.vm.Diameter[v], std::nearbyint(round.vm.Diameter[v] / kSqrt2));
           // Both sides rounded to 0.1 once: within 0.05 x sqrt 2 + 0.05.
           EXPECT_NEAR(m.vm.CrownHeightPercent[v], round.vm.CrownHeightPercent[v] * kSqrt2, 0.125);
           EXPECT_NEAR(m.vm.GirdlePercent[v], round.vm.GirdlePercent[v] * kSqrt2, 0.125);
           EXPECT_NEAR(m.vm.TotalDepth[v], round.vm.TotalDepth[v] * kSqrt2, 1e-9);
         }
       }},
      {"second face: half-crown fits, the first face untouched",
       [](SharedState& s) {
         s.shell.settings.SixteenFacetReport = 1;
         s.acq.SecondFaceActive = 1;
         s.acq.ViewMeasurement.CrownAngle.fill(-2);
       },
       [](const Measured& m) {
         EXPECT_EQ(m.vm.CrownAngle[0], -2);
         EXPECT_EQ(m.sf.Diameter[0], 400);
         EXPECT_NEAR(m.sf.CrownAngle[0], 34, 0.15);
         EXPECT_NEAR(m.sf.PavilionAngle[1], 41, 0.15);
         EXPECT_NEAR(m.sf.GirdlePercent[0], 3, 0.5);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Measured m = Measure(kRound, c.set);
    EXPECT_TRUE(m.rig->Boxes().empty());
    c.check(m);
  }
}

TEST(ProfileMeasureSettings, FaceChoiceOfTheEightByTwo) {
  // SixteenFacetReport 0 measures no second face by the settings; the 8 x 2
  // measurement picks it by the half-position alone.
  for (auto [choice, second] : {std::pair{FaceChoice::kBySettings, false}, {FaceChoice::kBySecondFaceActive, true}}) {
    Rig r;
    Edges(r.s(), kRound);
    r.s().acq.SecondFaceActive = 1;
    MeasureProfile(r.rig(), choice);
    EXPECT_EQ(r.s().acq.SecondFaceMeasurement.Diameter[0] == 400, second);
    EXPECT_EQ(r.s().acq.ViewMeasurement.Diameter[0] == 400, !second);
  }
}

TEST(ProfileMeasureSettings, PrincessViewRules) {
  struct Case {
    int16_t four_view, all_directions, view_index;
    double view_angle;
    bool p, p_prime;
  };
  const Case cases[] = {
      {1, 0, 0, 90, true, true},    {1, 0, 0, 45, false, false}, {1, 0, 0, 180, true, true},
      {0, 0, 0, 0, true, true},     {0, 0, 4, 0, true, true},    {0, 0, 2, 0, false, false},
      {0, 0, 6, 45, false, false},  {0, 1, 2, 0, true, true},    {1, 1, 2, 45, false, true},
  };
  for (const Case& c : cases) {
    SharedState s = MakeStartState();
    s.plan.ShapeType[0] = 6;
    s.acq.FourViewMode = c.four_view;
    s.acq.MeasureAllDirections = c.all_directions;
    s.acq.ViewIndex = c.view_index;
    s.shell.ViewAngle = c.view_angle;
    EXPECT_EQ(PrincessDiagonal(s, false), c.p) << c.four_view << c.all_directions << c.view_index << c.view_angle;
    EXPECT_EQ(PrincessDiagonal(s, true), c.p_prime) << c.four_view << c.all_directions << c.view_index;
    s.plan.ShapeType[0] = 1;
    EXPECT_FALSE(PrincessDiagonal(s, true));
  }
}

TEST(ProfileMeasureLandmarks, CuletOnItsBandRow) {
  // Second face of a princess diagonal: landmark 7 stays where the chain put
  // it. The left pavilion is exactly a tenth of the width tall and drops 6
  // pixels a row, more than the band's tolerance of 5, so the pavilion point
  // lands on the band's top row and the culet line has no run.
  Rig r;
  SharedState& s = r.s();
  AcquisitionState& a = s.acq;
  s.plan.BaseRow[0] = 300;
  for (int row = 100; row <= 300; ++row) {
    double left = 200 + (row - 120) * 0.05;                    // girdle band, slightly sloped
    if (row < 120) left = 200 + 6 * (120 - row);               // pavilion rows 100..119
    if (row > 200) left = 204 + (row - 200) * 0.7;             // crown
    double right = 400;
    if (row < 140) right = 400 - (140 - row) * 2.5;            // right pavilion rows 100..139
    if (row > 200) right = 400 - (row - 200) * 0.7;
    a.LeftEdgeX[row] = left, a.RightEdgeX[row] = right;
  }
  a.ProfileLandmarks[28] = 99;
  s.plan.ShapeType[0] = 6;
  s.shell.settings.SixteenFacetReport = -1;
  MeasureProfile(r.rig());
  EXPECT_TRUE(r.Boxes().empty());
  EXPECT_EQ(a.ProfileLandmarks[5], 120);
  EXPECT_EQ(a.ProfileLandmarks[7], 120);
  EXPECT_EQ(a.ProfileLandmarks[31], a.ProfileLandmarks[6]);
  EXPECT_EQ(a.ProfileLandmarks[6], 200);
}

TEST(ProfileMeasureOld, MainPathIntoThePlanArrays) {
  Rig r;
  SharedState& s = r.s();
  Edges(s, kRound);
  s.acq.ViewIndex = 4;
  MeasureProfileOld(r.rig());
  EXPECT_TRUE(r.Boxes().empty());
  EXPECT_EQ(s.plan.Diameter[4], 400);
  EXPECT_NEAR(s.plan.BottomAngle[4], 41, 0.2);
  EXPECT_NEAR(s.plan.BottomAngle[5], 41, 0.2);
  EXPECT_NEAR(s.plan.TopAngle[4], 34, 0.2);
  EXPECT_NEAR(s.plan.TotalDepth[4], kRound.TotalDepthPercent(), 0.5);
}

}  // namespace
}  // namespace dorva::acquisition::measure_test
