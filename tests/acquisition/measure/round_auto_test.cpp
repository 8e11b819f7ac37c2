// The automatic round measurement's pieces: peaks and facet angles from
// analytic samples, the facet offsets and girdle thickness, the girdle
// minima, the crown facet lengths, and the sequence's failure path.
#include "acquisition/measure/round_auto.h"

#include <cmath>

#include "acquisition/measure/edge_angles.h"
#include "acquisition/measure/measure_fixture.h"

namespace dorva::acquisition::measure_test {
namespace {

// Samples of an octagon of corners at the given angles, all at radius w:
// the half-width seen at 9 s degrees is the largest w cos(9 s - corner).
void OctagonSamples(SharedState& s, const std::array<double, 8>& corners, double w = 100) {
  for (int i = 0; i < 40; ++i) {
    double best = -1e9;
    for (double c : corners) best = std::max(best, w * std::cos((9.0 * i - c) * kDeg));
    s.acq.FacetSweepTable[i] = best;
  }
}

TEST(RoundAutoFacets, AnalyticSamplesGiveTheFacetsBetweenCorners) {
  const std::array<double, 8> jitters[] = {
      {0, 0, 0, 0, 0, 0, 0, 0},
      {0, 1.5, -2, 0.7, -1, 2.2, -0.4, 1},
      {3, -3, 2.5, -2.5, 1, -1, 0.5, -0.5},
  };
  for (double turn : {13.0, 0.0, 31.0}) {
    for (const auto& jitter : jitters) {
      std::array<double, 8> corners;
      for (int k = 0; k < 8; ++k) corners[k] = turn + 45 * k + jitter[k];
      SharedState s = MakeStartState();
      OctagonSamples(s, corners);
      ASSERT_TRUE(FindMainFacets(s)) << turn;
      const auto& t = s.acq.FacetSweepTable;
      // Peaks come in sample order; corner j is the j-th from 0 degrees on.
      std::array<double, 8> sorted = corners;
      for (double& c : sorted) c = std::fmod(c + 360 + 4.5, 360) - 4.5;
      std::sort(sorted.begin(), sorted.end());
      for (int j = 0; j < 8; ++j) {
        const double next = j == 7 ? sorted[0] + 360 : sorted[j + 1];
        EXPECT_NEAR(t[71 + j], sorted[j], 0.05) << turn << " peak " << j;
        EXPECT_NEAR(t[41 + j], 100, 0.01) << turn << " width " << j;
        EXPECT_NEAR(t[51 + j], (sorted[j] + next) / 2, 0.5) << turn << " facet " << j;
      }
    }
  }
}

TEST(RoundAutoFacets, PeaksPlateausAndTooFew) {
  struct Case {
    const char* name;
    std::function<double(int)> sample;
    bool found;
    std::array<int, 8> peaks;
  };
  const Case cases[] = {
      // Equal neighbours count: a plateau gives its first sample, then three are skipped.
      {"all equal", [](int) { return 5.0; }, true, {0, 4, 8, 12, 16, 20, 24, 28}},
      // Mains every fifth sample with V-shaped dips between, and a plateau
      // over 10..14: its first sample is a peak, 11..13 are skipped, 14
      // counts again and hides the main at 15.
      {"a plateau among mains",
       [](int i) { return i >= 10 && i <= 14 ? 9.0 : 7.0 - std::min(i % 5, 5 - i % 5); }, true,
       {0, 5, 10, 14, 20, 25, 30, 35}},
      // Fewer than eight peaks: the rest stay at sample 0 and no facet is derived.
      {"rising samples", [](int i) { return 1.0 + i; }, false, {39, 0, 0, 0, 0, 0, 0, 0}},
      {"seven corners",
       [](int i) {
         double best = -1e9;
         for (int k = 0; k < 7; ++k) best = std::max(best, 100 * std::cos((9.0 * i - 13 - 45 * k) * kDeg));
         return best;
       },
       false, {1, 6, 11, 16, 21, 26, 31, 0}},
  };
  for (const Case& c : cases) {
    SharedState s = MakeStartState();
    for (int i = 0; i < 40; ++i) s.acq.FacetSweepTable[i] = c.sample(i);
    EXPECT_EQ(FindMainFacets(s), c.found) << c.name;
    for (int j = 0; j < 8; ++j) EXPECT_EQ(s.acq.FacetSweepTable[61 + j], c.peaks[j]) << c.name << " " << j;
  }
  // A zero sample beside a peak has no refinement.
  SharedState s = MakeStartState();
  for (int i = 0; i < 40; ++i) s.acq.FacetSweepTable[i] = i % 5 == 0 ? 2.0 : 1.0;
  s.acq.FacetSweepTable[39] = 0;
  EXPECT_FALSE(FindMainFacets(s));
}

TEST(RoundAutoOffsets, FacetOffsetsThicknessAndLabels) {
  struct Case {
    const char* name;
    std::array<double, 8> angles;
    bool wrap;
    int thick_slot;  // the gap that spans sample 0
  };
  const Case cases[] = {
      // The midpoint of facets 7 and 0 across 360 degrees is sample 40, that is 0.
      {"within one turn", {10, 55, 99, 145, 190, 235, 280, 350}, false, 7},
      {"last facet past 360", {10, 55, 99, 145, 190, 235, 280, 365}, true, 0},
  };
  for (const Case& c : cases) {
    Rig r;
    AcquisitionState& a = r.s().acq;
    for (int k = 0; k < 8; ++k) a.FacetSweepTable[51 + k] = c.angles[k];
    for (int i = 0; i < 40; ++i) {
      a.GirdleBandTopRow[i] = 100 + (i % 2);  // even samples have the higher band top
      a.GirdleBandBottomRow[i] = a.GirdleBandTopRow[i] + 1;
    }
    a.GirdleBandBottomRow[0] = a.GirdleBandTopRow[0] + 7;
    a.GirdleBandBottomRow[1] = a.GirdleBandTopRow[1] + 3;
    ShowFacetOffsets(r.rig());
    // 10 degrees lies between samples 1 and 2; 2 has the smaller top row: |10 - 18| = 8.
    // 99 degrees lies on the grid: no offset.
    if (!c.wrap) {
      EXPECT_EQ(a.FacetOffsets[0], 8);
      EXPECT_EQ(a.FacetOffsets[2], 0);
      EXPECT_EQ(r.services.lab1[0], "8.0");
      EXPECT_EQ(r.services.lab1[2], "0");
      EXPECT_EQ(r.services.lab1[8], "10");
      EXPECT_EQ(r.services.lab1[15], "350");
    } else {
      // 365 becomes 5 (samples 0 and 1: |5 - 0|) and moves to slot 0, the others one on.
      EXPECT_EQ(a.FacetOffsets[0], 5);
      EXPECT_EQ(a.FacetOffsets[1], 8);
      EXPECT_EQ(a.FacetOffsets[3], 0);
      EXPECT_EQ(r.services.lab1[0], "5.0");
      EXPECT_EQ(r.services.lab1[8], "5");
      EXPECT_EQ(r.services.lab1[9], "10");
    }
    // The larger band height of samples 0 and 1.
    EXPECT_EQ(a.DirectionGirdleThickness[c.thick_slot], 7) << c.name;
    EXPECT_EQ(a.DirectionGirdleThickness[3], 1) << c.name;
  }
}

TEST(RoundAutoMinima, LocalMinimaOfTheBandHeight) {
  struct Case {
    const char* name;
    std::function<double(int)> height;
    std::array<double, 16> minima;
  };
  const Case cases[] = {
      // Equal heights: every other sample is a minimum (the next one is skipped); 16 of 20 kept.
      {"flat", [](int) { return 6.0; }, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6}},
      // Three V-shaped dips: the remaining slots repeat the last one found.
      {"three dips",
       [](int i) {
         auto d = [i](int dip) { return std::min((i - dip + 40) % 40, (dip - i + 40) % 40); };
         return std::min({2.0 + d(3), 3.0 + d(17), 4.0 + d(30)});
       },
       {2, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}},
  };
  for (const Case& c : cases) {
    SharedState s = MakeStartState();
    for (int i = 0; i < 40; ++i) s.acq.GirdleBandTopRow[i] = 50, s.acq.GirdleBandBottomRow[i] = 50 + c.height(i);
    FindGirdleMinima(s);
    for (int k = 0; k < 16; ++k) EXPECT_EQ(s.acq.GirdleMinima[k], c.minima[k]) << c.name << " " << k;
  }
}

// A left crown of two slopes (40 degrees at the girdle, 25 at the table,
// kink at row 522), girdle band at rows 470..480, pavilion cone of 41.
void TwoSlopeCrown(SharedState& s, double pavilion = 41, double lower = 25) {
  AcquisitionState& a = s.acq;
  s.plan.BaseRow[0] = 540;
  for (int row = 300; row <= 540; ++row) {
    double half;
    if (row < 470) half = 200 - (470 - row) / std::tan(pavilion * kDeg);
    else if (row <= 480) half = 200;
    else if (row <= 522) half = 200 - (row - 480) / std::tan(40 * kDeg);
    else half = 200 - 42 / std::tan(40 * kDeg) - (row - 522) / std::tan(lower * kDeg);
    a.LeftEdgeX[row] = 400 - half, a.RightEdgeX[row] = 400 + half;
  }
  a.ProfileLandmarks[7] = a.ProfileLandmarks[9] = a.ProfileLandmarks[28] = 300;
}

TEST(RoundAutoCrown, FacetLengthsOrNotMeasured) {
  // The kink at x = 150 + 42 / tan 40 on the left: the upper facet runs from
  // the girdle (x 200 in from the axis) to it, the star facet from it to the
  // table corner at the base.
  const double kinkRun = 42 / std::tan(40 * kDeg);
  const double upper = kinkRun / std::cos(40 * kDeg);
  const double star = (18 / std::tan(25 * kDeg)) / std::cos(25 * kDeg);
  struct Case {
    const char* name;
    double pavilion, lower;
    bool measured, failed;
  };
  const Case cases[] = {
      {"two slopes", 41, 25, true, false},
      // The lower slope steeper than 45 degrees is no star facet: not measured.
      {"steep table side", 41, 50, false, true},
      // No pavilion chord between 20 and 70 degrees: ends without lengths.
      {"flat pavilion", 12, 25, false, false},
  };
  for (const Case& c : cases) {
    Rig r;
    SharedState& s = r.s();
    TwoSlopeCrown(s, c.pavilion, c.lower);
    s.acq.MeasuredStarLength = s.acq.MeasuredUpperLength = 50;  // the start values
    MeasureFacetCrown(r.rig());
    EXPECT_TRUE(r.Boxes().empty()) << c.name;
    EXPECT_EQ(s.shell.MeasureFailed, c.failed ? 1 : 0) << c.name;
    if (c.measured) {
      EXPECT_NEAR(s.acq.MeasuredUpperLength, upper, 3) << c.name;
      EXPECT_NEAR(s.acq.MeasuredStarLength, star, 3) << c.name;
    } else {
      EXPECT_EQ(s.acq.MeasuredUpperLength, 0) << c.name;
      EXPECT_EQ(s.acq.MeasuredStarLength, 0) << c.name;
    }
  }
}

TEST(RoundAutoSequence, TooFewPeaksTurnsTheStoneBack) {
  // Each sweep picture a smaller table: the samples only rise, two peaks.
  FrameDriver driver;
  driver.frame = [](int copy) { return RenderBody({325, 34.5, 40.75, 3, 50 + 0.4 * copy, 384.3, 540}); };
  bench::VirtualMachineConfig config;
  bench::VirtualMachine machine(config);
  Rig r({nullptr, &driver, &machine});
  SharedState& s = r.s();
  s.shell.calibration.LiveBrightness = 120;
  s.plan.BottomAngle[3] = -1;
  MeasureRoundAuto(r.rig());
  EXPECT_EQ(r.Boxes(), std::vector<std::string>{kCanNotMeasure});
  EXPECT_EQ(driver.copies, 20);
  EXPECT_EQ(machine.turntable_steps(), 0);  // 19 x 40 half-steps out and back
  EXPECT_EQ(machine.output() & 32, 32);     // vacuum off again
  EXPECT_EQ(driver.brightness, 120);
  EXPECT_EQ(s.plan.BottomAngle[3], -1);     // no statistics
  EXPECT_EQ(r.services.Count("TableWeight"), 0);
  EXPECT_EQ(s.shell.MeasureFailed, 0);
}

TEST(RoundAutoSequence, FailedSweepPictureEndsAtOnce) {
  FrameDriver driver;
  driver.frame = [](int copy) { return copy < 3 ? RenderBody({325, 34.5, 40.75, 3, 57, 384.3, 540})
                                                : raster::Image(768, 576, Grey(230)); };
  bench::VirtualMachine machine(bench::VirtualMachineConfig{});
  Rig r({nullptr, &driver, &machine});
  MeasureRoundAuto(r.rig());
  EXPECT_EQ(r.Boxes(), std::vector<std::string>{kCanNotMeasure});
  EXPECT_EQ(machine.turntable_steps(), 3 * 40);  // the stone stays where the sweep left it
  EXPECT_EQ(r.s().shell.MeasureFailed, 0);
}

}  // namespace
}  // namespace dorva::acquisition::measure_test
