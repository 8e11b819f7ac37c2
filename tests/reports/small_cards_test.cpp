// The small cards' texts: the side-view card in both views, the label-sized
// card, the facet diagram's places round the stone, the label card and the
// weight table, over a plan whose values the test works out by hand.
#include <gtest/gtest.h>

#include "reports/small_cards.h"

namespace dorva::reports {
namespace {

// A plan of 6 mm (300 units at 50 to the mm), 60 % deep, 45 degree pavilion.
SharedState Stone() {
  // The plan's figures sit in slot 0 of its arrays and are chosen so the printed ones can be
  // checked by hand: 300 units / 50 = 6 mm across, 60 % of that is 3.60 mm deep, and 0.875 out of
  // a rough 1.75 is 50 %.
  SharedState s = MakeStartState();
  s.DegToRad = 3.14159265358979323846 / 180;
  s.shell.calibration.PixelsPerMm = 50;
  PlanRecord& p = s.plan;
  p.Diameter[0] = 300;
  p.TotalDepth[0] = 60;
  p.BottomAngle[0] = 45;
  p.TopAngle[0] = 34.5f;
  p.Girdle[0] = 3;
  p.CrownHeight[0] = 15;
  p.TablePercent[0] = 55;
  p.AspectRatio[0] = 1;
  p.Weight[0] = 0.875;
  s.records.RoughWeight = 1.75f;
  s.records.Packet = "P2";
  s.records.Serial = 31;
  // The trailing blanks belong to the stored value, and the side-view card prints them too
  // ("Sht=K1      ").
  s.records.Kapan = "K1      ";
  s.records.CompanyName = "Co";
  s.records.OperatorName = "Op";
  s.planning.TableLine = 0.5;
  s.planning.CuletLine = 0.25;
  s.planning.ShapeName = "Brilliant";
  s.planning.Charni = 6.5f;
  s.planning.SizeText = "+6";
  s.planning.GradeNames[0] = "IDEAL";
  // Classes count from 1 while the names count from 0, so class 1 picks GradeNames[0] and the card
  // reads "IDEAL@+6".
  s.planning.GradeResult.ClassO = 1;
  // Held in picture units like the diameter: 250 / 50 gives the side view's 5.00 mm, whereas the
  // weight table shows the bare 250.00.
  s.acq.ActualHeight = 250;
  return s;
}

// Day, month, hour, minute and second are all below ten, so the expected texts show which card
// pads with zeros (05/03/2026 09:07:02) and which does not (5/3/2026). Day comes before month in
// both.
const vb::DateTime kNow{2026, 3, 5, 9, 7, 2};

TEST(ReportsCards, SideViewFirstShowsPlanOne) {
  const SharedState s = Stone();
  const SideViewTexts t = FillSideViewFirst(s, kNow);
  // The place in this list is the label's index. The pavilion depth follows from the angle: half
  // the diameter times tan 45 is 50 %, or 3.00 mm. The figures after "[" add up from the table
  // line: 0.5 + 0.90 = 1.40 under the crown, and 0.18 more gives 1.58 under the girdle. The shape
  // name is cut to seven letters.
  const char* const want[18] = {
      "Wt= 87.5 / 175.0 Cents = 50.00 %", "Co/Op",          "Tht=60.0 % 3.60 mm",
      "Pav=50.0 % 3.00 mm",               "Tbl=55.0 % 3.30 mm", "Dia=6.00 mm ",
      "Bot=45.0\xB0",                     "Top=34.5\xB0",   "Grd=3.0 % 0.18[1.58",
      "Crn=15.0 % 0.90[1.40",             "IDEAL@+6",       "Lot=P2",
      "Sr.=31",                           "Sht=K1      ",   "Brillia[6.5]",
      "Cl=0.25 Tl=0.5",                   "  05/03/2026 09:07:02", "Act=5.00mm",
  };
  for (std::size_t i = 0; i < 18; ++i) EXPECT_EQ(t[i], want[i]) << "Label1(" << i << ")";
}

TEST(ReportsCards, SideViewAverageShowsTheMeansAndKeepsTheActualHeight) {
  SharedState s = Stone();
  // The mean diameter replaces the plan's as the base of the millimetres: 310 / 50 = 6.20 mm, so
  // 61.5 % becomes 3.81 mm. The table has no mean set here; its 55 % stays the plan's but is
  // measured on the new diameter, 3.41 mm.
  s.acq.DiameterMean = 310;
  s.acq.TotalDepthMean = 61.5;
  s.acq.PavMean = 43;
  s.acq.BotMean = 40.75;
  s.acq.TopMean = 34.25;
  s.acq.GrdMean = 2.5;
  s.acq.TopHgtMean = 16;
  const SideViewTexts t = FillSideViewAverage(s, kNow);
  EXPECT_EQ(t[2], "Tht=61.5 % 3.81 mm");
  EXPECT_EQ(t[3], "Pav=43.0 % 2.67 mm");
  EXPECT_EQ(t[4], "Tbl=55.0 % 3.41 mm");
  EXPECT_EQ(t[5], "Dia=6.20 mm ");
  EXPECT_EQ(t[6], "Bot=40.8 % ");  // the means' angles carry " % "
  // 34.25 lies exactly between two tenths and goes to the even one, 34.2; 40.75 goes to 40.8 by
  // the same rule.
  EXPECT_EQ(t[7], "Top=34.2 % ");
  EXPECT_EQ(t[8], "Grd=2.5 % 0.16 mm");
  EXPECT_EQ(t[9], "Crn=16.0 % .99 mm[1.49");
  // No value is different from an empty text: it tells the window to leave this label as it
  // stands, so the actual height filled in by the first view survives the switch.
  EXPECT_EQ(t[17], std::nullopt);
  EXPECT_EQ(t[0], "Wt= 87.5 / 175.0 Cents = 50.00 %");
}

TEST(ReportsCards, NoRoughWeightLeavesTheRatiosBlank) {
  SharedState s = Stone();
  // The rough weight is the divisor of the shares, so at zero the cards must leave the number out
  // and keep the text around it, not print the result of a division by zero.
  s.records.RoughWeight = 0;
  EXPECT_EQ(FillSideViewFirst(s, kNow)[0], "Wt= 87.5 / 00.0 Cents =  %");
  EXPECT_EQ(FillSmallView(s)[1], "%=");
  EXPECT_EQ(LoadLabelCard(s)[25], "[5%=  ]");
}

TEST(ReportsCards, SmallViewOfTheCurrentPlan) {
  SharedState s = Stone();
  s.CurrentPlan = 1;
  // Clearing the plan wipes slot 0 as well, so a card that read the first plan in place of slot 1
  // would show zeros and fail.
  s.plan = {};
  PlanRecord& p = s.plan;
  p.Diameter[1] = 40;  // 0.8 mm: no digit before the point
  p.Girdle[1] = 0.5;
  p.CrownHeight[1] = 12.5;
  p.TotalDepth[1] = 58.25f;
  p.AspectRatio[1] = 1.5;
  p.BottomAngle[1] = 40.75;  // a half: to the even neighbour
  p.TopAngle[1] = 33.25f;
  p.TablePercent[1] = 57;
  // 0.7 / 1.75 gives the 40.00 %; the same two weights appear in cents as 70.0 and 175.0.
  p.Weight[1] = 0.7;
  const auto t = FillSmallView(s);
  const char* const want[15] = {"L=P2",    "%=40.00", "W=175.0", "w=70.0", "D=.80",
                                "G=.5",    "C=06.50", "Y=1.50",  "h=12.5", "H=58.2",
                                "x=.50h=.10G=.10[B]",  "B=40.8", "T=33.2", "l=57.0", "A=5.00"};
  for (std::size_t i = 0; i < 15; ++i) EXPECT_EQ(t[i], want[i]) << "Label1(" << i << ")";
}

// One row for each side of the full circle: the last facet's angle either runs past 360 degrees or
// stays below it, and the places round the stone shift accordingly.
struct CrownCase {
  const char* name;
  double last;  // entry 58 of the facet table
  // How many places the facets move on. With 370 the last facet wraps to 370 - 360 = 10 and takes
  // place 0, which pushes the others one place along, so place 7 holds 280.
  int offset;
  const char* label1_0;
  const char* label1_7;
  // The second labels hold the gap to the next place. For the wrapped case place 0 has 10 - 10 = 0
  // and place 7 has 370 - 280 = 90; for the other, place 7 closes the circle with 10 + 360 - 325 =
  // 45.
  const char* label2_0;
  const char* label2_7;
};

const CrownCase kCrown[] = {
    {"PastTheCircle", 370, 1, "10", "280", "0", "90"},
    {"WithinTheCircle", 325, 0, "10", "325.0", "45", "45"},
};

class ReportsCardsCrown : public ::testing::TestWithParam<CrownCase> {};

TEST_P(ReportsCardsCrown, FacetsGoRoundTheStoneFromTheFirstPlace) {
  const CrownCase& c = GetParam();
  SharedState s = Stone();
  const double facets[8] = {10, 55, 100, 145, 190, 235, 280, c.last};
  // The eight facet angles fill entries 51 to 58, so c.last lands in entry 58.
  for (int i = 0; i < 8; ++i) s.acq.FacetSweepTable[static_cast<std::size_t>(51 + i)] = facets[i];
  for (std::size_t k = 1; k <= 8; ++k) {
    // Facet angles start at entry 1. A different number in each entry lets a shifted or swapped
    // field be told from a right one.
    s.plan.TopAngle[k] = static_cast<float>(30 + k);
    s.plan.BottomAngle[k] = 40 + static_cast<double>(k);
  }
  const CrownTexts crown = LoadCrown(s, false);
  EXPECT_EQ(crown.offset, c.offset);
  EXPECT_EQ(crown.label1[0], c.label1_0);
  EXPECT_EQ(crown.label1[7], c.label1_7);
  EXPECT_EQ(crown.label2[0], c.label2_0);
  EXPECT_EQ(crown.label2[7], c.label2_7);
  EXPECT_EQ(crown.label1[c.offset + 1], "55");
  EXPECT_EQ(crown.label2[c.offset + 1], "45");
  // Entry k of the crown angles in field (k + offset) mod 8.
  for (int k = 1; k <= 8; ++k)
    EXPECT_EQ(crown.text1[static_cast<std::size_t>((k + c.offset) % 8)], std::to_string(30 + k) + ".0") << k;
  EXPECT_EQ(crown.label3, (std::array<std::string, 8>{"1", "2", "3", "4", "5", "6", "7", "8"}));
  EXPECT_STREQ(crown.background, "top5.jpg");

  const CrownTexts pavilion = LoadCrown(s, true);
  // Seen from below the stone turns the other way round: place 0 keeps its number and the rest
  // count backwards.
  EXPECT_EQ(pavilion.label3, (std::array<std::string, 8>{"1", "8", "7", "6", "5", "4", "3", "2"}));
  std::array<std::string, 8> want;
  for (int k = 1; k <= 8; ++k) want[static_cast<std::size_t>((k + c.offset) % 8)] = std::to_string(40 + k) + ".0";
  // The mirror swaps fields 1 and 7, 2 and 6, 3 and 5, while 0 and 4 stay. Without a shift, field
  // 1 goes from 41.0 to 47.0. This has to come after the offset is applied, since it swaps places
  // and not entries.
  for (std::size_t i = 1; i <= 3; ++i) std::swap(want[i], want[8 - i]);
  EXPECT_EQ(pavilion.text1, want);
  EXPECT_STREQ(pavilion.background, "bottom3.jpg");
}

INSTANTIATE_TEST_SUITE_P(ReportsCards, ReportsCardsCrown, ::testing::ValuesIn(kCrown),
                         [](const ::testing::TestParamInfo<CrownCase>& info) { return std::string(info.param.name); });

TEST(ReportsCards, LabelCardShowsOnlyItsTwoPlanValues) {
  SharedState s = Stone();
  // With a rough weight of 1 the share equals the plan weight itself, 0.5, which reads 50.00 % in
  // field 27.
  s.records.RoughWeight = 1;
  s.acq.ActualHeight = 150;
  s.plan.Weight[0] = 0.5;
  const auto t = LoadLabelCard(s);
  EXPECT_EQ(t[25], "[5%= 52.50  ]");  // 0.5 / 0.009524
  EXPECT_EQ(t[27], "50.00%");
  // The remaining fields must be empty texts, so a value that starts to appear in one of them is
  // noticed.
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (i == 25 || i == 27) continue;
    EXPECT_EQ(t[i], "") << i;
  }
}

TEST(ReportsCards, WeightTableHeightsMarksAndTheSharesNeverWorkedOut) {
  SharedState s = Stone();
  s.planning.CuletLine = 0.2;
  const WeightTableTexts t = LoadWeightTable(s, kNow);
  EXPECT_EQ(t.header, (std::array<std::string, 4>{"Date=5/3/2026", "Lot_no=P2", "Wt=0.875", "U.Wt=1.75"}));
  // The pavilion is what the others leave of the depth: 60 - 15 - 3 = 42 %, or 2.52 mm. Lines
  // given in mm are turned into shares of the 6 mm diameter, 0.5 / 6 = 8.33 %. The marks add up
  // from the table line: 0.50, 1.40, 1.58 and 0.50 + 3.60 = 4.10. Of the weight shares, the total
  // alone carries a figure: 0.875 shown as 00.88.
  const char* const want[25] = {
      "08.33", "15.00", "03.00", "42.00", "03.33", "60.00",   // height %
      "00.50", "00.90", "00.18", "02.52", "00.20", "03.60",   // height mm
      "00.50", "01.40", "01.58", "04.10", "250.00",           // girdle marks
      "00.00", "00.00", "00.00", "100.00",                    // weight shares %
      "00.00", "00.00", "00.00", "00.88",                     // weight shares ct
  };
  for (std::size_t i = 0; i < 25; ++i) EXPECT_EQ(t.field[i], want[i]) << "field(" << i << ")";
}

}  // namespace
}  // namespace dorva::reports
