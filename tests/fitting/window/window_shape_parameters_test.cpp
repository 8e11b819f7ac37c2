/*
 * Drives the fitting window's shape, density and rough controls through a fixture window, then
 * reads back the boxes, the current shape or rough and the shared state. Control runs one way: a
 * test sets a box or calls the handler, and the handler has to carry the value on. Most tests
 * build a fresh window with Loaded() first, and those needing a rough pass one to UseRough()
 * before touching its boxes. Values the main window and tool bar show are read from the fixture's
 * shared state, not from the fitting core.
 */
#include <gtest/gtest.h>

#include "platform/runtime/vb_text.h"
#include "window_fixture.h"

namespace dorva::fitting {
namespace {

using wintest::Window;

TEST(FittingWindowShapeParameters, TheCutListSwitchesBoxesTheCutComesFromThePlan) {
  struct Case {
    const char* entry;
    bool taper, ratio;
  };
  const Case cases[] = {
      {"Bril", false, false}, {"Marqs", false, true}, {"Princ", true, true}, {"Bugut", true, true},
      {"Emrld", true, true},  {"Tring", false, true}, {"Tril", false, true}, {"p001", false, true},
      {"simp", false, true},
  };
  Window w;
  FittingCore& f = w.Loaded();
  // The plan gets cut 1 before the click; the checks in the loop rely on this, since each list
  // choice must leave the shape at type 1.
  ApplyFunctionKeyCut(w.s, 1);
  f.convertto_Click();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    int index = -1;
    // Found by text, so the test doesn't depend on the list's order. An absent entry leaves -1,
    // and the ASSERT stops the test before that reaches SetListIndex.
    for (size_t i = 0; i < f.cboShapeType.Items().size(); ++i)
      if (f.cboShapeType.Items()[i].Text == c.entry) index = static_cast<int>(i);
    ASSERT_GE(index, 0);
    f.cboShapeType.SetListIndex(index);
    EXPECT_EQ(f.txtTaper.Enabled, c.taper);
    EXPECT_EQ(f.txtAspectRatio.Enabled, c.ratio);
    // Still a brilliant: the plan's cut builds the shape.
    EXPECT_EQ(f.CurrentShape()->ShapeType(), 1);
    EXPECT_TRUE(f.CurrentShape()->Circular());
  }
}

TEST(FittingWindowShapeParameters, ShowShapeParametersFillsTheBoxesWithoutARebuild) {
  Window w;
  FittingCore& f = w.Loaded();
  ApplyFunctionKeyCut(w.s, 10);
  f.cmdCrtShape_Click();
  ShapeRef shape = f.CurrentShape();
  shape->SetTopAngle(31.5f);
  shape->SetCorner(17);
  shape->CancelCreate();  // a rebuild would clear it
  f.ShowShapeParameters();
  EXPECT_TRUE(shape->CancelRequested());
  EXPECT_EQ(f.txtTopAngle.Value(), 31.5f);
  EXPECT_EQ(f.txtcorner.Value(), 17);
  // Compares the entry's ItemData, the cut number 10 applied above, because its position in the
  // list may differ.
  EXPECT_EQ(f.cboShapeType.Items()[static_cast<size_t>(f.cboShapeType.ListIndex())].ItemData, 10);
  EXPECT_FALSE(f.SuppressShapeChange);
  EXPECT_EQ(f.StatusBar1["SHAPEOK"].Visible, true);
  EXPECT_EQ(f.StatusBar1["SHAPENOTOK"].Visible, false);
}

TEST(FittingWindowShapeParameters, RotationBoxesAndResets) {
  Window w;
  FittingCore& f = w.Loaded();
  ShapeRef shape = f.CurrentShape();
  struct Case {
    double box;
    int16_t rotation;
  };
  // Whole degrees, halves to the even neighbour.
  for (const Case& c : {Case{2.5, 2}, Case{3.5, 4}, Case{-2.5, -2}, Case{179.6, 180}, Case{200, 180}}) {
    // 179.6 reaches 180 by rounding, while 200 comes back as 180 because the angle is limited
    // there.
    f.scrShapeRotY.SetValue(c.box);
    EXPECT_EQ(shape->RotationY(), c.rotation) << c.box;
  }
  // With Y left at 180 by the last case, all three angles are non-zero, so the zeros after the
  // reset prove something.
  f.scrShapeRotX.SetValue(30);
  f.scrShapeRotZ.SetValue(-40);
  shape->SetShiftX(12);
  shape->SetShiftY(-3);
  shape->SetShiftZ(5);
  f.ibxShiftX.SetValue(12);
  f.cmdPosReset_Click();
  EXPECT_EQ(shape->RotationX(), 0);
  EXPECT_EQ(shape->RotationY(), 0);
  EXPECT_EQ(shape->RotationZ(), 0);
  // The rotation reset must leave the shifts alone; they have their own button.
  EXPECT_EQ(shape->ShiftX(), 12);
  f.cmdPosResetShift_Click();
  EXPECT_EQ(shape->ShiftX(), 0);
  EXPECT_EQ(shape->ShiftY(), 0);
  EXPECT_EQ(shape->ShiftZ(), 0);
  EXPECT_EQ(f.ibxShiftX.Value(), 12);  // the boxes keep theirs

  // Before any shape: the boxes go to 0 and nothing else happens.
  Window v;
  // This window never had Loaded() called, so its core is reached directly.
  v.core->scrShapeRotX.SetValue(45);
  v.core->cmdPosReset_Click();
  v.core->cmdPosResetShift_Click();
  EXPECT_EQ(v.core->scrShapeRotX.Value(), 0);
  EXPECT_FALSE(v.core->CurrentShape());
}

TEST(FittingWindowShapeParameters, DensityAndRadiusChecks) {
  struct Case {
    const char* text;
    bool keep;
    const char* status;  // nullptr: the status stays
    int beeps;
  };
  const Case cases[] = {
      {"abc", true, nullptr, 0},
      {"0", true, "The density value must be greater than zero", 1},
      {"-1", true, "The density value must be greater than zero", 1},
      {"2", false, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A new window for each case starts the beep count and the density afresh.
    Window w;
    FittingCore& f = w.Loaded();
    w.UseRough(wintest::Cylinder());
    const float volume = f.CurrentRough()->Volume();
    f.StatusBar1["STATUS"].Text = "before";
    f.txtDensity = c.text;
    bool keep = false;
    f.txtDensity_Validate(keep);
    EXPECT_EQ(keep, c.keep);
    EXPECT_EQ(f.StatusBar1["STATUS"].Text, c.status ? c.status : "before");
    EXPECT_EQ(w.host->beeps, c.beeps);
    if (!c.keep) {
      // The rough's weight labels and the Entry window's box follow.
      EXPECT_EQ(f.CurrentRough()->Density, 2);
      EXPECT_EQ(f.CurrentShape()->Density(), 2);
      // The weight is volume times the density 2, rounded to three decimals. The record holds the
      // number read back from that text, so 12.34567 would be kept as 12.346, and the unrounded
      // product would be the wrong thing to compare.
      const std::string shown = vb::Format(volume * 2, "##0.###");
      EXPECT_EQ(f.lblWeight, shown);
      EXPECT_EQ(f.lblSFObjWeight, shown);
      EXPECT_FLOAT_EQ(w.s.records.RoughWeight, static_cast<float>(vb::Val(shown)));
      EXPECT_EQ(w.s.fitting.Shown.EntryRoughWeight, vb::CStr(w.s.records.RoughWeight));
    } else {
      EXPECT_EQ(f.CurrentRough()->Density, static_cast<float>(vb::Val(kFreshDensity)));  // as it came
    }
  }
  // Text that isn't a number is refused here with a message and a beep, whereas the density box
  // refuses it silently.
  Window w;
  FittingCore& f = w.Loaded();
  bool keep = false;
  f.txtRadius = "x5";
  f.txtRadius_Validate(keep);
  EXPECT_TRUE(keep);
  EXPECT_EQ(f.StatusBar1["STATUS"].Text, "Enter a numeric value");
  EXPECT_EQ(w.host->beeps, 1);
}

TEST(FittingWindowShapeParameters, ANewRoughIsShownAndHandedOn) {
  Window w;
  FittingCore& f = w.Loaded();
  RoughRef r = wintest::Cylinder(150, 100, -100, 5);
  r->ObjectName = "test stone";
  r->SourceDir = "C:\\data\\0";
  w.UseRough(r);
  EXPECT_EQ(f.txtObjDesc, "test stone");
  EXPECT_EQ(f.lblLoadedFrom, "C:\\data\\0");
  // Planes from 100 down to -100 in steps of 5 make 200 / 5 + 1 = 41.
  EXPECT_EQ(f.scrY.Max, 41);
  EXPECT_EQ(f.scrY.Value, 1);
  EXPECT_FLOAT_EQ(r->calibration, 0.01f);
  EXPECT_EQ(f.OriginalRough, r);
  // The labels pad the weight to three decimals, but the "&Original" caption uses plain CStr, so
  // the two texts can differ.
  const std::string w3 = vb::Format(w.s.records.RoughWeight, "0.000") + "C";
  EXPECT_EQ(w.s.fitting.Shown.ToolbarLabel3, w3);
  EXPECT_EQ(w.s.fitting.Shown.ToolbarLabel1[0], w3);
  EXPECT_EQ(w.s.fitting.Shown.ToolbarLabel1[1], "0.000C");
  EXPECT_EQ(w.s.fitting.Shown.SplitEntries[7].Caption, "&Original= " + vb::CStr(w.s.records.RoughWeight) + " Crt");
  EXPECT_TRUE(f.StatusBar1["YIELD"].Visible);
  EXPECT_TRUE(f.cmdPosFitEnabled);
  f.txtObjComments = "noted";
  f.txtObjComments_LostFocus();
  EXPECT_EQ(r->Comments, "noted");
  f.scrPlaneNo.Max = 41;
  f.scrPlaneNo.Set(3);
  f.scrPlaneNo_Change();
  // Plane numbers count from 1 at the top: 100 - (3 - 1) * 5 = 90.
  EXPECT_EQ(f.lblText, "Plane at: 90");
}

}  // namespace
}  // namespace dorva::fitting
