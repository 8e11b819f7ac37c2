// The ten cut keys beside F1 and F8 on the started workstation: after each,
// the main picture shows the cut's mesh over the bench's frame, in the side
// and the top view; screenshots in Solid, one in Shaded and one with
// "&Old-Graph" checked (the wire-frame over the mesh).
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "shell/commands/key_tables.h"
#include "shell/commands/ui/workstation_commands.h"
#include "shell/menus/menu_actions.h"
#include "shell/startup/station_devices.h"
#include "shell/ui/main1.h"
#include "shell/ui/station_fixture.h"
#include "shell/ui/wired_station.h"
#include "support/screenshot.h"

namespace dorva::shell::test {
namespace {

constexpr int kRenderSolid = 1, kRenderShaded = 2;

struct CutsStation : WiredStation {
  raster::Image frame;  // what the picture shows under the drawing
  raster::Image side_frame, top_frame;
  // Pixels that differ from the bench's frame: what the repaint drew.
  int DrawnPixels() {
    const raster::PictureBox& box = main1().picture();
    int n = 0;
    for (int y = 0; y < box.PixelHeight() && y < frame.Height(); ++y)
      for (int x = 0; x < box.PixelWidth() && x < frame.Width(); ++x)
        n += box.Drawing().GetPixel(x, y) != frame.GetPixel(x, y) ? 1 : 0;
    return n;
  }
  int Repaint(const raster::Image& under) {
    frame = under;
    main1().picture().SetPicture(frame);
    st.ctx().windows.RepaintMain();
    return DrawnPixels();
  }
  void Shot(const std::string& name) {
    QApplication::processEvents();
    EXPECT_TRUE(::dorva::test::Screenshot(main1(), name)) << name;
  }
};

TEST(shell_PlanMeshCuts, EachCutKeyShowsItsMeshInTheSideAndTheTopView) {
  CutsStation w;
  SharedState& s = w.st.s();
  ShellContext& c = w.st.ctx();
  ASSERT_TRUE(w.st.ws->devices().capture().GrabFrame(w.side_frame));
  w.main1().picture().SetPicture(w.side_frame);
  s.shell.FrameFrozen = 1;
  if (c.windows.MenuChecked("oldd")) menus::RunMenuItem(c, "oldd");
  w.Type(Qt::Key_J, "j");  // the plan laid on the stone's widest row
  ASSERT_TRUE(w.st.failures.empty()) << w.st.failures.front();
  ASSERT_GT(s.plan.Diameter[0], 100);
  const int camera = s.viewer3d.CurrentCamera;
  c.viewer().SetRenderMode(camera, kRenderSolid);
  // The top camera's frame, taken once through the view key.
  w.Type(Qt::Key_E, "e");
  ASSERT_EQ(s.shell.SideView, 0);
  ASSERT_TRUE(w.st.ws->devices().capture().GrabFrame(w.top_frame));
  w.Type(Qt::Key_E, "e");
  ASSERT_EQ(s.shell.SideView, 1);

  for (int cut : {2, 3, 4, 5, 6, 7, 9, 10, 11, 12}) {
    SCOPED_TRACE(cut);
    c.dispatcher().HotKeyCommand(kKeyF1 + cut - 1, 0);
    ASSERT_EQ(s.plan.ShapeType[0], cut);
    ASSERT_EQ(s.shell.SideView, 1);
    const int side = w.Repaint(w.side_frame);
    w.Shot("plan-mesh-f" + std::to_string(cut) + "-side");
    w.Type(Qt::Key_E, "e");
    ASSERT_EQ(s.shell.SideView, 0);
    const int top = w.Repaint(w.top_frame);
    w.Shot("plan-mesh-f" + std::to_string(cut) + "-top");
    w.Type(Qt::Key_E, "e");
    ASSERT_EQ(s.shell.SideView, 1);
    // The stone's mesh covers far more of the picture than the guides.
    EXPECT_GT(side, 4000);
    EXPECT_GT(top, 4000);
  }

  c.dispatcher().HotKeyCommand(kKeyF1 + 1, 0);  // marquise
  c.viewer().SetRenderMode(camera, kRenderShaded);
  EXPECT_GT(w.Repaint(w.side_frame), 4000);
  w.Shot("plan-mesh-f2-side-shaded");
  c.viewer().SetRenderMode(camera, kRenderSolid);
  c.dispatcher().HotKeyCommand(kKeyF1 + 4, 0);  // heart
  menus::RunMenuItem(c, "oldd");
  ASSERT_TRUE(c.windows.MenuChecked("oldd"));
  EXPECT_GT(w.Repaint(w.side_frame), 4000);
  w.Shot("plan-mesh-f5-side-old-graph");
  EXPECT_TRUE(w.st.failures.empty()) << w.st.failures.front();
}

}  // namespace
}  // namespace dorva::shell::test
