// File > New through the menu's own action, and the about box readable at
// the design's and a high-dpi font size.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFont>

#include "platform/ui/forms.h"
#include "platform/ui/menu.h"
#include "shell/commands/ui/workstation_commands.h"
#include "shell/ui/main1.h"
#include "shell/ui/station_fixture.h"
#include "shell/ui/tool_windows.h"
#include "support/screenshot.h"

namespace dorva::shell::test {
namespace {

// Runs two user-facing paths against real windows: the New item of the main window's menu and the
// layout of the about box. The New test first pushes plan and view values in the shared state off
// their rest values, fires the menu's action and reads the same state back. The about box test
// needs no station: it builds the form alone, once for each font scale, and measures the widgets'
// colours and geometry.
Main1& MainWindow(Station& st) { return dynamic_cast<Main1&>(*st.ws->forms().Find("main1")); }

TEST(shell_FileNew, TheMenuItemPutsPlan1BackOnTheAxes) {
  Station st;
  st.Make();
  WorkstationCommands commands(*st.ws, st.dir.path / "user-settings");
  ASSERT_TRUE(st.Start());
  SharedState& s = st.s();
  // These values are moved off what the item is expected to restore, so the checks after the
  // trigger cannot pass on state that was never touched.
  s.CurrentPlan = 1;
  s.plan.TopX[0] = s.plan.SideX[0] = 1;
  s.plan.RotationZ[0] = s.plan.RotationY[0] = 7;
  s.shell.ViewAngle = s.shell.ViewRotX = s.shell.ViewRotZ = 12;
  s.shell.ViewScale = 3;
  s.shell.SideView = 1;
  ui::Menu* item = MainWindow(st).Item("newr", -1);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Caption(), "&New");
  // trigger() emits the action's own signal, as a click does, so the wiring from menu to command
  // is tested along with the reset.
  item->action()->trigger();
  const CalibrationValues& cal = s.shell.calibration;
  EXPECT_EQ(s.CurrentPlan, 0);
  EXPECT_EQ(s.plan.TopX[0], cal.TopAxisX);
  EXPECT_EQ(s.plan.TopY[0], cal.TopAxisY);
  EXPECT_EQ(s.plan.SideX[0], cal.SideAxisX);
  EXPECT_EQ(s.plan.RotationX[0] + s.plan.RotationY[0] + s.plan.RotationZ[0], 0);
  EXPECT_EQ(s.shell.ViewAngle + s.shell.ViewRotX + s.shell.ViewRotZ, 0);
  EXPECT_EQ(s.shell.ViewScale, 1);
  st.Exit();
}

// Its text is not the grey of a disabled control on grey, and "OK" lies
// inside the window, also with fonts half as large again (144 dpi).
TEST(shell_AboutBox, ReadableTextAndTheButtonInsideTheWindow) {
  ::dorva::test::QtTestApp();
  ScriptedOperator op;
  for (double scale : {1.0, 1.5}) {
    // The font is application-wide, so it is put back at the end of each pass; otherwise it would
    // leak into whatever runs next in this process.
    const QFont kept = QApplication::font();
    QFont big = kept;
    big.setPointSizeF(kept.pointSizeF() * scale);
    QApplication::setFont(big);
    ui::Forms forms(op, 0);
    forms.Register<AboutBox>("abou");
    forms.Show("abou");
    auto& box = dynamic_cast<AboutBox&>(*forms.Find("abou"));
    // FitToFonts comes after the font change because the checks below measure the geometry it
    // leaves.
    if (scale > 1) {
      QFont text = box.Text1->font();
      text.setPointSizeF(text.pointSizeF() * scale);
      box.Text1->setFont(text);
      box.FitToFonts();
    }
    const QPalette p = box.Text1->palette();
    EXPECT_NE(p.color(QPalette::Disabled, QPalette::WindowText), box.palette().color(QPalette::Window)) << scale;
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::WindowText), p.color(QPalette::Active, QPalette::WindowText));
    const QRect inside = box.client()->rect();
    const QRect ok = box.Command1->geometry();
    EXPECT_TRUE(inside.contains(ok)) << scale;
    EXPECT_GE(ok.height(), box.Command1->sizeHint().height()) << scale;
    EXPECT_GE(box.Text1->height(), box.Text1->heightForWidth(box.Text1->width())) << scale;
    if (scale == 1.0) EXPECT_TRUE(::dorva::test::Screenshot(box, "shell_about_box"));
    forms.Unload("abou");
    QApplication::setFont(kept);
  }
}

}  // namespace
}  // namespace dorva::shell::test
