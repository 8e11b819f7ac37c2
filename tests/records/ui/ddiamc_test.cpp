// The calculator window offscreen: its place file, the control's stand-in
// handing the parameter file to the station's calculator program, the
// menus and the keys.
#include "records/ui/ddiamc.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/runtime/station_settings.h"
#include "platform/ui/forms.h"
#include "platform/ui/menu.h"
#include "records/records_fixture.h"
#include "support/qt_test_app.h"

namespace dorva::records {
namespace {

using testing::ReadAll;
using testing::WriteAll;

class CalculatorWindow_records : public ::testing::Test {
 protected:
  void SetUp() override {
    test::QtTestApp();
    forms.Register<DDiamc>("DDiamc", &st.ctx);
    st.ctx.calculator = &window;
    st.s.planning.ShapeName = "Round";
  }
  void TearDown() override { forms.RethrowHandlerFailure(); }
  DDiamc& W() { return *dynamic_cast<DDiamc*>(forms.Find("DDiamc")); }

  testing::Station st{"ddiamc"};
  ui::Forms forms{st.op, 0};
  DDiamcWindow window{forms};
};

// Without a setting the control only shows the file; "station.txt" is made
// with the key explained.
TEST_F(CalculatorWindow_records, LoadWritesAndHandsTheFileWithoutASetting) {
  WriteAll(st.root / "SiPo.txt", "Top=abc\r\n");
  window.Show();
  DDiamc& w = W();
  EXPECT_EQ(w.Caption(), "Diamond Calulator - Dorva");
  // Twips land on whole pixels (15 twips at 96 dpi).
  EXPECT_NEAR(w.Top(), 50, 15);
  EXPECT_NEAR(w.Left(), 10900, 15);
  EXPECT_EQ(ReadAll(st.root / "SiPo.txt"), "Top=50\r\nLeft=10900\r\nHeight=4230\r\nWidth=4230\r\n");
  EXPECT_EQ(std::filesystem::path(w.handed()), st.root / "diamc.txt");
  EXPECT_NE(w.Diamcalcdorva1->Caption().find("Shape=Round"), std::string::npos);
  EXPECT_NE(w.Diamcalcdorva1->Caption().find("no calculator program is set"), std::string::npos);
  EXPECT_EQ(ReadAll(st.root / "station.txt"), DefaultStationSettings());
  EXPECT_TRUE(st.launcher.started.empty());
  EXPECT_NEAR(w.Diamcalcdorva1->Width(), w.ScaleWidth() - 50, 15);
  EXPECT_NEAR(w.Diamcalcdorva1->Height(), w.ScaleHeight() - 50, 15);
  EXPECT_TRUE(st.op.shown().empty());
}

// The program of the setting gets its words and the file last; one
// instance: while it runs, Refresh and Ctrl+Y start no second one.
TEST_F(CalculatorWindow_records, StandInStartsTheStationsProgramOnce) {
  WriteAll(st.root / "calc", "#!/bin/sh\n");
  WriteAll(st.root / "station.txt", "# mine\ncalculator = \"c:\\kovtal\\calc\" --load \"a b\"\n");
  // The program it starts runs until the test ends it.
  const pid_t child = ::fork();
  if (child == 0) {
    ::pause();
    ::_exit(0);
  }
  st.launcher.next_pid = child;
  window.Show();
  ASSERT_EQ(st.launcher.argument_lists.size(), 1u);
  const std::string file = (st.root / "diamc.txt").string();
  EXPECT_EQ(st.launcher.argument_lists[0], (std::vector<std::string>{"--load", "a b", file}));
  EXPECT_EQ(st.launcher.started[0], "calc");
  W().mnuRefresh->Click();
  window.LoadFile(file);
  EXPECT_EQ(st.launcher.argument_lists.size(), 1u);
  EXPECT_NE(W().Diamcalcdorva1->Caption().find("already runs"), std::string::npos);
  EXPECT_EQ(ReadAll(st.root / "station.txt").substr(0, 6), "# mine");

  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  st.launcher.start_ok = false;
  W().mnuRefresh->Click();  // the one it started has gone: a new one, which fails
  ASSERT_EQ(st.op.shown().size(), 1u);
  EXPECT_NE(st.op.shown()[0].text.find("calc"), std::string::npos);
  EXPECT_NE(st.op.shown()[0].text.find("station.txt"), std::string::npos);
}

TEST_F(CalculatorWindow_records, OnTopFlipsItsMarkKeysGoToTheDispatchersUnloadSavesThePlace) {
  window.Show();
  DDiamc& w = W();
  w.Move(300, 600, 5000, 4000);
  EXPECT_FALSE(w.mnuOnTop->Checked());
  w.mnuOnTop->Click();
  EXPECT_TRUE(w.mnuOnTop->Checked());
  EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(w.isVisible());
  EXPECT_NEAR(w.Left(), 300, 15);
  EXPECT_NEAR(w.Top(), 600, 15);
  w.mnuOnTop->Click();
  EXPECT_FALSE(w.windowFlags() & Qt::WindowStaysOnTopHint);

  QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QApplication::sendEvent(&w, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Y, Qt::ControlModifier, "");
  QApplication::sendEvent(&w, &release);
  EXPECT_EQ(st.services.chars, std::vector<int>{'a'});
  ASSERT_EQ(st.services.hotkeys.size(), 1u);
  EXPECT_EQ(st.services.hotkeys[0], (std::pair<int, int>{'Y', 2}));

  const int w_top = w.Top(), w_left = w.Left(), w_height = w.Height(), w_width = w.Width();
  EXPECT_NEAR(w_left, 300, 15);
  window.Unload();
  EXPECT_FALSE(forms.IsLoaded("DDiamc"));
  EXPECT_EQ(ReadCalculatorPlace(st.ctx).values,
            (std::vector<float>{float(w_top), float(w_left), float(w_height), float(w_width)}));
}

}  // namespace
}  // namespace dorva::records
