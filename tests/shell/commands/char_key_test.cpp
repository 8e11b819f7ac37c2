// CharKeyCommand: the gates, the step table, the keypad table by edit mode
// with its notes, the edit-mode letters and the closing steps.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "dispatch_fixture.h"
#include "platform/runtime/vb_text.h"
#include "shell/commands/key_tables.h"

namespace dorva::shell::dispatch_test {
namespace {

// Every per-plan value a keypad digit may touch, read from one slot.
struct Field {
  // Matched as text against PlanDigitCase::field, so the two spellings must agree; otherwise the
  // delta is added to no expectation and the row fails.
  const char* name;
  std::function<double(const SharedState&, size_t)> get;
};
const std::vector<Field>& PlanFields() {
  // Built on the first call and kept, so the loops over the cases and both slots reuse the same
  // std::function objects. A value added to the plan is checked for unwanted changes once it has a
  // row here.
  static const std::vector<Field> fields = {
      {"BottomAngle", [](const SharedState& s, size_t k) { return s.plan.BottomAngle[k]; }},
      {"TopAngle", [](const SharedState& s, size_t k) { return s.plan.TopAngle[k]; }},
      {"CrownHeight", [](const SharedState& s, size_t k) { return s.plan.CrownHeight[k]; }},
      {"Diameter", [](const SharedState& s, size_t k) { return s.plan.Diameter[k]; }},
      {"Girdle", [](const SharedState& s, size_t k) { return s.plan.Girdle[k]; }},
      {"AspectRatio", [](const SharedState& s, size_t k) { return s.plan.AspectRatio[k]; }},
      {"RotationX", [](const SharedState& s, size_t k) { return s.plan.RotationX[k]; }},
      {"RotationY", [](const SharedState& s, size_t k) { return s.plan.RotationY[k]; }},
      {"RotationZ", [](const SharedState& s, size_t k) { return s.plan.RotationZ[k]; }},
      {"TaperAngle", [](const SharedState& s, size_t k) { return s.plan.TaperAngle[k]; }},
      {"Corner", [](const SharedState& s, size_t k) { return s.plan.Corner[k]; }},
      {"ZPos", [](const SharedState& s, size_t k) { return s.plan.ZPos[k]; }},
      {"SideX", [](const SharedState& s, size_t k) { return s.plan.SideX[k]; }},
      {"SideY", [](const SharedState& s, size_t k) { return s.plan.SideY[k]; }},
      {"TopX", [](const SharedState& s, size_t k) { return s.plan.TopX[k]; }},
      {"TopY", [](const SharedState& s, size_t k) { return s.plan.TopY[k]; }},
      {"BaseRow", [](const SharedState& s, size_t k) { return s.plan.BaseRow[k]; }},
      {"BaseRowAngle", [](const SharedState& s, size_t k) { return s.plan.BaseRowAngle[k]; }},
  };
  return fields;
}

// Values that differ between the two plans, so a change of the wrong slot shows.
void DistinctPlans(SharedState& s) {
  for (size_t k = 0; k < 2; ++k) {
    // Slot 0 gets the plain numbers and slot 1 mostly the same plus 3: BottomAngle is 40 and 43,
    // SideX 380 and 383, but Diameter 300 and 330. The axis test below writes slot 1 results out
    // as literals, so a changed offset means changing its table too.
    const double o = k == 0 ? 0 : 3;
    s.plan.BottomAngle[k] = 40 + o;
    s.plan.TopAngle[k] = static_cast<float>(33 + o);
    s.plan.CrownHeight[k] = 14 + o;
    s.plan.Diameter[k] = 300 + 10 * o;
    s.plan.Girdle[k] = 3 + o;
    s.plan.AspectRatio[k] = 1.2 + o;
    s.plan.RotationX[k] = 1 + o;
    s.plan.RotationY[k] = 2 + o;
    s.plan.RotationZ[k] = 4 + o;
    s.plan.TaperAngle[k] = 50 + o;
    s.plan.Corner[k] = 10 + o;
    s.plan.ZPos[k] = 2 + o;
    s.plan.SideX[k] = 380 + o;
    s.plan.SideY[k] = 250 + o;
    s.plan.TopX[k] = 370 + o;
    s.plan.TopY[k] = 280 + o;
    s.plan.BaseRow[k] = 500 + o;
    s.plan.BaseRowAngle[k] = 100 + o;
  }
}

// One key press and its whole expected effect on both plans. The size of delta tells which step a
// mode takes: with S 2.5 and F 0.25, mode 7 turns by S, mode 2 changes by F and mode 8 by F / 100
// = 0.0025. Mode 5 moves by 0.01 x S mm, which is 1.25 at 50 units per mm.
struct PlanDigitCase {
  int mode;
  char digit;
  const char* field;  // the one value of the current plan that changes; "" none
  double delta;
};

// Plan-2 current, level 3 (S 2.5, F 0.25).
const PlanDigitCase kPlanDigits[] = {
    {2, '8', "BottomAngle", 0.25},  {2, '2', "BottomAngle", -0.25}, {2, '6', "BottomAngle", 0.25},
    {2, '4', "BottomAngle", -0.25}, {2, '9', "", 0},                {3, '6', "TopAngle", 0.25},
    {3, '4', "TopAngle", -0.25},    {4, '2', "CrownHeight", -0.25}, {6, '8', "Girdle", 0.25},
    {7, '8', "RotationX", 2.5},     {7, '2', "RotationX", -2.5},    {7, '6', "RotationZ", -2.5},
    {7, '4', "RotationZ", 2.5},     {7, '9', "RotationY", -2.5},    {7, '7', "RotationY", 2.5},
    {7, '3', "RotationY", -2.5},    {7, '1', "RotationY", 2.5},     {8, '8', "AspectRatio", 0.0025},
    {8, '4', "AspectRatio", -0.0025}, {13, '4', "TaperAngle", -0.25}, {14, '6', "Corner", 0.25},
    {18, '8', "ZPos", 2.5},         {18, '4', "ZPos", -2.5},        {0, '8', "", 0},
    {5, '8', "Diameter", 1.25},     {5, '4', "Diameter", -1.25},    {10, '5', "", 0},
};

// Presses one digit per row on a new dispatcher, then compares all 18 plan values in both slots. A
// digit that touches a second value, or slot 0 while Plan-2 is current, therefore fails its row.
TEST(dispatch_CharKeyTables, KeypadChangesOnlyTheCurrentPlansValue) {
  for (const PlanDigitCase& c : kPlanDigits) {
    SCOPED_TRACE(std::string("mode ") + std::to_string(c.mode) + " digit " + c.digit);
    Dispatch t;
    DistinctPlans(t.s);
    t.s.CurrentPlan = 1;
    t.s.shell.StepLevel = 3;
    t.s.shell.EditStep = 2.5;
    t.s.shell.EditFineStep = 0.25;
    t.s.shell.EditMode = static_cast<int16_t>(c.mode);
    const SharedState before = t.s;
    t.Char(c.digit);
    for (const Field& f : PlanFields()) {
      for (size_t k = 0; k < 2; ++k) {
        // The delta goes to the named value in slot 1. An empty field equals no name, so such a
        // row expects all values to stay. For mode 2 and digit 8, BottomAngle in slot 1 goes from
        // 43 to 43.25 while slot 0 stays at 40.
        const double expected = f.get(before, k) + (k == 1 && std::string(f.name) == c.field ? c.delta : 0);
        EXPECT_NEAR(f.get(t.s, k), expected, 1e-6) << f.name << " slot " << k;
      }
    }
  }
}

// The diameter is held in picture units but stepped in millimetres, so the expected result comes
// from dividing by PixelsPerMm, adding 0.01 x S and multiplying back. Length is diameter times
// AspectRatio; with KeepLength set, the ratio has to follow the new diameter.
TEST(dispatch_CharKeyTables, DiameterStepsInMillimetresAndKeepsTheLength) {
  struct Case {
    double ppm, step;
    char digit;
    int16_t keep_length;
    // With the length kept, 300 x 1.5 = 450 is divided by the new diameter: 450 / 298.75 is about
    // 1.506. Without it the ratio stays 1.5 and the length grows to 301.25 x 1.5 = 451.875.
    double diameter, ratio;  // after
  } cases[] = {
      // 300 units at 50/mm is 6 mm: + 0.01 x 2.5 mm.
      {50, 2.5, '8', 0, 301.25, 1.5},
      {50, 2.5, '2', 1, 298.75, 300 * 1.5 / 298.75},
      // 40/mm: 7.5 mm + 0.01 x 100 mm = 8.5 mm = 340 units; the length 450 stays.
      {40, 100, '6', 1, 340, 450.0 / 340},
      // No scale: the step cannot be worked out and nothing changes.
      {0, 2.5, '8', 1, 300, 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ppm);
    Dispatch t;
    t.s.shell.calibration.PixelsPerMm = c.ppm;
    t.s.shell.EditMode = 5;
    t.s.shell.EditStep = c.step;
    t.s.shell.KeepLength = c.keep_length;
    t.s.plan.AspectRatio[0] = 1.5;
    t.Char(c.digit);
    EXPECT_NEAR(t.s.plan.Diameter[0], c.diameter, 1e-9);
    EXPECT_NEAR(t.s.plan.AspectRatio[0], c.ratio, 1e-9);
    EXPECT_NEAR(t.s.plan.Diameter[0] * t.s.plan.AspectRatio[0], c.keep_length ? 450 : c.diameter * 1.5, 1e-9);
  }
}

// In edit mode 1 these digits ask the MovePlan service for a move in whole numbers, so the step is
// rounded first. Halves go to the even neighbour: 2.5 becomes 2 but 3.5 becomes 4. The fake just
// notes the call, so the plan's own coordinates play no part here.
TEST(dispatch_CharKeyTables, PositionDigitsFollowNotesAToC) {
  struct Case {
    const char* what;
    char digit;
    int16_t plan, keep_axis, bruting_mode, centre_lock, side_view;
    double step;
    const char* move;  // the MovePlan call, "" none
  } cases[] = {
      // [a] up and down: S rounded halves to even (2.5 -> 2, 12.5 -> 12).
      {"a plan-1", '8', 0, 0, 0, 0, 1, 2.5, "MovePlan 0 2"},
      {"a plan-2", '2', 1, 0, 0, 0, 1, 12.5, "MovePlan 0 -12"},
      {"a kept axis plan-1", '8', 0, 1, 0, 0, 1, 2.5, ""},
      {"a kept axis plan-2", '8', 1, 1, 0, 0, 1, 2.5, "MovePlan 0 2"},
      {"a bruting", '2', 1, 0, 1, 0, 1, 2.5, ""},
      // [b] sideways: 6 moves by -S, 4 by +S, never with a kept axis.
      {"b", '6', 0, 0, 0, 0, 1, 3.5, "MovePlan -4 0"},
      {"b", '4', 0, 0, 0, 0, 1, 3.5, "MovePlan 4 0"},
      {"b kept axis", '4', 1, 1, 0, 0, 1, 3.5, ""},
      {"b bruting", '6', 0, 0, 1, 0, 1, 3.5, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + c.digit);
    Dispatch t;
    t.s.shell.EditMode = 1;
    t.s.CurrentPlan = c.plan;
    // A kept axis acts differently by direction and plan: digit 8 is refused for Plan-1 yet still
    // moves Plan-2 by 2, while the sideways digit 4 is refused for Plan-2 as well.
    t.s.shell.settings.KeepPlanAxis = c.keep_axis;
    t.s.machine.BrutingMode = c.bruting_mode;
    t.s.shell.EditStep = c.step;
    t.Char(c.digit);
    const std::vector<std::string> moves = t.io.With("MovePlan");
    if (*c.move) {
      EXPECT_EQ(moves, std::vector<std::string>{c.move});
    } else {
      EXPECT_TRUE(moves.empty());
    }
  }
}

// These digits change the current plan's own coordinates, in the side or the top view as SideView
// says, and the new value can become a shared axis. SideX going from 383 to 385.5 makes SideAxisX
// 385.5, which is the plan's new position and not the old axis 384 plus the step.
TEST(dispatch_CharKeyTables, AxisDigitsMoveTheSharedAxes) {
  struct Case {
    char digit;
    int16_t side_view, centre_lock;
    double side_x, side_y, top_x, top_y;                 // plan-2 after
    double side_axis_x, top_axis_x, top_axis_y;          // after
  } cases[] = {
      {'9', 1, 0, 383 + 2.5, 253, 373, 283, 385.5, 384, 288},
      {'7', 1, 0, 383 - 2.5, 253, 373, 283, 380.5, 384, 288},
      {'3', 1, 0, 383, 253 + 2.5, 373, 283, 384, 384, 288},  // SideY leaves the axes
      {'9', 0, 0, 383, 253, 375.5, 283, 384, 375.5, 288},
      {'1', 0, 0, 383, 253, 373, 280.5, 384, 384, 280.5},
      {'9', 1, 1, 383, 253, 373, 283, 384, 384, 288},      // CentreLock
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.digit) + " side " + std::to_string(c.side_view));
    Dispatch t;
    DistinctPlans(t.s);
    t.s.CurrentPlan = 1;
    t.s.shell.EditMode = 1;
    t.s.shell.EditStep = 2.5;
    t.s.shell.SideView = c.side_view;
    t.s.shell.settings.CentreLock = c.centre_lock;
    t.Char(c.digit);
    EXPECT_DOUBLE_EQ(t.s.plan.SideX[1], c.side_x);
    EXPECT_DOUBLE_EQ(t.s.plan.SideY[1], c.side_y);
    EXPECT_DOUBLE_EQ(t.s.plan.TopX[1], c.top_x);
    EXPECT_DOUBLE_EQ(t.s.plan.TopY[1], c.top_y);
    EXPECT_DOUBLE_EQ(t.s.shell.calibration.SideAxisX, c.side_axis_x);
    EXPECT_DOUBLE_EQ(t.s.shell.calibration.TopAxisX, c.top_axis_x);
    EXPECT_DOUBLE_EQ(t.s.shell.calibration.TopAxisY, c.top_axis_y);
    EXPECT_DOUBLE_EQ(t.s.plan.SideX[0], 380);  // Plan-1 itself stays
  }
}

// The cases run with Plan-2 current and still expect the shared value, or slot 0 of the base line,
// to change. Some rows start close to a limit to show the clamp: 15 - 10 would be 5 and ends at
// 10, 535 + 10 would be 545 and ends at 540.
TEST(dispatch_CharKeyTables, SharedValuesOfTheViewBaseAndLevelModes) {
  struct Case {
    int mode;
    char digit;
    double step;
    std::function<double(const SharedState&)> get;
    // The base angle stops at its ends and does not wrap round: 359.5 plus the step ends at 360,
    // and 0.5 less the step ends at 0. In mode 9 a step of 2.5 turns the view by 4.5, which is 1.8
    // x S.
    double before, after;
  } cases[] = {
      {9, '9', 2.5, [](const SharedState& s) { return s.shell.ViewRotZ; }, 0, 4.5},
      {9, '7', 2.5, [](const SharedState& s) { return s.shell.ViewRotZ; }, 0, -4.5},
      // The base line is Plan-1's whichever plan is current, kept in 10..540.
      {10, '8', 10, [](const SharedState& s) { return s.plan.BaseRow[0]; }, 15, 10},
      {10, '2', 10, [](const SharedState& s) { return s.plan.BaseRow[0]; }, 535, 540},
      {10, '2', 10, [](const SharedState& s) { return s.plan.BaseRow[0]; }, 300, 310},
      {10, '6', 10, [](const SharedState& s) { return s.plan.BaseRowAngle[0]; }, 359.5, 360},
      {10, '4', 10, [](const SharedState& s) { return s.plan.BaseRowAngle[0]; }, 0.5, 0},
      {11, '8', 2.5, [](const SharedState& s) { return s.planning.TopLevelY; }, 100, 97.5},
      {11, '4', 2.5, [](const SharedState& s) { return s.planning.TopLevelY; }, 100, 102.5},
      {12, '2', 2.5, [](const SharedState& s) { return s.planning.GirdleLevelY; }, 100, 102.5},
      {15, '6', 2.5, [](const SharedState& s) { return s.shell.calibration.BruterOffTime; }, 10, 12.5},
      {16, '2', 2.5, [](const SharedState& s) { return s.shell.calibration.ZoetTime; }, 10, 7.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + c.digit);
    Dispatch t;
    t.s.CurrentPlan = 1;
    t.s.shell.EditMode = static_cast<int16_t>(c.mode);
    t.s.shell.EditStep = c.step;
    t.s.shell.EditFineStep = c.step / 10;
    // The base row takes the row's start value in mode 10 and otherwise stays at 500. The lines
    // below load the same start value wherever a getter may read it; ViewRotZ is the exception,
    // left as the start state has it.
    t.s.plan.BaseRow[0] = c.mode == 10 ? c.before : 500;
    t.s.plan.BaseRowAngle[0] = c.before;
    t.s.planning.TopLevelY = t.s.planning.GirdleLevelY = c.before;
    t.s.shell.calibration.BruterOffTime = t.s.shell.calibration.ZoetTime = c.before;
    t.Char(c.digit);
    EXPECT_DOUBLE_EQ(c.get(t.s), c.after);
    EXPECT_DOUBLE_EQ(t.s.plan.BaseRow[1], 500);
  }
}

// Checks the order of two effects of one key, the change of ViewRotX and the turntable's
// half-steps, which the final state alone cannot show. A callback samples ViewRotX at the first
// half-step: -4.5 for digit 8 means the angle was set before it, 0 for digit 2 means it was set
// after.
TEST(dispatch_CharKeyTables, ViewTurnDigitsTurnTheTurntableInTheirOrder) {
  struct Case {
    char digit;
    int16_t marking;
    double rot_x_after;
    const char* step;      // the turntable's half-steps, "" none
    double rot_x_at_step;  // ViewRotX when the first half-step is made
  } cases[] = {
      {'8', 0, -4.5, "StepMotor 1 1", -4.5},  // ViewRotX first, then back
      {'2', 0, 4.5, "StepMotor 1 0", 0},      // forward first, then ViewRotX
      {'6', 0, 0, "StepMotor 1 1", 0},
      {'4', 0, 0, "StepMotor 1 0", 0},
      {'8', 1, -4.5, "", 0},  // [e] the marking machine's keys, not the turntable
      {'2', 1, 4.5, "", 0},
      {'4', 1, 0, "StepMotor 1 0", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.digit) + " marking " + std::to_string(c.marking));
    Dispatch t;
    t.s.shell.EditMode = 9;
    t.s.shell.EditStep = 2.5;
    t.s.acq.MarkingMachine = c.marking;
    // 999 marks that no half-step has been seen. It must be a value ViewRotX does not take in
    // these cases, because the callback tests for it to keep the first sample and ignore the later
    // ones.
    double at_step = 999;
    t.io.on["StepMotor"] = [&] {
      if (at_step == 999) at_step = t.s.shell.ViewRotX;
    };
    t.Char(c.digit);
    EXPECT_DOUBLE_EQ(t.s.shell.ViewRotX, c.rot_x_after);
    const std::vector<std::string> steps = t.io.With("StepMotor");
    if (*c.step) {
      // ASSERT ends the test on a wrong count, so front() is not called on an empty list.
      ASSERT_EQ(steps.size(), 20u);  // 2 x 2.5 x 200 / 50
      EXPECT_EQ(steps.front(), c.step);
      EXPECT_DOUBLE_EQ(at_step, c.rot_x_at_step);
    } else {
      EXPECT_TRUE(steps.empty());
    }
  }
}

// The plain levels run from 1 to 9 and wrap at both ends. With PhotoMode on in edit mode 9 the
// range is 3 to 9 and a lower level first counts as 3: from 1, + gives 4 and - wraps to 9.
TEST(dispatch_CharKeyTables, StepLevelWraps) {
  struct Case {
    int16_t photo, mode, level;
    char key;
    int16_t level_after;
  } cases[] = {
      {0, 0, 9, '+', 1}, {0, 0, 1, '-', 9}, {0, 2, 4, '+', 5}, {0, 9, 2, '-', 1},
      // Turning through stored views: the lowest level is 3, reached from below first.
      {1, 9, 9, '+', 3}, {1, 9, 1, '+', 4}, {1, 9, 1, '-', 9}, {1, 9, 3, '-', 9}, {1, 9, 5, '-', 4},
      {1, 2, 1, '-', 9},  // photo mode in another edit mode: the plain table
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.photo) + "/" + std::to_string(c.mode) + "/" + std::to_string(c.level) + c.key);
    Dispatch t;
    t.s.shell.PhotoMode = c.photo;
    t.s.shell.EditMode = c.mode;
    t.s.shell.StepLevel = c.level;
    t.Char(c.key);
    EXPECT_EQ(t.s.shell.StepLevel, c.level_after);
    // Levels count from 1 and the table from 0, so level 9 is row 8. Both steps and the label must
    // belong to the new level, so a key that changed the number alone would fail.
    const StepLevelRow& row = kStepLevels[static_cast<size_t>(c.level_after - 1)];
    EXPECT_EQ(t.s.shell.EditStep, row.EditStep);
    EXPECT_EQ(t.s.shell.EditFineStep, row.EditFineStep);
    EXPECT_EQ(t.io.captions[Key("mark11", "Label18", -1)], vb::CStr(row.EditStep));
  }
}

// The letter L selects edit mode 8 and replaces the fine step with 0.1, leaving level 5 and its
// coarse step 10 in place. That lasts until the next level key, which loads both steps from the
// table again.
TEST(dispatch_CharKeyTables, LSetsOnlyTheFineStep) {
  Dispatch t;
  t.Chars("++++");  // level 5: 10 and 1
  t.Char('L');
  EXPECT_EQ(t.s.shell.EditMode, 8);
  EXPECT_EQ(t.s.shell.StepLevel, 5);
  EXPECT_EQ(t.s.shell.EditStep, 10);
  EXPECT_EQ(t.s.shell.EditFineStep, 0.1);
  t.Char('+');
  EXPECT_EQ(t.s.shell.EditFineStep, 1.25);  // level 6's own fine step again
}

TEST(dispatch_CharKeyTables, EditModeLetters) {
  struct Case {
    int c;
    // These two settings change what a letter means. With BruterMachine set, y selects mode 18
    // instead of 14, and Y, which otherwise leaves the mode alone, selects 18 too. XLock keeps X
    // from selecting mode 10.
    int16_t bruter, xlock;
    int16_t mode;  // -1: the mode stays
    int pointer;   // -1: the pointer stays
  } cases[] = {
      {'p', 0, 0, 1, 1},  {'B', 0, 0, 2, 6},   {'t', 0, 0, 3, 8},   {'H', 0, 0, 4, 7},  {'d', 0, 0, 5, 9},
      {'G', 0, 0, 6, 7},  {'r', 0, 0, 7, 15},  {'L', 0, 0, 8, 9},   {'w', 0, 0, 9, 12}, {'X', 0, 0, 10, 10},
      {'X', 0, 1, -1, -1}, {'{', 0, 0, 11, 10}, {']', 0, 0, 12, 10}, {'q', 0, 0, 13, 6}, {'y', 0, 0, 14, 6},
      {'Y', 0, 0, -1, -1}, {'F', 0, 0, -1, -1}, {'m', 0, 0, 100, 2}, {'f', 1, 0, 15, -1}, {'z', 1, 0, 16, -1},
      {'Y', 1, 0, 18, -1}, {'y', 1, 0, 18, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, static_cast<char>(c.c)) + " bruter " + std::to_string(c.bruter));
    Dispatch t;
    t.s.shell.settings.BruterMachine = c.bruter;
    t.s.shell.settings.XLock = c.xlock;
    t.s.shell.EditMode = 3;
    t.Char(c.c);
    EXPECT_EQ(t.s.shell.EditMode, c.mode < 0 ? 3 : c.mode);
    const std::vector<std::string> pointers = t.io.With("Pointer");
    if (c.pointer < 0) {
      EXPECT_TRUE(pointers.empty());
    } else {
      EXPECT_EQ(pointers, std::vector<std::string>{"Pointer " + std::to_string(c.pointer)});
    }
  }
}

// One dispatcher serves the whole test, so each key works on what the one before left. r sets
// TiltMode from 0 to 1 and R clears it from 1 to 0, but R passes over the value 2.
TEST(dispatch_CharKeyTables, LettersSetTheirFlags) {
  Dispatch t;
  t.s.shell.KeepLength = 1;
  t.Char('D');
  EXPECT_EQ(t.s.shell.KeepLength, 0);
  t.s.shell.TiltMode = 2;
  t.Char('R');
  EXPECT_EQ(t.s.shell.TiltMode, 2);  // the simultaneous mouse tilt stays
  t.s.shell.TiltMode = 0;
  t.Char('r');
  EXPECT_EQ(t.s.shell.TiltMode, 1);
  t.Char('R');
  EXPECT_EQ(t.s.shell.TiltMode, 0);
  // Drops the port writes noted for the earlier keys, which would otherwise be counted below. 0x91
  // appears as 145 in the noted text.
  t.io.calls.clear();
  t.s.acq.OutputLatch = 0x91;
  t.Char('M');  // machine mode writes the latch once, then the closing writes it three times
  EXPECT_EQ(t.io.With("WritePortByte"), std::vector<std::string>(4, "WritePortByte 145"));
}

// ---- gates ----

TEST(dispatch_CharKeyGates, EntryEditingSwallowsEveryKey) {
  for (int c : std::vector<int>{1, '8', 'M', 'I', '+', 'E', 's', 27, '0', 'V'}) {
    SCOPED_TRACE(c);
    Dispatch t;
    t.s.shell.EditMode = 2;
    t.s.shell.EntryEditing = true;
    // The closing steps clear this flag, so finding it still 1 afterwards shows that they did not
    // run.
    t.s.shell.SettingsChanged = 1;
    const SharedState before = t.s;
    t.Char(c);
    EXPECT_TRUE(t.io.calls.empty());  // no repaint, no port write, no refresh
    EXPECT_EQ(t.s.plan.BottomAngle[0], before.plan.BottomAngle[0]);
    EXPECT_EQ(t.s.shell.EditMode, 2);
    EXPECT_EQ(t.s.shell.StepLevel, 1);
    EXPECT_EQ(t.s.CurrentPlan, 0);
    EXPECT_EQ(t.s.shell.SettingsChanged, 1);
  }
}

TEST(dispatch_CharKeyGates, ABlankLotLetsOnlyVThrough) {
  struct Case {
    int c;
    const char* kapan;
    const char* packet;
    // A lot counts as blank when either name is empty or holds nothing but spaces, so eight spaces
    // with P1 and K1 with an empty packet are both held back. The digit 8 with K1 and P1 passes.
    bool swallowed;
  } cases[] = {
      {'8', "        ", "P1", true}, {'s', "K1", "", true},    {1, "  ", "  ", true},
      {'V', "", "", false},           {'v', "", "", false},   {'8', "K1", "P1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.c);
    Dispatch t;
    t.s.shell.settings.LotEntryRequired = 1;
    t.s.records.Kapan = c.kapan;
    t.s.records.Packet = c.packet;
    t.s.records.DataFileName = "STONES";
    t.s.shell.EditMode = 2;
    const double bottom = t.s.plan.BottomAngle[0];
    t.Char(c.c);
    if (c.swallowed) {
      // A held key still gets an answer: field 7 shows the data file name and the activate item is
      // switched off. The list has to match whole, apart from waits, so no closing step may
      // follow.
      EXPECT_EQ(t.io.Plain(), (std::vector<std::string>{"EntryText 7 STONES", "Enable activate 0"}));
      EXPECT_EQ(t.s.plan.BottomAngle[0], bottom);
    } else {
      EXPECT_TRUE(t.io.Has("RefreshProportions"));
    }
    if (!c.swallowed && (c.c == 'V' || c.c == 'v')) {
      const std::vector<std::string> plain = t.io.Plain();
      // Four entries must exist before they are read by index. V begins with the same call as a
      // held key, but then opens field 7 for editing and switches activate on.
      ASSERT_GE(plain.size(), 4u);
      EXPECT_EQ(plain[0], "EntryText 7 STONES");
      EXPECT_EQ(plain[1], "ShowNormal main12");
      EXPECT_EQ(plain[2], "BeginEntryEdit 7");
      EXPECT_EQ(plain[3], "Enable activate 1");
    }
  }
}

TEST(dispatch_CharKeyGates, RefreshCodeRunsOnlyTheClosingSteps) {
  struct Case {
    int16_t energized;
    // With the motor energized the latch is not written at all; otherwise it is written three
    // times. 0x20 appears as 32 in the noted text.
    int port_writes;
  } cases[] = {{0, 3}, {1, 0}};
  for (const Case& c : cases) {
    Dispatch t;
    t.s.acq.Motor1Energized = c.energized;
    t.s.acq.OutputLatch = 0x20;
    t.s.shell.SettingsChanged = 1;
    const SharedState before = t.s;
    t.Char(kRefreshKey);
    std::vector<std::string> expected = {"ActivatePlanShape", "RepaintMain"};
    for (int i = 0; i < c.port_writes; ++i) expected.push_back("WritePortByte 32");
    expected.push_back("RefreshProportions");
    EXPECT_EQ(t.io.calls, expected);
    EXPECT_EQ(t.s.shell.SettingsChanged, 0);
    EXPECT_EQ(t.s.shell.MeshesPainted, 1);
    EXPECT_EQ(t.s.shell.EditMode, before.shell.EditMode);
  }
}

// Escape sets EscapeStop to -1 under either setting. The rest of the stop, which cancels the fit,
// requests an abort and releases the motor, happens with Mapping3DOff at 0 and is left out at 1.
TEST(dispatch_CharKeyGates, EscapeStopsWhatRuns) {
  for (int16_t off : {0, 1}) {
    Dispatch t;
    t.s.shell.settings.Mapping3DOff = off;
    t.s.shell.FitFinished = false;
    t.s.acq.Motor1Energized = 1;
    t.Char(kKeyEscape);
    EXPECT_EQ(t.s.shell.EscapeStop, -1);
    if (off == 0) {
      const std::vector<std::string> head(t.io.calls.begin(), t.io.calls.begin() + 4);
      EXPECT_EQ(head, (std::vector<std::string>{"HideProgressBar", "HideStatus", "fit.cmdCancelFit_Click",
                                                "WriteOutputState"}));
      EXPECT_TRUE(t.s.shell.FitFinished);
      EXPECT_EQ(t.s.shell.AbortRequest, -1);
      EXPECT_EQ(t.s.acq.Motor1Energized, 0);
    } else {
      EXPECT_FALSE(t.io.Has("fit.cmdCancelFit_Click"));
      EXPECT_EQ(t.s.shell.AbortRequest, 0);
      EXPECT_EQ(t.s.acq.Motor1Energized, 1);
    }
  }
}

TEST(dispatch_CharKeyGates, MeshesPaintedByKey) {
  for (int c : std::vector<int>{'n', 'N', 'j', 'J', 'x', 1}) {
    Dispatch t;
    // 5 is neither result, so both the 0 left by N and J and the 1 left by the others are shown to
    // be written by the key.
    t.s.shell.MeshesPainted = 5;
    t.s.shell.settings.BruterMachine = 1;  // E goes on to the closing steps there
    t.Char(c);
    EXPECT_EQ(t.s.shell.MeshesPainted, (c == 'x' || c == 1) ? 1 : 0) << c;
  }
}

}  // namespace
}  // namespace dorva::shell::dispatch_test

namespace dorva::shell::dispatch_test {
namespace {

// What a key leaves among the service calls, in order (waits, repaints,
// port refreshes and the closing refresh left out).
std::vector<std::string> Work(const FakeServices& io) {
  std::vector<std::string> out;
  for (const std::string& c : io.Plain()) {
    // rfind with position 0 is a prefix test, so port writes of any value are dropped. Plain has
    // already taken out the waits.
    if (c == "RepaintMain" || c == "RefreshProportions" || c.rfind("WritePortByte", 0) == 0) continue;
    out.push_back(c);
  }
  return out;
}

// Each row runs one key on a new dispatcher and compares what Work leaves. An empty list means the
// key made no service call beyond those Work filters out, as for < when row drawing is already
// requested and gets switched off.
TEST(dispatch_CharKeyCommands, KeysCallTheirServicesInOrder) {
  struct Case {
    const char* what;
    int c;
    // Optional setup on top of StartState. A row with nullptr holds an empty std::function, which
    // has to be tested before the call because calling it would throw.
    std::function<void(SharedState&)> before;
    std::vector<std::string> work;
  } cases[] = {
      {"J side view", 'J', [](SharedState& s) { s.shell.SideView = 1; },
       {"MeasuringLight", "ScanSilhouette", "AutoPlacePlan", "ResumeLiveVideo", "LiveLight"}},
      {"j side view, widest row", 'j', [](SharedState& s) { s.shell.SideView = 1; s.shell.settings.JKeyWidestRow = 1; },
       {"MeasuringLight", "ScanSilhouette", "PlaceAtWidestRow", "ResumeLiveVideo", "LiveLight"}},
      {"J top view", 'J', [](SharedState& s) { s.shell.SideView = 0; },
       {"MeasuringLight", "ScanSilhouette", "MeasurePlanDiameter", "ResumeLiveVideo", "LiveLight"}},
      {"; live", ';', nullptr, {"MeasuringLight", "SweepDiameterLive", "ReadEntryFields", "LiveLight"}},
      {": stored", ':', [](SharedState& s) { s.shell.PhotoMode = 1; }, {"MeasuringLight", "SweepDiameterStored", "LiveLight"}},
      {"N", 'n', nullptr, {"ShowKnownParameterDialog", "ResumeLiveVideo"}},
      {", on", ',', nullptr, {"ScanSilhouette"}},
      {"< off", '<', [](SharedState& s) { s.acq.DrawScannedRowsRequest = 1; }, {}},
      {"? on", '?', nullptr, {"ScanSilhouetteFresh"}},
      {"*", '*', nullptr, {"fit.WriteSilhouetteObjectFile"}},
      {"v", 'v', nullptr, {"ShowNormal main12", "BeginEntryEdit 7"}},
      {"V", 'V', nullptr, {"ShowNormal main12", "BeginEntryEdit 7", "FocusEntry 7"}},
      {"O", 'o', nullptr, {"SaveAndPrintLabel", "ShowMainWindow"}},
      {"A", 'a', nullptr, {"MeasureFancySequence", "ClearMainPicture", "ResumeLiveVideo"}},
      {"C", 'C', nullptr, {"MeasureFancySequence"}},
      {"Z", 'z', nullptr, {"ShowPriceList"}},
      {"U", 'u', nullptr,
       {"WriteOutputState", "LiveLight", "ParkMotor", "ResetPlanView", "MenuCaption show3d Show &3D",
        "MenuCaption showim Hide &Images", "MenuCaption showmark Show &Marking", "Mesh 3 0", "Mesh 4 0"}},
      {"grave accent", '`', nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Dispatch t;
    if (c.before) c.before(t.s);
    t.Char(c.c);
    EXPECT_EQ(Work(t.io), c.work);
  }
}

// The keys run in sequence on one state, so their order matters: C must come before code 1,
// because C leaves the SettingsChanged flag that the next key uses up.
TEST(dispatch_CharKeyCommands, FlagsTheKeysLeave) {
  Dispatch t;
  t.s.acq.GirdleMinima.fill(3);
  t.s.acq.FourViewMode = 1;
  t.Char('A');
  EXPECT_EQ(t.s.acq.GirdleMinima[7], 0);
  EXPECT_EQ(t.s.acq.FourViewMode, 0);
  t.Char('C');
  EXPECT_EQ(t.s.acq.FourViewMode, 0);
  EXPECT_EQ(t.s.shell.SettingsChanged, 1);
  t.Char(1);  // the next key activates the shape again
  EXPECT_EQ(t.s.shell.SettingsChanged, 0);
  EXPECT_EQ(t.io.Count("ActivatePlanShape"), 1);
  t.Char(',');
  EXPECT_EQ(t.s.acq.DrawScannedRowsRequest, 1);
  t.Char(',');
  EXPECT_EQ(t.s.acq.DrawScannedRowsRequest, 0);
  // U: the view and the current plan back on the axes, vacuum off, no phases.
  t.s.shell.ViewAngle = 33;
  t.s.shell.ViewScale = 2;
  t.s.shell.PhotoMode = 1;
  t.s.acq.OutputLatch = 0x0F;
  t.s.acq.Motor1Energized = 1;
  t.s.plan.RotationY[0] = 7;
  t.s.plan.SideX[0] = 1;
  // The values above were moved off their rest positions, so each check below shows a real reset.
  // In the fake, ResetPlanView and ParkMotor merely note their call, so they are not what sets the
  // plan and motor values.
  t.Char('U');
  EXPECT_EQ(t.s.shell.ViewAngle, 0);
  EXPECT_EQ(t.s.shell.ViewScale, 1);
  EXPECT_EQ(t.s.shell.PhotoMode, 0);
  EXPECT_EQ(t.s.acq.VacuumOff, 1);
  EXPECT_EQ(t.s.acq.OutputLatch, 0x20);
  EXPECT_EQ(t.s.acq.Motor1Energized, 0);
  EXPECT_EQ(t.s.plan.RotationY[0], 0);
  EXPECT_EQ(t.s.plan.SideX[0], 384);
}

TEST(dispatch_CharKeyCommands, PlanSwitchKeys) {
  struct Case {
    int c;
    int16_t from, to;
  } cases[] = {{'0', 0, 1}, {'0', 1, 0}, {'.', 0, 1}, {'.', 1, 0}};
  for (const Case& c : cases) {
    Dispatch t;
    t.s.CurrentPlan = c.from;
    t.Char(c.c);
    EXPECT_EQ(t.s.CurrentPlan, c.to);
    // Mesh and label numbers count from 1 and the menu index from 0: a switch to Plan-1 gives
    // "Mesh 1 1", plnu1(0) and the caption 1.
    std::vector<std::string> expected = {"Mesh " + std::to_string(c.to + 1) + " 1",
                                         "Check plnu1(" + std::to_string(c.to) + ") 1",
                                         "Caption main11.Label1(0) Pln",
                                         "Caption main11.Label2(0) " + std::to_string(c.to + 1),
                                         "LoadAndUnload mxmn1",
                                         "LoadAndUnload clas",
                                         "ActivatePlanShape"};
    EXPECT_EQ(Work(t.io), expected) << static_cast<char>(c.c);
    // "." refreshes once more, through the grave accent, before the activation.
    EXPECT_EQ(t.io.Count("RefreshProportions"), c.c == '.' ? 2 : 1);
    EXPECT_TRUE(t.io.MeshVisible(1) || c.to != 0);
  }
}

}  // namespace
}  // namespace dorva::shell::dispatch_test
