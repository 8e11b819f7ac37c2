// The fancy report's texts: the ratio bands at their edges, the facet lines
// as the polisher reads them, the data block of a hand-made stone.
#include <gtest/gtest.h>

#include <cmath>

#include "reports/fancy_report.h"
#include "reports/reports_fixture.h"

namespace dorva::reports::testing {
namespace {

// Drives FancyRatioBand directly with a table and everything else through LoadFancyReport, which
// turns the shared state into a set of optional texts and visibility flags. The fixture fills the
// state with a marquise in plan slot 0; a test changes a few fields and calls Load again, since a
// result describes the state only as it stood at the call. Texts are compared character for
// character, so padding, letter case and decimals belong to what is checked. An optional text is
// asserted present before it is read in the loops.
TEST(ReportsFancy, BandsAtTheirEdgesAndJustBelow) {
  struct Case {
    int16_t shape;
    double ratio;
    int band;
  };
  // Each threshold belongs to the band above it: for shape 2, 1.749 is band 0 and 1.75 is band 1.
  // Shape 3 has lower thresholds of its own, and shapes 4 and 1 stay in band 0 even at 3.0 and
  // 2.2.
  const Case cases[] = {
      {2, 1.0, 0},  {2, 1.749, 0}, {2, 1.75, 1}, {2, 1.899, 1}, {2, 1.9, 2},  {2, 2.099, 2}, {2, 2.1, 3},
      {2, 2.199, 3}, {2, 2.2, 4},  {2, 5.0, 4},  {3, 1.369, 0}, {3, 1.37, 1}, {3, 1.449, 1}, {3, 1.45, 2},
      {3, 1.549, 2}, {3, 1.55, 3}, {3, 1.599, 3}, {3, 1.6, 4},  {3, 9.0, 4},  {4, 3.0, 0},   {1, 2.2, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(FancyRatioBand(c.shape, c.ratio), c.band) << c.shape << " " << c.ratio;
}

class ReportsFancyLoad : public ReportsFixture {
 protected:
  void SetUp() override {
    SharedState& s = state;
    // The names come out as "A1xyz", "B2xyz" and so on. The tail is there to be cut: the expected
    // lines carry just the first two characters, as in "--B2".
    for (int i = 0; i < 9; ++i)
      s.planning.GradeNames[static_cast<std::size_t>(i)] = std::string(1, static_cast<char>('A' + i)) + std::to_string(i + 1) + "xyz";
    s.planning.GradeNames[18] = "IDEAL";
    // At 50 pixels per mm a diameter of 300 prints as 6.00 mm.
    s.shell.calibration.PixelsPerMm = 50;
    s.planning.ShapeName = "Marquise";
    s.plan.ShapeType[0] = 2;
    s.plan.TopAngle[0] = 34.5f;
    s.plan.BottomAngle[0] = 40.8;
    // 1.75 is the lowest ratio of band 1 for shape 2.
    s.plan.AspectRatio[0] = 1.75;
  }
  FancyReportTexts Load() { return LoadFancyReport(state); }
};

// Kept as a single byte above 0x7F, so the expected lines hold one byte for the sign and not a
// two-byte UTF-8 sequence.
const char kDeg[] = "\xB0";

TEST_F(ReportsFancyLoad, MarquiseLinesOfBandOne) {
  const FancyReportTexts t = Load();
  EXPECT_EQ(t.band, 1);
  // Band 1 takes fixed steps off the plan's two angles: the top wing is 34.5 - 1.5 = 33.0, the top
  // point 34.5 - 2.5 = 32.0 and the bottom wing 40.8 - 2.5 = 38.3.
  const std::string want[] = {
      std::string("Top Curve Facet =  34.5   -     Location = 00.0") + kDeg + "[White]",
      std::string("Top Wing  Facet =  33.0   -     Location = 37.50[Blue-Yellow]  ") + kDeg,
      std::string("Top Point  Facet =  32.0   -     Location = 90.0") + kDeg + "[White]",
      std::string("Bot Curve Facet =  40.8   -     Location = 00.0") + kDeg + "[White]",
      std::string("Bot Wing  Facet =  38.3   -     Location = 37.50[Blue-Yellow]  ") + kDeg,
  };
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(t.label2[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(*t.label2[static_cast<std::size_t>(i)], want[i]) << i;
    EXPECT_TRUE(t.label2_visible[static_cast<std::size_t>(i)]);
  }
  // A marquise has five facet lines, so the remaining four of the nine must be hidden.
  for (int i = 5; i <= 8; ++i) EXPECT_FALSE(t.label2_visible[static_cast<std::size_t>(i)]) << i;
  // The eight-letter shape name is cut to seven characters.
  EXPECT_EQ(*t.label2[9], "Marquis");
}

TEST_F(ReportsFancyLoad, PearLinesOfBandFour) {
  state.plan.ShapeType[0] = 3;
  state.plan.AspectRatio[0] = 1.6;
  const FancyReportTexts t = Load();
  EXPECT_EQ(t.band, 4);
  const std::string gap = "             Location = ";
  // In this band the top wing is 34.5 - 3 = 31.5 and the top point 34.5 - 3.5 = 31.0. The two
  // bottom head lines give a span instead of one angle, ending 2 and 1 degrees below 40.8.
  const std::string want[] = {
      "Top Curve Facet =  34.5" + gap + "00.0" + kDeg + "[White]",
      "Top Head  Facet =  34.5" + gap + "90.0" + kDeg + "[white]",
      "Top L/R Head F =  34.5" + gap + "45.0" + kDeg,
      "Top Wing  Facet =  31.5" + gap + "26.25[Red        ]  " + kDeg,
      "Top Point Facet  =  31.0" + gap + "90.0" + kDeg + "[white]",
      "Bot Curve Facet =  40.8" + gap + "00.0" + kDeg + "[white]",
      std::string("Bot Head  Facet =  40.8 to 38.8  Location = 90.0") + kDeg + "[White]",
      std::string("Bot L/R Head F =  40.8 to 39.8  Location = 45.0") + kDeg,
      "Bot Wing  Facet =  36.8" + gap + "26.25[Red        ]  " + kDeg,
  };
  for (int i = 0; i < 9; ++i) {
    ASSERT_TRUE(t.label2[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(*t.label2[static_cast<std::size_t>(i)], want[i]) << i;
    EXPECT_TRUE(t.label2_visible[static_cast<std::size_t>(i)]);
  }
}

TEST_F(ReportsFancyLoad, BrilliantHidesEveryLineOvalShowsNameAndRatioOnly) {
  state.plan.ShapeType[0] = 1;
  const FancyReportTexts brilliant = Load();
  for (bool shown : brilliant.label2_visible) EXPECT_FALSE(shown);
  state.plan.ShapeType[0] = 4;
  state.planning.GradeResult.ClassLD = 3;
  const FancyReportTexts oval = Load();
  // Text and visibility are separate: for shape 4 the nine facet lines are visible but carry no
  // text, so the flags alone don't show whether a line was filled.
  for (int i = 0; i <= 8; ++i) EXPECT_FALSE(oval.label2[static_cast<std::size_t>(i)].has_value()) << i;
  for (bool shown : oval.label2_visible) EXPECT_TRUE(shown);
  // ClassLD 3 picks the third grade name, "C3xyz", cut to "C3"; the ratio is still the 1.75 from
  // SetUp.
  EXPECT_EQ(*oval.label2[10], "Ratio=1:1.750-C3");
}

TEST_F(ReportsFancyLoad, DataBlockOfAHandMadeStone) {
  SharedState& s = state;
  RecordsState& r = s.records;
  r.CompanyName = "ACME";
  r.SaveDate = "050312";
  r.SaveTime = "101530";
  r.DataFileName = "stones";
  r.OperatorName = "OPER";
  r.Kapan = "KP7";
  r.Packet = "PK3";
  r.Serial = 12;
  r.Purity = "VS1";
  // Weights print in hundredths: 2.5 becomes 250.00 and the plan's 1.25 becomes 125.00, which
  // makes the yield 50.00%.
  r.RoughWeight = 2.5f;
  r.CurrentRecord = 4;
  s.planning.Charni = 2.5f;
  s.planning.SizeText = "+11";
  s.planning.TableLine = 3.2;
  s.planning.CuletLine = 0.4;
  GradeResult& g = s.planning.GradeResult;
  // Class numbers count from 1 while the name array counts from 0, so 19 reads GradeNames[18]. The
  // seven values differ, so a class printed on the wrong line changes the text.
  g.ClassO = 19, g.ClassB = 2, g.ClassL = 3, g.ClassTH = 4, g.ClassT = 5, g.ClassG = 6, g.ClassLD = 7;
  PlanRecord& p = s.plan;
  p.Weight[0] = 1.25;
  p.Diameter[0] = 300;                  // 6 mm
  p.AspectRatio[0] = 2.0;
  p.BottomAngle[0] = 45;               // tan 1: 50 % and 3 mm
  p.TablePercent[0] = 57.3f;
  p.TotalDepth[0] = 60.5f;
  // With a 6 mm diameter, 15% gives UG=0.90mm, and adding the 3% girdle gives LG=1.08mm.
  p.CrownHeight[0] = 15.0;
  p.Girdle[0] = 3.0;
  p.TopAngle[0] = 34.5f;
  p.RotationZ[0] = -12.5;
  p.TaperAngle[0] = 2.5;
  // 240 pixels are 4.80 mm, and 240 against the plan's diameter of 300 is the 80.00% of the "Ac%"
  // line.
  s.acq.ActualHeight = 240;
  // The deviation is (303 - 297) / 300 = 2.00%. The largest diameter is printed in pixels, without
  // conversion to mm.
  s.acq.DiameterMean = 300, s.acq.DiameterMin = 297, s.acq.DiameterMax = 303;
  const FancyReportTexts t = Load();
  const char* want[33] = {"ACME",
                          "Dt=050312--101530    ",
                          "Chr=2.5",
                          "Siz=+11",
                          "stones",
                          "OPER",
                          "KP7     -PK3-12",
                          "VS1",
                          "[W]=250.00",
                          "[W/C]=125.00 Cnts",
                          "%=50.00%",
                          "CLASS=IDEAL",
                          "Dia=6.00 mm",
                          "Len=12.00mm",
                          "Bot=45.0*--B2",
                          "Tbl=57.3%-C3",
                          "Tht=60.5%-D4",
                          "Cht=15.0%",
                          "Top=34.5*--E5",
                          "Grd=3.0%--F6",
                          "Tl=3.20mm",
                          "UG=0.90mm",
                          "LG=1.08mm",
                          "Cl=0.40mm",
                          "Tht=3.63mm",
                          "Act=4.80mm",
                          "Ac%=80.00%",
                          "Rot=-12.50*R",
                          "Dev=2.00%",
                          "DMax=303.00",
                          "Pav=50.00(3.00)",
                          "Rec=4",
                          "grdbrk(nnn)=2.5"};
  for (int i = 0; i < 33; ++i) {
    ASSERT_TRUE(t.label3[static_cast<std::size_t>(i)]) << "Label3(" << i << ") not filled";
    EXPECT_EQ(*t.label3[static_cast<std::size_t>(i)], want[i]) << "Label3(" << i << ")";
  }
  EXPECT_EQ(*t.label2[10], "Ratio=1:2.000-G7");
}

TEST_F(ReportsFancyLoad, EdgeValues) {
  state.plan.RotationZ[0] = 0;
  state.records.RoughWeight = 0;
  state.acq.DiameterMean = 0;
  FancyReportTexts t = Load();
  // Zero falls on the L side; the negative angle of the hand-made stone gives R, printed with its
  // sign.
  EXPECT_EQ(*t.label3[27], "Rot=0.00*L");
  EXPECT_FALSE(t.label3[10].has_value());  // no yield without a rough weight
  EXPECT_FALSE(t.label3[28].has_value());  // no deviation without a mean diameter
  // A princess gives its pavilion tiers instead of the angle's depth.
  state.plan.ShapeType[0] = 6;
  state.plan.Diameter[0] = 400;
  // The tiers add up to 180 pixels: 180 / 400 = 45.00% and 180 / 50 = 3.60 mm. The bottom angle of
  // 40.8 would have given about 43.16%, so the two ways can't be confused.
  state.planning.PrincessUpperPavilion = 100;
  state.planning.PrincessLowerPavilion = 80;
  t = Load();
  EXPECT_EQ(*t.label3[30], "Pav=45.00(3.60)");
}

}  // namespace
}  // namespace dorva::reports::testing
