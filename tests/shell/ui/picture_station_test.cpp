// The picture commands on a started station with its dispatchers: the
// rough directory through File > R&ough and the tool bar round trip the
// fitting window's results through stone records, the Parameter window's
// clicks measure the stone's height from the bench frame (live, frozen and
// on the overlay route), and "&Grab" opens OneClik.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "planning/ui/main11.h"
#include "shell/commands/ui/workstation_commands.h"
#include "shell/menus/menu_actions.h"
#include "shell/startup/station_devices.h"
#include "shell/ui/main1.h"
#include "shell/ui/main14.h"
#include "shell/ui/station_fixture.h"

namespace dorva::shell::test {
namespace {

struct Wired {
  Station st;
  std::unique_ptr<WorkstationCommands> commands;
  explicit Wired(bool overlay = false) {
    if (overlay) SetInt16Slots(st.File("CLRS"), {{kOverlaySlot, 1}});
    st.Make();
    commands = std::make_unique<WorkstationCommands>(*st.ws, st.dir.path / "user-settings");
    EXPECT_TRUE(st.ws->Start());
  }
  ~Wired() {
    commands.reset();
    st.ws.reset();
  }
  fitting::FittingServices& fitting() { return st.ctx().fitting(); }
  Main11& main11() { return dynamic_cast<Main11&>(*st.ws->forms().Find("main11")); }
};

TEST(shell_RoughDirectory, ResultsSavedFromTheMenuComeBackThroughTheToolBar) {
  Wired w;
  SharedState& s = w.st.s();
  const double diameters[] = {300, 280, 260};
  for (double d : diameters) {
    s.plan.Diameter[0] = d;
    w.fitting().convertto_Click();
    float yield = 0.5f;
    w.fitting().AddResult(yield);
  }
  ASSERT_EQ(w.fitting().ResultCount(), 3);
  const fs::path folder = w.st.folder / "data" / "stone-a";
  fs::create_directories(folder.parent_path());
  w.st.op.ExpectFile(folder.string()).Expect(Answer::Yes);
  ASSERT_TRUE(menus::RunMenuItem(w.st.ctx(), "rousav", 2));
  ASSERT_TRUE(fs::is_directory(folder)) << ::testing::PrintToString(w.st.op.texts());
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(fs::file_size(folder / (std::to_string(n) + ".dat")), 1608u) << n;
  EXPECT_EQ(w.st.ctx().paths.current_folder(), w.st.folder);

  w.fitting().ClearResults();
  w.st.op.ExpectFile((folder / "1.3dd").string());
  auto& bar = dynamic_cast<Main14&>(*w.st.ws->forms().Find("main14"));
  bar.Command3->OnMouseDown(2, 0, 0, 0);  // the right button: data only
  EXPECT_EQ(w.fitting().ResultCount(), 3) << ::testing::PrintToString(w.st.op.texts());
  EXPECT_EQ(w.st.ctx().paths.current_folder(), w.st.folder);
  EXPECT_TRUE(w.st.failures.empty());
}

// The first dark row of the bench frame in the column the search reads.
int TopRow(const raster::Image& frame, int column, int threshold) {
  for (int y = 0; y < frame.Height(); ++y)
    if (((frame.GetPixel(column, y) >> 8) & 0xFF) <= threshold) return y;
  return -1;
}

// Puts the current plan's expected top a few rows below the stone's top.
void AimAt(SharedState& s, int top) {
  const std::size_t cur = static_cast<std::size_t>(s.CurrentPlan);
  s.plan.SideX[0] = s.shell.calibration.SideAxisX;
  s.plan.BottomAngle[cur] = 45;
  s.plan.Diameter[cur] = 100;
  s.plan.SideY[cur] = top + 20 + 50;  // y0 = SideY - tan(45) * 100 / 2 = top + 20
}

TEST(shell_StoneHeight, AClickOnTheTableAllowanceMeasuresTheBenchStoneLiveFrozenAndOnTheOverlay) {
  for (bool overlay : {false, true}) {
    SCOPED_TRACE(overlay ? "overlay" : "capture window");
    Wired w(overlay);
    SharedState& s = w.st.s();
    StationDevices& dev = w.st.ws->devices();
    const int column = static_cast<int>(s.shell.calibration.SideAxisX);
    const raster::Image frame = dev.bench().CurrentFrame();
    const int top = TopRow(frame, column, s.shell.calibration.SilhouetteThreshold);
    ASSERT_GT(top, 0);
    AimAt(s, top);
    s.acq.ActualHeight = -1;
    w.main11().Label2(11).RaiseClick();
    const double found = s.acq.ProfileLandmarks[28] - s.shell.calibration.CaptureOffsetY;
    EXPECT_NEAR(found, top, 2);
    EXPECT_GT(s.acq.ActualHeight, 0);
    if (overlay) {
      EXPECT_TRUE(fs::exists(w.st.folder / "1.bmp"));
      continue;
    }
    // Frozen: the shown picture is searched, however the stone turns after.
    dev.picture().Freeze();
    const double frozen_height = (w.main11().Label2(12).RaiseClick(), s.acq.ActualHeight);
    for (int i = 0; i < 2 * s.shell.calibration.StepsPerEighthTurn; ++i) dev.StepMotor(1, 0);
    w.main11().Label2(12).RaiseClick();
    EXPECT_EQ(s.acq.ActualHeight, frozen_height);
  }
}

TEST(shell_RegionGrab, GrabOpensOneClikOverTheFrozenPictureAndEscClosesIt) {
  Wired w;
  ASSERT_TRUE(menus::RunMenuItem(w.st.ctx(), "grba"));
  ASSERT_TRUE(w.st.ws->forms().IsLoaded("OneClik"));
  EXPECT_EQ(w.st.s().shell.FrameFrozen, 0);
  int esc = 27;
  w.st.ws->forms().Find("OneClik")->OnKeyPress(esc);
  EXPECT_FALSE(w.st.ws->forms().IsLoaded("OneClik"));
  EXPECT_FALSE(fs::exists(w.st.folder / "u6.bmp"));
}

}  // namespace
}  // namespace dorva::shell::test
