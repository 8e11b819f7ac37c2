// The facet reports' texts: each direction's value in its own cell, the
// second-face halves from the right, the princess rows, the 16-facet
// variants, and what the loads leave in the shared values.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "reports/facet_report.h"
#include "reports/reports_fixture.h"

namespace dorva::reports::testing {
namespace {

// Fills the shared measurements so that each direction has its own value in each row. A cell that
// reads the wrong direction or the wrong row then shows a different text, and the expected text
// can be worked out from the direction's number.
class ReportsFacet : public ReportsFixture {
 protected:
  void SetUp() override {
    // At 50 pixels per millimetre the mean diameter of 325 pixels is 6.50 mm and the height of 195
    // is 3.90 mm.
    state.shell.calibration.PixelsPerMm = 50;
    AcquisitionState& a = state.acq;
    a.DiameterMean = 325, a.DiameterMin = 320, a.DiameterMax = 330;
    a.ActualHeight = 195;  // 60 % of the mean diameter
    for (std::size_t j = 0; j < 8; ++j) {
      // Most values end in .3 or .1, away from a rounding half, so the texts with one decimal do
      // not hang on how halves are rounded.
      const double k = static_cast<double>(j);
      a.Direction.Diameter[j] = 300 + 10 * k;      // 6.00 mm + 0.2 j
      a.Direction.TablePercent[j] = 50.3 + k;
      a.Direction.CrownHeightPercent[j] = 14.3 + k;
      a.Direction.CrownAngle[j] = 33.3 + k;
      a.Direction.GirdlePercent[j] = 2.1 + 0.1 * k;
      a.Direction.PavilionAngle[j] = 40.3 + k;
      a.Direction.NearGirdleAngle[j] = 20.3 + k;
      a.DirectionGirdleThickness[j] = static_cast<float>(3.25 * (k + 1));  // (j + 1) % of 325
      a.GirdleMinima[j] = 6.5 * (k + 1);                                   // 2 (j + 1) %
      a.GirdleMinima[j + 8] = 9.75 * (k + 1);                              // 3 (j + 1) %
      a.FacetOffsets[j] = 0.2 + k;
      a.SecondFaceDirection.Diameter[j] = 400 + 10 * k;
      a.SecondFaceDirection.CrownHeightPercent[j] = 12.3 + k;
      a.SecondFaceDirection.CrownAngle[j] = 30.3 + k;
      a.SecondFaceDirection.PavilionAngle[j] = 41.3 + k;
    }
  }
  FacetReportTexts Eight() { return LoadEightFacetReport(state, vb::DateTime{2012, 3, 5}); }
  FacetReportTexts Sixteen() { return LoadSixteenFacetReport(state, vb::DateTime{2012, 3, 5}); }
  std::string F(const FacetReportTexts& t, int i) { return t.field[static_cast<std::size_t>(i)].value_or("<none>"); }
  std::string S(const FacetReportTexts& t, int i) { return t.field1[static_cast<std::size_t>(i)].value_or("<none>"); }
};

// One printed row of eight cells: where it starts, which way it runs and the text wanted for a
// direction counted from 0.
struct CellRow {
  const char* name;
  int base;  // field(base + j), or field(base - j) for a half row
  bool half;
  std::function<std::string(int j)> want;
};

// One decimal and no digit before the point for values below 1, so 0.2 reads .2. Halves go to the
// even digit.
std::string Fixed1(double v) { return vb::Format(v, ".0", vb::Halves::kToEven); }

TEST_F(ReportsFacet, EightFacetCellsOnePerRowAndDirection) {
  const FacetReportTexts t = Eight();
  // The girdle rows turn pixels into a percentage of the mean diameter: 3.25 x 100 / 325 is 1.0
  // for the first direction. The pavilion percentage is what the crown and the girdle leave of the
  // depth, so 60 - 14.3 - 2.1 = 43.6 there.
  const CellRow rows[] = {
      {"Dia-mm", 0, false, [](int j) { return vb::Format(6.0 + 0.2 * j, ".00"); }},
      {"Tbl-%", 16, false, [](int j) { return Fixed1(50.3 + j); }},
      {"Crn-H", 24, false, [](int j) { return Fixed1(14.3 + j); }},
      {"Crn-*", 32, false, [](int j) { return Fixed1(33.3 + j); }},
      {"G-Bzl", 40, false, [](int j) { return Fixed1(2.1 + 0.1 * j); }},
      {"G-Hlv", 48, false, [](int j) { return Fixed1(j + 1.0); }},
      {"G-Min", 56, false, [](int j) { return Fixed1(2.0 * (j + 1)); }},
      {"G-Min 2", 64, false, [](int j) { return Fixed1(3.0 * (j + 1)); }},
      {"Pav-%", 72, false, [](int j) { return Fixed1(60 - (14.3 + j) - (2.1 + 0.1 * j)); }},
      {"Pav-*", 80, false, [](int j) { return Fixed1(40.3 + j); }},
      {"Twist", 88, false, [](int j) { return Fixed1(0.2 + j) + "*"; }},
  };
  for (const CellRow& r : rows)
    for (int j = 0; j < 8; ++j) EXPECT_EQ(F(t, r.base + j), r.want(j)) << r.name << " direction " << j + 1;
  // The height of 195 over the mean diameter of 325 is 60 %, and over 50 pixels per millimetre it
  // is 3.90 mm.
  EXPECT_EQ(F(t, 8), "60.0%");
  EXPECT_EQ(F(t, 12), "3.90 mm");
  EXPECT_EQ(F(t, 0), "6.00");
  EXPECT_EQ(F(t, 88), ".2*");  // no digit before the point below 1
}

TEST_F(ReportsFacet, EightFacetStatisticsAndBottomLines) {
  AcquisitionState& a = state.acq;
  // Mean, minimum and maximum differ in each group, so swapped cells show up in the table below.
  a.TblMean = 55.1, a.TblMin = 54.1, a.TblMax = 56.1;
  a.TopHgtMean = 14.1, a.TopHgtMin = 13.1, a.TopHgtMax = 15.1;
  a.TopMean = 34.1, a.TopMin = 33.1, a.TopMax = 35.1;
  a.GrdMean = 3.1, a.GrdMin = 2.1, a.GrdMax = 4.1;
  a.GirdleThicknessMean = 6.5, a.GirdleThicknessMin = 3.25, a.GirdleThicknessMax = 9.75;
  a.ThinGirdleMean = 13, a.ThinGirdleMin = 6.5, a.ThinGirdleMax = 19.5;
  a.PavMean = 43.1, a.PavMin = 42.1, a.PavMax = 44.1;
  a.BotMean = 40.7, a.BotMin = 40.1, a.BotMax = 41.1;
  a.FacetOffsetMin = -1.3, a.FacetOffsetMax = 2.3;
  a.TikOpn = 0.3, a.TikOut = 1.1, a.TblOut = 0.7;
  // The star's share is 1 / (1 + 3) = 25 % and the upper's is 75 %. They share one sum, so the two
  // cells add up to 100.
  a.MeasuredStarLength = 1, a.MeasuredUpperLength = 3;
  a.TotalDepthMean = 99;  // the load puts the height's depth here
  state.plan.TaperAngle[0] = 3.5;
  // 300 pixels are 6.00 mm, and times the ratio of 1.5 the other side is 9.00 mm, as the last
  // expected text shows.
  state.plan.Diameter[0] = 300;
  state.plan.AspectRatio[0] = 1.5;
  const FacetReportTexts t = Eight();
  const std::pair<int, const char*> want[] = {
      {0, "6.50"},  {1, "6.40"},  {2, "6.60"},  {3, "60.0"},  {4, "60.0"},  {5, "60.0"},  {6, "55.1"},
      {7, "54.1"},  {8, "56.1"},  {9, "14.1"},  {10, "13.1"}, {11, "15.1"}, {12, "34.1"}, {13, "33.1"},
      {14, "35.1"}, {15, "3.1"},  {16, "2.1"},  {17, "4.1"},  {18, "2.0"},  {19, "1.0"},  {20, "3.0"},
      {21, "4.0"},  {22, "2.0"},  {23, "6.0"},  {24, "43.1"}, {25, "42.1"}, {26, "44.1"}, {27, "40.7"},
      {28, "40.1"}, {29, "41.1"}, {30, "  --"}, {31, "2.3"},  {32, "-1.3"}, {33, ".3"},   {34, "1.1"},
      {35, ".7"},   {36, "25.0"}, {37, "75.0"}, {38, "03.5"}, {39, " 1 : 1.500 = 6.00X9.00mm"}};
  for (const auto& [i, text] : want) EXPECT_EQ(S(t, i), text) << "field1(" << i << ")";
  // The load writes back to the shared state: the 99 set above is replaced by 195 x 100 / 325. The
  // tolerance allows for floating-point rounding.
  EXPECT_NEAR(state.acq.TotalDepthMean, 60, 1e-12);
  EXPECT_EQ(state.planning.GradingBasis, 1);
  EXPECT_TRUE(t.captions.empty());
}

TEST_F(ReportsFacet, PrincessShowsTheNearGirdleAnglesInTheSecondGirdleRow) {
  // With this shape the cells from 64 on take the near-girdle angles as they are, in place of the
  // second girdle minima scaled to a percentage. The row's caption has to change along with them.
  state.plan.ShapeType[0] = 6;
  state.acq.NearGirdleAngleMean = 24.1, state.acq.NearGirdleAngleMin = 20.3, state.acq.NearGirdleAngleMax = 27.3;
  const FacetReportTexts t = Eight();
  for (int j = 0; j < 8; ++j) EXPECT_EQ(F(t, 64 + j), Fixed1(20.3 + j));
  EXPECT_EQ(S(t, 21), "24.1");
  EXPECT_EQ(S(t, 22), "20.3");
  EXPECT_EQ(S(t, 23), "27.3");
  EXPECT_EQ(t.captions, (std::vector<std::pair<int, std::string>>{{kEight1SecondGirdleMinimum, "Grdbrk"}}));
}

TEST_F(ReportsFacet, SixteenFacetHalvesStandFromTheRightAndGirdleHalfIsUnscaled) {
  state.shell.settings.SixteenFacetReport = 1;
  const FacetReportTexts t = Sixteen();
  // Half rows count down from their base: the first direction of Dia-hlf stands in cell 103 and
  // the eighth in 96. Grd-Hlv shows 3.25 x (j + 1) itself, where the eight-facet report shows it
  // as a percentage of the diameter.
  const CellRow rows[] = {
      {"Dia-hlf", 103, true, [](int j) { return vb::Format(8.0 + 0.2 * j, ".00"); }},
      {"Crn-hlf", 111, true, [](int j) { return Fixed1(12.3 + j); }},
      {"Crn-* Hlf", 119, true, [](int j) { return Fixed1(30.3 + j); }},
      {"Pav-*-Hlf", 135, true, [](int j) { return Fixed1(41.3 + j); }},
      {"Grd-Hlv", 48, false, [](int j) { return Fixed1(3.25 * (j + 1)); }},
      {"Crn-bzl", 24, false, [](int j) { return Fixed1(14.3 + j); }},
      {"G-Min", 64, false, [](int j) { return Fixed1(3.0 * (j + 1)); }},
  };
  for (const CellRow& r : rows)
    for (int j = 0; j < 8; ++j)
      EXPECT_EQ(F(t, r.half ? r.base - j : r.base + j), r.want(j)) << r.name << " direction " << j + 1;
  // The half rows' statistics and the G-B-2nd cells have no source.
  for (int i : {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 52, 53, 54}) EXPECT_EQ(S(t, i), "<none>") << i;
  // These cells lie between the crown-angle halves, which end at 119, and the pavilion halves,
  // which start at 128. They must stay unset and not merely blank.
  for (int i = 120; i < 128; ++i) EXPECT_EQ(F(t, i), "<none>") << i;
  EXPECT_TRUE(t.captions.empty());
  EXPECT_TRUE(t.hidden_captions.empty());
  EXPECT_FALSE(t.table_row_hidden);
}

TEST_F(ReportsFacet, SixteenFacetOtherSettingsRelabelAndHideTheTableRow) {
  // The setting counts as on for 1 alone here. The values 2 and -1 act like 0, unlike the choice
  // of window, where they count as on.
  for (int16_t setting : {0, 2, -1}) {
    state.shell.settings.SixteenFacetReport = setting;
    const FacetReportTexts t = Sixteen();
    EXPECT_EQ(t.captions, (std::vector<std::pair<int, std::string>>{{kEight2GirdleBezel, "G-min"},
                                                                     {kEight2GirdleHalf, "G-min"}}));
    EXPECT_EQ(t.hidden_captions, (std::vector<int>{kEight2GirdleMinimum1, kEight2GirdleMinimum2, kEight2Table}));
    EXPECT_TRUE(t.table_row_hidden);
  }
}

TEST_F(ReportsFacet, GirdleBreakFromTheCurrentPlanInEightFromPlanOneInSixteen) {
  // Plans count from 0, so this makes the second plan current. The two plans have different
  // angles, which shows which one each report reads.
  state.CurrentPlan = 1;
  state.plan.TaperAngle[0] = 1.5;
  state.plan.TaperAngle[1] = 7.5;
  EXPECT_EQ(S(Eight(), 38), "07.5");
  EXPECT_EQ(S(Sixteen(), 38), "01.5");
}

TEST_F(ReportsFacet, NoMeanDiameterKeepsTheDepthAndBlanksItsCells) {
  // With no mean diameter the percentages have nothing to divide by. The depth set below must
  // survive both loads and still be printed, while the girdle percentages turn into blank texts.
  state.acq.DiameterMean = 0;
  state.acq.TotalDepthMean = 61.5;
  // A thickness above zero, since a division by the zero diameter would give infinity here, where
  // a zero thickness would give a NaN.
  state.acq.GirdleThicknessMean = 3;
  // Both reports are loaded while the list is built, before the first round, so the depth check
  // sees the state after the two loads.
  for (const FacetReportTexts& t : {Eight(), Sixteen()}) {
    EXPECT_EQ(state.acq.TotalDepthMean, 61.5);
    EXPECT_EQ(F(t, 8), "");
    EXPECT_EQ(F(t, 56), "");
    EXPECT_EQ(S(t, 21), "");
    EXPECT_EQ(S(t, 3), "61.5");
    // Copying both arrays into vectors gives them one type, so a single loop can search the cells
    // of either for text made from an invalid number.
    for (const auto& cells : {std::vector<std::optional<std::string>>(t.field.begin(), t.field.end()),
                              std::vector<std::optional<std::string>>(t.field1.begin(), t.field1.end())})
      for (const auto& c : cells)
        if (c) {
          EXPECT_EQ(c->find("nan"), std::string::npos) << *c;
          EXPECT_EQ(c->find("inf"), std::string::npos) << *c;
        }
  }
  EXPECT_EQ(F(Eight(), 48), "");  // thickness x 100 / DM
}

TEST_F(ReportsFacet, StarAndUpperNeedMeasuredLengths) {
  // With both lengths at zero their sum is zero too and gives no share, so the two cells are left
  // unset.
  state.acq.MeasuredStarLength = 0;
  state.acq.MeasuredUpperLength = 0;
  const FacetReportTexts t = Eight();
  EXPECT_EQ(S(t, 36), "<none>");
  EXPECT_EQ(S(t, 37), "<none>");
}

TEST_F(ReportsFacet, ExitSetsTheGradingBasisAgain) {
  Eight();
  // A load has already set the basis to 1, so it is changed first; otherwise the check could not
  // tell whether the exit sets it.
  state.planning.GradingBasis = 0;  // a grading in between used it
  FacetReportExit(state);
  EXPECT_EQ(state.planning.GradingBasis, 1);
}

TEST_F(ReportsFacet, UncalledRoutinesFillTheirCells) {
  // The two rows start at different cells: index 3 of the bottom rows goes to cell 3, and index 3
  // of the top rows to cell 44 + 3 = 47.
  state.acq.GirdleBandBottomRow[3] = 212;
  state.acq.GirdleBandTopRow[3] = 201;
  FacetReportTexts t;
  ShowGirdleBandRows(state, t);
  EXPECT_EQ(F(t, 3), "212");
  EXPECT_EQ(F(t, 47), "201");
  FacetReportTexts u;
  // The table lands in the cells in blocks with gaps between them. Entry 5 stays at cell 5 with
  // its 4 as it is, entry 41 moves to cell 44 and entry 78 to cell 84, and these two are shown one
  // higher, 7 as 8 and 9 as 10. Cell 54 gets nothing.
  state.acq.FacetSweepTable[41] = 7;
  state.acq.FacetSweepTable[78] = 9;
  state.acq.FacetSweepTable[5] = 4;
  ShowFacetSweepTable(state, u);
  EXPECT_EQ(F(u, 5), "4");
  EXPECT_EQ(F(u, 44), "8");
  EXPECT_EQ(F(u, 84), "10");
  EXPECT_EQ(F(u, 54), "<none>");
}

}  // namespace
}  // namespace dorva::reports::testing
