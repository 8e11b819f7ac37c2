/*
 * Checks the plan geometry functions against values worked out by hand. OnePlan fills slot 1 of a
 * record, and the functions derive the levels from it: the culet lies above the girdle at a
 * smaller Y, the girdle's lower edge and the table below it at larger Y. How the pavilion depth
 * follows from the bottom value depends on the cut. Further tests turn the girdle's ends about its
 * centre, check the start defaults and ask for slots that do not exist.
 */
#include "common/plan_geometry.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "common/shared_state.h"

namespace dorva {
namespace {

// A plan of width 200 with its pavilion-side girdle edge at row 300.
PlanRecord OnePlan(int16_t cut, double bottom, double rotationZ = 0) {
  // Only slot 1 is filled, so a function that reads another slot gives a wrong level.
  PlanRecord p;
  const int slot = 1;
  p.ShapeType[slot] = cut;
  p.Diameter[slot] = 200;
  p.SideX[slot] = 400;
  p.SideY[slot] = 300;
  p.Girdle[slot] = 4;
  p.CrownHeight[slot] = 14.4;
  p.BottomAngle[slot] = bottom;
  p.RotationZ[slot] = rotationZ;
  return p;
}

struct GeometryCase {
  const char* name;
  int16_t cut;
  double bottom;
  double culetY;  // 300 - pavilion depth, hand-computed
};

TEST(PlanGeometry, LevelsByCut) {
  const double degToRad = MakeStartState().DegToRad;
  const GeometryCase cases[] = {
      // 100 x tan 41 = 86.928673781623
      {"brilliant", 1, 41, 213.07132621837735},
      {"heart", 5, 41, 213.07132621837735},
      // 100 x sqrt 2 x tan 41 = 122.935709421077 on the diagonal
      {"princess", 6, 41, 177.06429057892274},
      // step cuts: 45 means 45 % of the width, not an angle
      {"baguette", 7, 45, 210},
      {"emerald", 8, 45, 210},
      {"sqrrad", 12, 45, 210},
  };
  for (const GeometryCase& c : cases) {
    const PlanRecord p = OnePlan(c.cut, c.bottom);
    EXPECT_NEAR(CuletY(p, 1, degToRad), c.culetY, 1e-9) << c.name;
    EXPECT_NEAR(PavilionDepth(p, 1, degToRad), 300 - c.culetY, 1e-9) << c.name;
    EXPECT_EQ(GirdleTopY(p, 1), 300) << c.name;
    EXPECT_NEAR(GirdleBottomY(p, 1), 308, 1e-12) << c.name;  // 200 x 4 %
    // Crown and girdle percentages add up: 14.4 + 4 = 18.4 % of 200 is 36.8, added to row 300.
    EXPECT_NEAR(TableY(p, 1), 336.8, 1e-12) << c.name;       // 200 x 18.4 %
  }
}

struct EndsCase {
  double rotationZ;
  double leftX, leftY, rightX, rightY;
};

// The ends lie 100 either side of the centre (400, 300). At 30 degrees the left end moves to X 400
// - 86.6 and Y 300 + 50, the right end to the mirrored point. A negative angle swaps the two Y
// values.
TEST(PlanGeometry, GirdleEndsTurnWithRotationZ) {
  const double degToRad = MakeStartState().DegToRad;
  const EndsCase cases[] = {
      {0, 300, 300, 500, 300},
      {90, 400, 400, 400, 200},
      // 100 cos 30 = 86.602540378444, 100 sin 30 = 50
      {30, 313.39745962155612, 350, 486.60254037844388, 250},
      {-30, 313.39745962155612, 250, 486.60254037844388, 350},
  };
  for (const EndsCase& c : cases) {
    const GirdleEnds e = GirdleEndPoints(OnePlan(1, 41, c.rotationZ), 1, degToRad);
    EXPECT_NEAR(e.Left.X, c.leftX, 1e-9) << c.rotationZ;
    EXPECT_NEAR(e.Left.Y, c.leftY, 1e-9) << c.rotationZ;
    EXPECT_NEAR(e.Right.X, c.rightX, 1e-9) << c.rotationZ;
    EXPECT_NEAR(e.Right.Y, c.rightY, 1e-9) << c.rotationZ;
  }
}

TEST(PlanGeometry, StartPlanOfA768x576Picture) {
  // Plan-1 of the defaults stands on the base row: its table lies on it.
  SharedState s = MakeStartState();
  ApplyPlanDefaults(s, 768, 576);
  EXPECT_NEAR(TableY(s.plan, 0), s.plan.BaseRow[0], 1e-9);
  EXPECT_NEAR(GirdleBottomY(s.plan, 0), s.planning.GirdleLevelY, 1e-9);
  // 518.4 - 70.656 - 192 x tan 41 = 280.843294633928
  EXPECT_NEAR(CuletY(s.plan, 0, s.DegToRad), 447.744 - 192 * 0.86928673781622660, 1e-9);
}

TEST(PlanGeometry, SlotOutsidePlanSlotsIsRefused) {
  const PlanRecord p = OnePlan(1, 41);
  // Slots run from 0 to 3, so 4 and -1 are the nearest values outside on either side.
  EXPECT_THROW(GirdleTopY(p, 4), std::out_of_range);
  EXPECT_THROW(CuletY(p, -1, 0.0174), std::out_of_range);
}

}  // namespace
}  // namespace dorva
