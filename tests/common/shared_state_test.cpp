/*
 * Checks the values a SharedState holds after plain construction, after MakeStartState, after
 * ApplyRepeatedStartValues and after ApplyPlanDefaults. Two tables of rows, one for doubles and
 * one for integers, pair a field's expected start with its accessors, so the same rows drive both
 * the start check and the overwrite-and-repeat check. The plan-default tests begin with
 * MakeStartState and then apply a drawing size, since the defaults leave some start values, such
 * as ratio and stop margin, in place.
 */
#include "common/shared_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace dorva {
namespace {

// The accessor returns double&, so one lambda both reads and writes the field. It compiles only
// for fields that really are double, because a non-const reference cannot bind to a converted
// float or integer.
struct StartRow {
  std::string name;
  std::function<double&(SharedState&)> value;
  double start;
  bool again;  // set a second time by the main window's load
};

// The first start-up table, one line per value, in its row order.
std::vector<StartRow> StartTable() {
  // Only the first five rows carry false: ApplyRepeatedStartValues must leave those fields alone.
  // A new row needs the right flag, or RepeatedValuesAreExactlyTheAgainRows fails.
  return {
      {"EditStep", [](SharedState& s) -> double& { return s.shell.EditStep; }, 1, false},
      {"EditFineStep", [](SharedState& s) -> double& { return s.shell.EditFineStep; }, 0.1, false},
      {"TikOpn", [](SharedState& s) -> double& { return s.acq.TikOpn; }, 0, false},
      {"TblOut", [](SharedState& s) -> double& { return s.acq.TblOut; }, 0, false},
      {"TikOut", [](SharedState& s) -> double& { return s.acq.TikOut; }, 0, false},
      {"ImageScale", [](SharedState& s) -> double& { return s.shell.ImageScale; }, 1, true},
      {"MeasuredStarLength", [](SharedState& s) -> double& { return s.acq.MeasuredStarLength; }, 50, true},
      {"MeasuredUpperLength", [](SharedState& s) -> double& { return s.acq.MeasuredUpperLength; }, 50, true},
      {"MarkLine.StartX", [](SharedState& s) -> double& { return s.planning.MarkLine.StartX; }, 100, true},
      {"MarkLine.StartY", [](SharedState& s) -> double& { return s.planning.MarkLine.StartY; }, 100, true},
      {"MarkLine.EndX", [](SharedState& s) -> double& { return s.planning.MarkLine.EndX; }, 120, true},
      {"MarkLine.EndY", [](SharedState& s) -> double& { return s.planning.MarkLine.EndY; }, 120, true},
      {"GrdMax", [](SharedState& s) -> double& { return s.acq.GrdMax; }, 4, true},
      {"GrdMin", [](SharedState& s) -> double& { return s.acq.GrdMin; }, 4, true},
      {"BotMax", [](SharedState& s) -> double& { return s.acq.BotMax; }, 41, true},
      {"BotMin", [](SharedState& s) -> double& { return s.acq.BotMin; }, 41, true},
      {"TopMax", [](SharedState& s) -> double& { return s.acq.TopMax; }, 34, true},
      {"TopMin", [](SharedState& s) -> double& { return s.acq.TopMin; }, 34, true},
      {"TopHgtMax", [](SharedState& s) -> double& { return s.acq.TopHgtMax; }, 15, true},
      {"TopHgtMin", [](SharedState& s) -> double& { return s.acq.TopHgtMin; }, 15, true},
      {"PavMax", [](SharedState& s) -> double& { return s.acq.PavMax; }, 45, true},
      {"PavMin", [](SharedState& s) -> double& { return s.acq.PavMin; }, 45, true},
      {"TblMax", [](SharedState& s) -> double& { return s.acq.TblMax; }, 50, true},
      {"TblMin", [](SharedState& s) -> double& { return s.acq.TblMin; }, 60, true},
      {"ViewScale", [](SharedState& s) -> double& { return s.shell.ViewScale; }, 1, true},
      {"PickedPoints.X[0]", [](SharedState& s) -> double& { return s.planning.PickedPoints.X[0]; }, 100, true},
      {"PickedPoints.X[1]", [](SharedState& s) -> double& { return s.planning.PickedPoints.X[1]; }, 200, true},
      {"PickedPoints.X[2]", [](SharedState& s) -> double& { return s.planning.PickedPoints.X[2]; }, 300, true},
      {"PickedPoints.Y[0]", [](SharedState& s) -> double& { return s.planning.PickedPoints.Y[0]; }, 300, true},
      {"PickedPoints.Y[1]", [](SharedState& s) -> double& { return s.planning.PickedPoints.Y[1]; }, 200, true},
      {"PickedPoints.Y[2]", [](SharedState& s) -> double& { return s.planning.PickedPoints.Y[2]; }, 100, true},
      {"DiameterMean", [](SharedState& s) -> double& { return s.acq.DiameterMean; }, 0, true},
      {"CheckedDiameter", [](SharedState& s) -> double& { return s.acq.CheckedDiameter; }, 100, true},
      {"GirdleAllowance", [](SharedState& s) -> double& { return s.planning.GirdleAllowance; }, 130, true},
      {"WeightAdjust", [](SharedState& s) -> double& { return s.planning.WeightAdjust; }, 130, true},
      {"BruterOffTime", [](SharedState& s) -> double& { return s.shell.calibration.BruterOffTime; }, 10, true},
      {"ZoetTime", [](SharedState& s) -> double& { return s.shell.calibration.ZoetTime; }, 250, true},
      {"PixelsPerMm", [](SharedState& s) -> double& { return s.shell.calibration.PixelsPerMm; }, 100, true},
      {"DegToRad", [](SharedState& s) -> double& { return s.DegToRad; }, 0.017453292519943278, true},
  };
}

// Reading and writing are split here, unlike in StartRow, because the integer fields differ in
// width and no single reference type fits them. Values are widened to int64_t for the comparison
// and narrowed again on the way in.
struct IntRow {
  std::string name;
  std::function<int64_t(const SharedState&)> get;
  std::function<void(SharedState&, int64_t)> set;
  int64_t start;
  bool again;
};

// EXPR is pasted after "s.", so a nested path such as planning.GradeResult.ClassB works. decltype
// casts the value back to the field's own type. The lambdas capture nothing, so rows that depend
// on a loop index are written out by hand below.
#define DORVA_INT_ROW(NAME, EXPR, START, AGAIN)                                         \
  IntRow {                                                                               \
    NAME, [](const SharedState& s) -> int64_t { return s.EXPR; },                        \
        [](SharedState& s, int64_t v) { s.EXPR = static_cast<decltype(s.EXPR)>(v); }, START, AGAIN \
  }

std::vector<IntRow> IntStartTable() {
  std::vector<IntRow> rows = {
      DORVA_INT_ROW("Motor1Phase", acq.Motor1Phase, 0, true),
      DORVA_INT_ROW("Motor2Phase", acq.Motor2Phase, 0, true),
      DORVA_INT_ROW("Motor3Phase", acq.Motor3Phase, 0, true),
      DORVA_INT_ROW("PhotoBank", acq.PhotoBank, 0, true),
      DORVA_INT_ROW("RebuildAllPlans", viewer3d.RebuildAllPlans, 0, true),
      DORVA_INT_ROW("FrameFrozen", shell.FrameFrozen, 0, true),
      DORVA_INT_ROW("NewGraphOnly", shell.NewGraphOnly, 1, true),
      DORVA_INT_ROW("ClearBeforeOverlay", shell.ClearBeforeOverlay, 0, true),
      DORVA_INT_ROW("OutputLatch", acq.OutputLatch, 0, true),
      DORVA_INT_ROW("StepLevel", shell.StepLevel, 1, true),
      DORVA_INT_ROW("ClassB", planning.GradeResult.ClassB, 5, true),
      DORVA_INT_ROW("ClassT", planning.GradeResult.ClassT, 5, true),
      DORVA_INT_ROW("ClassTH", planning.GradeResult.ClassTH, 5, true),
      DORVA_INT_ROW("ClassG", planning.GradeResult.ClassG, 5, true),
      DORVA_INT_ROW("ClassL", planning.GradeResult.ClassL, 5, true),
      DORVA_INT_ROW("ClassO", planning.GradeResult.ClassO, 5, true),
      DORVA_INT_ROW("ClassLD", planning.GradeResult.ClassLD, 5, true),
      DORVA_INT_ROW("ClassUpper", planning.GradeResult.ClassUpper, 5, true),
      DORVA_INT_ROW("ClassStar", planning.GradeResult.ClassStar, 5, true),
      DORVA_INT_ROW("CurrentPlan", CurrentPlan, 0, true),
      DORVA_INT_ROW("SideView", shell.SideView, 1, true),
      DORVA_INT_ROW("TrianglesPerPlan", viewer3d.TrianglesPerPlan, 322, true),
      DORVA_INT_ROW("PlanMeshVertices", viewer3d.PlanMeshVertices, 158, true),
      DORVA_INT_ROW("SeriesLength", acq.SeriesLength, 80, true),
      DORVA_INT_ROW("PlanDrawMode", viewer3d.PlanDrawMode, 13, true),
      DORVA_INT_ROW("PhotoMode", shell.PhotoMode, 0, true),
      DORVA_INT_ROW("PlanMeshValid", viewer3d.PlanMeshValid, 0, true),
      DORVA_INT_ROW("MeshesPainted", shell.MeshesPainted, 0, true),
      DORVA_INT_ROW("ShownFrame", acq.ShownFrame, 79, true),
  };
  // Each high value is 16 times the low one at the same index, the same bits moved up by four: 3
  // gives 48, 12 gives 192. Change the two lists together.
  const int low[8] = {3, 2, 6, 4, 12, 8, 9, 1};
  const int high[8] = {48, 32, 96, 64, 192, 128, 144, 16};
  for (int i = 0; i < 8; ++i) {
    // The index is captured by value because the lambdas run long after this loop has ended, when
    // a reference to i would dangle.
    rows.push_back({"HalfStepLow[" + std::to_string(i) + "]",
                    [i](const SharedState& s) -> int64_t { return s.acq.HalfStepLow[i]; },
                    [i](SharedState& s, int64_t v) { s.acq.HalfStepLow[i] = static_cast<int16_t>(v); }, low[i],
                    true});
    rows.push_back({"HalfStepHigh[" + std::to_string(i) + "]",
                    [i](const SharedState& s) -> int64_t { return s.acq.HalfStepHigh[i]; },
                    [i](SharedState& s, int64_t v) { s.acq.HalfStepHigh[i] = static_cast<int16_t>(v); }, high[i],
                    true});
  }
  // The bound is inclusive: 401 entries, with index 400 the last. Plain construction leaves 0
  // there, so a fill that stopped one short would show up as 0 instead of -1.
  for (int i = 0; i <= 400; ++i) {
    rows.push_back({"OutlineStarts[" + std::to_string(i) + "]",
                    [i](const SharedState& s) -> int64_t { return s.viewer3d.OutlineStarts[i]; },
                    [i](SharedState& s, int64_t v) { s.viewer3d.OutlineStarts[i] = static_cast<int32_t>(v); }, -1,
                    true});
  }
  return rows;
}

TEST(SharedStateStart, EveryValueOfTheStartTable) {
  SharedState s = MakeStartState();
  // EXPECT_EQ compares doubles exactly, so a start value must be the same double as the literal in
  // the table, not merely close to it.
  for (const StartRow& row : StartTable()) EXPECT_EQ(row.value(s), row.start) << row.name;
  for (const IntRow& row : IntStartTable()) EXPECT_EQ(row.get(s), row.start) << row.name;
}

// The start limits are crossed, 50 for the maximum and 60 for the minimum. Swapping them to look
// tidy breaks this test and two rows of the start table.
TEST(SharedStateStart, TableMaxStartsBelowTableMin) {
  SharedState s = MakeStartState();
  EXPECT_LT(s.acq.TblMax, s.acq.TblMin);
}

TEST(SharedStateStart, DegToRadIsTheLegacyLiteral) {
  // Five units in the last place away from the nearest double to pi / 180.
  SharedState s = MakeStartState();
  // The two literals differ by about 1.7e-17, which a tolerance would hide, so both comparisons
  // are exact. Computing the factor as pi / 180 instead of using the literal fails here.
  EXPECT_EQ(s.DegToRad, 0.017453292519943278);
  EXPECT_NE(s.DegToRad, 0.017453292519943295);
}

TEST(SharedStateStart, PlanSlotsGetCutRatioAndStopMargin) {
  SharedState s = MakeStartState();
  // Indexed up to kSlots, so a larger kSlots needs more entries here. Slot 0 alone starts with a
  // ratio of 2.0.
  const double ratio[4] = {2.0, 1.5, 1.5, 1.5};
  for (int slot = 0; slot < PlanRecord::kSlots; ++slot) {
    EXPECT_EQ(s.plan.ShapeType[slot], 1) << slot;
    EXPECT_EQ(s.plan.AspectRatio[slot], ratio[slot]) << slot;
    EXPECT_EQ(s.plan.ZPos[slot], 2) << slot;
  }
}

TEST(SharedStateStart, SettingsUnlockedForTheStartUpLoads) {
  SharedState s = MakeStartState();
  EXPECT_TRUE(s.shell.StartupUnlock);
  EXPECT_EQ(s.shell.EnteredPassword, 0);
  // The unlock is the work of MakeStartState, not a member default: a plainly constructed state
  // has the flag off.
  EXPECT_FALSE(SharedState{}.shell.StartupUnlock);
}

// The main window's load repeats the rows marked "again" and nothing else.
TEST(SharedStateStart, RepeatedValuesAreExactlyTheAgainRows) {
  SharedState s = MakeStartState();
  // No row starts at 777 or 77, so after the call a field that still holds its marker was not
  // touched, and one back at its start was set again. 77 also fits the int16_t fields.
  for (const StartRow& row : StartTable()) row.value(s) = 777;
  for (const IntRow& row : IntStartTable()) row.set(s, 77);
  ApplyRepeatedStartValues(s);
  for (const StartRow& row : StartTable()) EXPECT_EQ(row.value(s), row.again ? row.start : 777) << row.name;
  for (const IntRow& row : IntStartTable()) EXPECT_EQ(row.get(s), row.again ? row.start : 77) << row.name;
}

TEST(SharedStateStart, LegacyZeroBeforeStartValues) {
  // No MakeStartState here: plain construction must zero the fields by itself, so a start value
  // left unset reads as 0 and not as leftover memory.
  SharedState s;
  EXPECT_EQ(s.shell.EditStep, 0);
  EXPECT_EQ(s.acq.TblMin, 0);
  EXPECT_EQ(s.viewer3d.OutlineStarts[400], 0);
  EXPECT_EQ(s.DegToRad, 0);
  EXPECT_EQ(s.plan.ShapeType[0], 0);
  EXPECT_EQ(s.planning.GradeResult.ClassO, 0);
  EXPECT_TRUE(s.records.Kapan.empty());
}

TEST(SharedStateStart, FreshStatesAreIndependent) {
  SharedState a = MakeStartState();
  SharedState b = MakeStartState();
  a.acq.TblMax = 99;
  a.plan.Diameter[0] = 5;
  a.viewer3d.OutlineStarts[3] = 12;
  a.planning.MarkLine.EndX = 1;
  a.CurrentPlan = 1;
  // This writes further fields of a, among them the diameters. Diameter[0] of b must still be 0,
  // because MakeStartState does not apply the plan defaults.
  ApplyPlanDefaults(a, 100, 100);
  EXPECT_EQ(b.acq.TblMax, 50);
  EXPECT_EQ(b.plan.Diameter[0], 0);
  EXPECT_EQ(b.viewer3d.OutlineStarts[3], -1);
  EXPECT_EQ(b.planning.MarkLine.EndX, 120);
  EXPECT_EQ(b.CurrentPlan, 0);
  // A third state, made after a was changed, catches start values kept in one shared object that a
  // could have altered.
  EXPECT_EQ(MakeStartState().acq.TblMax, 50);
}

// The getter returns double whatever the field's type, so plan, planning and shell values of
// different types fit in one table.
struct PlanDefaultCase {
  const char* name;
  std::function<double(const SharedState&)> get;
  double expected;
};

// Hand-computed for a 768 x 576 drawing area: BaseRow = 576 - 57.6.
TEST(SharedStatePlanDefaults, DrawingArea768x576) {
  SharedState s = MakeStartState();
  ApplyPlanDefaults(s, 768, 576);
  // The const reference keeps the temporary lambda alive until the test ends. The getters below
  // capture p by reference, so they must not be used outside this scope.
  const auto& p = [](const SharedState& st) -> const PlanRecord& { return st.plan; };
  // Slot 0 is centred at half the size, 384 and 288, while 767 and 575 are the size less one, the
  // last column and row counted from zero. Diameters 384 and 192 are a half and a quarter of the
  // width. The 18.4 % in SideY[0] is the crown height 14.4 plus the girdle 4, both checked in the
  // loop further down.
  const PlanDefaultCase cases[] = {
      {"TopX[0]", [&](const SharedState& st) { return p(st).TopX[0]; }, 384},
      {"TopX[1]", [&](const SharedState& st) { return p(st).TopX[1]; }, 384},
      {"TopX[2]", [&](const SharedState& st) { return p(st).TopX[2]; }, 384},
      {"TopX[3]", [&](const SharedState& st) { return p(st).TopX[3]; }, 384},
      {"SideX[0]", [&](const SharedState& st) { return p(st).SideX[0]; }, 384},
      {"SideX[1]", [&](const SharedState& st) { return p(st).SideX[1]; }, 384},
      {"SideX[2]", [&](const SharedState& st) { return p(st).SideX[2]; }, 767},
      {"SideX[3]", [&](const SharedState& st) { return p(st).SideX[3]; }, 767},
      {"TopY[0]", [&](const SharedState& st) { return p(st).TopY[0]; }, 288},
      {"TopY[1]", [&](const SharedState& st) { return p(st).TopY[1]; }, 288},
      {"TopY[2]", [&](const SharedState& st) { return p(st).TopY[2]; }, 575},
      {"TopY[3]", [&](const SharedState& st) { return p(st).TopY[3]; }, 575},
      {"Diameter[0]", [&](const SharedState& st) { return p(st).Diameter[0]; }, 384},
      {"Diameter[1]", [&](const SharedState& st) { return p(st).Diameter[1]; }, 192},
      {"Diameter[2]", [&](const SharedState& st) { return p(st).Diameter[2]; }, 10},
      {"Diameter[3]", [&](const SharedState& st) { return p(st).Diameter[3]; }, 10},
      {"SideY[0]", [&](const SharedState& st) { return p(st).SideY[0]; }, 447.744},  // 518.4 - 384 x 18.4 %
      {"SideY[1]", [&](const SharedState& st) { return p(st).SideY[1]; }, 288},
      {"SideY[2]", [&](const SharedState& st) { return p(st).SideY[2]; }, 288},
      {"SideY[3]", [&](const SharedState& st) { return p(st).SideY[3]; }, 288},
      {"BaseRow[0]", [&](const SharedState& st) { return p(st).BaseRow[0]; }, 518.4},
      {"BaseRow[3]", [&](const SharedState& st) { return p(st).BaseRow[3]; }, 518.4},
      {"TopLevelY", [](const SharedState& st) { return st.planning.TopLevelY; }, 274.944},  // 518.4 - 384 x 63.4 %
      {"GirdleLevelY", [](const SharedState& st) { return st.planning.GirdleLevelY; }, 463.104},  // 518.4 - 384 x 14.4 %
      {"TiltMode", [](const SharedState& st) { return st.shell.TiltMode; }, 2},
  };
  // Values such as 518.4 have no exact binary form and pass through several operations, hence the
  // small tolerance.
  for (const PlanDefaultCase& c : cases) EXPECT_NEAR(c.get(s), c.expected, 1e-9) << c.name;
  for (int slot = 0; slot < PlanRecord::kSlots; ++slot) {
    EXPECT_EQ(s.plan.Girdle[slot], 4) << slot;
    // Exact equality with the double 14.4 needs a field of double precision; stored as a float it
    // would read about 14.3999996 and fail. 34 and 41 are exact in either type.
    EXPECT_EQ(s.plan.CrownHeight[slot], 14.4) << slot;
    EXPECT_EQ(s.plan.BottomAngle[slot], 41) << slot;
    EXPECT_EQ(s.plan.TopAngle[slot], 34.0f) << slot;
  }
  // Start-up's cut, ratio and stop margin stay.
  EXPECT_EQ(s.plan.AspectRatio[0], 2.0);
  EXPECT_EQ(s.plan.ZPos[3], 2);
}

// Plan fields, rotations and view angles that an earlier session moved are
// put back; odd sizes keep their halves ("/" divides in floating point).
TEST(SharedStatePlanDefaults, OddSizeAndResetAngles) {
  SharedState s = MakeStartState();
  // Values other than the expected ones go in first, since a field that already held its default
  // would pass without being reset.
  for (int slot = 0; slot < PlanRecord::kSlots; ++slot) {
    s.plan.RotationX[slot] = 10;
    s.plan.RotationY[slot] = 20;
    s.plan.RotationZ[slot] = 30;
  }
  s.shell.ViewRotX = 5;
  s.shell.ViewAngle = 45;
  s.shell.ViewRotZ = -5;
  s.shell.TiltMode = 0;
  // 767 / 2 is 383.5 and 767 / 4 is 191.75, where integer division would give 383 and 191. BaseRow
  // lies a tenth of the height above the bottom: 575 - 57.5 = 517.5.
  ApplyPlanDefaults(s, 767, 575);
  EXPECT_EQ(s.plan.TopX[0], 383.5);
  EXPECT_EQ(s.plan.Diameter[1], 191.75);
  EXPECT_EQ(s.plan.TopY[1], 287.5);
  EXPECT_EQ(s.plan.BaseRow[2], 517.5);
  for (int slot = 0; slot < PlanRecord::kSlots; ++slot) {
    EXPECT_EQ(s.plan.RotationX[slot], 0);
    EXPECT_EQ(s.plan.RotationY[slot], 0);
    EXPECT_EQ(s.plan.RotationZ[slot], 0);
  }
  EXPECT_EQ(s.shell.ViewRotX, 0);
  EXPECT_EQ(s.shell.ViewAngle, 0);
  EXPECT_EQ(s.shell.ViewRotZ, 0);
  EXPECT_EQ(s.shell.TiltMode, 2);
}

TEST(SharedStatePlanDefaults, BaseRowFollowsSlotZero) {
  SharedState s = MakeStartState();
  ApplyPlanDefaults(s, 768, 576);
  // Slot 0 is the source and keeps its 400. Slot 2 gets a different value to show that it is
  // overwritten, not just filled when unset.
  s.plan.BaseRow[0] = 400;
  s.plan.BaseRow[2] = 123;
  FollowBaseRow(s.plan);
  for (int slot = 0; slot < PlanRecord::kSlots; ++slot) EXPECT_EQ(s.plan.BaseRow[slot], 400) << slot;
}

// Measurement entries beyond the plan slots exist for the per-view results.
TEST(SharedStatePlanRecord, MeasurementStoreHoldsSixteenViews) {
  SharedState s = MakeStartState();
  // The measurement arrays hold 16 entries but BaseRow only 4, so a counter that runs over the
  // views must not index BaseRow.
  EXPECT_EQ(s.plan.Diameter.size(), 16u);
  EXPECT_EQ(s.plan.TablePercent.size(), 16u);
  EXPECT_EQ(s.plan.TotalDepth.size(), 16u);
  EXPECT_EQ(s.plan.BaseRow.size(), 4u);
  s.plan.Girdle[15] = 3.5;
  ApplyPlanDefaults(s, 768, 576);
  EXPECT_EQ(s.plan.Girdle[15], 3.5);  // the defaults touch plan slots 0..3 only
}

}  // namespace
}  // namespace dorva
