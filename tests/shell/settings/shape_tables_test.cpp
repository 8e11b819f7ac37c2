/*
 * Follows the shape tables from their file names, through the fill of the planning tables from a
 * 100-slot record, to the windows that load, show, save and apply them. The plain tests work on
 * values in memory, while the window tests use the station folder with table saving switched on.
 * Those check both results of an Unload: the bytes in the file and the tables in the shared
 * planning state. The cut in ShapeType decides which file a window opens, so tests that need a
 * particular cut set it before loading.
 */
#include "shell/settings/shape_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sys/stat.h>

#include "planning/planning_services.h"
#include "planning/standards.h"
#include "platform/runtime/vb_text.h"
#include "settings_fixture.h"
#include "shell/settings/settings_text.h"
#include "shell/settings/settings_windows.h"
#include "shell/settings/shape_table_editors.h"

namespace dorva::settings::test {
namespace {

// The names can't be built from one suffix per cut. Cut 1 has no suffix except in mxmn1, cut 9
// writes crit_T with a capital, which counts on a case-sensitive file system, and cut 10 shares
// clas_w and mxmn_w with cut 8 but has crit_n, set0_n and pet0_n to itself.
TEST(SettingsTableNames, TwelveCutsFiveKindsWithAndWithoutPrefix) {
  // clas, crit, mxmn, set0, pet0 for ShapeType 1..12.
  const char* const names[12][5] = {
      {"clas", "crit", "mxmn1", "set0", "pet0"},
      {"clas_m", "crit_m", "mxmn_m", "set0_m", "pet0_m"},
      {"clas_p", "crit_p", "mxmn_p", "set0_p", "pet0_p"},
      {"clas_o", "crit_o", "mxmn_o", "set0_o", "pet0_o"},
      {"clas_h", "crit_h", "mxmn_h", "set0_h", "pet0_h"},
      {"clas_r", "crit_r", "mxmn_r", "set0_r", "pet0_r"},
      {"clas_b", "crit_b", "mxmn_b", "set0_b", "pet0_b"},
      {"clas_w", "crit_w", "mxmn_w", "set0_w", "pet0_w"},
      {"clas_t", "crit_T", "mxmn_t", "set0_t", "pet0_t"},
      {"clas_w", "crit_n", "mxmn_w", "set0_n", "pet0_n"},
      {"clas_l", "crit_l", "mxmn_l", "set0_l", "pet0_l"},
      {"clas_s", "crit_s", "mxmn_s", "set0_s", "pet0_s"},
  };
  const TableKind kinds[5] = {TableKind::kClass, TableKind::kCritical, TableKind::kMaxMin, TableKind::kStandards,
                              TableKind::kAutoPlan};
  for (int shape = 1; shape <= 12; ++shape) {
    for (int k = 0; k < 5; ++k) {
      const std::string name = names[shape - 1][k];
      // A prefix of four blanks counts as no prefix, the same as an empty one; any blanks left in
      // the name would make a different file. A real prefix goes in front unchanged, with its own
      // separators.
      EXPECT_EQ(ShapeTableFileName(kinds[k], shape, "    "), name) << shape << " " << k;
      EXPECT_EQ(ShapeTableFileName(kinds[k], shape, ""), name);
      EXPECT_EQ(ShapeTableFileName(kinds[k], shape, "\\co\\"), "\\co\\" + name);
    }
  }
  EXPECT_EQ(ShapeNameOf(6), "Prince");
  EXPECT_EQ(ShapeNameOf(12), "SqrRad");
}

// Entries 4 and 5 are the two ends of the best range, and each moves outward by a small margin.
// For the bottom angle 4 is the low end, so 40.5 and 41 become 40.48 and 41.02. For the table 4 is
// the high end, so 60 and 58 become 60.02 and 57.98.
TEST(SettingsTableFill, ClassBoundsAreWidenedAroundTheBestClasses) {
  vb::DoubleSlots s{};
  s[13] = 40.5;  // pavilion angle bound, entry 4
  s[14] = 41.0;  // entry 5
  s[40] = 60;    // table bound, entry 4
  s[41] = 58;    // entry 5
  s[58] = 1.3;   // length/width, entry 4
  s[59] = 1.5;   // entry 5
  s[0] = 9;      // score of class 1
  s[80] = 16.5;  // crown height, entry 8
  PlanningState p;
  FillClassTable(s, p);
  WidenClassBounds(p.ClassTable);
  EXPECT_DOUBLE_EQ(p.ClassTable.BottomAngle[4], 40.5 - 0.02);
  EXPECT_DOUBLE_EQ(p.ClassTable.BottomAngle[5], 41.0 + 0.02);
  EXPECT_DOUBLE_EQ(p.ClassTable.Table[4], 60 + 0.02);
  EXPECT_DOUBLE_EQ(p.ClassTable.Table[5], 58 - 0.02);
  // The ratio is held as a float, widened in double and rounded back to float. The expected value
  // takes the same steps, which is why an exact comparison works here.
  EXPECT_EQ(p.ClassTable.AspectRatio[4], static_cast<float>(static_cast<double>(1.3f) - 0.004));
  EXPECT_EQ(p.ClassTable.AspectRatio[5], static_cast<float>(static_cast<double>(1.5f) + 0.004));
  EXPECT_DOUBLE_EQ(p.ClassTable.CrownHeight[8], 16.52);
  // A bound that is 0 in the record is widened like any other and ends up at -0.02.
  EXPECT_DOUBLE_EQ(p.ClassTable.TotalDepth[0], -0.02);
  EXPECT_EQ(p.ClassScores[0], 9);
  EXPECT_EQ(p.ClassTable.BottomAngle[9], 0);  // entry 9 belongs to grading
}

// Each expected number is 1000 plus the slot it has to come from, so a column that starts one slot
// off shows at once. The same record feeds all five fills, since each of them reads its own layout
// from the 100 slots.
TEST(SettingsTableFill, EveryLayoutSlotLandsInItsEntry) {
  vb::DoubleSlots s{};
  for (int i = 0; i < 100; ++i) s[static_cast<std::size_t>(i)] = 1000 + i;  // each value names its slot
  PlanningState p;
  FillMaxMinTable(s, p);
  const SymmetryBounds& m = p.SymmetryClassTable;
  EXPECT_EQ(m.Dia[7], 1007);
  EXPECT_EQ(m.Bot[0], 1009);
  EXPECT_EQ(m.Top[0], 1018);
  EXPECT_EQ(m.Hgt[0], 1027);
  EXPECT_EQ(m.Tht[0], 1036);
  EXPECT_EQ(m.Tbl[0], 1045);
  EXPECT_EQ(m.Grd[0], 1054);
  EXPECT_EQ(m.Tkout[0], 1063);
  EXPECT_EQ(m.Tkopn[7], 1079);
  EXPECT_EQ(m.TblOff[7], 1088.0f);
  EXPECT_EQ(m.Pht[0], 1094);
  EXPECT_EQ(m.Pht[4], 1098);
  // Slot 99 is not copied: had it been, this entry would hold 1099.
  EXPECT_EQ(m.Pht[5], 0);
  const WeightAdjusts& w = p.WeightAdjustTable;
  // The weight adjusts sit in the gaps between the eight-entry columns: Dia takes slots 0..7,
  // Round slot 8, Bot starts at 9, and so on in steps of nine up to Emerald at 71. The last four
  // break the pattern and stand together in slots 90..93.
  EXPECT_EQ((std::array<double, 12>{w.Round, w.Marquise, w.Pear, w.Oval, w.Heart, w.Princess, w.Baguette, w.Emerald,
                                    w.Triangle, w.Radiant, w.Trilliant, w.SqrRad}),
            (std::array<double, 12>{1008, 1017, 1026, 1035, 1044, 1053, 1062, 1071, 1090, 1091, 1092, 1093}));

  // Eighteen low bounds come first, then the eighteen high bounds that belong to them: entry k has
  // its low bound in slot k and its high bound in slot 18 + k.
  FillCriticalTable(s, p);
  EXPECT_EQ(p.CriticalWeightTable.Low[0], 1000);
  EXPECT_EQ(p.CriticalWeightTable.Low[17], 1017);
  EXPECT_EQ(p.CriticalWeightTable.High[0], 1018);
  EXPECT_EQ(p.CriticalWeightTable.High[17], 1035);

  // The standards and auto-plan records share one layout of twelve rows per column, so row r has
  // its bottom angle in slot r, top angle in 12 + r, crown height in 24 + r and girdle in 36 + r.
  FillStandardsTable(s, p);
  EXPECT_EQ(p.StandardsTable.BottomAngle[11], 1011);
  EXPECT_EQ(p.StandardsTable.TopAngle[0], 1012);
  EXPECT_EQ(p.StandardsTable.CrownHeight[0], 1024);
  EXPECT_EQ(p.StandardsTable.Girdle[11], 1047);
  FillAutoPlanTable(s, p);
  EXPECT_EQ(p.AutoPlanTable.CrownHeight[11], 1035.0f);
  EXPECT_EQ(p.AutoPlanTable.Girdle[0], 1036);

  // The class columns are nine slots apart, starting with the bottom angle at slot 9. The values
  // arrive exactly as stored, because widening the bounds is a separate step that isn't called
  // here.
  FillClassTable(s, p);
  EXPECT_EQ(p.ClassTable.TopAngle[0], 1018);
  EXPECT_EQ(p.ClassTable.TotalDepth[0], 1027);
  EXPECT_EQ(p.ClassTable.Table[0], 1036);
  EXPECT_EQ(p.ClassTable.Girdle[0], 1045);
  EXPECT_EQ(p.ClassTable.AspectRatio[0], 1054.0f);
  EXPECT_EQ(p.ClassTable.PavilionDepth[8], 1071);
  EXPECT_EQ(p.ClassTable.CrownHeight[8], 1080);
}

// Total depth is 50 tan(bottom angle) plus crown height and girdle: 43.46 + 15 + 3 = 61.46, shown
// as 61.5. The table is 100 less twice the crown height over the tangent of the top angle: 100 -
// 30 / 0.6745 = 55.52, shown as 55.5.
TEST(SettingsTableFill, DerivedColumnsAndDepthLabels) {
  EXPECT_EQ(DerivedTotalDepth(41, 15, 3), "61.5");
  EXPECT_EQ(DerivedTable(34, 15), std::string("55.5"));
  // A top angle of 0 has a tangent of 0 and would mean a division by zero, so there is no value at
  // all.
  EXPECT_FALSE(DerivedTable(0, 15));
  EXPECT_EQ(PavilionDepthLabel(41), "43.46");
  // From -99 on an angle stands for "no bound" and its label is blank; -98.9 is still worked out
  // like any other angle.
  EXPECT_EQ(PavilionDepthLabel(-99), "");
  EXPECT_EQ(PavilionDepthLabel(-98.9), vb::Format(50 * std::tan(-98.9 * kDegToRad), "0.00"));
}

class SettingsTableWindows : public SettingsFixture {
 protected:
  // Without this an Unload would fill the planning tables but leave the files as they were. Tests
  // that need that case switch it off again themselves.
  SettingsTableWindows() { state_.shell.settings.AllowTableSave = 1; }
};

TEST_F(SettingsTableWindows, DisplayRulesRewriteValuesAsTheWindowsShowThem) {
  struct Case {
    SettingsWindow window;
    const char* file;
    double stored;
    const char* shown;
    double written;
  };
  // Each kind has its own rule for what is shown. The class and max/min windows blank large
  // negative values, -150 and -100 here, but keep -98 and -99.5. The critical window blanks 0 and
  // below. The standards and auto-plan windows turn 0 and below into 2, yet keep a small positive
  // value such as 0.5.
  const Case cases[] = {
      {SettingsWindow::clas, "clas", -150, "", 0},     {SettingsWindow::clas, "clas", -98, "-98", -98},
      {SettingsWindow::crit, "crit", 0, "", 0},        {SettingsWindow::crit, "crit", -1, "", 0},
      {SettingsWindow::mxmn1, "mxmn1", -100, "", 0},   {SettingsWindow::mxmn1, "mxmn1", -99.5, "-99.5", -99.5},
      {SettingsWindow::set0, "set0", 0, "2", 2},       {SettingsWindow::pet0, "pet0", -4, "2", 2},
      {SettingsWindow::set0, "set0", 0.5, "0.5", 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.stored));
    // Slot 2 is a plain box in every window; the rest of the record holds 7.
    std::vector<std::pair<int, double>> slots;
    for (int i = 0; i < 100; ++i) slots.push_back({i, i == 2 ? c.stored : 7.0});
    WriteBytes(At(c.file), DoubleRecord(slots));
    std::unique_ptr<SettingsEditor> w = MakeSettingsEditor(c.window, ctx());
    w->Load();
    EXPECT_EQ(w->box(2), c.shown);
    // No box has been edited, yet the file changes, because Unload stores what the boxes show:
    // -150 became an empty box, and an empty box is stored as 0.
    w->Unload();
    Bytes now = ReadBytes(At(c.file));
    EXPECT_EQ(DoubleAt(now, 2), c.written);
    EXPECT_EQ(DoubleAt(now, 99), 7.0);  // past the boxes
  }
  EXPECT_TRUE(op_.shown().empty());
}

TEST_F(SettingsTableWindows, StandardsDerivedColumnsFollowTheBoxes) {
  // Row 0 of the first four columns, then the two derived columns at 48 (total depth) and 60
  // (table), deliberately stored with a wrong 1.
  WriteBytes(At("set0"), DoubleRecord({{0, 41}, {12, 34}, {24, 15}, {36, 3}, {48, 1}, {60, 1}}));
  StandardsTableEditor set0(ctx());
  set0.Load();
  EXPECT_EQ(set0.box(48), "61.5");  // recomputed by the show, not the stored 1
  EXPECT_EQ(set0.box(60), "55.5");
  // Rows of zeros show "2"; their derived columns follow the shown values.
  EXPECT_EQ(set0.box(1), "2");
  EXPECT_EQ(set0.box(49), DerivedTotalDepth(2, 2, 2));
  // One edit of the crown height must refresh both columns: total depth goes to 43.46 + 16 + 3,
  // shown as 62.5, and the table narrows.
  set0.SetBox(24, "16");
  EXPECT_EQ(set0.box(48), DerivedTotalDepth(41, 16, 3));
  EXPECT_EQ(set0.box(60), *DerivedTable(34, 16));
  set0.Unload();
  // The file gets the shown text read back as a number, hence 62.5 and not the unrounded 62.46.
  EXPECT_DOUBLE_EQ(DoubleAt(ReadBytes(At("set0")), 48), vb::Val(DerivedTotalDepth(41, 16, 3)));
  EXPECT_EQ(state_.planning.StandardsTable.CrownHeight[0], 16);
}

// The planning room's neighbours: table windows load through the settings.
struct StandardsServices : PlanningServices {
  SettingsContext& ctx;
  std::vector<std::string> statuses;
  // Counts the table reads that ApplyStandard asks for; 0 means that the rows already in memory
  // served.
  int loads = 0;
  explicit StandardsServices(SettingsContext& c) : ctx(c) {}
  void ReportStoneTooSmall() override {}
  double MainScaleWidth() const override { return 768; }
  bool ValueLabelsChecked() const override { return false; }
  void SetTimer3(bool) override {}
  void ShowStatus(const std::string& text) override { statuses.push_back(text); }
  void ApplyDisplay(const ProportionDisplay&) override {}
  void RepaintMain() override {}
  void LoadAndUnload(::dorva::SettingsWindow window) override {
    ++loads;
    // The planning room's windows are the first ones of the settings list.
    settings::LoadAndUnload(static_cast<SettingsWindow>(window), ctx);
  }
};

// Reading a cut's standards file marks the table as that cut's, so its rows
// apply without another read; a plan on another cut reads its own file.
TEST_F(SettingsTableWindows, StandardsReadForACutApplyToThatCut) {
  struct Case {
    int16_t cut;
    const char* file;
    double bottom, top, crown, girdle;  // row 0
  };
  // The two files differ in every column, so rows taken from the wrong cut can't pass by chance.
  const Case cases[] = {{1, "set0", 40.8, 34.5, 15.5, 3.5}, {8, "set0_w", 43, 31, 12, 2.5}};
  for (const Case& c : cases)
    WriteBytes(At(c.file), DoubleRecord({{0, c.bottom}, {12, c.top}, {24, c.crown}, {36, c.girdle}}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    state_.CurrentPlan = 0;
    state_.plan.ShapeType[0] = c.cut;
    // The window is named set0 for every cut; with cut 8 in the current plan it opens set0_w.
    LoadAndUnload(SettingsWindow::set0, ctx());
    EXPECT_EQ(state_.planning.StandardsShape, c.cut);
    StandardsServices services(ctx());
    // StandardsShape now matches the plan's cut, so the rows in memory are used: no read and no
    // status text.
    EXPECT_TRUE(ApplyStandard(state_, services, 0));
    EXPECT_EQ(services.loads, 0);
    EXPECT_TRUE(services.statuses.empty());
    EXPECT_EQ(state_.plan.BottomAngle[0], c.bottom);
    EXPECT_EQ(state_.plan.TopAngle[0], static_cast<float>(c.top));
    EXPECT_EQ(state_.plan.CrownHeight[0], c.crown);
    EXPECT_EQ(state_.plan.Girdle[0], c.girdle);
  }
  // The table holds the emerald's rows; a brilliant plan reads "set0" again.
  state_.plan.ShapeType[0] = 1;
  // StandardsShape is still 8 from the loop while the plan's cut is 1, so ApplyStandard has to
  // call LoadAndUnload before it can use a row. Getting 40.8 and not 43 proves that set0 was read.
  StandardsServices services(ctx());
  EXPECT_TRUE(ApplyStandard(state_, services, 0));
  EXPECT_EQ(services.loads, 1);
  EXPECT_EQ(state_.planning.StandardsShape, 1);
  EXPECT_EQ(state_.plan.BottomAngle[0], 40.8);
  EXPECT_TRUE(op_.shown().empty());
}

// Goes through one class window: the values that opening sets for the cut, the redraw after an
// edit, and an Unload with saving off. A critical window follows, to show which of the opening
// values it leaves alone.
TEST_F(SettingsTableWindows, OpeningValuesAndSavesFollowTheSettings) {
  // Cut 10 also proves the shared file name: its class table is clas_w, the one cut 8 uses. The
  // weight adjust and girdle allowance set next must be picked from the Radiant fields.
  state_.plan.ShapeType[0] = 10;  // Radiant
  state_.planning.WeightAdjustTable.Radiant = 55;
  state_.shell.settings.ShapeGirdleAllowance.Radiant = 140;
  Bytes clas_w = DoubleRecord({{9, 40.5}, {99, 3}});
  WriteBytes(At("clas_w"), clas_w);
  ClassTableEditor clas(ctx());
  clas.Load();
  EXPECT_EQ(clas.file_name(), "clas_w");
  EXPECT_EQ(state_.planning.WeightAdjust, 55);
  EXPECT_EQ(state_.planning.GirdleAllowance, 140);
  EXPECT_EQ(state_.planning.ShapeName, "Radiant");
  EXPECT_EQ(clas.pavilion_labels()[0], "42.70");  // 50 tan 40.5 degrees
  EXPECT_EQ(clas.focus_box(), 9);
  clas.SetBox(9, "-120");
  // Refresh applies the display rule to the edited text: -120 lies in the blanked range, so both
  // the box and its pavilion label go empty.
  clas.Refresh();
  EXPECT_EQ(clas.box(9), "");
  EXPECT_EQ(clas.pavilion_labels()[0], "");
  // Box 10 is the second bottom angle, entry 1 of the column that starts at slot 9; its value is
  // looked for in the table after the Unload.
  clas.SetBox(10, "41");

  // Saving switched off: the tables fill, the file stays as it was.
  state_.shell.settings.AllowTableSave = 0;
  clas.Unload();
  EXPECT_EQ(ReadBytes(At("clas_w")), clas_w);
  // The Unload fills and widens the table from the boxes even though nothing is written: 41
  // becomes 40.98.
  EXPECT_DOUBLE_EQ(state_.planning.ClassTable.BottomAngle[1], 41 - 0.02);

  // crit and set0 set WeightAdjust but leave the girdle allowance alone.
  state_.planning.GirdleAllowance = 1;
  WriteBytes(At("crit_n"), DoubleRecord({}));
  LoadAndUnload(SettingsWindow::crit, ctx());
  EXPECT_EQ(state_.planning.GirdleAllowance, 1);
  EXPECT_EQ(state_.planning.WeightAdjust, 55);
}

// An Unload that would write the same bytes must not write at all. Loading still has its effect on
// the planning state, as the Round weight adjust from slot 8 shows at the end.
TEST_F(SettingsTableWindows, MaxMinRewriteLeavesAnUnchangedFileUntouched) {
  Bytes mxmn = DoubleRecord({{0, 5}, {8, 130}, {98, 0.5}});
  // These bytes must survive as well, so the comparison covers the whole file and not just the
  // first 800 bytes.
  mxmn.insert(mxmn.end(), {1, 2, 3});  // a part record past record 1
  WriteBytes(At("mxmn1"), mxmn);
  struct stat before{};
  // If stat failed here and below, two zeroed structs would compare equal, so the test stops at
  // once instead.
  ASSERT_EQ(::stat(At("mxmn1").c_str(), &before), 0);
  MaxMinTableEditor mx(ctx());
  mx.Load();
  EXPECT_EQ(mx.caption(), "mxmn1");
  // Not every slot has a visible box. Slots 80 and 89 lie between the columns of the max/min
  // layout, whereas 8 and 93 hold weight adjusts.
  EXPECT_FALSE(mx.BoxVisible(5));
  EXPECT_TRUE(mx.BoxVisible(8));
  EXPECT_FALSE(mx.BoxVisible(80));
  EXPECT_FALSE(mx.BoxVisible(89));
  EXPECT_TRUE(mx.BoxVisible(93));
  mx.Unload();
  struct stat after{};
  ASSERT_EQ(::stat(At("mxmn1").c_str(), &after), 0);
  EXPECT_EQ(before.st_ino, after.st_ino);  // not replaced
  EXPECT_EQ(ReadBytes(At("mxmn1")), mxmn);
  EXPECT_FALSE(Exists("mxmn1.bak"));
  EXPECT_EQ(state_.planning.WeightAdjustTable.Round, 130);
}

}  // namespace
}  // namespace dorva::settings::test
