/*
 * Checks how the fitting window reads its settings at Load, applies them and writes them at
 * Unload, with real settings files in a temp folder. A second run is imitated by resetting the
 * shared state and calling Make(), which builds a new store, host and core on the same folder;
 * whatever returns must then have come from disk. Stored values have to be saved between
 * constructing the Window and calling Loaded(). Several tests compare the whole file after two
 * unloads, so a value that drifts or changes its form in a round trip is caught.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <locale>

#include "fitting/window/fitting_settings.h"
#include "support/temp_dir.h"
#include "window_fixture.h"

namespace dorva::fitting {
namespace {

using wintest::Window;

// The twelve default sections of a clean first load, written out by hand
// from the table of default proportions.
constexpr const char* kShapeDefaultFixture =
    "[ShapeDft1]\nShape=Brill\nBottomAngle=41\nTopAngle=35\nGirdle=3\nCrown=14.4\nLWRatio=1\nTaper=0\nCorner=0\n"
    "[ShapeDft2]\nShape=Marqs\nBottomAngle=41\nTopAngle=34.5\nGirdle=5\nCrown=14.4\nLWRatio=2\nTaper=0\nCorner=0\n"
    "[ShapeDft3]\nShape=Pear\nBottomAngle=41\nTopAngle=34.5\nGirdle=5\nCrown=14.4\nLWRatio=1.5\nTaper=0\nCorner=0\n"
    "[ShapeDft4]\nShape=Oval\nBottomAngle=41\nTopAngle=34.5\nGirdle=5\nCrown=14.4\nLWRatio=1.35\nTaper=0\nCorner=0\n"
    "[ShapeDft5]\nShape=Heart\nBottomAngle=41\nTopAngle=34.5\nGirdle=5\nCrown=14.4\nLWRatio=1\nTaper=0\nCorner=0\n"
    "[ShapeDft6]\nShape=Princ\nBottomAngle=41\nTopAngle=18\nGirdle=2.5\nCrown=8\nLWRatio=1\nTaper=58\nCorner=0\n"
    "[ShapeDft7]\nShape=Bugut\nBottomAngle=46.5\nTopAngle=30\nGirdle=2.5\nCrown=11\nLWRatio=1.5\nTaper=100\nCorner=0\n"
    "[ShapeDft8]\nShape=Emrld\nBottomAngle=46.5\nTopAngle=30\nGirdle=2.5\nCrown=11\nLWRatio=1.5\nTaper=15\nCorner=0\n"
    "[ShapeDft9]\nShape=Trian\nBottomAngle=41\nTopAngle=34\nGirdle=4\nCrown=12\nLWRatio=1.15\nTaper=15\nCorner=0\n"
    "[ShapeDft10]\nShape=Radi\nBottomAngle=41\nTopAngle=30\nGirdle=2.5\nCrown=11\nLWRatio=1.2\nTaper=58\nCorner=10\n"
    "[ShapeDft11]\nShape=Tril\nBottomAngle=45\nTopAngle=34\nGirdle=2\nCrown=13\nLWRatio=1.8\nTaper=58\nCorner=10\n"
    "[ShapeDft12]\nShape=P001\nBottomAngle=43\nTopAngle=29\nGirdle=6\nCrown=12\nLWRatio=6\nTaper=58\nCorner=10\n";

TEST(FittingWindowSettings, CleanFirstLoadWritesTheDefaultSectionsAndShowsTheDefaults) {
  Window w;
  FittingCore& f = w.Loaded();
  // Compares the entire file, so a first load may write these twelve sections in this order and
  // nothing else.
  EXPECT_EQ(test::ReadText(w.SettingsFile()), kShapeDefaultFixture);

  // Shape boxes, rotations and size.
  EXPECT_EQ(f.txtAspectRatio.Value(), 1);
  EXPECT_EQ(f.txtTopAngle.Value(), 35);
  EXPECT_EQ(f.txtBottomAngle.Value(), 41);
  // Girdle 5, crown 15 and taper 20 differ from the 3, 14.4 and 0 of [ShapeDft1], so the boxes are
  // not filled from that section.
  EXPECT_EQ(f.txtGirdle.Value(), 5);
  EXPECT_EQ(f.txtCrownHt.Value(), 15);
  EXPECT_EQ(f.txtTaper.Value(), 20);
  EXPECT_EQ(f.scrShapeRotX.Value(), 0);
  EXPECT_EQ(f.scrShapeRotY.Value(), 0);
  EXPECT_EQ(f.scrShapeRotZ.Value(), 0);
  EXPECT_EQ(f.scrEnlarge.Value(), 1);
  // The plan keeps its brilliant and no function key ran.
  EXPECT_EQ(w.s.plan.ShapeType[0], 1);
  // Cut n has key 111 + n, so cuts 1 to 12 use 112 to 123; the range also catches 111, which a cut
  // of 0 would give.
  for (auto [key, shift] : w.host->hot_keys) EXPECT_FALSE(key >= 111 && key <= 123) << key;
  EXPECT_EQ(w.s.plan.TopAngle[0], 35.0f);
  EXPECT_EQ(w.s.plan.TaperAngle[0], 20);
  EXPECT_EQ(f.txtDensity, kFreshDensity);  // carats per cubic mm
  EXPECT_EQ(f.scrResolution.Value, 1);
  EXPECT_EQ(f.scrPlaneHt.Value, 5);
  EXPECT_EQ(f.scrLightBGCutoff.Value, 64);
  EXPECT_EQ(f.scrDarkBGCutoff.Value, 32);
  for (const CheckBoxModel* c : {&f.chkFitWhilePos, &f.chkPosFWP, &f.chkFitCourseRot, &f.chkFitFineRot,
                                 &f.chkFitFindInit, &f.chkFinalJog})
    EXPECT_EQ(c->Value(), 1);
  for (const CheckBoxModel* c : {&f.chkLockRotX, &f.chkLockRotY, &f.chkLockRotZ, &f.chkLockShiftX,
                                 &f.chkLockShiftY, &f.chkLockShiftZ})
    EXPECT_EQ(c->Value(), 0);
  EXPECT_EQ(f.optFitOption, 0);
  EXPECT_TRUE(f.mnusetbase.Checked);
  // Course rotation, fine rotation, fit option 0 and final jog, in that order.
  EXPECT_EQ(f.Fitter().FitOptions(), 1 + 2 + 4 + 8);
  EXPECT_EQ(f.Fitter().LockOptions(), 0);
  EXPECT_TRUE(f.Fitter().FindInitialPosition);
  // The process values of the load; a shape exists from the load on.
  EXPECT_TRUE(w.s.shell.FitFinished);
  EXPECT_EQ(w.s.shell.EditMode, 1);
  EXPECT_FALSE(w.s.acq.ImageSeriesReady);
  ASSERT_TRUE(f.CurrentShape());
  EXPECT_EQ(f.Fitter().Shape(), f.CurrentShape());
  EXPECT_TRUE(f.fraFitting);
  EXPECT_FALSE(f.fraSettings);
  // The list counts from 0 and the sections from 1, so entry 3 is [ShapeDft4], the oval.
  EXPECT_EQ(f.ShapeDefaultList()[3].AspectRatio, 1.35f);
  // Sections 13 to 20 are missing: their read defaults.
  EXPECT_EQ(f.ShapeDefaultList()[12].CrownHeight, 20);
  EXPECT_EQ(f.ShapeDefaultList()[12].Corner, 20);
}

TEST(FittingWindowSettings, FitOptionBitSetsFollowTheCheckBoxes) {
  // Fit bits are 1 course, 2 fine, 4 binary, 8 final jog. Lock bits are 1, 2, 4 for shift X, Y, Z
  // and 8, 16, 32 for rotation X, Y, Z. Course with binary gives 5, and locking rotation Y gives
  // 16.
  struct Case {
    int course, fine, binary, finalJog, lsx, lsy, lsz, lrx, lry, lrz;
    int32_t fit, lock;
  };
  const Case cases[] = {
      {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 15, 0},  {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 63},
      {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 1},   {0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 2, 2},
      {0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 4, 4},   {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 8, 8},
      {1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 5, 16},  {0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 10, 32},
  };
  Window w;
  FittingCore& f = w.Loaded();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fit * 100 + c.lock);
    f.chkFitCourseRot.SetValue(c.course);
    f.chkFitFineRot.SetValue(c.fine);
    // Option 0 is the binary fit that sets bit 4, so the column is turned round here.
    f.SetFitOption(c.binary ? 0 : 1);
    f.chkFinalJog.SetValue(c.finalJog);
    f.chkLockShiftX.SetValue(c.lsx);
    f.chkLockShiftY.SetValue(c.lsy);
    f.chkLockShiftZ.SetValue(c.lsz);
    f.chkLockRotX.SetValue(c.lrx);
    f.chkLockRotY.SetValue(c.lry);
    f.chkLockRotZ.SetValue(c.lrz);
    EXPECT_EQ(f.Fitter().FitOptions(), c.fit);
    EXPECT_EQ(f.Fitter().LockOptions(), c.lock);
  }
  f.chkFitFindInit.SetValue(0);
  EXPECT_FALSE(f.Fitter().FindInitialPosition);
  // The two "Fit While Positioning" boxes follow each other and settle.
  int clicks = 0;
  // Keeps the window's own handler, so the counting wrapper still passes the click on to the other
  // box.
  auto mirror = f.chkPosFWP.OnClick;
  f.chkPosFWP.OnClick = [&] {
    ++clicks;
    mirror();
  };
  f.chkFitWhilePos.SetValue(0);
  EXPECT_EQ(f.chkPosFWP.Value(), 0);
  // The mirrored box clicks once and writes 0 back to a box that already holds 0, which ends the
  // exchange; more clicks would mean the two keep triggering each other.
  EXPECT_EQ(clicks, 1);
  f.chkPosFWP.SetValue(1);
  EXPECT_EQ(f.chkFitWhilePos.Value(), 1);
}

TEST(FittingWindowSettings, UnloadThenLoadRestoresEveryKey) {
  Window w;
  {
    // This reference lives in a block of its own because Make() below destroys the core it refers
    // to.
    FittingCore& f = w.Loaded();
    PlanRecord& p = w.s.plan;
    p.ShapeType[0] = 4;
    p.AspectRatio[0] = 1.35;
    p.TopAngle[0] = 33.5f;
    p.BottomAngle[0] = 40.8;
    p.Girdle[0] = 3.5;
    p.CrownHeight[0] = 13.25;
    p.TaperAngle[0] = 57;
    // Takes the plan, rotations included, into the shape, so the shape's own values are set after
    // it.
    f.convertto_Click();
    f.CurrentShape()->SetRotationX(10);
    f.CurrentShape()->SetRotationY(-20);
    f.CurrentShape()->SetRotationZ(30);
    f.CurrentShape()->SetShiftX(12);
    f.CurrentShape()->SetShiftY(-7);
    f.CurrentShape()->SetShiftZ(3);
    f.CurrentShape()->SetEnlargement(1.25f);
    f.txtRadius = "96";
    f.scrResolution.Set(3);
    f.scrPlaneHt.Set(2);
    f.txtDensity = "3.52";
    f.mnusetbase.Checked = false;
    f.scrLightBGCutoff.Set(100);
    f.scrDarkBGCutoff.Set(20);
    f.SetFitOption(1);
    f.chkFitCourseRot.SetValue(0);
    f.chkLockRotY.SetValue(1);
    f.chkLockShiftZ.SetValue(1);
    f.chkFinalJog.SetValue(0);
    f.Width = 9000;
    f.Height = 7000;
    f.Top = 300;
    f.Left = 450;
    // The newest file goes to the front, which is why b.shp, added second, is stored under " 1".
    f.AddRecentFile("/tmp/a.3dd");
    f.AddRecentFile("/tmp/b.shp");
    f.Unload();
  }
  const std::string first = test::ReadText(w.SettingsFile());
  // A separate store on the same folder reads what reached the disk, not what the window's store
  // may hold in memory.
  UserSettingsStore reader(w.SettingsFolder());
  EXPECT_EQ(reader.GetSetting(kSettingsApp, "Shape", "Type"), "4");
  EXPECT_EQ(reader.GetSetting(kSettingsApp, "Shape", "AspectRatio"), "1.35");
  EXPECT_EQ(reader.GetSetting(kSettingsApp, "Shape", "CrownHt"), "13.25");
  EXPECT_EQ(reader.GetSetting(kSettingsApp, "Shape", "Enlargement"), "1.25");
  // Stored as mm per unit, the inverse of the 100 units per mm in the state.
  EXPECT_EQ(reader.GetSetting(kSettingsApp, "Settings", "Calibration"), "0.01");
  EXPECT_EQ(reader.GetSetting(kSettingsApp, "Settings", "SetBase"), "False");
  EXPECT_EQ(reader.GetSetting(kSettingsApp, "Fitting", "FitOption"), "1");
  EXPECT_EQ(reader.GetSetting(kSettingsApp, "Recent", " 1"), "/tmp/b.shp");
  // This box is not saved, although it was clicked on neither side here; the other fitting options
  // are.
  EXPECT_FALSE(reader.Find(kSettingsApp, "Fitting", "FitWhilePositioning"));

  // The next run: every value is back, and unloading again writes the same.
  w.s = wintest::WindowState();
  // The state was reset just above, so the values checked below can only come from the settings
  // file.
  w.Make();
  FittingCore& g = w.Loaded();
  const PlanRecord& p = w.s.plan;
  EXPECT_EQ(p.ShapeType[0], 4);
  EXPECT_EQ(p.AspectRatio[0], 1.35);
  EXPECT_EQ(p.TopAngle[0], 33.5f);
  EXPECT_EQ(p.CrownHeight[0], 13.25);
  EXPECT_EQ(p.TaperAngle[0], 57);
  EXPECT_EQ(g.CurrentShape()->RotationX(), 10);
  EXPECT_EQ(g.CurrentShape()->RotationY(), -20);
  EXPECT_EQ(g.CurrentShape()->RotationZ(), 30);
  EXPECT_EQ(g.CurrentShape()->ShiftX(), 12);
  EXPECT_EQ(g.CurrentShape()->ShiftY(), -7);
  EXPECT_EQ(g.CurrentShape()->ShiftZ(), 3);
  EXPECT_EQ(g.CurrentShape()->Enlargement(), 1.25f);
  EXPECT_EQ(g.txtRadius, "96");
  EXPECT_EQ(g.txtDensity, "3.52");
  EXPECT_FALSE(g.mnusetbase.Checked);
  EXPECT_EQ(g.optFitOption, 1);
  EXPECT_EQ(g.chkLockRotY.Value(), 1);
  EXPECT_EQ(g.Width, 9000);
  // The position comes back with the first resize of a normal window.
  g.WindowState = 0;
  // Load brings back the width by itself, but Left and Top wait for this call with WindowState 0.
  g.Resize();
  EXPECT_EQ(g.Left, 450);
  EXPECT_EQ(g.Top, 300);
  ASSERT_EQ(g.RecentList().size(), 2u);
  EXPECT_EQ(g.RecentList()[0], "/tmp/b.shp");
  // The menu array counts from 0 and its captions from 1, so item 1 reads " 2.".
  EXPECT_EQ(g.mnuRecent[1].Caption, " 2. /tmp/a.3dd");
  EXPECT_TRUE(g.mnuRecent[1].Visible);
  EXPECT_FALSE(g.mnuRecent[2].Visible);
  g.Unload();
  // Loading and unloading without a change must give the same bytes, which also covers keys not
  // checked one by one.
  EXPECT_EQ(test::ReadText(w.SettingsFile()), first);
}

TEST(FittingWindowSettings, StoredValuesThatAreNoGoodReadAsDefaults) {
  struct Case {
    const char* section;
    const char* key;
    const char* text;
  };
  const Case stored[] = {
      {"Shape", "Type", "13"},           // no cut code: no function key
      {"Shape", "TopAngle", "34,5"},     // not the plain form
      {"Shape", "Enlargement", "12"},    // above the size box
      {"Settings", "Density", "dense"},  // no number
      {"Fitting", "FitOption", "5"},     // changes nothing
      {"Fitting", "CourseRotFit", "x"},  // its default, 1
      {"Recent", " 1", ""},              // skipped
      {"Recent", " 2", "/tmp/r.3dd"},
  };
  Window w;
  // Saved before Loaded(), because the load is what reads them.
  for (const Case& c : stored) ASSERT_TRUE(w.store->SaveSetting(kSettingsApp, c.section, c.key, c.text));
  FittingCore& f = w.Loaded();
  EXPECT_EQ(w.s.plan.ShapeType[0], 1);
  for (auto [key, shift] : w.host->hot_keys) EXPECT_FALSE(key >= 111 && key <= 123) << key;
  EXPECT_EQ(f.txtTopAngle.Value(), 35);
  // A number outside the range is held at the nearest limit, 12 becoming 10, whereas text that is
  // no number falls back to the default.
  EXPECT_EQ(f.scrEnlarge.Value(), 10);
  EXPECT_EQ(f.txtDensity, kFreshDensity);  // carats per cubic mm
  EXPECT_EQ(f.optFitOption, 0);
  EXPECT_EQ(f.chkFitCourseRot.Value(), 1);
  // The blank first entry takes no place, so the file stored as " 2" comes first.
  ASSERT_EQ(f.RecentList().size(), 1u);
  EXPECT_EQ(f.RecentList()[0], "/tmp/r.3dd");

  // A stored cut code sends its function key.
  Window v;
  ASSERT_TRUE(v.store->SaveSetting(kSettingsApp, "Shape", "Type", "3"));
  v.Loaded();
  ASSERT_FALSE(v.host->hot_keys.empty());
  // 111 + 3 = 114 without shift, and it is the first key sent.
  EXPECT_EQ(v.host->hot_keys.front(), (std::pair<int, int>{114, 0}));
  EXPECT_EQ(v.s.plan.ShapeType[0], 3);
}

// Only a stored cut code 1..12 gives plan slot 0 its cut (and its function
// key); a fresh store or any other value leaves the start value's brilliant.
TEST(FittingWindowSettings, StoredCutTypeOnlyReplacesThePlanCutWhenItIsACut) {
  struct Case {
    // A null pointer means the key is absent, which is a different case from a stored value that
    // is not a cut.
    const char* stored;  // nullptr: no "Type" at all
    int16_t cut;
    bool key;
  };
  const Case cases[] = {
      {nullptr, 1, false}, {"0", 1, false}, {"13", 1, false}, {"-2", 1, false},
      {"cut", 1, false},   {"8", 8, true},  {"12", 12, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(none)");
    Window w;
    // Makes sure the start value is 1, or the rows expecting 1 would not show that the plan was
    // left alone.
    ASSERT_EQ(w.s.plan.ShapeType[0], 1);
    if (c.stored) {
      ASSERT_TRUE(w.store->SaveSetting(kSettingsApp, "Shape", "Type", c.stored));
    }
    w.Loaded();
    EXPECT_EQ(w.s.plan.ShapeType[0], c.cut);
    int keys = 0;
    for (auto [key, shift] : w.host->hot_keys)
      if (key >= 111 && key <= 123) {
        ++keys;
        // Ties the key to the cut: a stored 8 must send 119, and the count below rules out a
        // second function key.
        EXPECT_EQ(key, 111 + c.cut);
      }
    EXPECT_EQ(keys, c.key ? 1 : 0);
  }
}

// Commas for decimals and dots for thousands.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The character of value 3 means groups of three digits, so this locale would write 1234.5 as
  // 1.234,5.
  std::string do_grouping() const override { return "\3"; }
};

TEST(FittingWindowSettings, NumbersStayPlainInADecimalCommaLocale) {
  // Installed before the Window exists, so streams made by the load and the unload pick it up. The
  // locale owns the facet and deletes it, so there is no delete here.
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  {
    Window w;
    FittingCore& f = w.Loaded();
    w.s.plan.AspectRatio[0] = 1.35;
    w.s.plan.TopAngle[0] = 34.5f;
    f.Unload();
    UserSettingsStore reader(w.SettingsFolder());
    EXPECT_EQ(reader.GetSetting(kSettingsApp, "Shape", "AspectRatio"), "1.35");
    EXPECT_EQ(reader.GetSetting(kSettingsApp, "Shape", "TopAngle"), "34.5");
    // Written by the load and not the unload, so both writing paths are covered.
    EXPECT_EQ(reader.GetSetting(kSettingsApp, "ShapeDft1", "Crown"), "14.4");
    w.s = wintest::WindowState();
    w.Make();
    w.Loaded();
    // A reader that followed the locale would not take the dot as a decimal point and could not
    // return 1.35.
    EXPECT_EQ(w.s.plan.AspectRatio[0], 1.35);
    EXPECT_EQ(w.core->ShapeDefaultList()[3].AspectRatio, 1.35f);
  }
  // The global locale belongs to the whole process and would carry over to later tests. The checks
  // above are EXPECTs, which do not return, so a failed one still gets here.
  std::locale::global(before);
}

TEST(FittingWindowSettings, ResizeRestoresThePositionAndTheLockedSize) {
  struct Case {
    int state;
    bool locked;
    int left, top, width, height;
  };
  // A normal window gets its position back whether locked or not, but its size only when locked.
  const Case cases[] = {
      {0, true, 450, 300, 9000, 7000},
      {0, false, 450, 300, 11880, 8250},
      // minimized or maximized: nothing restored
      {1, true, FittingCore::kFreshLeft, FittingCore::kFreshTop, 11880, 8250},
      {2, true, FittingCore::kFreshLeft, FittingCore::kFreshTop, 11880, 8250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state * 10 + c.locked);
    Window w;
    for (auto [key, value] : {std::pair{"Left", "450"}, {"Top", "300"}, {"Width", "9000"}, {"Height", "7000"}})
      ASSERT_TRUE(w.store->SaveSetting(kSettingsApp, "Window", key, value));
    FittingCore& f = w.Loaded();
    // Differs from the stored 9000 by 7000, so it is visible whether Resize restored the size or
    // left it.
    f.Width = 11880;
    f.Height = 8250;
    f.mnusetbase.Checked = c.locked;
    f.WindowState = c.state;
    f.Resize();
    EXPECT_EQ(f.Left, c.left);
    EXPECT_EQ(f.Top, c.top);
    EXPECT_EQ(f.Width, c.width);
    EXPECT_EQ(f.Height, c.height);
    // The picture follows the window whatever its state.
    EXPECT_EQ(f.PictureWidthTwips, c.width - 120);
    // The height follows from the width and the camera picture's proportions, not from the
    // window's height: 9000 gives 6750 and 11880 gives 8910.
    EXPECT_EQ(f.PictureHeightTwips, c.width * 576 / 768);
  }
}

// A recent list stored with a gap is read without it; the unload writes it
// closed up, and the next run reads every file once.
TEST(FittingWindowSettings, RecentFilesStoredWithAGapComeBackOnceEach) {
  Window w;
  // The key is a space and the number, the form the window itself writes.
  ASSERT_TRUE(w.store->SaveSetting(kSettingsApp, "Recent", " 2", "/tmp/a.3dd"));
  ASSERT_TRUE(w.store->SaveSetting(kSettingsApp, "Recent", " 4", "/tmp/b.shp"));
  w.Loaded().Unload();
  // Taken after the first unload has closed the gap, so the comparison at the end is between two
  // closed lists.
  const std::string first = test::ReadText(w.SettingsFile());
  w.s = wintest::WindowState();
  w.Make();
  FittingCore& g = w.Loaded();
  EXPECT_EQ(g.RecentList(), (std::vector<std::string>{"/tmp/a.3dd", "/tmp/b.shp"}));
  g.Unload();
  EXPECT_EQ(test::ReadText(w.SettingsFile()), first);
}

// A stored place or size past any screen (or past an int) is held within
// the limits and told once, naming the file and key; what the unload writes
// reads without a word in the next run.
TEST(FittingWindowSettings, PlacesPastAnyScreenAreHeldWithinTheLimitsAndToldOnce) {
  struct Case {
    const char* key;
    const char* text;
    // A pointer to member lets one loop check a different field in each row.
    int FittingCore::*field;
    int held;
  };
  // The rows differ in kind: 2000000000 still fits a 32-bit int but is past the place limit, while
  // 1e300 and -1E19 fit no integer type of 64 bits. A negative height is held at 0, but a negative
  // place keeps its sign.
  const Case cases[] = {
      {"Width", "1e300", &FittingCore::Width, FittingCore::kSizeLimit},
      {"Height", "-7000", &FittingCore::Height, 0},
      {"Left", "2000000000", &FittingCore::Left, FittingCore::kPlaceLimit},
      {"Top", "-1E19", &FittingCore::Top, -FittingCore::kPlaceLimit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Window w;
    ASSERT_TRUE(w.store->SaveSetting(kSettingsApp, "Window", c.key, c.text));
    FittingCore& f = w.Loaded();
    f.WindowState = 0;
    f.Resize();
    // The second call would show the message again if it were tied to each resize.
    f.Resize();
    EXPECT_EQ(f.*c.field, c.held);
    ASSERT_EQ(w.op.shown().size(), 1u);
    const std::string& told = w.op.shown()[0].text;
    EXPECT_NE(told.find(w.SettingsFile().string()), std::string::npos) << told;
    EXPECT_NE(told.find(std::string("[Window] ") + c.key + "=" + c.text + " is outside"), std::string::npos) << told;
    // Writes the held value over the stored one, which is why the next run has nothing to tell.
    f.Unload();

    w.op.clear();
    w.s = wintest::WindowState();
    w.Make();
    FittingCore& g = w.Loaded();
    g.WindowState = 0;
    g.Resize();
    EXPECT_EQ(g.*c.field, c.held);
    // Cleared after the first run, so anything here would come from the second.
    EXPECT_TRUE(w.op.shown().empty());
  }
}

TEST(FittingWindowSettings, ShellHandlersAndASecondLoad) {
  Window w;
  FittingCore& f = w.Loaded();
  f.hidere_Click();
  EXPECT_EQ(f.hidere.Caption, "Show &Results");
  EXPECT_FALSE(f.fraFitting);
  f.hidere_Click();
  EXPECT_EQ(f.hidere.Caption, "Hide &Results");
  EXPECT_TRUE(f.fraFitting);
  f.mnuSettings_Click();
  EXPECT_TRUE(f.fraSettings);
  f.cmdSettingsOK_Click();
  EXPECT_FALSE(f.fraSettings);
  f.ShowFrames(128 | 64);
  EXPECT_TRUE(f.fraSplit);
  EXPECT_TRUE(f.linSetBase);
  EXPECT_TRUE(f.View().AutoRedraw);
  // The argument is the full set of frames to show, not an addition: fraSplit and AutoRedraw from
  // the call before go off again.
  f.ShowFrames(512);
  EXPECT_TRUE(f.fraFitSettings);
  EXPECT_FALSE(f.fraSplit);
  EXPECT_FALSE(f.View().AutoRedraw);

  // "E&xit" keeps the window's state for the run; loading again redoes
  // nothing of the load.
  f.FormVisible = true;
  // Marker values, together with SideView below, that would be lost if the second Load set up its
  // process values again.
  w.s.CurrentPlan = 1;
  w.s.shell.SideView = 0;
  const ShapeRef shape = f.CurrentShape();
  f.mnuExit_Click();
  EXPECT_FALSE(f.FormVisible);
  // Exit saves the settings like an unload, even though the window object lives on.
  EXPECT_TRUE(UserSettingsStore(w.SettingsFolder()).Find(kSettingsApp, "Shape", "Enlargement"));
  f.Load();
  EXPECT_EQ(w.s.CurrentPlan, 1);
  EXPECT_EQ(w.s.shell.SideView, 0);
  // The same shape object, not an equal one, so the second load built nothing new.
  EXPECT_EQ(f.CurrentShape(), shape);
}

TEST(FittingWindowSettings, SettingsThatCannotBeWrittenAreReported) {
  Window w;
  // A plain file in the folder's place keeps the store from creating it. The temporary stream
  // closes at the end of the statement, so the file is there before the load.
  std::ofstream(w.SettingsFolder()) << "a file where the folder should be";
  FittingCore& f = w.Loaded();
  // The load also tries to write the default sections, and that failure stays silent; the operator
  // is told at the unload, once.
  ASSERT_TRUE(w.op.shown().empty());
  f.Unload();
  ASSERT_EQ(w.op.shown().size(), 1u);
  EXPECT_EQ(w.op.shown()[0].text.rfind("The fitting window's settings could not be saved:", 0), 0u);
}

}  // namespace
}  // namespace dorva::fitting
