// The known value typed for the edit mode's parameter, and the signed step
// of that parameter with the turntable in view mode.
#include "planning/placement/known_parameter.h"

#include <gtest/gtest.h>

#include <functional>

#include "planning/overlay/overlay_fixture.h"
#include "planning/placement/fake_placement_services.h"

namespace dorva {
namespace {

using testing::FakePlacementServices;

// Only plan 0 is changed. The ratio 1.2 on 5 mm gives the length shown as 6.000, and 12.125 has
// one decimal more than its shown text, which the untouched case relies on.
SharedState KnownState(int mode) {
  SharedState s = testing::OverlayState(2);
  s.shell.EditMode = static_cast<int16_t>(mode);
  s.plan.Diameter[0] = 500;  // 5 mm
  s.plan.AspectRatio[0] = 1.2;
  s.plan.RotationZ[0] = 3.25;
  s.plan.RotationY[0] = 12.125;
  return s;
}

// Each case starts from a fresh state, checks the shown text, applies the typed one and reads back
// a single field through its getter. Side effects on other fields are not looked at.
TEST(KnownParameterValue, ShownAndAppliedByEditMode) {
  using Get = std::function<double(const SharedState&)>;
  const Get dia = [](const SharedState& s) { return s.plan.Diameter[0]; };
  const Get bot = [](const SharedState& s) { return s.plan.BottomAngle[0]; };
  const Get top = [](const SharedState& s) { return static_cast<double>(s.plan.TopAngle[0]); };
  const Get rz = [](const SharedState& s) { return s.plan.RotationZ[0]; };
  const Get ry = [](const SharedState& s) { return s.plan.RotationY[0]; };
  const Get ar = [](const SharedState& s) { return s.plan.AspectRatio[0]; };
  const Get gir = [](const SharedState& s) { return s.plan.Girdle[0]; };
  struct Case {
    int mode;
    const char* shown;
    const char* typed;
    Get value;
    double want;  // NaN: unchanged
  };
  // NaN cannot be mistaken for a real expected value. It compares unequal even to itself, so the
  // loop has to find it with isnan and then puts the value from before the call in its place.
  const double same = std::nan("");
  const Case cases[] = {
      {1, "5.00", "6.25", dia, 625},          // no table row: the diameter in mm
      {0, "5.00", "19.99", dia, 1999},        // below 20 mm
      {5, "5.00", "20", dia, same},           // 20 keeps the old diameter
      {5, "5.00", "0", dia, same},
      {5, "5.00", "-3", dia, same},           // nor does a diameter below nothing
      {12, "5.00", "abc", dia, same},         // not a number
      {2, "40.80", "42.5", bot, 42.5},
      {2, "40.80", "99.5", bot, same},        // out of range
      {3, "34.50", " 33 ", top, 33},
      {6, "3.00", "0", gir, 0},
      {7, "3.25", "-10", rz, -10},
      {7, "3.25", "400", rz, same},
      {8, "6.000", "7.5", ar, 1.5},           // the length 7.5 mm of a 5 mm stone
      {9, "12.13", "-360", ry, -360},
      {9, "12.13", "12.13", ry, same},        // untouched: not rounded to the shown decimals
      {7, "3.25", "3.25", rz, same},
      {4, "15.00", "1e1", [](const SharedState& s) { return s.plan.CrownHeight[0]; }, 10},
  };
  for (const Case& k : cases) {
    SharedState s = KnownState(k.mode);
    EXPECT_EQ(KnownParameterText(s), k.shown) << "mode " << k.mode;
    const SharedState before = s;
    // The shown text goes in beside the typed one, which lets an untouched entry be told from a
    // new value: 12.125 is shown as 12.13, and entering 12.13 again must leave 12.125.
    ApplyKnownParameter(s, k.typed, KnownParameterText(s));
    const double want = std::isnan(k.want) ? k.value(before) : k.want;
    EXPECT_DOUBLE_EQ(k.value(s), want) << "mode " << k.mode << " typed " << k.typed;
  }
}

TEST(KnownParameterValue, NumericTexts) {
  // D serves as an exponent letter like e. Blanks are accepted around the number but not after its
  // sign, and an exponent needs digits on both sides, so e5 and 1e fail.
  for (const char* t : {"1", " 2.5 ", "-3", "+.5", "4.", "1e3", "2D-1"}) EXPECT_TRUE(IsNumericText(t)) << t;
  for (const char* t : {"", " ", ".", "1.2.3", "e5", "1e", "12a", "- 1"}) EXPECT_FALSE(IsNumericText(t)) << t;
}

// Direction 1 adds, 2 subtracts and 3 leaves the value alone. A step of 5 counts in the
// parameter's own unit: the bottom angle goes from 40.8 to 41.3, the ratio from 1.2 to 1.150, and
// the base row from 517.5 to 522.5.
TEST(KnownParameterStep, ChangesTheModesParameter) {
  struct Case {
    int mode, direction;
    const char* caption;
    const char* text;
    int key;  // sent to the plain-key dispatcher before the refresh, 0 none
  };
  const Case cases[] = {
      {2, 1, "Bot", "41.3", 0},  {3, 2, "Top", "34.0", 'T'},  {4, 1, "Hgt", "15.5", 'H'},
      {5, 1, "Dia", "5.05", 'D'}, {6, 2, "Grd", "2.5", 'G'},   {7, 1, "Rot", "7.8", 'R'},
      {8, 2, "Yvl", "1.150", 'Y'}, {10, 1, "Saw", "522.5", 0}, {3, 3, "Top", "34.5", 'T'},
  };
  for (const Case& k : cases) {
    SharedState s = KnownState(k.mode);
    s.shell.AxisSelector = 1;
    FakePlacementServices sv;
    StepCurrentParameter(s, sv, 5, k.direction);
    ASSERT_EQ(sv.rows.size(), 1u) << k.mode;
    EXPECT_EQ(sv.rows[0].row, 0);
    EXPECT_EQ(sv.rows[0].name, k.caption) << k.mode;
    EXPECT_EQ(sv.rows[0].value, k.text) << k.mode;
    // Comparing the whole list fixes the order and the number of keys: the mode's letter, if it
    // has one, and then a single 1.
    std::vector<int> keys;
    if (k.key) keys.push_back(k.key);
    keys.push_back(1);
    EXPECT_EQ(sv.chars, keys) << k.mode;
  }
  SharedState s = KnownState(1);
  s.shell.SideView = 1;
  s.shell.AxisSelector = 0;
  FakePlacementServices sv;
  // Four units in direction 2 take SideY from 300 to 296, and here P goes out through
  // SendKeystroke instead of the character dispatcher.
  StepCurrentParameter(s, sv, 4, 2);
  EXPECT_EQ(s.plan.SideY[0], 296);
  EXPECT_EQ(sv.keystrokes, "P");
  s.shell.settings.XLock = 1;
  s.shell.EditMode = 10;
  // The same state is stepped again, now in mode 10, where an unlocked step would change the base
  // row.
  StepCurrentParameter(s, sv, 4, 1);
  EXPECT_EQ(s.plan.BaseRow[0], 517.5) << "locked";
}

// A step of 100 is half a turn, so 5 units make 180 x 5 / 100 = 9 degrees. RotationY, the motor
// steps and the top position must agree on that angle, or the plan would drift off the stone.
TEST(KnownParameterStep, ViewModeTurnsStoneAndTopPositionAlike) {
  struct Case {
    int direction;
    int motor_direction;
    double turn;
  };
  const Case cases[] = {{1, 1, 9}, {2, 0, -9}};
  for (const Case& k : cases) {
    SharedState s = KnownState(9);
    s.shell.calibration.StepsPerEighthTurn = 200;
    s.shell.SideView = 1;
    // Starting 100 to the right of the axis and level with it reduces the expected turn to a plain
    // cosine and sine.
    s.plan.TopX[0] = 383.5 + 100;
    s.plan.TopY[0] = 287.5;
    FakePlacementServices sv;
    StepCurrentParameter(s, sv, 5, k.direction);
    EXPECT_DOUBLE_EQ(s.plan.RotationY[0], 12.125 + k.turn);
    // 5 units: 2 x 5 x 200 / 50 = 40 half-steps, forward or back.
    ASSERT_EQ(sv.steps.size(), 40u) << k.direction;
    for (const auto& [motor, dir] : sv.steps) {
      EXPECT_EQ(motor, 1);
      EXPECT_EQ(dir, k.motor_direction);
    }
    EXPECT_EQ(sv.delays, std::vector<int>(40, 5));
    EXPECT_EQ(sv.latch_writes, 3);
    // For +9 degrees the centre moves from (483.5, 287.5) to about (482.27, 271.86); for -9
    // degrees the x is the same and y lies as far on the other side of 287.5.
    EXPECT_NEAR(s.plan.TopX[0], 383.5 + 100 * std::cos(k.turn * testing::kDeg), 1e-9);
    EXPECT_NEAR(s.plan.TopY[0], 287.5 - 100 * std::sin(k.turn * testing::kDeg), 1e-9);
    EXPECT_NEAR(s.plan.SideX[0], s.plan.TopX[0], 1e-9) << "side view follows at equal scales";
    EXPECT_EQ(sv.rows[0].name, "Wrt");
    EXPECT_EQ(s.shell.EditStep, 5);
  }
}

}  // namespace
}  // namespace dorva
