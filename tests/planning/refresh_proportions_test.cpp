/*
 * Runs the proportions refresh on a brilliant plan after changing a few inputs, and checks what it
 * leaves in the shared state, in the display model and in the recorded service calls. The first
 * tests cover the ranges that plan, view and calibration values are held in, with the warning for
 * too small a stone. The middle ones follow the mended values into depth, tilt and grade, and the
 * last ones compare the label texts, colours and positions. Expected numbers rest on the fixture's
 * scale of 100 picture units per mm.
 */
#include "planning/refresh_proportions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "planning/grading.h"
#include "planning/grading_fixture.h"
#include "planning/planning_fixture.h"
#include "platform/operator/scripted_operator.h"
#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"

namespace dorva {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Bundles the state, the services and the display model of one refresh. All three live on between
// calls of Run, so a test can refresh twice and see what the second run changes. The class file is
// filled in on construction because the fixture's state doesn't bring it along for grading.
struct Refreshed {
  SharedState s = testing::BrilliantState();
  testing::FakePlanningServices services;
  ProportionDisplay d;
  Refreshed() { testing::FillClassFile(s.planning); }
  void Run() { RefreshProportions(s, services, d); }
  PlanRecord& p() { return s.plan; }
};

// Not every value goes to the nearest bound. An aspect ratio out of range becomes 1 (150 gives 1),
// as does any ratio on a brilliant or a heart, and a zoeting time of 2000 also falls to 1. Angles
// lose or gain one turn: 190 becomes -170, 600 becomes 240, -200 becomes 160, and -180 reads as
// 180. Diameters are rounded to two decimals with halves to even, so 612.125 gives 612.12.
TEST(RefreshClamp, PlanFieldsAreHeldInTheirRanges) {
  struct Case {
    const char* what;
    std::function<void(SharedState&)> set;
    std::function<double(const SharedState&)> get;
    double expected;
  };
  // Takes a pointer to one of the plan's array members and reads slot 0 as a double, so that float
  // and double fields fit into the same table.
  const auto field = [](auto member) {
    return [member](const SharedState& s) { return static_cast<double>((s.plan.*member)[0]); };
  };
  const Case cases[] = {
      {"heart ratio", [](SharedState& s) { s.plan.ShapeType[0] = 5; s.plan.AspectRatio[0] = 1.4; }, field(&PlanRecord::AspectRatio), 1},
      {"brilliant ratio", [](SharedState& s) { s.plan.AspectRatio[0] = 2; }, field(&PlanRecord::AspectRatio), 1},
      {"oval 0.8", [](SharedState& s) { s.plan.ShapeType[0] = 4; s.plan.AspectRatio[0] = 0.8; }, field(&PlanRecord::AspectRatio), 1},
      {"oval 150", [](SharedState& s) { s.plan.ShapeType[0] = 4; s.plan.AspectRatio[0] = 150; }, field(&PlanRecord::AspectRatio), 1},
      {"oval 1.3", [](SharedState& s) { s.plan.ShapeType[0] = 4; s.plan.AspectRatio[0] = 1.3; }, field(&PlanRecord::AspectRatio), 1.3},
      {"girdle 0.05", [](SharedState& s) { s.plan.Girdle[0] = 0.05; }, field(&PlanRecord::Girdle), 0.1},
      {"girdle 31", [](SharedState& s) { s.plan.Girdle[0] = 31; }, field(&PlanRecord::Girdle), 30},
      {"crown height 0", [](SharedState& s) { s.plan.CrownHeight[0] = 0; }, field(&PlanRecord::CrownHeight), 1},
      {"crown angle 70", [](SharedState& s) { s.plan.TopAngle[0] = 70.0f; }, field(&PlanRecord::TopAngle), 70},
      {"crown angle 75", [](SharedState& s) { s.plan.TopAngle[0] = 75.0f; }, field(&PlanRecord::TopAngle), 70},
      {"pavilion 5", [](SharedState& s) { s.plan.BottomAngle[0] = 5; }, field(&PlanRecord::BottomAngle), 10},
      {"taper 0", [](SharedState& s) { s.plan.TaperAngle[0] = 0; }, field(&PlanRecord::TaperAngle), 1},
      {"corner 120", [](SharedState& s) { s.plan.Corner[0] = 120; }, field(&PlanRecord::Corner), 100},
      {"stop margin 12", [](SharedState& s) { s.plan.ZPos[0] = 12; }, field(&PlanRecord::ZPos), 10},
      {"side x 900", [](SharedState& s) { s.plan.SideX[0] = 900; }, field(&PlanRecord::SideX), 767},
      {"top y -3", [](SharedState& s) { s.plan.TopY[0] = -3; }, field(&PlanRecord::TopY), 0},
      {"rotation -180", [](SharedState& s) { s.plan.RotationY[0] = -180; }, field(&PlanRecord::RotationY), 180},
      {"rotation 180", [](SharedState& s) { s.plan.RotationY[0] = 180; }, field(&PlanRecord::RotationY), 180},
      {"rotation 190", [](SharedState& s) { s.plan.RotationY[0] = 190; }, field(&PlanRecord::RotationY), -170},
      {"rotation 600", [](SharedState& s) { s.plan.RotationZ[0] = 600; }, field(&PlanRecord::RotationZ), 240},
      {"view angle -200", [](SharedState& s) { s.shell.ViewAngle = -200; }, [](const SharedState& s) { return s.shell.ViewAngle; }, 160},
      {"diameter wide", [](SharedState& s) { s.plan.Diameter[0] = 800; }, field(&PlanRecord::Diameter), 767},
      {"diameter small", [](SharedState& s) { s.shell.settings.MinStoneWidth = 5; s.plan.Diameter[0] = 8; }, field(&PlanRecord::Diameter), 10},
      {"diameter rounded", [](SharedState& s) { s.plan.Diameter[0] = 612.345; }, field(&PlanRecord::Diameter), 612.35},
      {"diameter half even", [](SharedState& s) { s.plan.Diameter[0] = 612.125; }, field(&PlanRecord::Diameter), 612.12},
      {"zoeting 2000", [](SharedState& s) { s.shell.calibration.ZoetTime = 2000; }, [](const SharedState& s) { return s.shell.calibration.ZoetTime; }, 1},
      {"bruter off -5", [](SharedState& s) { s.shell.calibration.BruterOffTime = -5; }, [](const SharedState& s) { return s.shell.calibration.BruterOffTime; }, 0},
      {"rough 0", [](SharedState& s) { s.records.RoughWeight = 0; }, [](const SharedState& s) { return double(s.records.RoughWeight); }, 1},
      {"rough 60 kept", [](SharedState& s) { s.records.RoughWeight = 60; }, [](const SharedState& s) { return double(s.records.RoughWeight); }, 60},
      {"rough NaN", [](SharedState& s) { s.records.RoughWeight = std::nanf(""); }, [](const SharedState& s) { return double(s.records.RoughWeight); }, 1},
  };
  for (const Case& c : cases) {
    Refreshed r;
    c.set(r.s);
    r.Run();
    EXPECT_DOUBLE_EQ(c.get(r.s), c.expected) << c.what;
    // The diameter of 8 is raised to 10 without a report, because the minimum stone width is set
    // to 5 in that case; a report depends on that minimum and not on the fixed floor of 10.
    EXPECT_EQ(r.services.too_small, 0) << c.what;
  }
}

// An infinity counts as no number too and isn't held at the upper bound: a crown angle of plus
// infinity becomes 10, not 70. The diameter falls to the minimum stone width of 50 without a
// report, and rotations become 0. One value left unmended would spread through the weight into the
// labels, which are searched below.
TEST(RefreshClamp, NoNumberTakesTheLowerBoundAndNeverReachesALabel) {
  Refreshed r;
  PlanRecord& p = r.p();
  p.Diameter[0] = kNaN;
  p.BottomAngle[0] = kNaN;
  p.TopAngle[0] = std::numeric_limits<float>::infinity();
  p.CrownHeight[0] = kNaN;
  p.Girdle[0] = -std::numeric_limits<double>::infinity();
  p.RotationX[0] = kNaN;
  p.RotationZ[0] = std::numeric_limits<double>::infinity();
  p.SideX[0] = kNaN;
  p.AspectRatio[0] = kNaN;
  p.TaperAngle[0] = kNaN;
  r.Run();
  EXPECT_EQ(p.Diameter[0], 50);
  EXPECT_EQ(p.BottomAngle[0], 10);
  EXPECT_EQ(p.TopAngle[0], 10);
  EXPECT_EQ(p.CrownHeight[0], 1);
  EXPECT_EQ(p.Girdle[0], 0.1);
  EXPECT_EQ(p.RotationX[0], 0);
  EXPECT_EQ(p.RotationZ[0], 0);
  EXPECT_EQ(p.SideX[0], 0);
  EXPECT_EQ(p.AspectRatio[0], 1);
  EXPECT_EQ(p.TaperAngle[0], 1);
  EXPECT_TRUE(std::isfinite(p.Weight[0]));
  EXPECT_EQ(r.services.too_small, 0);
  // A label without a text passes. That makes it safe to print the text when the check fails,
  // since a failure means that there is one.
  const auto clean = [](const LabelUpdate& l) {
    return !l.Text || (l.Text->find("nan") == std::string::npos && l.Text->find("inf") == std::string::npos &&
                       l.Text->find("NaN") == std::string::npos);
  };
  for (const auto* arr : {&r.d.main11.Label1}) for (const LabelUpdate& l : *arr) EXPECT_TRUE(clean(l));
  for (const LabelUpdate& l : r.d.main11.Label2) EXPECT_TRUE(clean(l)) << *l.Text;
  for (const LabelUpdate& l : r.d.main11.Label3) EXPECT_TRUE(clean(l)) << *l.Text;
  for (const LabelUpdate& l : r.d.main1.Label1) EXPECT_TRUE(clean(l)) << *l.Text;
}

TEST(RefreshClamp, StoneTooSmallBoxOncePerFitRun) {
  ScriptedOperator op;
  Refreshed r;
  // These services pass reports on to the operator, so the test calls the refresh directly; Run
  // would use the ones inside the bundle.
  testing::FakePlanningServices services(&op);
  r.s.shell.settings.MinStoneWidth = 150;
  // Rounding to two decimals comes before the comparison with the minimum, so 149.996 counts as
  // 150.00.
  r.p().Diameter[0] = 149.996;  // 150.00 after rounding: no box
  RefreshProportions(r.s, services, r.d);
  EXPECT_EQ(r.p().Diameter[0], 150);
  EXPECT_EQ(services.too_small, 0);

  r.p().Diameter[0] = 149.9;
  RefreshProportions(r.s, services, r.d);
  r.p().Diameter[0] = 120;
  RefreshProportions(r.s, services, r.d);
  EXPECT_EQ(services.too_small, 2);  // every refresh outside a fit
  EXPECT_EQ(r.p().Diameter[0], 150);

  // While the fit runs, the diameter is still raised to 150 on all five refreshes, but the report
  // comes once: the count goes from 2 to 3. After the fit has finished, the next small stone is
  // reported again.
  r.s.shell.FitFinished = false;  // a fit runs and refreshes per improvement
  for (int i = 0; i < 5; ++i) {
    r.p().Diameter[0] = 100;
    RefreshProportions(r.s, services, r.d);
    EXPECT_EQ(r.p().Diameter[0], 150);
  }
  EXPECT_EQ(services.too_small, 3);
  r.s.shell.FitFinished = true;
  r.p().Diameter[0] = 100;
  RefreshProportions(r.s, services, r.d);
  EXPECT_EQ(services.too_small, 4);
  ASSERT_EQ(op.shown().size(), 4u);
  EXPECT_EQ(op.shown()[0].title, "Stone Too Small");
}

// The depth adds pavilion, girdle and crown. Cut 8 gives its pavilion directly as a percentage (42
// + 2 + 12 = 56), cut 1 takes 50 * tan of the angle, and cut 6 also multiplies by the root of 2,
// which is half the diagonal of a square. The direction stays 0 for a tilt of 5, and is otherwise
// in whole degrees: 10 against 20 is 26.57, shown as -27.
TEST(RefreshClamp, DepthAndTiltByCut) {
  struct Case {
    int shape;
    double bottom, girdle, crown, rx, rz;
    // Worked out in double and narrowed to float once, which allows an exact comparison with the
    // stored depth.
    float depth;
    const char* title;
    double direction;
  };
  const Case cases[] = {
      {8, 42, 2, 12, 0, 0, 56, "Bpv", 0},
      {6, 40, 2, 10, 0, 0, float(50 * std::sqrt(2.0) * std::tan(40 * 0.017453292519943278) + 2 + 10), "Bot", 0},
      {1, 40.8, 3, 15, 30, 0, float(50 * std::tan(40.8 * 0.017453292519943278) + 3 + 15), "Bot", 90},
      {1, 40.8, 3, 15, -30, 0, float(50 * std::tan(40.8 * 0.017453292519943278) + 3 + 15), "Bot", -90},
      {1, 40.8, 3, 15, 5, 0, float(50 * std::tan(40.8 * 0.017453292519943278) + 3 + 15), "Bot", 0},
      {1, 40.8, 3, 15, 10, 10, float(50 * std::tan(40.8 * 0.017453292519943278) + 3 + 15), "Bot", -45},
      {1, 40.8, 3, 15, 10, 20, float(50 * std::tan(40.8 * 0.017453292519943278) + 3 + 15), "Bot", -27},
  };
  for (const Case& c : cases) {
    Refreshed r;
    PlanRecord& p = r.p();
    p.ShapeType[0] = static_cast<int16_t>(c.shape);
    p.BottomAngle[0] = c.bottom;
    p.Girdle[0] = c.girdle;
    p.CrownHeight[0] = c.crown;
    p.RotationX[0] = c.rx;
    p.RotationZ[0] = c.rz;
    r.Run();
    EXPECT_EQ(p.TotalDepth[0], c.depth) << c.shape;
    EXPECT_EQ(*r.d.main11.Label1[1].Text, c.title);
    EXPECT_EQ(r.s.planning.TiltDirection, c.direction) << c.rx << " " << c.rz;
    EXPECT_DOUBLE_EQ(r.s.planning.TiltAmount, std::hypot(c.rx, c.rz));
  }
  Refreshed r;
  r.p().ShapeType[0] = 6;
  r.p().BottomAngle[0] = 40;
  r.p().Girdle[0] = 2;
  r.p().CrownHeight[0] = 10;
  r.Run();
  // A plain number beside the formula of the table: 50 * 1.4142 * tan(40) = 59.33, and with 2 and
  // 10 it makes 71.33.
  EXPECT_NEAR(r.p().TotalDepth[0], 71.33, 0.005);
}

// The table follows from the crown: 100 - 2 * 15 / tan(34.5) = 56.3, and with a crown of 14.2 it
// is 58.7. The grade has to be worked out after the new table within the same refresh, or the
// class would still be 5 beside a label that already shows 58.7.
TEST(RefreshMends, GradedShownAndStoredTableAgree) {
  // A crown change moves the table from class 5 into class 4 ([57.5, 60)).
  Refreshed r;
  r.Run();
  ASSERT_EQ(r.s.planning.GradeResult.ClassL, 5);
  r.p().CrownHeight[0] = 14.2;
  r.Run();
  const float table = r.p().TablePercent[0];
  EXPECT_GT(table, 57.5f);
  EXPECT_EQ(r.s.planning.GradeResult.GradedTable, vb::RoundDecimals(static_cast<double>(table), 1));
  EXPECT_EQ(r.s.planning.GradeResult.ClassL, 4);
  EXPECT_EQ(*r.d.main11.Label3[5].Text, "VG-F ");
  EXPECT_EQ(*r.d.main11.Label2[21].Text, vb::Format(table, "00.0"));
}

// Reads a label's text; "-" when the refresh left it unwritten.
std::string Text(const LabelUpdate& l) { return l.Text.value_or("-"); }

TEST(RefreshDisplay, BrilliantSnapshot) {
  Refreshed r;
  SharedState& s = r.s;
  PlanRecord& p = r.p();
  p.SideX[0] = 383.5;
  p.SideY[0] = 300;
  p.BaseRow[0] = 520;
  s.shell.calibration.SideAxisY = 287;
  s.planning.TopLevelY = 90;
  s.planning.GirdleLevelY = 400;
  s.acq.ActualHeight = 420;
  s.shell.EditMode = 5;
  r.Run();
  const ParameterWindowModel& w = r.d.main11;
  // Many texts can be worked out by hand. The diameter of 650 is 6.50 mm, the pavilion is 50 *
  // tan(40.8) = 43.2 % or 2.81 mm, and with girdle 3 and crown 15 the depth is 61.2 %. Label 10 is
  // the measured height, 420 / 650 = 64.6 %. Label 19 expects the mark for an unwritten text: the
  // refresh gives it a colour but no text.
  const std::map<int, std::string> label2 = {
      {0, "6.50"},        {1, "40.8"},          {2, "34.5"},        {3, "15.0"},
      {4, "06.50"},       {5, "03.0"},          {6, "[X.0Y.0Z.0]"}, {7, "1.000"},
      {8, "00.0[W=0.0T=0.0P=1.30"},             {9, "61.2"},        {10, "64.6"},
      {11, "TL=1.03"},    {12, "CL=-0.81"},     {13, "2.81"},       {14, "0.20"},
      {15, "43.2"},       {16, "Charni=30"},    {17, "3.66"},       {18, " Av= 0.00 Dv=00.0%K-00]"},
      {19, "-"},          {20, "2.81"},         {21, "56.3"},       {22, "Gb=58.0Cr=00.0"},
      {23, "R=0.00"},     {24, "50.0"},         {25, "3.25"},       {26, "43.2"},
      {27, "2.81"},
  };
  for (const auto& [i, text] : label2) EXPECT_EQ(Text(w.Label2[i]), text) << "Label2(" << i << ")";
  EXPECT_EQ(w.Label2[22].Visible, false);
  const std::map<int, std::string> label1 = {{0, "Dia"}, {1, "Bot"}, {14, "0.98"}, {15, "Size=+1.0"}, {20, "03.0"}};
  for (const auto& [i, text] : label1) EXPECT_EQ(Text(w.Label1[i]), text) << "Label1(" << i << ")";
  const std::map<int, std::string> label3 = {{0, "EX   "}, {1, "EX   "}, {5, "EX   "}, {7, "4.20"},
                                             {8, "3.98"},  {9, "6.50"},  {10, "(18.46)"}, {11, "(66.15)"}};
  for (const auto& [i, text] : label3) EXPECT_EQ(Text(w.Label3[i]), text) << "Label3(" << i << ")";
  EXPECT_EQ(Text(w.Label4), "Wt");
  EXPECT_EQ(Text(w.Label5), "1.0690");
  EXPECT_EQ(Text(w.Label6), "Spd");
  EXPECT_EQ(Text(w.Label7), "1");
  EXPECT_EQ(Text(w.rndlab), "Bril 106.9%");
  EXPECT_EQ(w.Caption.value_or(""), "Bril 106.9%");
  EXPECT_EQ(Text(r.d.main12_llb1_2), "106.90%");
  EXPECT_EQ(p.GradeName[0], "EX   ");
  EXPECT_EQ(s.planning.SizeText, "+1.0");

  // Colours: the Dia row, the three switches, the grade reds.
  EXPECT_EQ(w.Label1[4].Back, vb::RGB(0, 255, 0));
  EXPECT_EQ(w.Label2[4].Back, vb::RGB(0, 255, 0));
  EXPECT_EQ(w.Label1[1].Back, vb::RGB(255, 255, 255));
  EXPECT_EQ(w.Label1[9].Back, vb::QBColor(10));
  EXPECT_EQ(w.Label1[10].Back, vb::QBColor(15));
  EXPECT_EQ(w.Label3[0].Fore, vb::RGB(240, 0, 0));
  EXPECT_EQ(w.Label2[19].Back, vb::QBColor(12));  // smallest diameter 0 is far from 650

  // Main picture labels beside the profile.
  const MainPictureModel& m = r.d.main1;
  for (const LabelUpdate& l : m.Label1) EXPECT_EQ(l.Visible, true);
  EXPECT_EQ(Text(m.Label1[0]), "40.8");
  // The profile's left edge is half the diameter, 325, from its centre, and the label stands 20
  // units inside it.
  EXPECT_EQ(m.Label1[0].Left, 383.5 + 20 - 325);
  EXPECT_EQ(m.Label1[0].Top, 280);
  // The 19.5 is the girdle height, 3 % of 650, so this label moves down when the girdle grows
  // thicker.
  EXPECT_EQ(m.Label1[1].Top, 300 + 5 + 19.5);
  EXPECT_EQ(Text(m.Label1[5]), "43.2");
  // A backward search from position 0 can match only at the very start, so this tests a prefix.
  // The tooltip carries the depth unrounded, where the label beside it has one decimal.
  EXPECT_EQ(m.Label1[5].ToolTip->rfind("Pav-Hgt [[61.15884226136", 0), 0u);
  EXPECT_TRUE(m.Label1[5].ToolTip->ends_with(" ]=Tot-Dpt] Click to Rotate the Graph"));
  EXPECT_EQ(Text(m.Label1[6]), "56.3");
  EXPECT_EQ(Text(m.Label1[7]), " 106.9 Cnts");
  EXPECT_EQ(Text(m.Label1[8]), "06.50");
  EXPECT_EQ(r.services.applied, 1);
  EXPECT_EQ(r.services.repaints, 1);
  EXPECT_EQ(s.records.RecordLength, 1608);
  EXPECT_EQ(p.TopX[0], 383.5);  // one camera: the top view follows the side view
}

// The two cuts differ in what the pavilion value means. For cut 6 it is an angle: 40 degrees shows
// as 59.3 % and the depth is 59.3 + 2 + 10 = 71.3. For cut 8 it is already the percentage, 49.5,
// and the depth is 65.8. Label 22, hidden for the brilliant, is visible for both. The rough weight
// is 1, so the yield is the weight times 100.
TEST(RefreshDisplay, PrincessAndEmeraldSnapshots) {
  struct Case {
    int shape;
    double D, ratio, bottom;
    float top;
    double crown, girdle, taper;
    const char* name;
    std::map<int, std::string> label2;
    std::string title1, weight, caption, size, mainPav;
  };
  const Case cases[] = {
      {6, 500, 1, 40, 18, 10, 2, 58, "Prince",
       {{9, "71.3"}, {13, "2.97"}, {15, "59.3"}, {16, "Charni=22.5"}, {17, "2.82"}, {21, "56.5"}, {22, "Gb=58.0Cr=00.0"}},
       "Bot", "0.6810", "Prin 68.1%", "Size=+0.5", "59.3"},
      {8, 600, 1.5, 49.5, 40, 14.3, 2, 22.5, "Emerald",
       {{9, "65.8"}, {13, "2.97"}, {15, "49.5"}, {16, "Charni=27.5"}, {17, "3.95"}, {21, "65.9"}, {22, "Gb=22.5Cr=00.0"}},
       "Bpv", "1.8830", "Emer 188.3%", "Size=+1.5", "49.5"},
  };
  for (const Case& c : cases) {
    Refreshed r;
    PlanRecord& p = r.p();
    p.ShapeType[0] = static_cast<int16_t>(c.shape);
    p.Diameter[0] = c.D;
    p.AspectRatio[0] = c.ratio;
    p.BottomAngle[0] = c.bottom;
    p.TopAngle[0] = c.top;
    p.CrownHeight[0] = c.crown;
    p.Girdle[0] = c.girdle;
    p.TaperAngle[0] = c.taper;
    // In this edit mode with axis selector 0 the first row shows this angle under the title T*,
    // where the brilliant's snapshot has the diameter.
    p.BaseRowAngle[0] = -1.5;
    r.s.planning.ShapeName = c.name;
    r.s.shell.EditMode = 10;
    r.s.shell.AxisSelector = 0;
    r.Run();
    const ParameterWindowModel& w = r.d.main11;
    for (const auto& [i, text] : c.label2) EXPECT_EQ(Text(w.Label2[i]), text) << c.name << " Label2(" << i << ")";
    EXPECT_EQ(w.Label2[22].Visible, true);
    EXPECT_EQ(Text(w.Label1[1]), c.title1);
    EXPECT_EQ(Text(w.Label1[0]), "T*");
    EXPECT_EQ(Text(w.Label2[0]), "-1.5");
    EXPECT_EQ(Text(w.Label5), c.weight);
    EXPECT_EQ(Text(w.rndlab), c.caption);
    EXPECT_EQ(Text(w.Label1[15]), c.size);
    EXPECT_EQ(Text(r.d.main1.Label1[5]), c.mainPav);
  }
}

// The value labels need the side view, photo mode off, the box checked and a plan that is nearly
// upright: a rotation of 0.9 still shows them, while 2 and -1 hide them. Label 7, the weight,
// stays visible in all of these cases.
TEST(RefreshDisplay, ValueLabelsFollowViewAndTilt) {
  struct Case {
    int16_t photo, side;
    double rz;
    bool checked, shown;
  };
  const Case cases[] = {{0, 1, 0, true, true},   {0, 1, 0.9, true, true}, {0, 1, 2, true, false},
                        {0, 1, -1, true, false}, {1, 1, 0, true, false},  {0, 0, 0, true, false},
                        {0, 1, 0, false, false}};
  for (const Case& c : cases) {
    Refreshed r;
    r.s.shell.PhotoMode = c.photo;
    r.s.shell.SideView = c.side;
    r.p().RotationZ[0] = c.rz;
    r.services.labels_checked = c.checked;
    r.Run();
    EXPECT_EQ(r.d.main1.Label1[0].Visible, c.shown) << c.rz;
    EXPECT_EQ(r.d.main1.Label1[7].Visible, true);
    // Hidden labels get no position either, so a display that applies the model must not expect
    // one.
    EXPECT_EQ(r.d.main1.Label1[0].Left.has_value(), c.shown);
  }
}

// With a rough weight as small as 0.005 the refresh leaves the yield and size labels without a
// text, so whatever they showed before stays. The weight isn't replaced by 1 here, as a weight of
// 0 is.
TEST(RefreshDisplay, SmallRoughKeepsYieldAndSizeLabels) {
  Refreshed r;
  r.s.records.RoughWeight = 0.005f;
  r.Run();
  EXPECT_FALSE(r.d.main12_llb1_2.Text.has_value());
  EXPECT_FALSE(r.d.main11.Label2[16].Text.has_value());
  EXPECT_FALSE(r.d.main11.Label1[15].Text.has_value());
  // Two carats and more read as whole carats.
  Refreshed big;
  // The window's width is the upper bound of the diameter. At the usual 767 the stone would be cut
  // back to about 1.76 carats and miss this case; with 1000 the diameter of 900 passes and weighs
  // 1.069 * (900 / 650)^3, about 2.84 carats, which reads as 3.00.
  big.services.width = 1000;
  big.p().Diameter[0] = 900;
  big.Run();
  ASSERT_GE(big.p().Weight[0], 2);
  EXPECT_EQ(big.s.planning.WeightClass, 0);
  EXPECT_EQ(big.s.planning.SizeText, vb::CStr(static_cast<int64_t>(vb::RoundHalfEven(big.p().Weight[0]))) + ".00");
}

}  // namespace
}  // namespace dorva
