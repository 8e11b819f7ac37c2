// The plan overlay on the started workstation's main picture: the repaint
// draws the placed plan over the bench's frame, and the picture's mouse
// drags the plan; screenshots of the side and top views by cut.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/runtime/palette.h"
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

struct OverlayStation : WiredStation {
  void Mouse(QEvent::Type type, Qt::MouseButton button, QPoint at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, QPointF(at), main1().Piicture1->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(main1().Piicture1, &e);
  }
  // Pixels of the plan colour on Piicture1 in rows y0..y1 (the whole width).
  int PlanPixels(int y0, int y1) {
    const raster::PictureBox& box = main1().picture();
    const int index = st.s().shell.settings.FirstPlanColour != 0 ? st.s().shell.settings.FirstPlanColour : 13;
    const int32_t colour = vb::QBColor(index);
    int n = 0;
    for (int y = std::max(0, y0); y <= y1 && y < box.PixelHeight(); ++y)
      for (int x = 0; x < box.PixelWidth(); ++x) n += box.Drawing().GetPixel(x, y) == colour ? 1 : 0;
    return n;
  }
  void Shot(const std::string& name) {
    main1().Refresh();
    QApplication::processEvents();
    EXPECT_TRUE(::dorva::test::Screenshot(main1(), name)) << name;
  }
};

TEST(shell_PlanOverlay, RepaintDrawsThePlacedPlanOverTheFrameAndTheMouseDragsIt) {
  OverlayStation w;
  SharedState& s = w.st.s();
  ShellContext& c = w.st.ctx();
  if (!c.windows.MenuChecked("oldd")) menus::RunMenuItem(c, "oldd");
  ASSERT_TRUE(c.windows.MenuChecked("oldd"));
  ASSERT_EQ(s.shell.NewGraphOnly, 0);
  ASSERT_EQ(s.shell.SideView, 1);

  raster::Image frame;
  ASSERT_TRUE(w.st.ws->devices().capture().GrabFrame(frame));
  w.main1().picture().SetPicture(frame);
  s.shell.FrameFrozen = 1;

  w.Type(Qt::Key_J, "j");  // the round plan laid on the widest row
  ASSERT_TRUE(w.st.failures.empty()) << w.st.failures.front();
  ASSERT_GT(s.plan.Diameter[0], 100);
  // The scan leaves live video behind; the frozen frame goes back for the shots.
  w.main1().picture().SetPicture(frame);
  const int girdle = static_cast<int>(s.plan.SideY[0]);
  const int before = w.PlanPixels(girdle - 12, girdle + 12);

  c.windows.RepaintMain();
  EXPECT_GT(w.PlanPixels(girdle - 12, girdle + 12), before + 50) << "girdle row " << girdle;
  ASSERT_TRUE(w.main1().picture().Picture().has_value());  // the frame stays under the drawing
  w.Shot("overlay-side-round");

  // With "&Old-Graph" off and the plan's model hidden the repaint draws no plan.
  menus::RunMenuItem(c, "oldd");
  c.viewer().SetMeshVisible(1, false);
  w.main1().picture().SetPicture(frame);
  c.windows.RepaintMain();
  EXPECT_EQ(w.PlanPixels(girdle - 12, girdle + 12), 0);
  menus::RunMenuItem(c, "oldd");

  // A right drag in the move mode moves the plan with the pointer.
  s.shell.EditMode = 1;
  const double x0 = s.plan.SideX[0], y0 = s.plan.SideY[0];
  w.Mouse(QEvent::MouseButtonPress, Qt::RightButton, {300, 200});
  w.Mouse(QEvent::MouseMove, Qt::RightButton, {300, 215});
  w.Mouse(QEvent::MouseButtonRelease, Qt::RightButton, {300, 215});
  EXPECT_DOUBLE_EQ(s.plan.SideY[0], y0 + 15);
  EXPECT_DOUBLE_EQ(s.plan.SideX[0], x0);
  EXPECT_EQ(s.planning.DragState, 0);
  s.plan.SideY[0] = y0;
  s.shell.EditMode = 0;

  c.dispatcher().HotKeyCommand(kKeyF1 + 1, 0);  // marquise
  s.plan.RotationY[static_cast<size_t>(s.CurrentPlan)] = 30;
  w.main1().picture().SetPicture(frame);
  c.windows.RepaintMain();
  EXPECT_GT(w.PlanPixels(girdle - 12, girdle + 12), before + 50);
  w.Shot("overlay-side-marquise-turned");

  c.dispatcher().HotKeyCommand(kKeyF1 + 2, 0);  // pear
  w.Type(Qt::Key_E, "e");
  ASSERT_EQ(s.shell.SideView, 0);
  w.Shot("overlay-top-pear");
  c.dispatcher().HotKeyCommand(kKeyF1 + 5, 0);  // princess
  w.Shot("overlay-top-princess");
  EXPECT_GT(w.PlanPixels(0, w.main1().picture().PixelHeight()), 200);
  EXPECT_TRUE(w.st.failures.empty()) << w.st.failures.front();
}

}  // namespace
}  // namespace dorva::shell::test
