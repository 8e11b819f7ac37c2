// The bruting circle against geometry worked out here: the radius and the
// offset of the arc for each fancy shape, the plan moved onto the spindle
// axis in both centring modes, the circle drawn in the top view only.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "machine/bruting_circle.h"
#include "platform/raster/picture_box.h"
#include "platform/runtime/palette.h"

namespace dorva::machine {
namespace {

constexpr double kP = 40, kT = 60;  // side and top picture units per mm
constexpr double kSideAxis = 100, kTopAxisX = 150, kTopAxisY = 120;

SharedState Plan(int shape, double d, double a, double ry, bool single_centring) {
  SharedState s = MakeStartState();
  s.CurrentPlan = 1;  // the current plan, whichever it is
  const size_t cur = 1;
  s.plan.ShapeType[cur] = static_cast<int16_t>(shape);
  s.plan.Diameter[cur] = d;
  s.plan.AspectRatio[cur] = a;
  s.plan.RotationY[cur] = ry;
  s.shell.calibration.PixelsPerMm = kP;
  s.shell.calibration.TopPixelsPerMm = kT;
  s.shell.calibration.SideAxisX = kSideAxis;
  s.shell.calibration.TopAxisX = kTopAxisX;
  s.shell.calibration.TopAxisY = kTopAxisY;
  s.shell.settings.FancyCentering = single_centring ? 1 : 0;
  s.shell.settings.FancyDouble = 0;
  s.shell.SideView = 1;
  s.machine.BrutingRadius = 77;  // what the refresh gave
  return s;
}

struct ArcCase {
  const char* name;
  int shape;
  double a, ry;
  bool single;
  bool aligned;
  double radius_d, offset_d;  // in diameters
};

TEST(bruting_Circle, TheArcOfEachFancyShape) {
  const double oval = (1 + 1.2 * 1.16 * 1.2 * 1.16) * 0.25;
  const ArcCase cases[] = {
      // The marquise's arc through both tips and the middle of a side.
      {"marquise 2", 2, 2, 0, true, true, 1.25, 0.75},
      {"marquise 2 turned to a reference", 2, 2, 170, true, true, 1.25, 0.75},
      {"marquise 2, sides to the camera", 2, 2, 90, false, true, 1.25, 0.75},
      // A pear's k = (2A - 1) / A: with A = 1.5, A k = 2.
      {"pear 1.5", 3, 1.5, -180, true, true, 1.25, 0.75},
      {"pear not aligned", 3, 1.5, 90, true, false, 0.5, 0},
      {"oval 1.2", 4, 1.2, 0, true, true, oval, oval - 0.5},
      {"oval 1.2 not aligned", 4, 1.2, 50, true, false, 0.4, -0.2},
      {"heart not aligned", 5, 1, 60, true, false, 0.3, 0.15},
  };
  for (const ArcCase& c : cases) {
    SharedState s = Plan(c.shape, 100, c.a, c.ry, c.single);
    const BrutingArc arc = BrutingArcOf(s);
    EXPECT_EQ(arc.aligned, c.aligned) << c.name;
    EXPECT_TRUE(arc.sets_radius) << c.name;
    EXPECT_NEAR(arc.radius, c.radius_d * 100, 1e-9) << c.name;
    EXPECT_NEAR(arc.offset, c.offset_d * 100, 1e-9) << c.name;
  }
}

TEST(bruting_Circle, TheHeartOfDiameter100ByHand) {
  // a = 2000, b = 768000, c = 36e6 - 9600^2 = -56160000;
  // y = (-b + sqrt(b^2 - 4ac)) / 2a = 62.8411..., radius sqrt(100^2 + y^2).
  SharedState s = Plan(5, 100, 1, 0, true);
  const BrutingArc arc = BrutingArcOf(s);
  ASSERT_TRUE(arc.aligned);
  EXPECT_NEAR(arc.offset, 62.8411, 1e-4);
  EXPECT_NEAR(arc.radius, 118.1059, 1e-4);
  EXPECT_NEAR(arc.side_shift, 45, 1e-9);
}

TEST(bruting_Circle, RoundAndTheOtherCutsKeepTheRadiusAndTakeTheGeneralOffset) {
  SharedState round = Plan(1, 100, 1, 0, true);
  round.plan.SideX[1] = round.plan.TopX[1] = round.plan.TopY[1] = 7;
  BrutingCircle(round, nullptr);
  EXPECT_EQ(round.machine.BrutingRadius, 77);
  EXPECT_EQ(round.plan.SideX[1], kSideAxis);
  EXPECT_EQ(round.plan.TopX[1], kTopAxisX);
  EXPECT_EQ(round.plan.TopY[1], kTopAxisY);
  // An emerald of 1.5 takes the general offset, which carries the top scale:
  // ((1 + 2.25) D T / 4) / P - D T / (2 P) = 0.3125 D T / P.
  SharedState emerald = Plan(8, 40, 1.5, 0, true);
  BrutingCircle(emerald, nullptr);
  EXPECT_EQ(emerald.machine.BrutingRadius, 77);
  EXPECT_EQ(emerald.plan.SideX[1], kSideAxis + 19);  // 18.75, whole
}

TEST(bruting_Circle, ThePlanMovesOntoTheSpindleAxisInBothCentringModes) {
  struct Case {
    const char* name;
    int shape;
    double d, a, ry;
    bool single;
    double side_x, top_x, top_y;
  };
  // Marquise 2: offset 0.75 D; in the top view T / P = 1.5 times that.
  const Case cases[] = {
      {"single: along the side view", 2, 40, 2, 0, true, kSideAxis + 30, kTopAxisX + 45, kTopAxisY},
      {"double: along the top view's height", 2, 40, 2, 90, false, kSideAxis, kTopAxisX, kTopAxisY + 45},
      // 104.5 and 156.75 as whole numbers, halves to even.
      {"halves to even", 2, 6, 2, 0, true, 104, 157, kTopAxisY},
      {"marquise 2, offset 7.5", 2, 10, 2, 0, true, 108, 161, kTopAxisY},
      // Heart not aligned, single: across by 0.2 D; turned 45..135 the offset goes the other way.
      {"heart not aligned", 5, 100, 1, 60, true, kSideAxis - 15, kTopAxisX - 22, kTopAxisY - 30},
      {"heart not aligned, turned the other way", 5, 100, 1, -60, true, kSideAxis + 15, kTopAxisX + 22, kTopAxisY - 30},
      // Heart aligned, single: across by 0.45 D, the side by the turn.
      {"heart aligned near 0", 5, 100, 1, 10, true, kSideAxis + 63, kTopAxisX + 94, kTopAxisY - 68},
      {"heart aligned near 180", 5, 100, 1, 170, true, kSideAxis + 63, kTopAxisX + 94, kTopAxisY + 68},
      // Double centring, heart not aligned: across in the side view too.
      {"double heart not aligned near 0", 5, 100, 1, 0, false, kSideAxis + 20, kTopAxisX + 30, kTopAxisY + 22},
      {"double heart not aligned beyond 30", 5, 100, 1, 180, false, kSideAxis + 20, kTopAxisX + 30, kTopAxisY - 22},
      // Double centring, heart aligned: the turn chooses the side.
      {"double heart aligned -90", 5, 100, 1, -90, false, kSideAxis + 45, kTopAxisX + 68, kTopAxisY + 94},
      {"double heart aligned 90", 5, 100, 1, 90, false, kSideAxis - 45, kTopAxisX - 68, kTopAxisY + 94},
  };
  for (const Case& c : cases) {
    SharedState s = Plan(c.shape, c.d, c.a, c.ry, c.single);
    BrutingCircle(s, nullptr);
    EXPECT_EQ(s.plan.SideX[1], c.side_x) << c.name;
    EXPECT_EQ(s.plan.TopX[1], c.top_x) << c.name;
    EXPECT_EQ(s.plan.TopY[1], c.top_y) << c.name;
    EXPECT_EQ(s.machine.BrutingAxisAligned, BrutingArcOf(s).aligned ? 1 : 0) << c.name;
  }
}

TEST(bruting_Circle, TheTopViewDrawsTheCircleInYellowTheSideViewNothing) {
  for (int16_t side_view : {0, 1}) {
    SharedState s = Plan(2, 40, 2, 0, true);  // radius 50, in the top view 75
    s.shell.SideView = side_view;
    raster::PictureBox box(320, 240);
    box.SetScaleMode(raster::ScaleMode::Pixel);
    const raster::Image before = box.Drawing();
    BrutingCircle(s, &box);
    EXPECT_EQ(s.machine.BrutingRadius, 50);
    if (side_view == 1) {
      EXPECT_EQ(box.Drawing(), before);
      continue;
    }
    const int32_t yellow = static_cast<int32_t>(vb::QBColor(14));
    int right = -1, left = 1000;
    for (int x = 0; x < 320; ++x)
      if (box.Drawing().GetPixel(x, static_cast<int64_t>(kTopAxisY)) == yellow) {
        right = std::max(right, x);
        left = std::min(left, x);
      }
    EXPECT_EQ(right - kTopAxisX, 75);
    EXPECT_EQ(kTopAxisX - left, 75);
    EXPECT_EQ(box.Drawing().GetPixel(static_cast<int64_t>(kTopAxisX), static_cast<int64_t>(kTopAxisY) - 75), yellow);
  }
}

}  // namespace
}  // namespace dorva::machine
