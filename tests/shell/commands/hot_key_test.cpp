// HotKeyCommand: the cut keys with a standards fixture, the standards rows,
// plan switching, the circle through three points, the draw styles, the
// Entry window gate and the smaller rows of both stages.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "dispatch_fixture.h"
#include "planning/standards.h"
#include "shell/commands/key_tables.h"

namespace dorva::shell::dispatch_test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class StandardsWindow : public PlanningServices {
 public:
  explicit StandardsWindow(SharedState& s) : s_(s) {}
  void ReportStoneTooSmall() override {}
  double MainScaleWidth() const override { return 768; }
  bool ValueLabelsChecked() const override { return false; }
  void SetTimer3(bool) override {}
  void ShowStatus(const std::string&) override {}
  void ApplyDisplay(const ProportionDisplay&) override {}
  void RepaintMain() override {}
  // The set0 window reads the cut's standards file: row r of cut c holds
  // 40 + c / 10 + r, with the crown angle of row 0 unreadable.
  void LoadAndUnload(SettingsWindow window) override {
    // Loads of any other window must leave the standards table as it was.
    if (window != SettingsWindow::set0) return;
    // The cut is read at load time from the current plan, so a key that chooses a cut has to store
    // ShapeType before set0 is loaded. Otherwise the table would hold the rows of the previous
    // cut.
    const int c = s_.plan.ShapeType[static_cast<size_t>(s_.CurrentPlan)];
    ProportionRows& t = s_.planning.StandardsTable;
    for (size_t r = 0; r < 12; ++r) {
      // For cuts below 10 the tenths digit tells the cut and the units tell the row: cut 4, row 2
      // gives 40 + 0.4 + 2 = 42.4. One angle can therefore show both that the right file was read
      // and that the right row was applied.
      t.BottomAngle[r] = 40 + c / 10.0 + static_cast<double>(r);
      t.TopAngle[r] = r == 0 ? kNaN : 30 + static_cast<double>(r);
      t.Girdle[r] = 2 + static_cast<double>(r);
      t.CrownHeight[r] = 10 + static_cast<double>(r);
    }
    // Records which cut the rows now in the table belong to, so table and marker change together.
    s_.planning.StandardsShape = static_cast<int16_t>(c);
  }

 private:
  SharedState& s_;
};

// ApplyStandard through the planning room's own code over the fixture.
struct StandardsDispatch : Dispatch {
  // Members are built after the base class, so the inherited state already exists when this
  // reference to it is bound.
  StandardsWindow set0{s};
  // The handlers capture this, so the object has to stay where it was built; the handlers of a
  // copy would still act on the first object.
  StandardsDispatch() {
    io.on["ApplyStandard"] = [this] {
      // The handler relies on the fake having logged the call before running it. The row number is
      // the text after the space, so "ApplyStandard 11" gives 11, and it is parsed before
      // ApplyStandard starts.
      const std::string& call = io.calls.back();
      ApplyStandard(s, set0, std::stoi(call.substr(call.find(' ') + 1)));
    };
    // Handlers are keyed by the call's name alone, so this one runs for every window that is
    // loaded and has to pick out set0 by the full text.
    io.on["LoadAndUnload"] = [this] {
      if (io.calls.back() == "LoadAndUnload set0") set0.LoadAndUnload(SettingsWindow::set0);
    };
  }
};

// Presses F1 to F12 with Plan-2 current. The key first writes the cut's defaults, then loads the
// standards and applies row 0 over them, so the final plan mixes both sources and the order of the
// calls matters.
TEST(dispatch_HotKeyShapes, FunctionKeysGiveTheCutItsDefaultsAndFirstStandard) {
  for (int key = kKeyF1; key <= kKeyF12; ++key) {
    // The table is indexed by distance from F1, which needs consecutive key codes and one entry
    // per key, in key order.
    const CutDefaults& cut = kFunctionKeyCuts[static_cast<size_t>(key - kKeyF1)];
    SCOPED_TRACE(cut.ShapeType);
    StandardsDispatch t;
    t.s.CurrentPlan = 1;
    // Marker values for the two optional defaults. A cut that has no taper angle or corner of its
    // own must leave 77 and 66 in place, not reset them to zero.
    t.s.plan.TaperAngle[1] = 77;
    t.s.plan.Corner[1] = 66;
    t.Hot(key);
    const PlanRecord& p = t.s.plan;
    EXPECT_EQ(p.ShapeType[1], cut.ShapeType);
    // Row 0 replaces what it can: the crown angle of row 0 cannot be read.
    EXPECT_DOUBLE_EQ(p.BottomAngle[1], 40 + cut.ShapeType / 10.0);
    EXPECT_EQ(p.TopAngle[1], cut.TopAngle);
    // Girdle 2 and crown height 10 are the fixture's row 0, so these two checks fail if the
    // standard is not applied or if the defaults are written after it.
    EXPECT_EQ(p.Girdle[1], 2);
    EXPECT_EQ(p.CrownHeight[1], 10);
    EXPECT_EQ(p.AspectRatio[1], cut.AspectRatio);
    EXPECT_EQ(p.TaperAngle[1], cut.TaperAngle ? *cut.TaperAngle : 77);
    EXPECT_EQ(p.Corner[1], cut.Corner ? *cut.Corner : 66);
    EXPECT_EQ(p.ShapeType[0], 1);  // Plan-1 keeps its cut
    std::vector<std::string> reloads = {"LoadAndUnload mxmn1", "Unload clas", "LoadAndUnload clas"};
    // Cut 8 has one more window to reload, and it must come before the standards are read.
    if (cut.ShapeType == 8) reloads.push_back("LoadAndUnload Form2");
    reloads.push_back("LoadAndUnload set0");
    std::vector<std::string> got;
    for (const std::string& c : t.io.calls)
      if (c.rfind("LoadAndUnload", 0) == 0 || c.rfind("Unload", 0) == 0) got.push_back(c);
    EXPECT_EQ(got, reloads);
    const std::vector<std::string>& c = t.io.calls;
    // Gives the position of the first matching call, or the length of the log if there is none, so
    // a missing call on the left of a comparison makes it fail.
    const auto at = [&](const std::string& call) { return std::find(c.begin(), c.end(), call) - c.begin(); };
    EXPECT_LT(at("LoadAndUnload set0"), at("ApplyStandard 0"));
    EXPECT_LT(at("ApplyStandard 0"), at("ResumeLiveVideo"));
    EXPECT_LT(at("ResumeLiveVideo"), at("BuildPlanMesh " + std::to_string(cut.ShapeType)));
    EXPECT_EQ(t.io.Count("RefreshProportions"), 2);  // the key's and the closing one
    EXPECT_EQ(t.io.Has("Visible main11.Label2(22) 1"), ShowsQfLabel(cut.ShapeType));
  }
  // The loop above compares the key's effect with ShowsQfLabel itself, so a wrong predicate would
  // agree with itself there. This list pins its answer for each of the twelve cuts.
  for (int shape = 1; shape <= 12; ++shape)
    EXPECT_EQ(ShowsQfLabel(shape), shape == 6 || shape == 8 || shape == 9 || shape == 10 || shape == 11);
}

// Separates the two uses of a function key: pressed alone it chooses a cut and applies row 0, with
// Ctrl or Alt it keeps the cut and applies the row of its own position. The bruter settings take
// some plain keys away from cut choice.
TEST(dispatch_HotKeyShapes, WhichKeysChooseACut) {
  struct Case {
    int key, shift;
    int16_t bruter, fancy;
    int16_t shape_after;  // 0: the cut stays
    int standard_row;     // -1: none applied
  } cases[] = {
      {kKeyF1 + 2, 0, 0, 0, 3, 0},
      {kKeyF1 + 2, kCtrlState, 0, 0, 0, 2},  // Ctrl+F3 is standard row 2, not the pear
      {kKeyF1 + 2, kAltState, 0, 0, 0, 2},
      {kKeyF12, kAltState, 0, 0, 0, 11},
      {kKeyF1 + 2, kShiftState, 0, 0, 0, -1},  // a shift state is no function key
      {kKeyF1 + 1, 0, 1, 0, 0, -1},            // F2 waits on the round bruter
      {kKeyF1 + 7, 0, 1, 0, 0, -1},
      {kKeyF1 + 8, 0, 1, 0, 9, 0},             // F9 still chooses the triangle
      {kKeyF1, 0, 1, 0, 1, 0},
      {kKeyF1 + 1, 0, 1, 1, 2, 0},             // the fancy bruter takes F2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.key) + "/" + std::to_string(c.shift) + "/" + std::to_string(c.bruter));
    StandardsDispatch t;
    t.s.shell.settings.BruterMachine = c.bruter;
    t.s.shell.settings.FancyBruter = c.fancy;
    // No row expects cut 4 as its result, so finding 4 afterwards proves that the key left the cut
    // alone.
    t.s.plan.ShapeType[0] = 4;
    t.Hot(c.key, c.shift);
    EXPECT_EQ(t.s.plan.ShapeType[0], c.shape_after ? c.shape_after : 4);
    const std::vector<std::string> rows = t.io.With("ApplyStandard");
    if (c.standard_row < 0) {
      EXPECT_TRUE(rows.empty());
    } else {
      // The whole list is compared, so a second ApplyStandard from the same key press would fail
      // too.
      EXPECT_EQ(rows, std::vector<std::string>{"ApplyStandard " + std::to_string(c.standard_row)});
    }
  }
  // The row itself: Ctrl+F3 on the oval's standards.
  StandardsDispatch t;
  t.s.plan.ShapeType[0] = 4;
  t.Hot(kKeyF1 + 2, kCtrlState);
  // Row 2 of cut 4 in the fixture: 40 + 0.4 + 2 = 42.4 for the bottom angle, 30 + 2 = 32 for the
  // crown angle and 2 + 2 = 4 for the girdle.
  EXPECT_DOUBLE_EQ(t.s.plan.BottomAngle[0], 42.4);
  EXPECT_EQ(t.s.plan.TopAngle[0], 32);
  EXPECT_EQ(t.s.plan.Girdle[0], 4);
}

// Delete leads to Plan-1 and does nothing when that plan is already current, while Insert swaps
// the plans. Delete hides the second mesh on leaving it, but Insert shows the mesh of the plan it
// enters and hides neither.
TEST(dispatch_HotKeys, PlanSwitchingWithDeleteAndInsert) {
  struct Case {
    int key;
    int16_t from, to;
    std::vector<std::string> first;  // the calls before the plan's common steps
  } cases[] = {
      {kKeyDelete, 0, 0, {}},
      {kKeyDelete, 1, 0, {"Mesh 2 0", "Check plnu1(1) 0"}},
      {kKeyInsert, 0, 1, {"Mesh 2 1", "Check plnu1(1) 1"}},
      {kKeyInsert, 1, 0, {"Mesh 1 1", "Check plnu1(0) 1"}},  // Insert alternates the two plans
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.key) + " from " + std::to_string(c.from));
    for (int shift : {0, kShiftState | kCtrlState}) {  // any shift state
      Dispatch t;
      t.s.CurrentPlan = c.from;
      // With the latch at zero, the port writes expected below have the known value 0.
      t.s.acq.OutputLatch = 0;
      t.Hot(c.key, shift);
      EXPECT_EQ(t.s.CurrentPlan, c.to);
      // An empty list marks the row where no switch happens, and the absence of ActivatePlanShape
      // is the proof.
      if (c.first.empty()) {
        EXPECT_FALSE(t.io.Has("ActivatePlanShape"));
        continue;
      }
      std::vector<std::string> expected = c.first;
      expected.push_back("Caption main11.Label1(0) Pln");
      // Plans are counted from 0 in the state and from 1 on the label, so index 1 is shown as 2.
      expected.push_back("Caption main11.Label2(0) " + std::to_string(c.to + 1));
      expected.push_back("LoadAndUnload mxmn1");
      expected.push_back("LoadAndUnload clas");
      // The grave accent's plain-key call: only its closing steps.
      expected.push_back("RepaintMain");
      for (int i = 0; i < 3; ++i) expected.push_back("WritePortByte 0");
      expected.push_back("RefreshProportions");
      expected.push_back("ActivatePlanShape");
      expected.push_back("RefreshProportions");
      // The sequence is compared as a whole, so an extra, missing or reordered call fails. A
      // deliberate change to the switching steps has to be repeated in this list.
      EXPECT_EQ(t.io.Plain(), expected);
    }
  }
}

// While an entry is being edited, the plan, cut and settings keys must have no effect beyond the
// closing refresh, but the rows of the second stage, such as Ctrl+1 and Alt+M, still work.
TEST(dispatch_HotKeys, EntryEditingLeavesOnlyStageB) {
  Dispatch t;
  t.s.shell.EntryEditing = true;
  t.s.shell.SettingsChanged = 1;
  // Starting on Plan-2 makes a Delete that slips through visible, since it would set CurrentPlan
  // to 0.
  t.s.CurrentPlan = 1;
  for (int k : {'S', 'G', 'W', 'O', 'H'}) t.Hot(k, kCtrlState);
  t.Hot(kKeyDelete);
  t.Hot(kKeyF1 + 5);
  EXPECT_EQ(t.s.CurrentPlan, 1);
  EXPECT_EQ(t.s.plan.ShapeType[1], 1);
  EXPECT_EQ(t.s.shell.SettingsChanged, 1);
  // Seven presses came before this, five Ctrl letters, Delete and F6, and each may leave just its
  // closing refresh.
  EXPECT_EQ(t.io.Plain(), std::vector<std::string>(7, "RefreshProportions"));
  // The log is emptied so that the next checks can be met only by the key pressed after it.
  t.io.calls.clear();
  t.Hot('1', kCtrlState);  // the capture and fit still run
  EXPECT_TRUE(t.io.Has("CaptureImageSeries"));
  EXPECT_TRUE(t.io.Has("fit.InitCreate"));
  t.io.calls.clear();
  t.Hot('M', kAltState);
  EXPECT_EQ(t.s.acq.PhotoBank, 1);
}

// With one camera the top view takes over the side view's position: TopX goes from 355 to SideX's
// 401 and TopAxisX becomes SideAxisX's 390. With two cameras the top view keeps its own values.
// The flags are cleared and the same two calls are made in both cases.
TEST(dispatch_HotKeys, RefreshCallRecentresWithOneCamera) {
  for (int16_t dual : {0, 1}) {
    Dispatch t;
    t.s.shell.settings.DualCamera = dual;
    t.s.shell.SettingsChanged = 1;
    t.s.shell.MeshesPainted = 1;
    t.s.CurrentPlan = 1;
    t.s.plan.SideX[1] = 401;
    t.s.plan.TopX[1] = 355;
    t.s.shell.calibration.SideAxisX = 390;
    t.s.shell.calibration.TopPixelsPerMm = 30;
    t.Hot(kRefreshKey, 0);
    EXPECT_EQ(t.io.Plain(), (std::vector<std::string>{"ActivatePlanShape", "RefreshProportions"}));
    EXPECT_EQ(t.s.shell.SettingsChanged, 0);
    EXPECT_EQ(t.s.shell.MeshesPainted, 0);
    EXPECT_EQ(t.s.plan.TopX[1], dual ? 355 : 401);
    EXPECT_EQ(t.s.shell.calibration.TopAxisX, dual ? 384 : 390);
    EXPECT_EQ(t.s.shell.calibration.TopPixelsPerMm, dual ? 30 : 50);
  }
}

TEST(dispatch_HotKeys, ArrowsAreTheKeypadDigits) {
  struct Case {
    int key, shift;
    double delta;
  } cases[] = {{kKeyUp, 0, 0.1}, {kKeyRight, 0, 0.1}, {kKeyDown, 0, -0.1}, {kKeyLeft, 0, -0.1}, {kKeyUp, kShiftState, 0}};
  for (const Case& c : cases) {
    Dispatch t;
    // Edit mode 2 makes the bottom angle the value that the arrows step, by a tenth of a degree.
    // With Shift held, Up must leave it unchanged.
    t.s.shell.EditMode = 2;
    t.s.plan.BottomAngle[0] = 41;
    t.Hot(c.key, c.shift);
    EXPECT_NEAR(t.s.plan.BottomAngle[0], 41 + c.delta, 1e-12) << c.key;
  }
}

// Ctrl+O fits a circle through the picked points. In the vertical chord row, (430,260) and
// (430,340) both lie 30 across and 40 down or up from (400,300), which gives radius 50, and
// (350,300) lies 50 away as well.
TEST(dispatch_HotKeys, CircleThroughThreePickedPoints) {
  struct Case {
    const char* what;
    std::array<double, 3> x, y;
    bool circle;
    double xc, yc, r;
  } cases[] = {
      {"circle", {450, 400, 350}, {300, 350, 300}, true, 400, 300, 50},
      // Two points one above the other: the chord the old formula divided by.
      {"vertical chord", {430, 430, 350}, {260, 340, 300}, true, 400, 300, 50},
      {"horizontal chord", {370, 430, 400}, {340, 340, 250}, true, 400, 300, 50},
      {"collinear", {1, 2, 3}, {1, 2, 3}, false, 0, 0, 0},
      {"start values", {0, 0, 0}, {0, 0, 0}, false, 0, 0, 0},
      {"repeated", {450, 450, 350}, {300, 300, 300}, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Dispatch t;
    t.s.shell.calibration.PixelsPerMm = 50;
    t.s.shell.calibration.TopPixelsPerMm = 25;
    t.s.planning.PickedPoints.X = c.x;
    t.s.planning.PickedPoints.Y = c.y;
    // Marker values, so that a failed fit can be seen to leave centre and diameter untouched.
    t.s.plan.TopX[0] = 1;
    t.s.plan.TopY[0] = 2;
    t.s.plan.Diameter[0] = 3;
    t.Hot('O', kCtrlState);
    EXPECT_EQ(t.io.Plain().front(), "ResumeLiveVideo");
    if (c.circle) {
      EXPECT_NEAR(t.s.plan.TopX[0], c.xc, 1e-9);
      EXPECT_NEAR(t.s.plan.TopY[0], c.yc, 1e-9);
      // The centre stays in the picked coordinates but the diameter is rescaled by the ratio of
      // the two calibrations: 2 * 50 * 50 / 25 = 200.
      EXPECT_NEAR(t.s.plan.Diameter[0], 2 * c.r * 50 / 25, 1e-4);
      EXPECT_TRUE(t.io.With("Status").empty());
    } else {
      EXPECT_EQ(t.s.plan.TopX[0], 1);
      EXPECT_EQ(t.s.plan.TopY[0], 2);
      EXPECT_EQ(t.s.plan.Diameter[0], 3);
      ASSERT_EQ(t.io.With("Status").size(), 1u);
      EXPECT_NE(t.io.status.find("one line"), std::string::npos);
    }
  }
}

// One fixture is carried through all the steps, so each press starts from the style the last one
// left and the order of the rows matters. Styles run 1, 2, 3 and back to 0; style 3 hides both
// models and turns on clearing before the overlay.
TEST(dispatch_HotKeys, DrawStylesCycle) {
  Dispatch t;
  t.s.shell.DrawStyle = 0;
  struct Step {
    int16_t style, new_graph, clear_before;
    int render_mode;
  } steps[] = {{1, 1, 0, 1}, {2, 1, 0, 2}, {3, 0, 1, 2}, {0, 1, 0, 0}};
  for (const Step& st : steps) {
    SCOPED_TRACE(st.style);
    t.io.calls.clear();
    t.Hot('H', kCtrlState);
    EXPECT_EQ(t.s.shell.DrawStyle, st.style);
    EXPECT_EQ(t.s.shell.NewGraphOnly, st.new_graph);
    EXPECT_EQ(t.s.shell.ClearBeforeOverlay, st.clear_before);
    EXPECT_EQ(t.io.render_mode, st.render_mode);
    if (st.style == 3) {
      EXPECT_FALSE(t.io.MeshVisible(1));
      EXPECT_FALSE(t.io.MeshVisible(2));
      EXPECT_TRUE(t.io.Has("ClearMainPicture"));
    } else {
      // No plan was checked: Plan-1 is checked and shown.
      EXPECT_TRUE(t.io.MenuChecked("plnu1", 0));
      EXPECT_TRUE(t.io.MeshVisible(1));
      EXPECT_FALSE(t.io.MeshVisible(2));
      EXPECT_TRUE(t.io.MenuChecked("mnuDrawStyleOption", st.style));
      // The menu entries act as a radio group: the mark of the previous style has to be removed
      // when the new one is set.
      for (int other = 0; other < 3; ++other) {
        if (other != st.style) {
          EXPECT_FALSE(t.io.MenuChecked("mnuDrawStyleOption", other)) << other;
        }
      }
    }
    // The repaint is next to last because it must follow the style changes, with one closing call
    // after it.
    EXPECT_EQ(t.io.Plain()[t.io.Plain().size() - 2], "RepaintMain");
  }
  // Plan-2 checked alone: only its model comes back.
  t.io.menu_checked[{"plnu1", 0}] = false;
  t.io.menu_checked[{"plnu1", 1}] = true;
  // Forgets the visibility left by the loop, where the first model was shown, so the checks below
  // see what this press does.
  t.io.mesh_visible.clear();
  t.Hot('H', kCtrlState);
  EXPECT_FALSE(t.io.MeshVisible(1));
  EXPECT_TRUE(t.io.MeshVisible(2));
  // The style is 1 after the press above, so a press that was not ignored would move it to 2.
  t.s.machine.BrutingMode = 1;
  t.Hot('H', kCtrlState);
  EXPECT_EQ(t.s.shell.DrawStyle, 1);  // not in bruting mode
}

// The line turns about its start point through the tilt, the tilt plus the bottom angle and the
// tilt minus it: 30, 30 + 41 = 71 and 30 - 41 = -11. The fourth press returns to 30, which leaves
// the step counter at 1, just past the first angle.
TEST(dispatch_HotKeys, TickLineTurnsThroughThreeAngles) {
  Dispatch t;
  t.s.DegToRad = std::acos(-1.0) / 180;
  t.s.planning.TiltAmount = 30;
  t.s.plan.BottomAngle[0] = 41;
  t.s.planning.MarkLine = {100, 200, 0, 0};
  for (double a : {30.0, 71.0, -11.0, 30.0}) {
    t.Hot(kKeyOpenBracket, kCtrlState);
    EXPECT_NEAR(t.s.planning.MarkLine.EndX, 100 + std::cos(a * t.s.DegToRad) * 384, 1e-9) << a;
    EXPECT_NEAR(t.s.planning.MarkLine.EndY, 200 + std::sin(a * t.s.DegToRad) * 384, 1e-9) << a;
  }
  EXPECT_EQ(t.d.TickLineStep, 1);
}

// Each row gets a fresh fixture, prepares it, presses one key and checks the result, so rows
// cannot affect each other and may be added in any order.
TEST(dispatch_HotKeys, SmallRows) {
  struct Case {
    const char* what;
    int key, shift;
    std::function<void(SharedState&)> before;
    std::function<void(const SharedState&, const FakeServices&)> check;
  } cases[] = {
      {"Ctrl+F toggles the other plan", 'F', kCtrlState, nullptr,
       [](const SharedState& s, const FakeServices&) { EXPECT_EQ(s.shell.ShowOtherPlan, 1); }},
      {"Ctrl+I 10 -> 7", 'I', kCtrlState, [](SharedState& s) { s.viewer3d.PlanDrawMode = 10; },
       [](const SharedState& s, const FakeServices&) { EXPECT_EQ(s.viewer3d.PlanDrawMode, 7); }},
      {"Ctrl+I 13 -> 10", 'I', kCtrlState, [](SharedState& s) { s.viewer3d.PlanDrawMode = 13; },
       [](const SharedState& s, const FakeServices&) { EXPECT_EQ(s.viewer3d.PlanDrawMode, 10); }},
      {"Ctrl+I 7 -> 13", 'I', kCtrlState, [](SharedState& s) { s.viewer3d.PlanDrawMode = 7; },
       [](const SharedState& s, const FakeServices&) { EXPECT_EQ(s.viewer3d.PlanDrawMode, 13); }},
      {"Ctrl+L locks", 'L', kCtrlState, [](SharedState& s) { s.acq.VacuumOff = 1; },
       [](const SharedState& s, const FakeServices& io) {
         EXPECT_EQ(s.acq.Motor1Energized, 1);
         EXPECT_EQ(io.captions.at(Key("main12", "Label13", 3)), "Locked Vac-OFF ");
       }},
      {"Ctrl+L unlocks", 'L', kCtrlState, [](SharedState& s) { s.acq.Motor1Energized = 1; s.acq.OutputLatch = 0x3F; },
       [](const SharedState& s, const FakeServices& io) {
         EXPECT_EQ(s.acq.Motor1Energized, 0);
         // Unlocking clears the low four bits of the latch and must keep the others: 0x3F becomes
         // 0x30.
         EXPECT_EQ(s.acq.OutputLatch, 0x30);
         EXPECT_EQ(io.captions.at(Key("main12", "Label13", 3)), "UnLock Vac-ON");
       }},
      {"Ctrl+U toggles the angle reader", 'U', kCtrlState, nullptr,
       [](const SharedState&, const FakeServices& io) { EXPECT_TRUE(io.timer2); }},
      {"Ctrl+D keeps the length", 'D', kCtrlState, nullptr,
       [](const SharedState& s, const FakeServices&) {
         EXPECT_EQ(s.shell.KeepLength, 1);
         EXPECT_EQ(s.shell.EditMode, 5);
       }},
      {"Ctrl+C centres", 'C', kCtrlState, [](SharedState& s) { s.plan.TopX[0] = s.plan.TopY[0] = s.plan.SideX[0] = 1; },
       [](const SharedState& s, const FakeServices&) {
         EXPECT_EQ(s.plan.TopX[0], 384);
         EXPECT_EQ(s.plan.TopY[0], 288);
         EXPECT_EQ(s.plan.SideX[0], 384);
       }},
      {"Alt+T view reset", 'T', kAltState,
       [](SharedState& s) { s.shell.ViewScale = 3; s.shell.ViewAngle = s.shell.ViewRotX = s.shell.SpareViewAngle = 7; },
       [](const SharedState& s, const FakeServices&) {
         EXPECT_EQ(s.shell.ViewScale, 1);
         EXPECT_EQ(s.shell.ViewAngle, 0);
         EXPECT_EQ(s.shell.ViewRotX, 0);
         EXPECT_EQ(s.shell.SpareViewAngle, 0);
       }},
      {"Ctrl+R in the top view", 'R', kCtrlState,
       [](SharedState& s) { s.shell.SideView = 0; s.shell.settings.DualCamera = 0; s.plan.RotationY[0] = 5; s.plan.TopY[0] = 1; },
       [](const SharedState& s, const FakeServices&) {
         EXPECT_EQ(s.plan.RotationX[0], -90);
         EXPECT_EQ(s.plan.RotationY[0], 0);
         EXPECT_EQ(s.plan.TopY[0], 288);
       }},
      {"Ctrl+M photo bank", 'M', kCtrlState, nullptr,
       [](const SharedState& s, const FakeServices&) {
         EXPECT_EQ(s.acq.PhotoBank, 1);
         EXPECT_EQ(s.acq.ShownFrameAngle, -1);
       }},
      {"Ctrl+Y and Alt+Y", 'Y', kCtrlState | kAltState, nullptr,
       [](const SharedState&, const FakeServices& io) {
         // Both modifier bits are set, so a single press has to run the Ctrl row and the Alt row,
         // export as well as import.
         EXPECT_TRUE(io.Has("ExportToCalculator"));
         EXPECT_TRUE(io.Has("ImportFromCalculator"));
       }},
      {"Ctrl+B only refreshes", 'B', kCtrlState, nullptr,
       [](const SharedState&, const FakeServices& io) { EXPECT_EQ(io.Plain(), std::vector<std::string>{"RefreshProportions"}); }},
      {"Alt+U on the bruting machine", 'U', kAltState, [](SharedState& s) { s.shell.settings.BruterMachine = 1; },
       [](const SharedState& s, const FakeServices& io) {
         EXPECT_EQ(s.machine.FeedReverse, 1);
         EXPECT_EQ(s.machine.BruterRunning, 1);
         EXPECT_TRUE(io.Has("StartNoFeedRun 1"));
       }},
      {"Alt+C on the planning machine", 'C', kAltState, nullptr,
       [](const SharedState&, const FakeServices& io) { EXPECT_FALSE(io.Has("StartFeedRun 1")); }},
      {"Ctrl+P bruting mode on", 'P', kCtrlState,
       [](SharedState& s) { s.shell.settings.FancyBruter = 1; s.machine.BrutingRadius = 155; },
       [](const SharedState& s, const FakeServices& io) {
         EXPECT_EQ(s.machine.BrutingMode, 1);
         // The radius 155 is shown divided by 50, with two decimals: 3.10.
         EXPECT_EQ(io.captions.at(Key("main12", "Label13", 3)), "Bruting-R=3.10mm");
         // Here render mode 0 goes with the mark on menu entry 2, unlike the draw style cycle,
         // where entry 2 goes with render mode 2.
         EXPECT_EQ(io.render_mode, 0);
         EXPECT_TRUE(io.MenuChecked("mnuDrawStyleOption", 2));
         EXPECT_TRUE(io.Has("BrutingCircle"));
       }},
      {"Ctrl+P bruting mode off", 'P', kCtrlState,
       [](SharedState& s) { s.shell.settings.FancyBruter = 1; s.machine.BrutingMode = 1; },
       [](const SharedState& s, const FakeServices& io) {
         EXPECT_EQ(s.machine.BrutingMode, 0);
         EXPECT_EQ(io.captions.at(Key("main12", "Label13", 3)), "Planning Mode");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Dispatch t;
    // A row with nullptr here starts from the plain fixture; calling an empty std::function would
    // throw.
    if (c.before) c.before(t.s);
    t.Hot(c.key, c.shift);
    c.check(t.s, t.io);
  }
}

// Checks the flags that a measuring key raises for the length of the run, and the planned values
// it saves before the measurement overwrites them.
TEST(dispatch_HotKeys, MeasuringRowsKeepAndRestore) {
  struct Case {
    const char* what;
    int key;
    int16_t four_view;
    const char* run;  // the measurement the row runs, "" none
  } cases[] = {
      {"Ctrl+Q", 'Q', 0, "MeasureFancySequence"}, {"Ctrl+Z", 'Z', 0, "MeasureFancySequence"},
      {"Ctrl+A", 'A', 0, "MeasureFancySequence"}, {"Ctrl+W", 'W', 0, "MeasureRoundAuto"},
      {"Ctrl+G", 'G', 0, "MeasureEightByTwo"},     {"Ctrl+A four views", 'A', 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Dispatch t;
    t.s.acq.FourViewMode = c.four_view;
    t.s.acq.GirdleMinima.fill(7);
    t.s.plan.Girdle[0] = 3.5;
    t.s.plan.TopAngle[0] = 34.5f;
    t.s.plan.CrownHeight[0] = 15.5;
    int16_t all_directions = -1, bottoms = -1;
    int depth = 0;
    // The flags are sampled from inside the measurement because they may be lowered again by the
    // time Hot returns. A row without a measurement registers the handler under a name that is not
    // run.
    t.io.on[*c.run ? c.run : "none"] = [&] {
      all_directions = t.s.acq.MeasureAllDirections;
      bottoms = t.s.acq.TwoBottomsOnly;
      depth = t.s.shell.LongRunDepth;
      t.s.plan.CrownHeight[0] = 99;  // what the measurement found
    };
    t.Hot(c.key, kCtrlState);
    EXPECT_EQ(t.io.Has(c.run), *c.run != 0);
    EXPECT_EQ(t.s.acq.MeasureAllDirections, 0);
    if (!*c.run) continue;
    EXPECT_EQ(depth, 1);  // inside the input gate
    // Q and Z measure in all directions, Q and A take two bottoms only, and W and G do neither.
    EXPECT_EQ(all_directions, (c.key == 'Q' || c.key == 'Z') ? 1 : 0);
    EXPECT_EQ(bottoms, (c.key == 'Q' || c.key == 'A') ? 1 : 0);
    if (c.key == 'Q' || c.key == 'A') {
      EXPECT_EQ(t.s.acq.PlannedGirdle, 3.5);
      EXPECT_EQ(t.s.acq.PlannedCrownAngle, 34.5);
      EXPECT_EQ(t.d.KeptCrownHeight, 15.5);
    }
    // The handler wrote 99 as the measured height. Q saves the planned 15.5 as well but leaves the
    // 99 in the plan, so saving and writing back are separate steps.
    EXPECT_EQ(t.s.plan.CrownHeight[0], c.key == 'A' ? 15.5 : 99);  // Ctrl+A writes the kept height back
    if (c.key == 'A' || c.key == 'G') {
      EXPECT_EQ(t.s.acq.GirdleMinima[15], 0);
    }
  }
}

// A sweep uses the plan's diameter and side position as working values, so the key has to save
// both and put them back. Ctrl+K sweeps only when a second piece is set, and photo mode makes the
// semicolon key use the stored images.
TEST(dispatch_HotKeys, SweepsKeepPlanOnesGirdle) {
  struct Case {
    int key;
    int16_t photo, second_piece;
    std::vector<std::string> runs;
  } cases[] = {
      {kKeySemicolon, 0, 0, {"SweepDiameterLive40", "ReadEntryFields"}},
      {kKeySemicolon, 1, 0, {"SweepDiameterStored40"}},
      {'K', 0, 1, {"CaptureImageSeries", "SweepDiameterStored40"}},
      {'K', 0, 0, {"CaptureImageSeries"}},
  };
  for (const Case& c : cases) {
    Dispatch t;
    t.s.shell.PhotoMode = c.photo;
    t.s.shell.settings.SecondPiece = c.second_piece;
    t.s.plan.Diameter[0] = 321;
    t.s.plan.SideY[0] = 222;
    int16_t shows_girdle = 0;
    // Both sweeps share one handler, which spoils the two plan values as a real sweep would and
    // notes whether the girdle flag is up during the run.
    t.io.on["SweepDiameterStored40"] = t.io.on["SweepDiameterLive40"] = [&] {
      shows_girdle = t.d.SweepShowsPlanGirdle;
      t.s.plan.Diameter[0] = 1;
      t.s.plan.SideY[0] = 2;
    };
    t.Hot(c.key, kCtrlState);
    std::vector<std::string> runs;
    for (const std::string& call : t.io.calls)
      if (call.rfind("Sweep", 0) == 0 || call == "ReadEntryFields" || call == "CaptureImageSeries") runs.push_back(call);
    EXPECT_EQ(runs, c.runs);
    EXPECT_EQ(t.s.plan.Diameter[0], 321);
    EXPECT_EQ(t.s.plan.SideY[0], 222);
    // In the row without a sweep the handler does not run, so the noted flag keeps its initial 0.
    const bool swept = std::any_of(runs.begin(), runs.end(), [](const std::string& r) { return r.rfind("Sweep", 0) == 0; });
    EXPECT_EQ(shows_girdle, swept ? 1 : 0);
    // The flag belongs to the sweep alone and must be down again once the key is done.
    EXPECT_EQ(t.d.SweepShowsPlanGirdle, 0);
  }
}

}  // namespace
}  // namespace dorva::shell::dispatch_test
