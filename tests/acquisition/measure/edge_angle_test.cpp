// Edge-angle fits over every row pair, the two failure reports with their
// texts, the width measurements of the sweeps and MaxOf / MinOf.
#include "acquisition/measure/edge_angles.h"

#include <cmath>

#include "acquisition/measure/measure_fixture.h"

namespace dorva::acquisition::measure_test {
namespace {

// Each case is one edge shape and one row range, run through both fits. The range is inclusive of
// its last row: 50..51 still yields one pair.
TEST(EdgeAngleFit, SlopesOverEveryRowPair) {
  struct Case {
    const char* name;
    std::function<double(int row)> x;
    double first, last;
    // Degrees from the horizontal: 90 less the arctangent of the mean pixels moved per row. An
    // upright edge moves 0 and gives 90; 2 pixels a row gives 90 - 63.43 = 26.57.
    float expected;
  };
  const Case cases[] = {
      {"vertical edge", [](int) { return 100.0; }, 50, 80, 90.0f},
      {"one pixel a row", [](int r) { return 100.0 + r; }, 50, 80, 45.0f},
      {"two rows two pixels apart", [](int r) { return 100.0 + 2 * r; }, 50, 51, static_cast<float>(90 - std::atan(2.0) / kDeg)},
      // Every pair counts, long chords as much as short ones: |1|, |3|/2, |2| -> mean 1.5.
      {"all pairs", [](int r) { return r == 10 ? 0.0 : r == 11 ? 1.0 : 3.0; }, 10, 12,
       static_cast<float>(90 - std::atan(1.5) / kDeg)},
      // A fractional first row starts there: the one pair reads row 10 (10.5
      // rounded half to even) against row 12, 1.5 rows apart.
      {"fractional first row", [](int r) { return 2.0 * r; }, 10.5, 12,
       static_cast<float>(90 - std::atan(4 / 1.5) / kDeg)},
  };
  for (const Case& c : cases) {
    Rig r;
    AcquisitionState& a = r.s().acq;
    // The right edge is the left one mirrored about x = 200, so its slope has the opposite sign
    // and both fits must still return the same angle.
    for (int row = 0; row < 200; ++row) a.LeftEdgeX[row] = c.x(row), a.RightEdgeX[row] = 400 - c.x(row);
    a.AngleFirstRow = c.first, a.AngleLastRow = c.last;
    ASSERT_TRUE(LeftEdgeAngle(r.rig())) << c.name;
    EXPECT_FLOAT_EQ(a.EdgeAngle, c.expected) << c.name;
    // Cleared so that the left fit's equal result cannot pass for the right fit's.
    a.EdgeAngle = 0;
    ASSERT_TRUE(RightEdgeAngle(r.rig())) << c.name;
    EXPECT_FLOAT_EQ(a.EdgeAngle, c.expected) << c.name;
    EXPECT_TRUE(r.Boxes().empty()) << c.name;
  }
}

// A range without two usable rows must end in the failure report, not in a division by zero rows
// or a read outside the edge arrays.
TEST(EdgeAngleFit, NoPairOrOutsideTheArraysFails) {
  struct Case {
    const char* name;
    double first, last;
  };
  // Any ordered comparison with NaN is false, so a range check that only rejects "too low" or "too
  // high" would let the last case through to the array index.
  const Case cases[] = {{"first = last", 60, 60}, {"first above last - 1", 60.5, 61}, {"rows below 0", -5, 10},
                        {"rows past the arrays", 2040, 2060}, {"not a number", NAN, 10}};
  for (const Case& c : cases) {
    Rig r;
    AcquisitionState& a = r.s().acq;
    // 33.5 is exact in single precision, so the check that the fit left it alone can compare for
    // equality.
    a.EdgeAngle = 33.5f;
    a.AngleFirstRow = c.first, a.AngleLastRow = c.last;
    EXPECT_FALSE(LeftEdgeAngle(r.rig())) << c.name;
    EXPECT_EQ(a.EdgeAngle, 33.5f) << c.name;  // the previous fit stays
    EXPECT_EQ(r.s().shell.MeasureFailed, 1) << c.name;
    EXPECT_EQ(r.Boxes(), std::vector<std::string>{kCanNotMeasure}) << c.name;
  }
}

TEST(EdgeAngleReports, MeasureFailureRestoresLiveVideoAndPlanView) {
  for (int16_t photo : {0, 1}) {
    FrameDriver driver;
    Rig r({nullptr, &driver, nullptr});
    r.s().shell.PhotoMode = photo;
    r.s().shell.calibration.LiveBrightness = 111;
    // Differs from LiveBrightness (111), so the final value shows whether the report wrote the
    // live level to the driver.
    driver.brightness = 200;
    ReportMeasureFailure(r.rig());
    ASSERT_EQ(r.op.shown().size(), 1u);
    EXPECT_EQ(r.op.shown()[0].text, "Can not Measure \?\?\?!!!!");
    EXPECT_EQ(r.op.shown()[0].title, "Clean the Stone");
    EXPECT_EQ(r.op.shown()[0].icon, Icon::Critical);
    EXPECT_EQ(r.s().shell.MeasureFailed, 1);
    EXPECT_EQ(r.host.unloads, 1);
    // Live levels only while live video is shown.
    EXPECT_EQ(driver.brightness, photo == 0 ? 111 : 200) << photo;
    // The whole list is compared, so the order counts as well: the plan view is reset before the
    // refresh, and no other service call is recorded.
    EXPECT_EQ(r.services.calls, (std::vector<std::string>{"ResetPlanView", "Refresh"}));
  }
}

TEST(EdgeAngleReports, StoneTooSmallText) {
  struct Case {
    // In pixels; the text shows it divided by the scale, so 125 at 50 pixels per mm reads 2.50 mm.
    int32_t minimum;
    double per_mm;
    const char* text;
  };
  const Case cases[] = {
      {150, 100, "Stone too small to Measure \?\?\?!!!!Minimum allowed on this machine is ....1.50 mm"},
      {125, 50, "Stone too small to Measure \?\?\?!!!!Minimum allowed on this machine is ....2.50 mm"},
      // No scale: no minimum in mm, and no infinity in the text.
      {150, 0, "Stone too small to Measure \?\?\?!!!!Minimum allowed on this machine is ....0.00 mm"},
  };
  for (const Case& c : cases) {
    Rig r;
    r.s().shell.settings.MinStoneWidth = c.minimum;
    r.s().shell.calibration.PixelsPerMm = c.per_mm;
    // Set beforehand so that the 0 expected below has to be written by the report itself.
    r.s().shell.MeasureFailed = 1;
    ReportStoneTooSmall(r.rig());
    ASSERT_EQ(r.op.shown().size(), 1u);
    EXPECT_EQ(r.op.shown()[0].text, c.text);
    EXPECT_EQ(r.op.shown()[0].title, "Stone Too Small");
    EXPECT_EQ(r.s().shell.MeasureFailed, 0);  // the caller goes on
    EXPECT_EQ(r.services.calls, std::vector<std::string>{"CopyFrame"});
  }
}

// Edges of rows 100..200: width 100 + (200 - row) / 2, centred on 300.
void Trapezoid(AcquisitionState& a) {
  // The silhouette widens upwards by half a pixel a row: row 200 spans 250..350, row 140 spans
  // 235..365 and row 100 spans 225..375. Rows outside 100..200 are not written here, so a scan
  // that strays past them meets no trapezoid edge.
  for (int row = 100; row <= 200; ++row) {
    const double half = (100 + (200 - row) / 2.0) / 2;
    a.LeftEdgeX[row] = 300 - half, a.RightEdgeX[row] = 300 + half;
  }
}

TEST(EdgeAngleWidths, ViewWidthIntoTheSweepStatistics) {
  struct Case {
    const char* name;
    double base;
    int16_t offset_rows;
    double top;
    double width;  // widest row, or -1 for a failure
  };
  // The scan starts three table offsets above the base row. In the second case 170 - 3 x 10 = 140
  // is also the top, leaving one row of width 130; in the last, 200 - 3 x 100 falls below row 0.
  const Case cases[] = {
      {"widest row above the start", 200, 5, 100, 150},
      {"the start row alone", 170, 10, 140, 100 + (200 - 140) / 2.0},
      {"start row past the picture side", 260, 10, 100, -1},
      {"table offset beyond the base row", 200, 100, 100, -1},
  };
  for (const Case& c : cases) {
    Rig r;
    SharedState& s = r.s();
    Trapezoid(s.acq);
    s.plan.BaseRow[0] = c.base;
    s.shell.calibration.TableOffsetRows = c.offset_rows;
    s.shell.calibration.HeightCorrection = 100;
    s.shell.settings.HeightAllowance = 20;
    s.plan.Diameter[0] = 250;
    s.acq.ProfileLandmarks[28] = c.top;
    // Minimum and maximum start at values that any valid width here replaces. DiameterMean and
    // HeightSum start non-zero because the measurement adds to them: despite its name,
    // DiameterMean holds a running sum at this stage.
    s.acq.DiameterMin = 999, s.acq.DiameterMax = 5, s.acq.DiameterMean = 10, s.acq.HeightSum = 1;
    const bool ok = MeasureViewWidth(r.rig());
    EXPECT_EQ(ok, c.width >= 0) << c.name;
    if (!ok) {
      EXPECT_EQ(r.Boxes(), std::vector<std::string>{kCanNotMeasure}) << c.name;
      // A failed view must add nothing, or the sum over the sweep would include a width that was
      // never measured.
      EXPECT_EQ(s.acq.DiameterMean, 10) << c.name;
      continue;
    }
    EXPECT_EQ(s.acq.DiameterMin, c.width) << c.name;
    EXPECT_EQ(s.acq.DiameterMax, c.width) << c.name;
    EXPECT_EQ(s.acq.DiameterMean, 10 + c.width) << c.name;
    // Both settings count in thousandths: the correction of 100 stretches the row count by 1.1,
    // and the allowance adds 20/1000 of the plan diameter. For the first case that is 100 x 1.1 +
    // 5 = 115.
    const double height = (c.base - c.top) * 1.1 + 250 * 20 / 1000.0;
    EXPECT_DOUBLE_EQ(s.acq.ActualHeight, height) << c.name;
    EXPECT_DOUBLE_EQ(s.acq.HeightSum, 1 + height) << c.name;
  }
}

TEST(EdgeAngleWidths, OverhangBeyondThePlanGirdle) {
  Rig r;
  SharedState& s = r.s();
  Trapezoid(s.acq);
  s.plan.BaseRow[0] = 215;
  s.shell.calibration.TableOffsetRows = 5;
  // The plan girdle is centred on 310, ten pixels right of the silhouette, so the two overhangs
  // differ and a mix-up of sides or of minimum and maximum shows.
  s.plan.SideX[0] = 310, s.plan.Diameter[0] = 120;
  // The top lies five rows above the trapezoid's first row, so the scan has to stop at top + 5 to
  // end on the widest row.
  s.acq.ProfileLandmarks[28] = 95;  // rows 200 up to 100 (top + 5)
  s.acq.DiameterMin = 999, s.acq.DiameterMax = 5, s.acq.DiameterMean = 7;
  ASSERT_TRUE(MeasureWidthBeyondPlan(r.rig()));
  // Girdle lines at 250 and 370; the silhouette reaches 225..375 at row 100.
  EXPECT_EQ(s.planning.ProfilePoints[0], 250);
  EXPECT_EQ(s.planning.ProfilePoints[4], 370);
  EXPECT_EQ(s.acq.DiameterMin, 5);   // right overhang 375 - 370
  EXPECT_EQ(s.acq.DiameterMax, 25);  // left overhang 250 - 225
  // Unlike MeasureViewWidth, this measurement leaves the running sum alone and updates just the
  // two extremes.
  EXPECT_EQ(s.acq.DiameterMean, 7);
}

TEST(EdgeAngleMaxMin, SinglePrecisionAndTies) {
  // Ties give the second argument: +0 and -0 tell them apart.
  EXPECT_TRUE(std::signbit(MaxOf(0.0f, -0.0f)));
  // EXPECT_EQ treats +0 and -0 as equal, so the sign bit has to be read to see which argument came
  // back.
  EXPECT_TRUE(std::signbit(MinOf(0.0f, -0.0f)));
  EXPECT_EQ(MaxOf(3, 3), 3);
  EXPECT_EQ(MaxOf(2.5f, 1.5f), 2.5f);
  EXPECT_EQ(MinOf(2.5f, 1.5f), 1.5f);
  // The result is a single: 0.1 comes back as the single nearest 0.1.
  EXPECT_EQ(static_cast<double>(MaxOf(static_cast<float>(0.1), 0)), static_cast<double>(0.1f));
}

TEST(EdgeAngleChords, FacetAnglesIntoThePlanArrays) {
  Rig r;
  SharedState& s = r.s();
  AcquisitionState& a = s.acq;
  auto& lm = a.ProfileLandmarks;
  // Left pavilion rising 1 row per pixel (45 degrees), crown 1 row per 2 pixels (26.57).
  for (int row = 0; row < 300; ++row) {
    a.LeftEdgeX[row] = row <= 200 ? 300 - row : 100 + 2 * (row - 200);
    // Mirrored about x = 350, so the left and right facets must come out with equal angles.
    a.RightEdgeX[row] = 700 - a.LeftEdgeX[row];
  }
  // Landmarks hold the end rows of each facet's chord. From row 120 to 200 the pavilion edge moves
  // 80 pixels in 80 rows, 45 degrees; from 201 to 230 the crown edge moves 58 pixels in 29 rows,
  // atan(29 / 58) = 26.57.
  lm[7] = 120, lm[5] = 200, lm[9] = 120, lm[11] = 200;
  lm[3] = 201, lm[1] = 230, lm[13] = 201, lm[15] = 230;
  // One view fills two neighbouring plan slots, ViewIndex and the one after it, here 2 and 3. A
  // non-zero index shows that the results do not simply land at the start of the arrays.
  a.ViewIndex = 2;
  MeasureChordFacetAngles(r.rig());
  EXPECT_NEAR(s.plan.BottomAngle[2], 45, 1e-9);
  EXPECT_NEAR(s.plan.BottomAngle[3], 45, 1e-9);
  EXPECT_NEAR(s.plan.TopAngle[2], std::atan(0.5) / kDeg, 1e-4);
  EXPECT_NEAR(s.plan.TopAngle[3], std::atan(0.5) / kDeg, 1e-4);
  EXPECT_TRUE(r.Boxes().empty());
}

}  // namespace
}  // namespace dorva::acquisition::measure_test
