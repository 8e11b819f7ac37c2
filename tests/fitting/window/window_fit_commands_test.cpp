/*
 * Drives the fitting window's command handlers on a test Window and checks what they leave in the
 * plan, the shape, the boxes and the status bar. Plan slot 0 goes into the current shape through
 * convertto_Click and comes back through ShowShapeSize or the fitter's finished handler. Loaded()
 * has to run first, and convertto_Click before a test moves or scales the shape. The rough used is
 * a plain cylinder, so the expected plane counts and crossings follow from its radius and plane
 * spacing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/runtime/vb_text.h"
#include "window_fixture.h"

namespace dorva::fitting {
namespace {

using wintest::Window;

struct PlanCase {
  int cut;
  double aspect = 0;  // 0: the function key's
  // Negative means keep the function key's corner, because 0 is a real override: the case {12, 6,
  // 0} sets it.
  double corner = -1;
  double girdle = 0;
};

TEST(FittingWindowFitCommands, ShapeRefThenShowShapeSizeKeepsThePlan) {
  std::vector<PlanCase> cases;
  for (int cut = 1; cut <= 12; ++cut) cases.push_back({cut});
  // Plan values beyond the old boxes' ranges.
  cases.push_back({12, 6, 0});
  cases.push_back({2, 2.5, 0, 0.5});
  Window w;
  FittingCore& f = w.Loaded();
  for (const PlanCase& c : cases) {
    SCOPED_TRACE("cut " + std::to_string(c.cut) + " ratio " + std::to_string(c.aspect));
    ApplyFunctionKeyCut(w.s, c.cut);
    PlanRecord& p = w.s.plan;
    if (c.aspect > 0) p.AspectRatio[0] = c.aspect;
    if (c.corner >= 0) p.Corner[0] = c.corner;
    if (c.girdle > 0) p.Girdle[0] = c.girdle;
    p.Diameter[0] = 303.37;
    p.SideX[0] = 401.6;
    p.SideY[0] = 250.2;
    p.TopY[0] = 277.7;
    p.RotationX[0] = 10;
    p.RotationY[0] = -35;
    p.RotationZ[0] = 4;
    // A copy, while p is a reference into the live plan, so the comparisons below see what
    // ShowShapeSize wrote back.
    const PlanRecord before = p;
    f.convertto_Click();
    f.ShowShapeSize();
    EXPECT_EQ(p.ShapeType[0], c.cut);
    EXPECT_NEAR(p.Diameter[0], before.Diameter[0], 1e-4);
    // Half a unit of tolerance lets a side come back as a whole number: 401.6 as 402 is off by
    // 0.4, 277.7 as 278 by 0.3.
    EXPECT_NEAR(p.SideX[0], before.SideX[0], 0.5);
    EXPECT_NEAR(p.SideY[0], before.SideY[0], 0.5);
    EXPECT_NEAR(p.TopY[0], before.TopY[0], 0.5);
    // Proportions as singles, which the shape holds.
    EXPECT_EQ(static_cast<float>(p.AspectRatio[0]), static_cast<float>(before.AspectRatio[0]));
    EXPECT_EQ(p.TopAngle[0], before.TopAngle[0]);
    EXPECT_EQ(static_cast<float>(p.BottomAngle[0]), static_cast<float>(before.BottomAngle[0]));
    EXPECT_EQ(static_cast<float>(p.CrownHeight[0]), static_cast<float>(before.CrownHeight[0]));
    EXPECT_EQ(static_cast<float>(p.Girdle[0]), static_cast<float>(before.Girdle[0]));
    EXPECT_EQ(static_cast<float>(p.TaperAngle[0]), static_cast<float>(before.TaperAngle[0]));
    EXPECT_EQ(static_cast<float>(p.Corner[0]), static_cast<float>(before.Corner[0]));
    EXPECT_EQ(p.RotationX[0], 10);
    EXPECT_EQ(p.RotationY[0], -35);
    EXPECT_EQ(p.RotationZ[0], 4);
    EXPECT_EQ(w.s.shell.calibration.PixelsPerMm, 100);
  }
  // A shape of another scale leaves the picture scale alone.
  f.CurrentShape()->Setcalibration(0.025f);
  // A calibration of 0.025 mm per unit would mean 40 units per mm, so taking over the shape's
  // scale would show as 40 instead of 100.
  f.ShowShapeSize();
  EXPECT_EQ(w.s.shell.calibration.PixelsPerMm, 100);
  EXPECT_EQ(f.Label63, "");
}

TEST(FittingWindowFitCommands, SizeAndYieldDisplays) {
  Window w;
  FittingCore& f = w.Loaded();
  PlanRecord& p = w.s.plan;
  struct Case {
    int cut;
    double aspect;
  };
  for (const Case& c : {Case{1, 1}, Case{2, 2}}) {
    p.ShapeType[0] = static_cast<int16_t>(c.cut);
    p.AspectRatio[0] = c.aspect;
    // An enlargement of 1 stands for 100 units, and the plan diameter adds 3 and the size
    // allowance. The fixture's allowance is 0, so 103 must give exactly 1.
    p.Diameter[0] = 3 + w.s.shell.settings.SizeAllowance + 100;
    f.convertto_Click();
    EXPECT_FLOAT_EQ(f.CurrentShape()->Enlargement(), 1.0f) << c.cut;
    EXPECT_EQ(f.scrEnlarge.Value(), f.CurrentShape()->Enlargement());
  }
  f.SetSizeBox(12);
  // The size box holds its value between 0.01 and 10 rather than refusing it: 12 becomes 10 and
  // 0.001 becomes 0.01.
  EXPECT_EQ(f.scrEnlarge.Value(), 10);
  f.SetSizeBox(0.001f);
  EXPECT_FLOAT_EQ(f.scrEnlarge.Value(), 0.01f);
  // No rough: no yield.
  f.ShowYield();
  EXPECT_EQ(f.LastYield, 0);
  EXPECT_EQ(f.StatusBar1["YIELD"].Text, "Yield = " + vb::Format(0.0f, "###.##%"));
  // A rough of known volume: the shape's volume over it.
  w.UseRough(wintest::Cylinder());
  w.s.plan.Weight[0] = 0.5;
  f.ShowYield();
  const float expected = f.CurrentShape()->Volume() / f.CurrentRough()->Volume();
  // LastYield was 0 after the call without a rough, so a zero volume would let the next check pass
  // with nothing computed.
  EXPECT_GT(expected, 0);
  EXPECT_FLOAT_EQ(f.LastYield, expected);
  EXPECT_EQ(f.lblSFYield, vb::Format(expected, "###.##%"));
}

TEST(FittingWindowFitCommands, OneKeyMethodsDoNothingWithoutARough) {
  Window w;
  FittingCore& f = w.Loaded();
  // Taken after Loaded(), as is the key count below, so changes made by the load itself are not
  // blamed on the handlers.
  const PlanRecord before = w.s.plan;
  const size_t keys = w.host->hot_keys.size();
  f.cmdAdj3Shift_Click();
  f.cmdAdjj1Shift_Click();
  f.cmdAdjjShift_Click();
  f.cmdAdjShift_Click();
  f.cmdQuickFit_Click();
  f.cmdFindBest_Click();
  f.findgolai();
  EXPECT_EQ(w.s.plan.Diameter, before.Diameter);
  EXPECT_EQ(w.s.plan.SideX, before.SideX);
  EXPECT_EQ(f.Results().lstresults().ListCount(), 0);
  EXPECT_EQ(w.host->hot_keys.size(), keys);
  // The flag has been set since the load; finding it still set shows that no handler left a fit
  // marked as running.
  EXPECT_TRUE(w.s.shell.FitFinished);
}

TEST(FittingWindowFitCommands, FinishedStoresTheFitAndTheTestButtonsReport) {
  Window w;
  FittingCore& f = w.Loaded();
  ApplyFunctionKeyCut(w.s, 1);
  w.UseRough(wintest::Cylinder(150, 100, -100, 5));
  f.convertto_Click();
  ShapeRef shape = f.CurrentShape();
  // A small round between the planes at 0 and 5.
  shape->SetEnlargement(0.03f);
  shape->SetShiftX(0);
  shape->SetShiftZ(0);
  shape->SetShiftY(2);
  f.cmdTestFit_Click();
  // The cylinder has 41 planes, from 100 down to -100 in steps of 5, but the stone is about 3
  // units across at height 2, so only two are counted.
  EXPECT_EQ(f.StatusBar1["STATUS"].Text, "Shape fits! 2 planes tested.");
  // 400 is far beyond the cylinder's radius of 150, so the stone lies outside the outline.
  shape->SetShiftX(400);
  f.cmdTestFit_Click();
  // rfind with position 0 matches only at the start of the text, so the plane count in the rest of
  // the message stays free.
  EXPECT_EQ(f.StatusBar1["STATUS"].Text.rfind("Shape doesn't fit ", 0), 0u);
  EXPECT_NE(f.StatusBar1["STATUS"].Text.find(" planes tested."), std::string::npos);

  shape->SetShiftX(0);
  shape->SetEnlargement(2.0f);
  // Cleared by hand because no fit runs here; the handler must set it again.
  w.s.shell.FitFinished = false;
  f.mobjFitter_Finished();
  EXPECT_TRUE(w.s.shell.FitFinished);
  EXPECT_FLOAT_EQ(f.scrEnlarge.Value(), 2.0f);
  // The way back from shape to plan: 2.0 times 100, plus 3, plus an allowance of 0, is 203.
  EXPECT_NEAR(w.s.plan.Diameter[0], 203, 1e-4);
  ASSERT_EQ(f.Results().lstresults().ListCount(), 1);
  EXPECT_EQ(f.Results().lstresults().Lines()[0].ItemData, 1);
  EXPECT_EQ(f.Results().lstresults().Lines()[0].Text.rfind("#01=", 0), 0u);
  // "Restore" and "Delete" are for a selected line.
  f.lstResults_Click();
  EXPECT_FALSE(f.cmdRstCfgEnabled);
  f.Results().lstresults().SetListIndex(0);
  f.lstResults_Click();
  EXPECT_TRUE(f.cmdRstCfgEnabled);
  EXPECT_TRUE(f.cmdDelResultEnabled);
  f.cmdDelResult_Click();
  EXPECT_EQ(f.Results().lstresults().ListCount(), 0);
  // Deleting takes away the visible line, yet FitResultList still has one entry, so the two counts
  // must not be assumed equal.
  EXPECT_EQ(f.Results().FitResultList().size(), 1u);
}

TEST(FittingWindowFitCommands, TestPlaneMarksWhereTheCutLeavesThePlane) {
  Window w;
  FittingCore& f = w.Loaded();
  ApplyFunctionKeyCut(w.s, 1);
  w.UseRough(wintest::Cylinder(150, 100, -100, 5));
  f.convertto_Click();
  ShapeRef shape = f.CurrentShape();
  shape->SetShiftX(0);
  shape->SetShiftZ(0);
  // Planes count from 1 at the top: plane 11 is at 100 - 10 * 5 = 50.
  shape->SetShiftY(50);  // the girdle at the height of plane 11
  shape->SetEnlargement(1.0f);  // 100 across: inside the 300 of the rough
  f.View().picDisplay().Cls();
  f.TestPlane(11);
  // A cut that stays inside leaves the plane scroll bar at 1; the crossing cut below moves it to
  // the tested plane.
  EXPECT_EQ(f.scrY.Value, 1);
  // Half of 400 is 200, past the outline's radius of 150.
  shape->SetEnlargement(4.0f);  // 400 across: outside
  f.TestPlane(11);
  EXPECT_EQ(f.scrY.Value, 11);
  EXPECT_EQ(f.StatusBar1["STATUS"].Text, "Crosses at failed point:0");
  const auto& px = f.View().picDisplay().Drawing().Pixels();
  // Asks for more than 10 marked pixels, so a few stray ones would not pass for the drawn
  // crossing.
  EXPECT_GT(std::count(px.begin(), px.end(), raster::Colour{0x0000FF}), 10);
}

TEST(FittingWindowFitCommands, TheRedrawTakesThePlanAndTheViewAngles) {
  Window w;
  FittingCore& f = w.Loaded();
  ApplyFunctionKeyCut(w.s, 1);
  // Set after the function key, which fills in the cut's own proportions, so 33 can reach the
  // shape only from the plan.
  w.s.plan.TopAngle[0] = 33;
  w.s.shell.ViewRotX = 30;
  w.s.shell.ViewAngle = 44.5;  // whole degrees, halves to even
  f.Refresh();
  EXPECT_EQ(f.CurrentShape()->TopAngle(), 33.0f);
  EXPECT_EQ(f.ViewTransform()->RotationX(), 30);
  // 44.5 lies midway and goes to the even 44; rounding halves away from zero would give 45.
  EXPECT_EQ(f.ViewTransform()->RotationY(), 44);
  // The two handles must be equal, so the shape uses the window's own transform and not one with
  // the same angles.
  EXPECT_EQ(f.CurrentShape()->ViewTransform(), f.ViewTransform());
}

}  // namespace
}  // namespace dorva::fitting
