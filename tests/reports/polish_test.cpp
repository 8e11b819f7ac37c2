// The polish report's texts: every value label from a hand-made stone, and
// the switches, fallbacks and classes that change them.
#include <gtest/gtest.h>

#include <cmath>

#include "reports/polish_report.h"
#include "reports/reports_fixture.h"

namespace dorva::reports::testing {
namespace {

// Grade names whose first two characters differ: class c is "<letter><c>xyz".
void NameClasses(SharedState& s) {
  // Slot i holds the name of class i + 1, so class 3 is slot 2, "C3xyz". The two leading
  // characters tell the class on their own, which matters because the symmetry labels show just
  // those two.
  for (int i = 0; i < 9; ++i) s.planning.GradeNames[static_cast<std::size_t>(i)] = std::string(1, static_cast<char>('A' + i)) + std::to_string(i + 1) + "xyz";
  // Slots 18 and 19 are classes 19 and 20; class 21 in a later test lies past them. Slots 9 to 17
  // keep what the start state gave them.
  s.planning.GradeNames[18] = "IDEAL";
  s.planning.GradeNames[19] = "FANC ";
  for (int i = 0; i < 8; ++i) s.planning.GirdleDescriptions[static_cast<std::size_t>(i)] = "GD" + std::to_string(i);
}

class ReportsPolish : public ReportsFixture {
 protected:
  void SetUp() override {
    SharedState& s = state;
    NameClasses(s);
    // Picture units divide by this to give mm: DiameterMean 325 reads 6.50, ActualHeight 195 reads
    // 3.90 and the plan diameter 300 reads 6.00.
    s.shell.calibration.PixelsPerMm = 50;
    s.planning.ShapeName = "Brilliant";
    s.planning.WeightAdjust = 20;
    s.records.SaveDate = "050312";
    s.records.Packet = "PK7";
    s.records.RoughWeight = 2.5f;
    s.CurrentPlan = 0;
    s.plan.Weight[0] = 1.2345;  // a decimal half: to even
    s.plan.TaperAngle[0] = 2.5;
    s.plan.Diameter[0] = 300;
    s.plan.AspectRatio[0] = 1.0;
    AcquisitionState& a = s.acq;
    a.DiameterMean = 325, a.DiameterMin = 320, a.DiameterMax = 330;
    // Means that end in 5 probe the rounding to one decimal, which goes to the even digit: 34.25
    // must read 34.2, and below 15.25 reads 15.2 and 40.65 reads 40.6.
    a.TopMean = 34.25, a.TopMin = 33.5, a.TopMax = 35.0;
    a.TopHgtMean = 15.25, a.TopHgtMin = 14.0, a.TopHgtMax = 16.0;
    a.BotMean = 40.65, a.BotMin = 40.0, a.BotMax = 41.5;
    a.PavMean = 43.1, a.PavMin = 42.0, a.PavMax = 44.2;
    a.TblMean = 57.0, a.TblMin = 55.5, a.TblMax = 58.5;
    a.ActualHeight = 195;
    a.GrdMean = 3.0, a.GrdMin = 2.5, a.GrdMax = 3.5;
    // Zero makes the load derive a value from GrdMax and write it back to the state, so a second
    // Load in the same test finds it filled and no longer takes that path.
    a.ThinGirdleMax = 0;  // no girdle-minimum measurement
    a.TikOut = 1.25, a.TblOut = 0.45, a.TikOpn = 0.5;
    // The two lengths are shown as shares of their sum: 3 / (3 + 1) is 75.0 in field 61 and 1 / 4
    // is 25.0 in field 62.
    a.MeasuredStarLength = 3, a.MeasuredUpperLength = 1;
    // What the grading leaves.
    host.on_grade = [this] {
      // Runs inside GradeCut, so a load that read the classes before grading would find the start
      // state's values and not these.
      GradeResult& g = state.planning.GradeResult;
      // Seven different classes, so a label tied to the wrong one shows another name.
      g.ClassT = 2, g.ClassUpper = 3, g.ClassB = 4, g.ClassStar = 5, g.ClassL = 6, g.ClassTH = 7, g.ClassG = 8;
      g.ClassO = 19;
      g.DiaSym = 1, g.TopSym = 2, g.TopHgtSym = 3, g.BotSym = 4, g.PavSym = 5, g.TblSym = 1, g.GrdSym = 2;
      g.TikOutSym = 3, g.TblOutSym = 4, g.TikOpnSym = 5, g.OvrallSym = 8;
    };
  }
  // The date is passed in and not read from the clock, so the label for today can be compared with
  // a constant.
  PolishReportTexts Load() { return LoadPolishReport(state, host, vb::DateTime{2012, 3, 5}); }
};

TEST_F(ReportsPolish, EveryValueLabelOfAHandMadeStone) {
  const PolishReportTexts t = Load();
  // nullptr means the field must stay unfilled, while "" means filled with an empty text. If
  // kFields grows, the new entries start as nullptr and so expect unfilled fields until a text is
  // added.
  const char* want[PolishReportTexts::kFields] = {
      "A1",     "3.1%",   "6.40",  "6.60",  "6.50",  "  ---", "B2",     "1.5*",   "33.5",   "35.0",  // 0-9
      "34.2",   "B2xyz",  "C3",    "2.0%",  "14.0",  "16.0",  "15.2",   "C3xyz",  "D4",     "1.5*",  // 10-19
      "40.0",   "41.5",   "40.6",  "D4xyz", "E5",    "2.2%",  "42.0",   "44.2",   "43.1",   "E5xyz",  // 20-29
      "A1",     "3.0%",   "55.5",  "58.5",  "57.0",  "F6xyz", "B2",     "1.0%",   "2.3",    "3.3",   // 30-39
      "2.8",    "H8xyz",  "  ---", "",      "",      "60.0",  "3.90mm", "G7xyz",  "H8",     "IDEAL",  // 40-49
      "6.50",   "3.90",   "0.99",  "2.80",  "0.20",  "0.5-E5", "1.2-C3", "0.4-D4", "GD4",    "GD4",   // 50-59
      "GD5",    "75.0",   "25.0",  "3.0",   "2.5",   "3.5",   "1.0",    "B2",     "H8xyz",  nullptr,  // 60-69
      "02.5",   "1:1.000 = 6.00X6.00mm"};
  for (int i = 0; i < PolishReportTexts::kFields; ++i) {
    const auto& got = t.field[static_cast<std::size_t>(i)];
    if (!want[i]) {
      // The dereference is safe here because the message is built only when the check fails, that
      // is, when there is a value.
      EXPECT_FALSE(got.has_value()) << "field(" << i << ") = " << *got;
    } else {
      // This has to be an ASSERT, since the next line dereferences the optional.
      ASSERT_TRUE(got.has_value()) << "field(" << i << ") not filled";
      EXPECT_EQ(*got, want[i]) << "field(" << i << ")";
    }
  }
  // The extra parentheses keep the commas inside the braces from being taken as separate macro
  // arguments.
  EXPECT_EQ(t.label2, (std::array<std::string, 4>{"Date=050312", "Lot_no=PK7", "Wt=1.234", "U.Wt=2.5"}));
  EXPECT_EQ(t.label3, "Brillia");
  EXPECT_EQ(t.label1_17, "Table ");
  EXPECT_EQ(t.label1_25, "Tot Height");
  EXPECT_EQ(t.label1_16, "Pav Depth ");
  // Grading comes first; the descriptions classify mean, min, max, each read at once.
  ASSERT_FALSE(host.trace.empty());
  EXPECT_EQ(host.trace.front(), "GradeCut");
  ASSERT_EQ(host.girdles.size(), 3u);
  // Each value is the girdle percentage less 0.2: mean 3.0 gives 2.8, min 2.5 gives 2.3, max 3.5
  // gives 3.3.
  EXPECT_NEAR(host.girdles[0], 2.8, 1e-12);
  EXPECT_NEAR(host.girdles[1], 2.3, 1e-12);
  EXPECT_NEAR(host.girdles[2], 3.3, 1e-12);
}

TEST_F(ReportsPolish, ThinGirdleFallbackKeepsItsValues) {
  state.acq.GrdMax = 3.0;
  state.acq.DiameterMean = 600;
  const PolishReportTexts t = Load();
  EXPECT_NEAR(state.acq.ThinGirdleMax, 16.8, 1e-9);  // (3.0 - 0.2) x 6 picture units, kept
  EXPECT_EQ(*t.field[39], "2.8");
  // A measured girdle minimum is used as it stands.
  state.acq.ThinGirdleMax = 12;
  // 12 of 600 picture units is 2.0%; GrdMax no longer plays a part once the value is set.
  EXPECT_EQ(*Load().field[39], "2.0");
}

TEST_F(ReportsPolish, SettingsSwitchCaptionsTableAndDate) {
  state.shell.settings.TableFromMeasure = 1;
  state.shell.settings.DepthFromMeasure = 1;
  state.shell.settings.PavilionFromDepth = 1;
  state.shell.settings.ReportDateToday = 1;
  const PolishReportTexts t = Load();
  EXPECT_EQ(t.label1_17, "TblMax");
  EXPECT_EQ(t.label1_25, "Act Height");
  EXPECT_EQ(t.label1_16, "Act Pav-Hgt");
  EXPECT_EQ(*t.field[34], "58.5");  // TblMax in Avg as in Max
  EXPECT_EQ(*t.field[33], "58.5");
  // Day, month and four-digit year of the date given to Load; without the switch the label shows
  // SaveDate as stored.
  EXPECT_EQ(t.label2[0], "Date=05032012");
}

TEST_F(ReportsPolish, ClassesOutsideTheNamesAndMissingValuesShowBlank) {
  // Replaces the hook from SetUp and must be in place before Load, because grading is what runs
  // it.
  host.on_grade = [this] {
    GradeResult& g = state.planning.GradeResult;
    g = GradeResult{};
    g.ClassT = 0, g.ClassB = 21, g.ClassO = 19, g.TopSym = 8, g.BotSym = -3;
  };
  state.acq.TopMean = std::nan("");
  state.acq.BotMax = INFINITY;
  state.plan.Weight[0] = std::nan("");
  const PolishReportTexts t = Load();
  EXPECT_EQ(*t.field[11], "");     // class 0
  EXPECT_EQ(*t.field[23], "");     // class 21
  EXPECT_EQ(*t.field[49], "IDEAL");
  EXPECT_EQ(*t.field[6], "H8");    // symmetry 8: the first two letters of name 8
  EXPECT_EQ(*t.field[18], "");
  EXPECT_EQ(*t.field[10], "");     // NaN mean
  EXPECT_EQ(*t.field[21], "");     // infinite max
  EXPECT_EQ(*t.field[19], "*");    // its spread has no number either
  EXPECT_EQ(t.label2[2], "Wt=");
  for (const auto& f : t.field)
    if (f) {
      EXPECT_EQ(f->find("nan"), std::string::npos) << *f;
      EXPECT_EQ(f->find("inf"), std::string::npos) << *f;
    }
}

TEST_F(ReportsPolish, PlanTwoGivesWeightAndGirdleBreakLengthWidthStaysOnPlanOne) {
  // Plans count from 0, so this is plan two. Field 71 still comes from slot 0, 300 / 50 = 6.00 mm,
  // where slot 1 would give 12.00.
  state.CurrentPlan = 1;
  state.plan.Weight[1] = 0.5;
  state.plan.TaperAngle[1] = 12.25;
  state.plan.Diameter[1] = 600;
  state.plan.AspectRatio[1] = 2;
  const PolishReportTexts t = Load();
  EXPECT_EQ(t.label2[2], "Wt=0.500");
  EXPECT_EQ(*t.field[70], "12.2");
  EXPECT_EQ(*t.field[71], "1:1.000 = 6.00X6.00mm");
}

TEST_F(ReportsPolish, StarAndUpperStayUnfilledWithoutLengths) {
  state.acq.MeasuredStarLength = 0;
  state.acq.MeasuredUpperLength = 0;
  const PolishReportTexts t = Load();
  EXPECT_FALSE(t.field[61].has_value());
  EXPECT_FALSE(t.field[62].has_value());
}

}  // namespace
}  // namespace dorva::reports::testing
