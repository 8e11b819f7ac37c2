// Start-up on a fresh station and in the machine modes: the order of the
// port writes, the settings loads and the main window's load, the
// capture window, and what the station shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/startup/layout_restore.h"
#include "shell/startup/main1_load.h"
#include "shell/startup/station_devices.h"
#include "shell/ui/main1.h"
#include "shell/ui/station_fixture.h"
#include "platform/bench/virtual_overlay.h"
#include "platform/runtime/palette.h"
#include "viewer3d/scene_viewer.h"
#include "viewer3d/viewer_services.h"

namespace dorva::shell::test {
namespace {

std::vector<std::string> Loads(const std::vector<std::string>& trace) {
  std::vector<std::string> out;
  for (const std::string& t : trace)
    if (t.rfind("load ", 0) == 0 || t.rfind("EndStartupUnlock", 0) == 0) out.push_back(t);
  return out;
}

TEST(shell_Startup, FreshStationAsksNothingAndShowsMainWindowWithToolWindows) {
  Station st;
  ASSERT_TRUE(st.Start());
  EXPECT_TRUE(st.op.shown().empty()) << st.op.shown().front().text;
  EXPECT_TRUE(st.failures.empty()) << st.failures.front();
  SharedState& s = st.s();
  EXPECT_TRUE(s.shell.StartupDone);
  EXPECT_FALSE(s.shell.StartupUnlock);
  EXPECT_EQ(s.shell.EnteredPassword, 0);
  EXPECT_TRUE(st.windows().Visible("main1"));
  for (const char* w : {"main11", "main12", "main13", "main14", "Main15"}) {
    EXPECT_TRUE(st.windows().Visible(w)) << w;
    const WindowPlace built_in = BuiltInPlace(w);
    EXPECT_EQ(st.windows().Place(w).left, built_in.left) << w;
    EXPECT_EQ(st.windows().Place(w).top, built_in.top) << w;
  }
  for (const char* w : {"main16", "labo", "mark11", "frmMarkPanel"}) EXPECT_FALSE(st.windows().Visible(w)) << w;
  // No layout file: the Window-menu marks keep their design state.
  for (const char* item : {"parwin", "entwin", "autwin", "tlbwin", "clrwin"})
    EXPECT_FALSE(st.windows().MenuChecked(item)) << item;
  EXPECT_EQ(st.windows().Caption("main1"), kAnalyserTitle);  // the template's DualCamera 0
  EXPECT_NE(s.acq.CaptureWindow, 0);
  EXPECT_TRUE(st.ws->devices().bench().connected());
  // The largest table starts below the smallest.
  EXPECT_EQ(s.acq.TblMax, 50);
  EXPECT_EQ(s.acq.TblMin, 60);
  // The plan positions come from the designed drawing area: Plan-1 on the
  // bench's turntable axis.
  EXPECT_EQ(s.plan.SideX[0], 320);
  EXPECT_EQ(s.plan.TopX[1], 320);
}

TEST(shell_Startup, TheMainWindowsSceneInTheEnginesTables) {
  Station st;
  ASSERT_TRUE(st.Start());
  const Viewer3dState& v = st.s().viewer3d;
  EXPECT_EQ(v.SceneRanges.MeshCount, 4);
  struct Block {
    int vertex_first, vertex_count, face_first, face_count;
    bool visible;
  };
  const Block blocks[] = {{1, 158, 1, 322, true},
                          {159, 158, 323, 322, false},
                          {317, 1000, 645, 0, false},
                          {1317, 5000, 645, 0, false}};
  for (int m = 1; m <= 4; ++m) {
    const Mesh& mesh = v.Meshes[static_cast<size_t>(m)];
    const Block& b = blocks[m - 1];
    EXPECT_EQ(mesh.VertexFirst, b.vertex_first) << m;
    EXPECT_EQ(mesh.VertexCount, b.vertex_count) << m;
    EXPECT_EQ(mesh.FaceFirst, b.face_first) << m;
    EXPECT_EQ(mesh.FaceCount, b.face_count) << m;
    EXPECT_EQ(mesh.Visible, b.visible) << m;
  }
  EXPECT_EQ(v.CurrentMesh, 4);  // the last mesh made: the rough outlines while 3D mapping is on
  // One camera, orthographic at a pixel a unit in mode 0, and one light.
  EXPECT_EQ(v.SceneRanges.CameraCount, 1);
  EXPECT_EQ(v.SceneRanges.LightCount, 1);
  EXPECT_EQ(v.CurrentCamera, 1);
  viewer3d::Engine& e = st.ws->scene_viewer()->engine();
  EXPECT_TRUE(e.Cameras[1].Orthographic);
  EXPECT_EQ(e.Cameras[1].OrthoScale, 1);
  EXPECT_EQ(e.Cameras[1].RenderMode, 0);
  // Plan-1 in the first plan colour.
  const viewer3d::ColorRGB first = viewer3d::ColorToRGB(
      static_cast<int32_t>(vb::QBColor(st.s().shell.settings.FirstPlanColour)));
  for (int f = 1; f <= 322; ++f) EXPECT_EQ(v.FacePool[static_cast<size_t>(f)].Color, first) << f;
  EXPECT_TRUE(st.op.shown().empty());
}

TEST(shell_Startup, OrderOfPortWritesSettingsLoadsAndTheMainWindowLoad) {
  Station st;
  ASSERT_TRUE(st.Start());
  const std::vector<std::string>& t = st.trace;
  ASSERT_GE(t.size(), 4u);
  // Step 6: three rest bytes before anything is read; laser bit off.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(t[static_cast<std::size_t>(i)], "port 0 [none]");
  const std::vector<std::string> expected = {
      "load CLRS [none]",
      // The main window loads at its first use, inside the CLRS unload.
      "load CLRS [loading]", "load form1 [loading]", "load CLRS [loading]", "load form1 [loading]",
      "load rec2 [loading]", "load clas [loading]", "load set0 [loading]", "load crit [loading]",
      "load mxmn1 [loading]", "load passw [loading]", "load filldef [loading]",
      // Then the other settings windows of start-up.
      "load form1 [loaded]", "load rec2 [loaded]", "load clas [loaded]", "load mxmn1 [loaded]", "load pet0 [loaded]",
      "EndStartupUnlock [loaded]"};
  EXPECT_EQ(Loads(t), expected);
  // The load's own rest writes come inside the main window's load.
  const auto first_form1 = std::find(t.begin(), t.end(), "load form1 [loaded]");
  const auto load_writes = std::count_if(t.begin(), first_form1, [](const std::string& x) {
    return x.rfind("port", 0) == 0 && x.find("[loading]") != std::string::npos;
  });
  EXPECT_GT(load_writes, 0);
  EXPECT_EQ(t.back(), "EndStartupUnlock [loaded]");
}

TEST(shell_Startup, WithTheOverlayDeviceThereIsNoCaptureWindowAndTheDeviceOpensAndCloses) {
  Station st;
  SetInt16Slots(st.File("CLRS"), {{kOverlaySlot, 1}});
  ASSERT_TRUE(st.Start());
  EXPECT_TRUE(st.op.shown().empty());
  EXPECT_EQ(st.s().acq.CaptureWindow, 0);
  const bench::VirtualOverlay& overlay = st.ws->devices().bench().overlay();
  EXPECT_TRUE(overlay.is_open());
  ASSERT_FALSE(overlay.received().empty());
  EXPECT_EQ(overlay.received()[0].rfind("open overlay alias vb style child parent ", 0), 0u);
  st.Exit();
  EXPECT_EQ(overlay.received().back(), "close vb");
}

// The widest dark run of any row (the stone on the back-lit ground), px.
int WidestDarkRow(const raster::Image& frame) {
  int widest = 0;
  for (int32_t y = 0; y < frame.Height(); ++y) {
    int dark = 0;
    for (int32_t x = 0; x < frame.Width(); ++x) dark += (frame.GetPixel(x, y) & 0xFF) < 128 ? 1 : 0;
    widest = std::max(widest, dark);
  }
  return widest;
}

// The bench is made at the first port write, before "PLN" is read; its
// camera shows the stone at the bench's own scale, 50 px/mm, whatever the
// station's calibration says (as a real camera would), unless bench.txt
// names its own; its frames take the station's capture size. The brilliant
// (D 6.50 mm) stands in for the default stone from the station's own
// stones folder.
TEST(shell_Startup, TheBenchCameraShowsTheStoneAtItsOwnScale) {
  struct Case {
    const char* bench_txt;  // nullptr: no bench.txt
    int station_scale;      // PLN "Rat11", 0: the template's
    double pixels_per_mm;
  };
  const Case cases[] = {{nullptr, 0, 50}, {"noise=0\n", 0, 50}, {"pixels_per_mm=40\n", 0, 40}, {nullptr, 40, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bench_txt ? c.bench_txt : "(no bench.txt)") + " " + std::to_string(c.station_scale));
    Station st;
    fs::create_directories(st.File("stones"));
    fs::copy_file(fs::path(DORVA_SOURCE_DIR) / "stones/round-brilliant.obj", st.File("stones/rough-octahedron.obj"));
    if (c.bench_txt) WriteText(st.File("bench.txt"), c.bench_txt);
    if (c.station_scale) SetInt16Slots(st.File("PLN"), {{0, c.station_scale}, {1, 0}});
    ASSERT_TRUE(st.Start());
    ASSERT_NEAR(st.s().shell.calibration.PixelsPerMm, c.station_scale ? c.station_scale : 49.85, 1e-9);
    raster::Image frame;
    ASSERT_TRUE(st.ws->devices().capture().GrabFrame(frame));
    EXPECT_EQ(frame.Width(), static_cast<int32_t>(st.s().shell.calibration.CaptureWidth));
    EXPECT_NEAR(WidestDarkRow(frame), 6.50 * c.pixels_per_mm, 4);
  }
}

struct ModeCase {
  const char* name;
  std::vector<std::pair<int, int>> clrs;
  const char* caption;
  bool mdrs, mdrs1, timer4;
};

class shell_MachineMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(shell_MachineMode, CaptionMenusAndTimer4FollowTheLastModeThatHolds) {
  const ModeCase& c = GetParam();
  Station st;
  SetInt16Slots(st.File("CLRS"), c.clrs);
  ASSERT_TRUE(st.Start());
  EXPECT_EQ(st.windows().Caption("main1"), c.caption);
  EXPECT_EQ(st.windows().MenuEnabled("mdrs"), c.mdrs);
  EXPECT_EQ(st.windows().MenuEnabled("mdrs1"), c.mdrs1);
  EXPECT_EQ(st.windows().TimerEnabled(4), c.timer4);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, shell_MachineMode,
    ::testing::Values(
        ModeCase{"Analyser", {}, kAnalyserTitle, true, false, false},
        ModeCase{"Planning", {{kDualCameraSlot, 1}}, kPlanningTitle, true, false, false},
        ModeCase{"Centering", {{kDualCameraSlot, 1}, {kKeepPlanAxisSlot, 1}}, kCenteringTitle, true, false, false},
        ModeCase{"Bruter", {{kBruterMachineSlot, 1}}, kBruterTitle, false, true, true},
        ModeCase{"FancyBruterWins", {{kBruterMachineSlot, 1}, {kFancyBruterSlot, 1}}, kFancyBruterTitle, false, true,
                 true},
        ModeCase{"FancyCenteringLast", {{kFancyBruterSlot, 1}, {kFancyCenteringSlot, 1}}, kFancyCenteringTitle, false,
                 true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dorva::shell::test
