// A marking station ("para.txt" present) on the simulated bench, with the
// dispatchers wired: the head homes, moves to a point double-clicked on the
// side view, the menus prepare a path from a cut line and mark it only
// after a good one, a close in the run stops it with the laser off, and
// both marking windows as the operator sees them after homing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <cmath>
#include <QThread>
#include <QTimer>

#include "machine/machine_room.h"
#include "machine/ui/frm_mark_panel.h"
#include "machine/ui/mark11.h"
#include "shell/commands/ui/workstation_commands.h"
#include "shell/menus/menu_actions.h"
#include "shell/ui/main1.h"
#include "shell/ui/station_fixture.h"
#include "support/screenshot.h"

namespace dorva::shell::test {
namespace {

// "para.txt": 16 values, each followed by a comment item.
std::string Parameters(int laser_inverted) {
  const char* values[16] = {"1", "0", "0", "0", "0", "-6700", "8700", "0.4", "0.2", "0", "0", "0", "0", "500",
                            laser_inverted ? "1" : "0", "1"};
  std::string out;
  for (int i = 0; i < 16; ++i) out += std::string(values[i]) + ",value " + std::to_string(i + 1) + "\r\n";
  return out;
}

struct MarkingStation {
  Station st;
  std::unique_ptr<WorkstationCommands> commands;
  explicit MarkingStation(int laser_inverted = 0) {
    WriteText(st.File("windows/pci.dll"), "888\r\n");
    WriteText(st.File("para.txt"), Parameters(laser_inverted));
    WriteText(st.File("bench.txt"), "laser_inverted=" + std::to_string(laser_inverted) + "\n");
    st.options.wrap_port = {};  // no port trace: homing and marking write a great deal
    st.Make();
    commands = std::make_unique<WorkstationCommands>(*st.ws, st.dir.path / "user-settings");
    started = st.Start();
  }
  ~MarkingStation() {
    if (st.ws && st.ws->forms().IsLoaded("main1")) st.Exit();
  }
  bool started = false;
  Main1& main1() { return dynamic_cast<Main1&>(*st.ws->forms().Find("main1")); }
  const bench::VirtualMachine& vm() { return st.ws->devices().bench().machine(); }
  SharedState& s() { return st.s(); }
  void Home() {
    st.ws->machine().HomeAxes();
    ASSERT_EQ(s().machine.HomingState, 2);
  }
  void Menu(const char* item) { menus::RunMenuItem(st.ctx(), item, -1); }
};

TEST(marking_Station, ADoubleClickOnTheSideViewMovesTheHeadThere) {
  MarkingStation m;
  ASSERT_TRUE(m.started);
  m.Home();
  const int32_t height = m.vm().height_steps(), focus = m.vm().focus_steps();
  const CalibrationValues& cal = m.s().shell.calibration;
  m.s().shell.EditMode = 100;
  // A point about 1 mm in from the spindle axis and 2 mm above it; the
  // main picture counts its pixels as picture units.
  const QPoint point(static_cast<int>(cal.SideAxisX - cal.PixelsPerMm), static_cast<int>(cal.SideAxisY - 2 * cal.PixelsPerMm));
  QWidget* picture = m.main1().Piicture1;
  ASSERT_TRUE(picture->rect().contains(point));
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(point), QPointF(picture->mapToGlobal(point)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(picture, &dbl);
  EXPECT_TRUE(m.st.op.shown().empty()) << m.st.op.shown().front().text;
  EXPECT_EQ(m.s().planning.MarkLine.StartX, point.x());
  // From the homed readouts (-6700, 8700) by whole steps of 0.4 and 0.2 a
  // micrometre towards the point.
  const double height_um = (cal.SideAxisY - point.y()) * 1000 / cal.PixelsPerMm;
  const double focus_um = (cal.SideAxisX - point.x()) * 1000 / cal.PixelsPerMm;
  const int height_steps = static_cast<int>(std::nearbyint((height_um + 6700) * 0.4));
  const int focus_steps = static_cast<int>(std::nearbyint((8700 - focus_um) * 0.2));
  EXPECT_EQ(height - m.vm().height_steps(), height_steps);
  EXPECT_EQ(focus - m.vm().focus_steps(), focus_steps);
  EXPECT_DOUBLE_EQ(m.s().machine.HeadHeight, -6700 + height_steps / 0.4);
  EXPECT_NEAR(m.s().machine.HeadFocus, 8700 - focus_steps / 0.2, 1e-3);
  EXPECT_NEAR(m.s().machine.HeadHeight, height_um, 1.25);
  EXPECT_NEAR(m.s().machine.HeadFocus, focus_um, 2.5);
}

TEST(marking_Station, TheMenusMarkOnlyAfterAGoodPath) {
  MarkingStation m;
  ASSERT_TRUE(m.started);
  m.Home();
  // An older stone's path is there; the cut line is not.
  WriteText(m.st.File("abc.txt"), " 8700 -6700 0\r\n 8700 -6700 20\r\n 8700 -6700 0\r\n");
  std::filesystem::remove(m.st.File("abc4.txt"));
  const std::string older = dorva::test::ReadText(m.st.File("abc.txt"));
  const int64_t untouched = m.vm().turntable_steps();
  m.Menu("splitt2");  // Split, Export and Mark: no fitted rough, nothing split, so nothing is marked
  EXPECT_EQ(m.vm().turntable_steps(), untouched);
  EXPECT_EQ(m.vm().height_steps(), m.vm().config().height_switch);
  EXPECT_EQ(dorva::test::ReadText(m.st.File("abc.txt")), older);
  m.st.op.clear();
  m.Menu("splitt3");  // "Export" without a cut line
  ASSERT_FALSE(m.st.op.shown().empty());
  EXPECT_EQ(m.st.op.shown().back().text, machine::kFileNotFound);
  EXPECT_EQ(m.vm().turntable_steps(), untouched);
  m.st.op.clear();
  // "Export" and then "Laser Mark" alone do what the operator asks.
  WriteText(m.st.File("abc4.txt"), " 10 5 0\r\n 0 5 10\r\n-10 5 0\r\n 0 5 -10\r\n");
  m.Menu("splitt3");
  EXPECT_TRUE(m.st.op.shown().empty());
  EXPECT_EQ(m.st.windows().LabelCaption("mark11", "Label7", -1), machine::kOrderingOver);
  const int64_t before = m.vm().turntable_steps();
  m.Menu("t9mark");
  EXPECT_TRUE(m.st.op.shown().empty());
  EXPECT_EQ((m.vm().turntable_steps() - before) % 1600, 0);
  EXPECT_FALSE(m.vm().laser_on());
}

TEST(marking_Station, ClosingTheMainWindowInAMarkRunStopsItWithTheLaserOffFirst) {
  MarkingStation m;
  ASSERT_TRUE(m.started);
  m.Home();
  WriteText(m.st.File("abc.txt"), " 8700 -6700 0\r\n 8700 -6700 30\r\n 8700 -6700 60\r\n 8700 -6700 0\r\n");
  bool laser_seen = false;
  // The close box, at the run's first pending events: in the first segment.
  QTimer::singleShot(0, [&] {
    laser_seen = m.vm().laser_on();
    m.main1().close();
  });
  m.Menu("t9mark");
  EXPECT_TRUE(laser_seen);
  EXPECT_EQ(m.s().shell.EscapeStop, -1);
  EXPECT_FALSE(m.vm().laser_on());
  EXPECT_EQ(m.st.windows().LabelCaption("mark11", "Label7", -1), "Marking Interrupted - Stopped");
  EXPECT_FALSE(m.st.windows().LabelVisible("mark11", "Label7", -1));
  // The main window goes once the run is over.
  for (int i = 0; i < 50 && m.st.ws->forms().IsLoaded("main1"); ++i) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  EXPECT_FALSE(m.st.ws->forms().IsLoaded("main1"));
  EXPECT_EQ(m.st.ended, std::vector<int>{0});
}

TEST(marking_Station, BothMarkingWindowsAfterHoming) {
  MarkingStation m;
  ASSERT_TRUE(m.started);
  m.Home();
  m.Menu("lasmark");
  m.Menu("manmark");
  ui::Forms& forms = m.st.ws->forms();
  auto& mark11 = dynamic_cast<machine::ui::Mark11&>(*forms.Find("mark11"));
  auto& panel = dynamic_cast<machine::ui::FrmMarkPanel&>(*forms.Find("frmMarkPanel"));
  EXPECT_TRUE(mark11.Visible());
  EXPECT_TRUE(panel.Visible());
  EXPECT_EQ(mark11.Label7->Caption(), machine::kHomingDone);
  EXPECT_EQ(mark11.Label2->Caption(), "-6700");
  EXPECT_EQ(mark11.Label3->Caption(), "8700");
  EXPECT_TRUE(m.st.windows().MenuChecked("lasmark"));
  EXPECT_TRUE(::dorva::test::Screenshot(mark11, "marking-mark11-after-homing"));
  EXPECT_TRUE(::dorva::test::Screenshot(panel, "marking-frmMarkPanel-after-homing"));
  m.Menu("lasmark");
  EXPECT_FALSE(mark11.Visible());
  EXPECT_FALSE(m.st.windows().MenuChecked("lasmark"));
}

}  // namespace
}  // namespace dorva::shell::test
