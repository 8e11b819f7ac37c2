// The tool bar, the colour window, the find window and the about box on a
// running station, and the keys and help items of the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "shell/menus/menu_actions.h"
#include "shell/startup/station_devices.h"
#include "shell/ui/main1.h"
#include "shell/ui/main14.h"
#include "shell/ui/main15.h"
#include "shell/ui/station_fixture.h"
#include "shell/ui/tool_windows.h"

namespace dorva::shell::test {
namespace {

using Call = RefreshOnlyDispatcher::Call;

// Shows the window before looking it up, because Find can return null for a form that is not
// there. A name whose form is not a W ends the test with std::bad_cast.
template <class W>
W& Window(Station& st, const char* name) {
  st.windows().SetVisible(name, true);
  return dynamic_cast<W&>(*st.ws->forms().Find(name));
}

TEST(shell_MainKeys, KeysOnThePictureReachTheDispatchers) {
  Station st;
  ASSERT_TRUE(st.Start());
  RefreshOnlyDispatcher& d = *st.ws->refresh_dispatcher();
  // Start-up may already have left calls here, and the comparison below is with the whole list.
  d.clear();
  QWidget* picture = Window<Main1>(st, "main1").Piicture1;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
  QApplication::sendEvent(picture, &press);
  QApplication::sendEvent(picture, &release);
  // The press hands on the character, 'a' (97), and the release the key code, 'A' (65). The flag
  // tells the two apart.
  EXPECT_EQ(d.calls(), (std::vector<Call>{{false, 'a', 0}, {true, 'A', 0}}));
}

TEST(shell_ToolBar, ResultsClearNeedsTwoYesAnswersAndInsertAddsTheCurrentPlan) {
  Station st;
  ASSERT_TRUE(st.Start());
  Main14& bar = Window<Main14>(st, "main14");
  bar.lstresults->AddItem("#1 100 Round 6.40 61.9");
  // The answers are used in order: Yes to the first question, No to the second, so the row must
  // stay.
  st.op.Expect(Answer::Yes).Expect(Answer::No);
  bar.ResultsKeyDown(67);
  EXPECT_EQ(bar.lstresults->ListCount(), 1);
  ASSERT_EQ(st.op.shown().size(), 2u);
  EXPECT_EQ(st.op.shown()[0].title, "Delete All Records");
  EXPECT_EQ(st.op.shown()[1].title, "Confirm Delete All Records");
  EXPECT_EQ(st.op.shown()[1].default_button, 2);
  st.op.Expect(Answer::Yes).Expect(Answer::Yes);
  bar.ResultsKeyDown(67);
  EXPECT_EQ(bar.lstresults->ListCount(), 0);

  // This refers to the live list, which grows with later calls; the size has to be taken before
  // the key is sent.
  const auto& fit = st.ws->least_fitting()->calls();
  const std::size_t before = fit.size();
  bar.ResultsKeyDown(45);
  // Stops the test before the two index reads below if a call is lacking. The conversion must come
  // before the result is added.
  ASSERT_EQ(fit.size(), before + 2);
  EXPECT_EQ(fit[before], "convertto_Click");
  EXPECT_EQ(fit[before + 1], "AddResult");

  bar.Check1->SetValue(1);
  EXPECT_EQ(st.s().shell.settings.StraightFit, 1);
  // The caption is built on refresh, so the lab has to be set first.
  st.s().shell.CurrentLab = "L2";
  bar.Refresh();
  EXPECT_EQ(bar.Caption(), "ToolBar Window - Current Lab := L2");
}

TEST(shell_ToolBar, LeavingPhotoModeTurnsTheStoneToTheAngleShown) {
  Station st;
  ASSERT_TRUE(st.Start());
  Main14& bar = Window<Main14>(st, "main14");
  const bench::VirtualMachine& machine = st.ws->devices().bench().machine();
  SharedState& s = st.s();
  // While a marking run has the laser on the button does nothing.
  st.windows().SetLabelCaption("mark11", "Label7", -1, kMarkingInProgress);
  s.shell.PhotoMode = 1;
  bar.Command1->Click();
  EXPECT_EQ(s.shell.PhotoMode, 1);
  // The label's text is itself the sign of a running job, so emptying it is enough to free the
  // button.
  st.windows().SetLabelCaption("mark11", "Label7", -1, "");

  s.shell.ViewAngle = -90;
  s.machine.SpindleDegree = 0;
  const int64_t steps_before = machine.turntable_steps();
  bar.Command1->Click();
  // -90 is the same angle as 270. With the template's 200 steps per eighth turn, 270 / 45 = 6
  // eighths, and 6 * 200 = 1200.
  EXPECT_EQ(machine.turntable_steps() - steps_before, 1200);  // 270 degrees forward
  EXPECT_EQ(s.machine.SpindleDegree, 270);
  EXPECT_EQ(s.shell.PhotoMode, 0);
  // The caption names the mode now in force, not the one the next click brings: Live with
  // PhotoMode 0, Photo with 1.
  EXPECT_EQ(bar.Command1->Caption(), "&Live");

  bar.Command1->Click();
  EXPECT_EQ(s.shell.PhotoMode, 1);
  EXPECT_EQ(s.shell.ViewAngle, -90);  // 270, wrapped by the refresh
  EXPECT_FALSE(st.windows().TimerEnabled(2));
  EXPECT_EQ(bar.Command1->Caption(), "&Photo");
}

TEST(shell_ColourWindow, PickingTakesTheColourOnTheBarAndWhiteOffIt) {
  Station st;
  ASSERT_TRUE(st.Start());
  Main15& w = Window<Main15>(st, "Main15");
  // Plan-1's faces in the face pool take the colour.
  const auto plan1_colours = [&] {
    std::vector<viewer3d::ColorRGB> out;
    const Mesh& m = st.s().viewer3d.Meshes[1];
    // FaceFirst counts from 1 in a pool shared by the meshes. Plan-1 holds faces 1 to 322, and 323
    // already belongs to the next mesh.
    for (int f = m.FaceFirst; f < m.FaceFirst + m.FaceCount; ++f)
      out.push_back(st.s().viewer3d.FacePool[static_cast<size_t>(f)].Color);
    return out;
  };
  ASSERT_EQ(plan1_colours().size(), 322u);
  const int32_t on_bar = w.spectrum().Point(5, 5);
  // Point gives -1 for a place outside the picture, so this makes sure (5, 5) really lies on the
  // bar.
  ASSERT_NE(on_bar, -1);
  w.SpectrumMouse(5, 5, false);
  EXPECT_EQ(st.s().shell.PickedColour, on_bar);
  EXPECT_EQ(plan1_colours(), std::vector<viewer3d::ColorRGB>(322, viewer3d::ColorToRGB(on_bar)));
  EXPECT_EQ(st.s().viewer3d.FacePool[322].Reflectivity, 0.5f);
  w.SpectrumMouse(-10, -10, false);
  // Off the bar the faces turn white but the picked colour stays, so from here the two differ.
  EXPECT_EQ(st.s().shell.PickedColour, on_bar);
  EXPECT_EQ(plan1_colours(), std::vector<viewer3d::ColorRGB>(322, viewer3d::ColorRGB{255, 255, 255}));

  const double width = w.shade().PixelWidth();
  w.ShadeMouse(width / 2, false);
  // The marker is not a pixel position: the middle of the strip gives 0 and its left end 1.
  EXPECT_EQ(w.shade_marker(), 0);
  w.ShadeMouse(0, false);
  EXPECT_EQ(w.shade_marker(), 1);

  // Without a layout file the mark starts clear, so it is set here; otherwise the check after the
  // unload would prove nothing.
  st.windows().SetMenuChecked("clrwin", -1, true);
  st.ws->forms().Unload("Main15");
  EXPECT_FALSE(st.windows().MenuChecked("clrwin"));
}

TEST(shell_SmallWindows, FindNeedsTextAndTheAboutTextScrollsUpAndStartsAgain) {
  Station st;
  ASSERT_TRUE(st.Start());
  FindWindow& find = Window<FindWindow>(st, "frmFind");
  EXPECT_FALSE(find.cmdFind->Enabled());
  find.Text1->SetText("x");
  EXPECT_TRUE(find.cmdFind->Enabled());
  find.Text1->SetText("");
  // The button follows each change of the text, so emptying the box must disable it again.
  EXPECT_FALSE(find.cmdFind->Enabled());
  EXPECT_TRUE(find.optDirection(1).Value());

  Window<Main1>(st, "main1").Item("about")->Click();
  auto& about = dynamic_cast<AboutBox&>(*st.ws->forms().Find("abou"));
  EXPECT_EQ(about.Caption(), "ABOUT");
  // Ticks are called directly, with no wait for a timer. The first puts the text at the full
  // window height, the second lifts it by 24.
  about.Tick();
  EXPECT_EQ(about.scroll(), about.Height());
  about.Tick();
  EXPECT_EQ(about.scroll(), about.Height() - 24);
  // The click unloads the form, so the about reference must not be used after this line.
  about.Command1->Click();
  EXPECT_FALSE(st.windows().IsLoaded("abou"));
}

class RecordingDesktop : public DesktopHost {
 public:
  std::vector<std::string> opened, started;
  void PumpEvents() override {}
  bool OpenWithShell(const std::string& p) override {
    opened.push_back(p);
    return true;
  }
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override {
    // Arguments leave only a " ..." mark, so a bare path in the list proves that none were passed.
    started.push_back(program + (arguments.empty() ? "" : " ..."));
    return true;
  }
  void EndProgram(int) override {}
};

TEST(shell_HelpMenu, TheHelpPageOpensWithItsProgramAndUtilitiesStartWithoutACommandLine) {
  Station st;
  ASSERT_TRUE(st.Start());
  RecordingDesktop desktop;
  ShellContext& real = st.ctx();
  // Takes the station's own parts but swaps in the recording desktop, so the menu items run as
  // usual while no real program is started.
  ShellContext c{real.s, real.paths, real.op, real.windows, real.devices, real.settings, desktop, real.seams, {}, {}};
  menus::RunMenuItem(c, "webhelp");
  menus::RunMenuItem(c, "calc");  // no calc.exe in the station: nothing starts
  // An empty file will do: the item only needs to find it, and the recording desktop never runs
  // it.
  WriteText(st.File("windows/notepad.exe"), "");
  menus::RunMenuItem(c, "note");
  EXPECT_EQ(desktop.opened, std::vector<std::string>{(st.folder / "help" / "index.htm").string()});
  // The single entry also shows that calc started nothing, and that the program is taken from the
  // station's own windows folder.
  EXPECT_EQ(desktop.started, std::vector<std::string>{(st.folder / "windows" / "notepad.exe").string()});
}

}  // namespace
}  // namespace dorva::shell::test
