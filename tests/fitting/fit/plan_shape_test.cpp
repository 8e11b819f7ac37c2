// The plan-shape relations: Shape Ref and ShowShapeSize as one pair.
#include <gtest/gtest.h>

#include "fit_test_support.h"

namespace dorva::fitting {
namespace {

using namespace fittest;

TEST(FitterPlanShape, PlanToShapeGivesSizeAndWholeNumberShifts) {
  struct Case {
    int16_t shape;
    double aspect, diameter;
    int16_t allowance;
    double topPixelsPerMm;
    float enlargement;
    int16_t shiftZ;  // the shape's ShiftZ before was 77
  };
  const Case cases[] = {
      {1, 1, 103, 0, 25, 1.0f, 4},      // round: (D - 3 - allowance) / 100
      {1, 1, 108, 5, 25, 1.0f, 4},
      {2, 2, 103, 0, 25, 1.0f, 4},      // fancy: / (AspectRatio x 50)
      {6, 1.5, 78, 0, 50, 1.0f, 2},     // top view at twice the scale
      {1, 1, 203, 0, 0, 2.0f, 77},      // no top scale: ShiftZ stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cut " << c.shape << " D " << c.diameter);
    SharedState s = StartedState();
    s.plan.ShapeType[0] = c.shape;
    s.plan.AspectRatio[0] = c.aspect;
    s.plan.Diameter[0] = c.diameter;
    s.shell.settings.SizeAllowance = c.allowance;
    s.shell.calibration.TopPixelsPerMm = c.topPixelsPerMm;
    s.plan.SideX[0] = 384 + 12.5;                     // 12.5 -> 12, halves to even
    s.plan.SideY[0] = 288 - 30 - c.diameter * 0.02;   // ShiftY 30
    s.plan.TopY[0] = 288 + 4;                         // 4 top-view units
    s.plan.RotationX[0] = 10.5;                       // -> 10
    s.plan.RotationY[0] = 190;                        // wrapped once
    s.shell.ViewAngle = 33;
    clsPreDefObject m(s);
    m.SetShiftZ(77);
    PlanToShape(s, m);
    EXPECT_NEAR(m.Enlargement(), c.enlargement, 1e-6);
    EXPECT_EQ(m.ShiftX(), 12);
    EXPECT_EQ(m.ShiftY(), 30);
    EXPECT_EQ(m.ShiftZ(), c.shiftZ);
    EXPECT_EQ(m.RotationX(), 10);
    EXPECT_EQ(m.RotationY(), -170);
    EXPECT_EQ(m.ViewTransform()->RotationY(), 33);
    EXPECT_FLOAT_EQ(m.calibration(), 1.0f / 25);
  }
}

TEST(FitterPlanShape, ShapeRefThenShowShapeSizeKeepsThePlan) {
  struct Case {
    int16_t shape;
    double aspect, diameter, sideX, sideY, topY;
  };
  const Case cases[] = {
      {1, 1, 251.3, 400, 250.7, 300},
      {2, 1.8, 180, 380, 270, 281},
      {8, 1.3, 120.5, 384, 288, 288},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    SharedState s = StartedState();
    s.plan.ShapeType[0] = c.shape;
    s.plan.AspectRatio[0] = c.aspect;
    s.plan.Diameter[0] = c.diameter;
    s.plan.SideX[0] = c.sideX;
    s.plan.SideY[0] = c.sideY;
    s.plan.TopY[0] = c.topY;
    s.plan.RotationZ[0] = 12;
    const PlanRecord before = s.plan;
    RecordingHost host(s);
    host.ShapeRef();
    ShapeToPlan(s, *host.shape);
    // Size through a single; positions up to the whole-number shifts.
    EXPECT_NEAR(s.plan.Diameter[0], before.Diameter[0], 1e-3);
    EXPECT_NEAR(s.plan.SideX[0], before.SideX[0], 0.5);
    EXPECT_NEAR(s.plan.SideY[0], before.SideY[0], 0.5);
    EXPECT_NEAR(s.plan.TopY[0], before.TopY[0], 0.5);
    EXPECT_EQ(s.plan.RotationZ[0], 12);
    EXPECT_NEAR(s.plan.AspectRatio[0], before.AspectRatio[0], 1e-6);
    EXPECT_NEAR(s.plan.BottomAngle[0], before.BottomAngle[0], 1e-5);
    // Back through the shape's single calibration.
    EXPECT_NEAR(s.shell.calibration.PixelsPerMm, 25, 1e-5);
  }
}

}  // namespace
}  // namespace dorva::fitting
