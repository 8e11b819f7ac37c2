// Mouse drags on the main picture by edit mode and button, the mark line
// and its readout, the Shift pick, the release that turns the stone, the
// value labels and the tilt-mode menu item.
#include "planning/placement/picture_mouse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "planning/overlay/overlay_fixture.h"
#include "planning/placement/fake_placement_services.h"

namespace dorva {
namespace {

using testing::FakePlacementServices;

// A ratio of 1.5 differs from a round outline's 1, so changes of length and of diameter can be
// told apart.
SharedState MouseState(int mode) {
  SharedState s = testing::OverlayState(2);
  s.shell.SideView = 1;
  s.shell.EditMode = static_cast<int16_t>(mode);
  s.shell.TiltMode = 2;
  s.plan.AspectRatio[0] = 1.5;
  return s;
}

// One left or right drag from (200, 200) by (-mx, -my): dx = mx, dy = my.
void Drag(SharedState& s, FakePlacementServices& sv, int button, double mx, double my) {
  // A new PictureMouse is made for each drag and no release is sent, so the start point and the
  // drag state remain in the SharedState for the test to read. Positive mx and my mean motion
  // towards smaller x and y.
  PictureMouse mouse(s, sv);
  mouse.MouseDown(button, 0, 200, 200);
  mouse.MouseMove(button, 0, 200 - mx, 200 - my);
}

TEST(MouseDrag, LeftDragByEditMode) {
  struct Case {
    int mode;
    double dx, dy;
    std::function<double(const SharedState&)> value;
    // Written as start value plus the share of each direction: mode 2 gives 40.8 - 10 x 0.1 + 4 x
    // 0.1 = 40.2. Mode 1 packs two coordinates into one number, 373.5 x 1000 + 296 = 373796, so
    // that a single getter checks both.
    double want;
  };
  // The getters hold P by reference. Binding the lambda to a const reference keeps it alive to the
  // end of the test, and the explicit return type avoids copying the plan on each read.
  const auto& P = [](const SharedState& s) -> const PlanRecord& { return s.plan; };
  // Mode 3 repeats both roundings to float in its expected value. Floats near 35 lie about
  // 0.000004 apart, so a plain 35.1 would miss the tolerance of 1e-9.
  const Case cases[] = {
      {2, 10, 4, [&](const SharedState& s) { return P(s).BottomAngle[0]; }, 40.8 - 1 + 0.4},
      {3, 10, 4, [&](const SharedState& s) { return static_cast<double>(P(s).TopAngle[0]); },
       static_cast<float>(static_cast<float>(34.5 + 1.0) - 0.4)},
      {4, 10, 4, [&](const SharedState& s) { return P(s).CrownHeight[0]; }, 15 + 1 + 0.4},
      {5, 10, 4, [&](const SharedState& s) { return P(s).Diameter[0]; }, (6.5 - 0.1 + 0.04) * 100},
      {6, 10, 4, [&](const SharedState& s) { return P(s).Girdle[0]; }, 3 + 1 + 0.4},
      {8, 10, 4, [&](const SharedState& s) { return P(s).AspectRatio[0]; }, 1.5 - 0.01 + 0.004},
      {10, 10, 4, [&](const SharedState& s) { return P(s).BaseRow[0]; }, 517.5 - 4},
      {11, 10, 4, [&](const SharedState& s) { return s.planning.TopLevelY; }, 200 - 4},
      {12, 10, 4, [&](const SharedState& s) { return s.planning.GirdleLevelY; }, 400 - 4},
      {13, 10, 4, [&](const SharedState& s) { return P(s).TaperAngle[0]; }, 58 - 0.4},
      {14, 10, 4, [&](const SharedState& s) { return P(s).Corner[0]; }, 0 - 0.4},
      {1, 10, 4, [&](const SharedState& s) { return P(s).SideX[0] * 1000 + P(s).SideY[0]; }, 373.5 * 1000 + 296},
  };
  for (const Case& k : cases) {
    SharedState s = MouseState(k.mode);
    // Modes 11 and 12 move these two levels, which belong to the planning state and not to the
    // plan, so they get known starting values here.
    s.planning.TopLevelY = 200;
    s.planning.GirdleLevelY = 400;
    FakePlacementServices sv;
    Drag(s, sv, 1, k.dx, k.dy);
    EXPECT_NEAR(k.value(s), k.want, 1e-9) << "mode " << k.mode;
    EXPECT_EQ(sv.repaints, 1) << "mode " << k.mode;
    EXPECT_EQ(s.planning.DragStartX, 190) << "the next step measures from here";
  }
}

TEST(MouseDrag, DiameterKeepsTheLengthWhenAsked) {
  SharedState s = MouseState(5);
  s.shell.KeepLength = 1;
  const double length = s.plan.Diameter[0] * s.plan.AspectRatio[0];
  FakePlacementServices sv;
  // The diameter becomes 650 - 10 - 20 = 620. The length 650 x 1.5 = 975 has to stay, so the ratio
  // rises to 975 / 620, about 1.573.
  Drag(s, sv, 1, 10, -20);
  EXPECT_NEAR(s.plan.Diameter[0], 650 - 10 - 20, 1e-9);
  EXPECT_NEAR(s.plan.Diameter[0] * s.plan.AspectRatio[0], length, 1e-9);
}

TEST(MouseDrag, TiltFollowsTheTiltMode) {
  struct Case {
    int tilt_mode;
    double dx, dy, angle;
    double rz, rx;
  };
  const Case cases[] = {
      {0, 3, 5, 0, 0, 5},     // vertical motion only
      {1, 3, 5, 0, 3, 0},     // horizontal only
      {2, 3, 5, 0, 3, 5},     // both
      {2, 2.5, 0, 0, 2, 0},   // halves to even
      {2, 3, 5, 90, 5, -3},   // turned a quarter
  };
  for (const Case& k : cases) {
    SharedState s = MouseState(7);
    s.shell.TiltMode = static_cast<int16_t>(k.tilt_mode);
    s.shell.ViewAngle = k.angle;
    FakePlacementServices sv;
    Drag(s, sv, 1, k.dx, k.dy);
    // Exact comparison works because the tilt is rounded to whole degrees, which also removes the
    // tiny remainder that the cosine of 90 degrees leaves in floating point.
    EXPECT_EQ(s.plan.RotationZ[0], k.rz) << k.tilt_mode << " " << k.angle;
    EXPECT_EQ(s.plan.RotationX[0], k.rx) << k.tilt_mode << " " << k.angle;
  }
}

TEST(MouseDrag, RightDragByEditMode) {
  struct Case {
    int mode, view;
    double angle;
    // Each case lists the unchanged values too, so a drag that spills into another field fails.
    double sideX, sideY, topX, topY, ar, d, ry, viewRotX;
  };
  // In mode 5 the right drag changes the ratio by 0.1 a unit, 1.5 - 1 + 0.4 = 0.9, a hundred times
  // the left drag of mode 8. Mode 8 in turn changes the diameter here, 650 + 10 + 4 = 664.
  const Case cases[] = {
      {1, 1, 90, 383.5, 296, 383.5, 277.5, 1.5, 650, 0, 0},  // at 90 degrees the move shows in TopY
      {1, 0, 0, 383.5, 296, 373.5, 287.5, 1.5, 650, 0, 0},
      {5, 1, 0, 383.5, 300, 383.5, 287.5, 1.5 - 1 + 0.4, 650, 0, 0},
      {7, 1, 0, 383.5, 300, 383.5, 287.5, 1.5, 650, 10, 0},
      {8, 1, 0, 383.5, 300, 383.5, 287.5, 1.5, 664, 0, 0},
      {9, 1, 0, 383.5, 300, 383.5, 287.5, 1.5, 650, 0, 63},
  };
  for (const Case& k : cases) {
    SharedState s = MouseState(k.mode);
    s.shell.SideView = static_cast<int16_t>(k.view);
    s.shell.ViewAngle = k.angle;
    FakePlacementServices sv;
    Drag(s, sv, 2, 10, 4);
    const PlanRecord& p = s.plan;
    const std::string what = "mode " + std::to_string(k.mode);
    EXPECT_NEAR(p.SideX[0], k.sideX, 1e-9) << what;
    EXPECT_NEAR(p.SideY[0], k.sideY, 1e-9) << what;
    EXPECT_NEAR(p.TopX[0], k.topX, 1e-9) << what;
    EXPECT_NEAR(p.TopY[0], k.topY, 1e-9) << what;
    EXPECT_NEAR(p.AspectRatio[0], k.ar, 1e-9) << what;
    EXPECT_NEAR(p.Diameter[0], k.d, 1e-9) << what;
    EXPECT_NEAR(p.RotationY[0], k.ry, 1e-9) << what;
    EXPECT_NEAR(s.shell.ViewRotX, k.viewRotX, 1e-9) << what;
  }
}

// With PhotoMode 0 the drag itself leaves the view angle alone; the turn comes from the key sent
// on release.
TEST(MouseDrag, ViewTurnOnlyOnStoredPictures) {
  for (const int photo : {0, 1}) {
    SharedState s = MouseState(9);
    s.shell.PhotoMode = static_cast<int16_t>(photo);
    FakePlacementServices sv;
    Drag(s, sv, 1, 2, 0);
    EXPECT_EQ(s.shell.ViewAngle, photo ? 9 : 0);
  }
}

TEST(MouseMarkLine, DrawMoveAndReadout) {
  SharedState s = MouseState(100);
  FakePlacementServices sv;
  PictureMouse mouse(s, sv);
  mouse.MouseDown(1, 0, 100, 100);
  mouse.MouseMove(1, 0, 400, 500);
  // This refers to the shared state, so it shows each later move without being read again.
  const MarkLine& m = s.planning.MarkLine;
  EXPECT_EQ(m.StartX, 100);
  EXPECT_EQ(m.EndX, 400);
  ASSERT_FALSE(sv.rows.empty());
  EXPECT_EQ(sv.rows.back().row, 18);
  EXPECT_EQ(sv.rows.back().name, "mm");
  // The legs are 300 and 400, so the length is 500, or 5 mm at 100 units per mm, and the angle is
  // atan(400 / 300) = 53.1 degrees.
  EXPECT_EQ(sv.rows.back().value, "05.00 A= 53.1'");
  mouse.MouseUp(1, 0, 400, 500);

  // Right button: both ends follow; with Shift they part about the middle.
  mouse.MouseDown(2, 0, 0, 0);
  mouse.MouseMove(2, 0, 10, 20);
  EXPECT_EQ(m.StartX, 110);
  EXPECT_EQ(m.EndY, 520);
  // The distance counts from the previous move at (10, 20), not from the press. The 5 units to the
  // left move the start from 110 to 115 and the end from 410 to 405.
  mouse.MouseMove(2, 1, 5, 20);
  EXPECT_EQ(m.StartX, 115);
  EXPECT_EQ(m.EndX, 405);
  mouse.MouseUp(2, 0, 5, 20);

  // A vertical line shows its length alone; moves without a button still read out.
  s.planning.MarkLine = {50, 50, 50, 150};
  mouse.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(sv.rows.back().value, "01.00");
  s.shell.SideView = 0;
  s.shell.calibration.TopPixelsPerMm = 50;
  s.shell.ViewScale = 2;
  // The top view's 50 units per mm times the zoom of 2 gives 100 units per mm, so the same
  // 100-unit line still reads 1 mm.
  mouse.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(sv.rows.back().value, "01.00") << "top-view scale and the view's zoom";
}

TEST(MouseButtons, DownRecordsPickedPointsAndShiftPicksAPlan) {
  SharedState s = MouseState(2);
  s.planning.MarkLine = {10, 11, 12, 13};
  FakePlacementServices sv;
  PictureMouse mouse(s, sv);
  mouse.MouseDown(2, 0, 70, 80);
  const PickedPointList& pp = s.planning.PickedPoints;
  // Slot 0 takes the pressed point, slot 1 the start of the mark line and slot 2 its end.
  EXPECT_EQ(pp.X[0], 70);
  EXPECT_EQ(pp.X[1], 10) << "the right button leaves the line's start";
  EXPECT_EQ(pp.Y[2], 13);
  EXPECT_EQ(s.planning.DragState, 2);
  mouse.MouseDown(1, 0, 30, 40);
  EXPECT_EQ(pp.X[1], 30);
  EXPECT_EQ(s.planning.MarkLine.StartY, 40);

  sv.face = 0;
  mouse.MouseDown(1, 1, 5, 5);
  EXPECT_EQ(s.CurrentPlan, 0) << "nothing under the point";
  EXPECT_TRUE(sv.loads.empty());
  // Faces count from 1 in blocks of 322 per plan, so (339 - 1) / 322 selects plan 1, while 322
  // still belongs to plan 0 and 645 is the first number past two plans.
  sv.face = 322 + 17;
  mouse.MouseDown(1, 1, 5, 5);
  EXPECT_EQ(s.CurrentPlan, 1);
  EXPECT_EQ(sv.loads, (std::vector<SettingsWindow>{SettingsWindow::mxmn1, SettingsWindow::clas}));
  EXPECT_EQ(sv.activations, 1);
  EXPECT_EQ(s.planning.DragState, 1) << "the button is handled too";
  sv.face = 322;  // the last face of Plan-1's block
  mouse.MouseDown(1, 1, 5, 5);
  EXPECT_EQ(s.CurrentPlan, 0);
  sv.face = 645;  // past both plans: a loaded mesh's face
  mouse.MouseDown(1, 1, 5, 5);
  EXPECT_EQ(s.CurrentPlan, 0);
  EXPECT_EQ(sv.activations, 2);
}

TEST(MouseRelease, TurnsTheStoneInViewMode) {
  struct Case {
    double down_x, up_x;
    int key;
  };
  // A click without motion sends "6" with step 0: no turn.
  const Case cases[] = {{300, 100, '4'}, {100, 300, '6'}, {200, 200, '6'}, {700, 0, '4'}};
  for (const Case& k : cases) {
    SharedState s = MouseState(9);
    s.shell.EditStep = 7;
    // Set beforehand so that the release can be seen to clear it.
    s.viewer3d.PlanMeshValid = 1;
    FakePlacementServices sv;
    PictureMouse mouse(s, sv);
    mouse.MouseDown(1, 0, k.down_x, 50);
    mouse.MouseUp(1, 0, k.up_x, 50);
    ASSERT_EQ(sv.chars.size(), 1u);
    EXPECT_EQ(sv.chars[0], k.key);
    EXPECT_EQ(s.shell.EditStep, 7) << "the step comes back";
    EXPECT_EQ(sv.hotkeys, (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_EQ(s.planning.DragState, 0);
    EXPECT_EQ(s.viewer3d.PlanMeshValid, 0);
  }
}

TEST(MouseRelease, StepSentWithTheTurnKey) {
  // EditStep is borrowed for the length of the key command and then restored, so it can only be
  // read from inside the call. The override replaces the recording one and therefore has to fill
  // chars itself.
  struct StepSpy : FakePlacementServices {
    explicit StepSpy(SharedState& s) : s_(s) {}
    void CharKeyCommand(int c) override {
      chars.push_back(c);
      step = s_.shell.EditStep;
    }
    SharedState& s_;
    double step = -1;
  };
  SharedState s = MouseState(9);
  StepSpy sv(s);
  PictureMouse mouse(s, sv);
  mouse.MouseDown(1, 0, 300, 50);
  mouse.MouseUp(1, 0, 100, 50);
  // Capture width 767: half of it is a step of 100 (half a turn), at most 100.
  EXPECT_NEAR(sv.step, 100 * 200 / (0.5 * 767), 1e-9);
  mouse.MouseDown(1, 0, 700, 50);
  mouse.MouseUp(1, 0, 0, 50);
  EXPECT_EQ(sv.step, 100);
  mouse.MouseDown(1, 0, 200, 50);
  mouse.MouseUp(1, 0, 200, 50);
  EXPECT_EQ(sv.step, 0);
  s.shell.PhotoMode = 1;
  // The three releases above left their keys in the list, so it is emptied before checking that
  // none is sent.
  sv.chars.clear();
  mouse.MouseDown(1, 0, 300, 50);
  mouse.MouseUp(1, 0, 100, 50);
  EXPECT_TRUE(sv.chars.empty()) << "stored pictures turn by dragging";
}

TEST(MouseLabels, ValueLabelKeysAndTheTiltMenu) {
  const char keys[] = {'B', 'T', 'H', 'D', 'G', 'R', 'P', 0, 'L'};
  // An empty result and a zero key both read as 0 here, so the entry at index 7 accepts either.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(ValueLabelKey(i).value_or(0), keys[i]) << i;
  EXPECT_FALSE(ValueLabelKey(9));
  SharedState s = MouseState(1);
  bool checked = true;
  // The flag is passed by reference and flips together with the mode: checked goes with 2 and
  // unchecked with 0, so both must start in agreement.
  ToggleSimultaneousTilt(s, checked);
  EXPECT_FALSE(checked);
  EXPECT_EQ(s.shell.TiltMode, 0);
  ToggleSimultaneousTilt(s, checked);
  EXPECT_EQ(s.shell.TiltMode, 2);
}

}  // namespace
}  // namespace dorva
