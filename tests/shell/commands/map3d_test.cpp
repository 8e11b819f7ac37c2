// The Map3d chains of Ctrl+0..9 over a recording fitting window: calls and
// captions by fit method and "S" box, the gate after the model, the gates
// of the other digits, Ctrl+8's turn, and keys typed while a chain runs.
#include <gtest/gtest.h>

#include "dispatch_fixture.h"
#include "shell/commands/key_tables.h"

namespace dorva::shell::dispatch_test {
namespace {

// The calls of a chain without the focus and the waits, which every fitting
// call is preceded by.
std::vector<std::string> Chain(const FakeServices& io) {
  std::vector<std::string> out;
  for (const std::string& c : io.Plain())
    if (c != "FocusMainWindow") out.push_back(c);
  return out;
}

std::vector<std::string> FitCalls(int method, bool straight) {
  switch (method) {
    case 0:
      return straight ? std::vector<std::string>{std::string("Status ") + kStraightBestFit, "fit.cmdAdj3Shift_Click"}
                      : std::vector<std::string>{std::string("Status ") + kQuickTiltedFit, "fit.cmdAdjShift_Click"};
    case 1: return {std::string("Status ") + kParametersFit, "fit.cmdAdjjShift_Click"};
    case 2: return {std::string("Status ") + k360Fit, "fit.cmdAdjj1Shift_Click"};
    case 3:
      return {std::string("Status ") + k360CuttingsFit, "fit.cmdAdjj1Shift_Click", "fit.cmdAdjjShift_Click"};
    default: return {};
  }
}

TEST(dispatch_Map3d, CaptureAndFitByMethodAndStraightBox) {
  for (int method = 0; method <= 4; ++method) {
    for (int16_t straight : {0, 1}) {
      SCOPED_TRACE(std::to_string(method) + " S " + std::to_string(straight));
      Dispatch t;
      t.s.shell.settings.Map3dFitMethod = static_cast<int16_t>(method);
      t.s.shell.settings.StraightFit = straight;
      t.s.shell.ViewAngle = 30;
      t.s.shell.ViewScale = 2;
      t.s.plan.RotationY[0] = 5;
      bool quick_in_create = false, quick_in_fit = !straight;
      int depth_in_capture = 0;
      double view_at_shape_ref = -1;
      t.io.on["fit.InitCreate"] = [&] { quick_in_create = t.s.shell.QuickFitMode; };
      t.io.on["fit.cmdAdj3Shift_Click"] = t.io.on["fit.cmdAdjShift_Click"] = t.io.on["fit.cmdAdjjShift_Click"] =
          t.io.on["fit.cmdAdjj1Shift_Click"] = [&] { quick_in_fit = t.s.shell.QuickFitMode; };
      t.io.on["CaptureImageSeries"] = [&] { depth_in_capture = t.s.shell.LongRunDepth; };
      t.io.on["fit.convertto_Click"] = [&] { view_at_shape_ref = t.s.shell.ViewAngle + t.s.plan.RotationY[0]; };
      t.Hot('1', kCtrlState);
      std::vector<std::string> expected = {"ParkMotor",
                                           "fit.convertto_Click",
                                           std::string("Status ") + kCapturingImages,
                                           "CaptureImageSeries",
                                           std::string("Status ") + kMapping3D,
                                           "fit.InitCreate",
                                           "RefreshProportions"};
      for (const std::string& c : FitCalls(method, straight)) expected.push_back(c);
      expected.insert(expected.end(), {"fit.findgolai", "RefreshProportions", std::string("Status ") + kOver,
                                       "HideProgressBar", "HideStatus", "RefreshProportions"});
      EXPECT_EQ(Chain(t.io), expected);
      EXPECT_TRUE(quick_in_create);
      if (method <= 3) {
        EXPECT_EQ(quick_in_fit, straight == 1);
      }
      EXPECT_EQ(t.s.shell.QuickFitMode, straight == 1);
      EXPECT_EQ(depth_in_capture, 1);
      EXPECT_EQ(t.s.shell.LongRunDepth, 0);
      EXPECT_EQ(view_at_shape_ref, 0);  // the view is reset before the plan is taken
      EXPECT_EQ(t.s.shell.ViewScale, 1);
      EXPECT_FALSE(t.io.status_visible);
      // Every fitting call is made with the main window focused again.
      const std::vector<std::string>& c = t.io.calls;
      for (size_t i = 0; i < c.size(); ++i) {
        if (c[i].rfind("fit.", 0) == 0) {
          EXPECT_EQ(c[i - 1], "FocusMainWindow") << c[i];
        }
      }
    }
  }
}

TEST(dispatch_Map3d, NothingToFitAfterTheModel) {
  struct Case {
    const char* what;
    bool fit_finished;
    int16_t abort;
  } cases[] = {{"stopped", true, -1}, {"fit running", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Dispatch t;
    t.io.on["fit.InitCreate"] = [&] {
      t.s.shell.FitFinished = c.fit_finished;
      t.s.shell.AbortRequest = c.abort;
    };
    t.Hot('1', kCtrlState);
    const std::vector<std::string> chain = Chain(t.io);
    const std::vector<std::string> tail(chain.end() - 4, chain.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"fit.InitCreate", "HideProgressBar", "HideStatus", "RefreshProportions"}));
    EXPECT_FALSE(t.io.Has("fit.findgolai"));
    EXPECT_FALSE(t.io.Has(std::string("Status ") + kOver));
  }
}

TEST(dispatch_Map3d, LoadCancelledWithNoSeries) {
  Dispatch t;
  t.s.acq.ImageSeriesReady = false;
  t.io.on["fit.loadimages"] = [&] { t.s.shell.AbortRequest = -1; };
  // The model step does nothing without a series, so the stop stands.
  t.io.on["fit.InitCreate"] = [&] {
    if (t.s.acq.ImageSeriesReady) t.s.shell.AbortRequest = 0;
  };
  t.Hot('2', kCtrlState);
  EXPECT_EQ(Chain(t.io), (std::vector<std::string>{"fit.convertto_Click", std::string("Status ") + kLoadingImages,
                                                   "fit.loadimages", std::string("Status ") + kMapping3D,
                                                   "fit.InitCreate", "HideProgressBar", "HideStatus",
                                                   "RefreshProportions"}));
  EXPECT_FALSE(t.io.Has("ParkMotor"));
  EXPECT_FALSE(t.io.status_visible);
}

TEST(dispatch_Map3d, TheOtherDigits) {
  struct Case {
    int digit;
    int16_t straight;
    std::vector<std::string> chain;  // between the first caption and the finish
    int quick;                       // QuickFitMode after: 1, 0
    bool preset;
  } cases[] = {
      {3, 0, {std::string("Status ") + kInitialPosition, "fit.cmdQuickFit_Click"}, 1, false},
      {4, 0, {std::string("Status ") + kQuickStraightFit, "fit.convertto_Click", "fit.cmdAdjShift_Click", "fit.findgolai"}, 1, false},
      {5, 1, {std::string("Status ") + kStraightBestFit, "fit.convertto_Click", "fit.cmdAdj3Shift_Click", "fit.findgolai"}, 1, false},
      {5, 0, {std::string("Status ") + kTiltedBestFit, "fit.convertto_Click", "fit.cmdAdj3Shift_Click", "fit.findgolai"}, 0, false},
      {6, 0, {std::string("Status ") + k360Fit, "fit.convertto_Click", "fit.cmdAdjj1Shift_Click", "fit.findgolai"}, 0, true},
      {9, 1, {std::string("Status ") + kParametersFit, "fit.convertto_Click", "fit.cmdAdjjShift_Click", "fit.findgolai"}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.digit);
    Dispatch t;
    t.s.shell.settings.StraightFit = c.straight;
    t.s.shell.QuickFitMode = c.quick == 0;
    t.Hot('0' + c.digit, kCtrlState);
    std::vector<std::string> expected = c.chain;
    expected.insert(expected.end(), {std::string("Status ") + kOver, "HideProgressBar", "HideStatus", "RefreshProportions"});
    EXPECT_EQ(Chain(t.io), expected);
    EXPECT_EQ(t.s.shell.QuickFitMode, c.quick == 1);
    EXPECT_EQ(t.s.shell.PresetFitRequested, c.preset);
    // While a fit runs these digits wait.
    Dispatch busy;
    busy.s.shell.FitFinished = false;
    busy.Hot('0' + c.digit, kCtrlState);
    EXPECT_EQ(busy.io.Plain(), std::vector<std::string>{"RefreshProportions"});
  }
}

TEST(dispatch_Map3d, RemapAndCancel) {
  Dispatch t;
  t.s.shell.FitFinished = false;  // neither waits for a fit
  t.Hot('7', kCtrlState);
  EXPECT_EQ(Chain(t.io), (std::vector<std::string>{std::string("Status ") + kMapping3D, "fit.InitCreate", "HideStatus",
                                                   "RefreshProportions"}));
  EXPECT_TRUE(t.s.shell.QuickFitMode);
  t.io.calls.clear();
  t.s.shell.PresetFitRequested = true;
  t.Hot('0', kCtrlState | kShiftState);
  EXPECT_EQ(Chain(t.io), (std::vector<std::string>{"HideProgressBar", "HideStatus", "RefreshProportions"}));
  EXPECT_EQ(t.s.shell.AbortRequest, -1);
  EXPECT_FALSE(t.s.shell.PresetFitRequested);
}

TEST(dispatch_Map3d, MappingOffLeavesOnlyCtrl8) {
  for (int digit = 0; digit <= 9; ++digit) {
    Dispatch t;
    t.s.shell.settings.Mapping3DOff = 1;
    t.s.planning.TiltDirection = 90;
    t.Hot('0' + digit, kCtrlState);
    if (digit == 8) {
      EXPECT_EQ(t.io.With("StepMotor").size(), 400u);
    } else {
      EXPECT_EQ(t.io.Plain(), std::vector<std::string>{"RefreshProportions"}) << digit;
      EXPECT_EQ(t.s.shell.AbortRequest, 0);
    }
  }
}

TEST(dispatch_Map3d, Ctrl8TurnsForwardToTheTilt) {
  struct Case {
    double tilt;
    int16_t steps;
  } cases[] = {{-90, 1200}, {0, 1600}, {45, 200}, {4.5, 20}, {-4.5, 1580}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tilt);
    Dispatch t;
    t.s.planning.TiltDirection = c.tilt;
    t.s.shell.PhotoMode = 1;
    t.s.shell.FrameFrozen = 1;
    t.s.machine.SpindleDegree = 10;
    t.s.machine.DegreeSteps = 4;
    t.io.menu_checked[{"pphoto", -1}] = true;
    t.Hot('8', kCtrlState);
    EXPECT_EQ(t.s.machine.MoveSteps, c.steps);
    EXPECT_EQ(t.io.With("StepMotor 1 0").size(), static_cast<size_t>(c.steps));
    EXPECT_EQ(t.io.With("DelayLoop 5").size(), static_cast<size_t>(c.steps));
    EXPECT_EQ(t.s.shell.ViewAngle, c.tilt);
    EXPECT_EQ(t.s.shell.PhotoMode, 0);
    EXPECT_EQ(t.s.shell.FrameFrozen, 0);
    EXPECT_FALSE(t.io.MenuChecked("pphoto", -1));
    EXPECT_DOUBLE_EQ(t.s.machine.SpindleDegree, 10 + c.steps / 4.0);
    const std::vector<std::string> plain = t.io.Plain();
    EXPECT_EQ(plain[plain.size() - 3], "WriteOutputState");
    EXPECT_EQ(plain[plain.size() - 2], "ShowHeadPosition");
  }
}

TEST(dispatch_Map3d, KeysTypedDuringTheRun) {
  Dispatch t;
  int captures = 0;
  t.io.on["CaptureImageSeries"] = [&] {
    ++captures;
    // The capture lets events run: what the operator types arrives one level down.
    t.io.event_depth = 1;
    t.d.HotKeyCommand('1', kCtrlState);   // a second capture: ignored
    t.d.HotKeyCommand('S', kCtrlState);   // a measurement: ignored
    t.d.CharKeyCommand('8');              // a plain key: ignored
    t.d.HotKeyCommand('0', kCtrlState);   // the stop key passes
    t.io.event_depth = 0;
    t.d.HotKeyCommand(kRefreshKey, 0);    // the run's own refresh runs
  };
  t.s.shell.EditMode = 2;
  const double bottom = t.s.plan.BottomAngle[0];
  t.Hot('1', kCtrlState);
  EXPECT_EQ(captures, 1);
  EXPECT_FALSE(t.io.Has("ScanSilhouette"));
  EXPECT_EQ(t.s.plan.BottomAngle[0], bottom);
  EXPECT_EQ(t.s.shell.AbortRequest, -1);  // the model step saw the stop
  EXPECT_FALSE(t.io.Has("fit.findgolai"));
  EXPECT_EQ(t.s.shell.LongRunDepth, 0);
  // Esc typed during the run passes too and cancels the fit.
  Dispatch e;
  e.io.on["CaptureImageSeries"] = [&] {
    e.io.event_depth = 2;
    e.d.CharKeyCommand(27);
    e.d.HotKeyCommand(27, 0);  // its release names nothing and waits
    e.io.event_depth = 0;
  };
  e.Hot('1', kCtrlState);
  EXPECT_EQ(e.io.Count("fit.cmdCancelFit_Click"), 1);
  EXPECT_EQ(e.s.shell.EscapeStop, -1);
  EXPECT_FALSE(e.io.Has("fit.findgolai"));
  // After the run the same keys work again.
  e.io.calls.clear();
  e.s.shell.AbortRequest = 0;
  e.io.event_depth = 1;  // a key from a window's own event run, no long run under way
  e.Hot('S', kCtrlState);
  EXPECT_TRUE(e.io.Has("ScanSilhouette"));
}

}  // namespace
}  // namespace dorva::shell::dispatch_test
