// The main window's menus, timers and load flags on a running station: the
// items reach the dispatchers, the Window-menu toggles reopen at their
// place, the display scheme follows the machine, the lock and the table
// setting, the view switches, the input gate during long runs, "deb".
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <thread>

#include "shell/menus/main1_operations.h"
#include "shell/menus/menu_actions.h"
#include "shell/startup/layout_restore.h"
#include "shell/startup/main1_load.h"
#include "shell/startup/station_devices.h"
#include "shell/ui/main1.h"
#include "shell/ui/main14.h"
#include "shell/ui/station_fixture.h"
#include "viewer3d/scene_viewer.h"

namespace dorva::shell::test {
namespace {

// Needs "main1" loaded: Find's result is dereferenced without a check, and a form of another type
// makes the reference cast throw std::bad_cast. Call it after Start and before the window unloads.
Main1& MainWindow(Station& st) { return dynamic_cast<Main1&>(*st.ws->forms().Find("main1")); }

// The default index -1 is for items that are not part of an indexed group. A failed ASSERT_NE
// leaves this helper but not the calling test, which then runs on without the click.
void Click(Station& st, const std::string& item, int index = -1) {
  ui::Menu* menu = MainWindow(st).Item(item, index);
  ASSERT_NE(menu, nullptr) << item;
  menu->Click();
}

using Call = RefreshOnlyDispatcher::Call;

// The deferred close polls on a real timer.
void WaitUntilUnloaded(Station& st) {
  // Gives the timer up to 100 rounds of 10 ms, about a second plus the time spent on events.
  // Running out of rounds is not reported, so callers check IsLoaded themselves afterwards.
  for (int i = 0; i < 100 && st.windows().IsLoaded("main1"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    st.ws->forms().PumpEvents();
  }
}

TEST(shell_MenuClicks, ItemsSendTheirKeysToTheDispatchers) {
  Station st;
  ASSERT_TRUE(st.Start());
  RefreshOnlyDispatcher& d = *st.ws->refresh_dispatcher();
  struct Case {
    const char* item;
    int index;
    Call call;
  };
  const Case cases[] = {{"canmap", 9, {true, '9', 2}}, {"shps", 12, {true, 123, 0}}, {"stand", 1, {true, 112, 2}},
                        {"adjs", 9, {false, 'L', 0}}, {"adjs", 20, {true, 'R', 2}}, {"msr", 10, {false, ':', 0}},
                        {"msr", 12, {true, 186, 2}},  {"vacum", -1, {false, ' ', 0}}};
  for (const Case& c : cases) {
    // The dispatcher keeps its calls until cleared. Emptying it before each click makes the count
    // of one below mean this item alone, and the ASSERT on the size keeps calls()[0] from reading
    // an empty list.
    d.clear();
    Click(st, c.item, c.index);
    ASSERT_EQ(d.calls().size(), 1u) << c.item << c.index;
    EXPECT_EQ(d.calls()[0], c.call) << c.item << c.index;
  }
  // The Measure items belong to the planning machine.
  st.s().shell.settings.BruterMachine = 1;
  d.clear();
  Click(st, "msr", 1);
  EXPECT_TRUE(d.calls().empty());
  // "&Real Photos Only" does nothing.
  d.clear();
  // A click that froze the picture might leave no dispatcher call, so the Freeze caption and
  // FrameFrozen are checked as well.
  Click(st, "real5");
  EXPECT_TRUE(d.calls().empty());
  EXPECT_EQ(st.s().acq.FreezeCaption, "&Freeze");
  EXPECT_EQ(st.s().shell.FrameFrozen, 0);
}

TEST(shell_MenuToggles, AToolWindowReopensAtTheMenusPlaceNotWhereItWas) {
  Station st;
  ASSERT_TRUE(st.Start());
  ShellWindows& w = st.windows();
  // Taken once, before any tool window opens; all expected places below are worked out from this
  // copy.
  const WindowPlace main = w.Place("main1");
  struct Case {
    const char* item;
    const char* window;
    int left, top;
  };
  // Places follow from the main window's size. With a main window 9000 wide and 6000 high,
  // "entwin" must open at left 9000 + 150 = 9150 and top 1600 + 3000 = 4600, "autwin" at left 350
  // + 4500 = 4850 and top 6150.
  const Case cases[] = {
      {"parwin", "main11", main.width + 150, main.top},
      {"entwin", "main12", main.width + 150, 1600 + main.height / 2},
      {"autwin", "main13", 350 + main.width / 2, main.height + 150},
      {"clrwin", "Main15", 0, main.height + 150},
      {"tlbwin", "main14", 0, main.height + 150},
      {"labwin", "labo", main.width + 150, 1600 + main.height / 2},
  };
  for (const Case& c : cases) {
    // Unchecked at first (no layout file): the first click opens it.
    Click(st, c.item);
    EXPECT_TRUE(w.MenuChecked(c.item)) << c.item;
    EXPECT_TRUE(w.Visible(c.window)) << c.item;
    // Moved while open, so that a reopening which kept the window's last place would miss the
    // expected one. The next click closes it, and the third must set the menu's place again.
    w.SetPlace(c.window, {4500, 0, 3000, 0});
    Click(st, c.item);
    EXPECT_FALSE(w.MenuChecked(c.item)) << c.item;
    EXPECT_FALSE(w.Visible(c.window)) << c.item;
    Click(st, c.item);
    const WindowPlace p = w.Place(c.window);
    // Whole pixels on the screen.
    EXPECT_NEAR(p.left, c.left, 14) << c.item;
    EXPECT_NEAR(p.top, c.top, 14) << c.item;
  }
}

TEST(shell_MenuToggles, TheToolBarNeedsThe3DMappingAndTheLabsWindowTheOpenSettings) {
  Station st;
  ASSERT_TRUE(st.Start());
  ShellWindows& w = st.windows();
  // Hidden by hand first, so the check after the click does not depend on what Start left on the
  // screen.
  w.SetVisible("main14", false);
  st.s().shell.settings.Mapping3DOff = 1;
  Click(st, "tlbwin");
  EXPECT_FALSE(w.Visible("main14"));
  EXPECT_FALSE(w.MenuChecked("tlbwin"));
  // Locked settings: the Labs window stays closed.
  st.s().shell.PasswordMatched = false;
  Click(st, "labwin");
  EXPECT_FALSE(w.Visible("labo"));
  // The same click with the lock released must open the window. This shows that the refusal above
  // came from the lock and not from a click without effect.
  st.s().shell.PasswordMatched = true;
  Click(st, "labwin");
  EXPECT_TRUE(w.Visible("labo"));
}

// One combination of the three settings, each 0 or 1: a marking machine, unlocked settings, and
// permission to save tables.
struct SchemeCase {
  int marking, open, tables;
};

class shell_DisplayScheme : public ::testing::TestWithParam<SchemeCase> {};

TEST_P(shell_DisplayScheme, MarkingItemsAndSettingsItemsFollowTheMachineTheLockAndTheTableSetting) {
  const SchemeCase& c = GetParam();
  Station station;
  Station* st = &station;
  ASSERT_TRUE(st->Start());
  SharedState& s = st->s();
  s.acq.MarkingMachine = static_cast<int16_t>(c.marking);
  // With StartupUnlock off, the case's open value reaches the scheme through PasswordMatched
  // alone.
  s.shell.StartupUnlock = false;
  s.shell.PasswordMatched = c.open == 1;
  s.shell.settings.AllowTableSave = static_cast<int16_t>(c.tables);
  // Start has already run with the station's own settings, so the scheme is applied again after
  // the fields are changed.
  menus::ApplyDisplayScheme(st->ctx());
  ShellWindows& w = st->windows();
  for (const char* item : {"lasmark", "splitt", "splitt2", "splitt3", "t9mark", "manmark"})
    EXPECT_EQ(w.MenuVisible(item), c.marking == 1) << item;
  for (const char* item : {"fildef", "calibration", "clb2", "clppr"}) {
    EXPECT_EQ(w.MenuChecked(item), c.open == 1) << item;
    EXPECT_EQ(w.MenuEnabled(item), c.open == 1) << item;
  }
  // "vids" is hidden, and a hidden Qt action reads as disabled.
  for (const char* item : {"diacl", "bri1"}) EXPECT_EQ(w.MenuEnabled(item), c.open == 1) << item;
  // These items need both the open lock and the table setting: {0, 1, 0} must leave them disabled,
  // {0, 1, 1} enables them. The marking value plays no part in what is expected here.
  for (const char* item : {"citical", "ps0", "pe0", "class", "MxMn"})
    EXPECT_EQ(w.MenuEnabled(item), c.open == 1 && c.tables == 1) << item;
}

// The eight cases are all combinations of the three flags, so a rule that mixes up two of them
// fails in at least one case.
INSTANTIATE_TEST_SUITE_P(All, shell_DisplayScheme,
                         ::testing::Values(SchemeCase{0, 0, 0}, SchemeCase{0, 0, 1}, SchemeCase{0, 1, 0},
                                           SchemeCase{0, 1, 1}, SchemeCase{1, 0, 0}, SchemeCase{1, 0, 1},
                                           SchemeCase{1, 1, 0}, SchemeCase{1, 1, 1}));

// The blocks share one station and each starts from what the one before left behind, so their
// order matters when a switch is added or moved.
TEST(shell_ViewSwitches, PlansMarkingLabelsAndDontPaint) {
  Station st;
  ASSERT_TRUE(st.Start());
  ShellWindows& w = st.windows();
  viewer3d::ViewerServices& v = st.ctx().viewer();
  RefreshOnlyDispatcher& d = *st.ws->refresh_dispatcher();

  // Unchecking the current "Plan-&2" hides its model and goes to the other plan.
  Click(st, "plnu1", 1);
  // Plan numbers count from 0 and the plan models from 1: item index 1 and CurrentPlan 1 both
  // belong to mesh 2.
  EXPECT_TRUE(w.MenuChecked("plnu1", 1));
  EXPECT_TRUE(v.MeshVisible(2));
  st.s().CurrentPlan = 1;
  d.clear();
  Click(st, "plnu1", 1);
  EXPECT_FALSE(w.MenuChecked("plnu1", 1));
  EXPECT_FALSE(v.MeshVisible(2));
  ASSERT_FALSE(d.calls().empty());
  // Fixes the first call and leaves room for further ones. The parentheses around Call are needed
  // because the preprocessor would split the macro's argument at the commas inside the braces.
  EXPECT_EQ(d.calls()[0], (Call{false, '.', 0}));

  // "Hide Ma&rking" is not "Hide &Marking": the first click shows the marking.
  EXPECT_FALSE(v.MeshVisible(3));
  Click(st, "showmark");
  EXPECT_TRUE(v.MeshVisible(3));
  EXPECT_EQ(w.MenuCaption("showmark"), "Hide &Marking");
  Click(st, "showmark");
  EXPECT_FALSE(v.MeshVisible(3));
  EXPECT_EQ(w.MenuCaption("showmark"), "Show &Marking");

  // "Hide-&All" twice hides and shows the value labels; the weight stays.
  auto labels_shown = [&] {
    int shown = 0;
    // Index 7 is the weight label and is left out of the count, so of the nine labels 0 to 8 the
    // result is 8 when all value labels show and 0 when none does.
    for (int i = 0; i <= 8; ++i)
      if (i != 7 && w.LabelVisible("main1", "Label1", i)) ++shown;
    return shown;
  };
  Click(st, "pry3");
  EXPECT_EQ(labels_shown(), 0);
  EXPECT_TRUE(w.LabelVisible("main1", "Label1", 7));
  EXPECT_EQ(w.MenuCaption("pry3"), "Show-&All");
  // "pry3" changes the caption of "pry" too, so the two items agree on what the next click will
  // do.
  EXPECT_EQ(w.MenuCaption("pry"), "Show-&Labels");
  Click(st, "pry3");
  EXPECT_EQ(labels_shown(), 8);
  EXPECT_TRUE(w.LabelVisible("main1", "Label1", 7));
  EXPECT_EQ(w.MenuCaption("pry3"), "Hide-&All");

  // "&DontPaint" checked means FrameFrozen 0.
  Click(st, "dontpo");
  EXPECT_TRUE(w.MenuChecked("dontpo"));
  EXPECT_EQ(st.s().shell.FrameFrozen, 0);
  Click(st, "dontpo");
  EXPECT_EQ(st.s().shell.FrameFrozen, 1);
}

TEST(shell_InputGate, ALongRunDropsMenuAndToolBarClicksButLetsTheStopCommandsThrough) {
  Station st;
  ASSERT_TRUE(st.Start());
  RefreshOnlyDispatcher& d = *st.ws->refresh_dispatcher();
  auto& bar = dynamic_cast<Main14&>(*st.ws->forms().Find("main14"));
  {
    // The run lasts as long as this object. The closing brace ends it, and the close asked for
    // inside can then go through.
    LongRunScope run(st.s().shell);
    d.clear();
    Click(st, "newr");
    Click(st, "canmap", 1);
    bar.Image(5)->RaiseClick();
    EXPECT_TRUE(d.calls().empty());
    EXPECT_EQ(st.s().acq.FreezeCaption, "&Freeze");
    Click(st, "canmap", 0);
    bar.Image(7)->RaiseClick();
    // Index 0 of "canmap" and tool bar image 7 are two ways to the same stop key, so the list
    // holds that call twice. Nothing from the three dropped clicks may turn up in it later.
    EXPECT_EQ(d.calls(), (std::vector<Call>{{true, '0', 2}, {true, '0', 2}}));
    // "E&xit" stops the run and waits for it to end.
    Click(st, "exit1");
    EXPECT_EQ(st.s().shell.AbortRequest, -1);
    EXPECT_TRUE(st.windows().IsLoaded("main1"));
    EXPECT_TRUE(st.ended.empty());
  }
  WaitUntilUnloaded(st);
  EXPECT_FALSE(st.windows().IsLoaded("main1"));
  EXPECT_EQ(st.ended, std::vector<int>{0});
}

TEST(shell_InputGate, TheCloseBoxAndAMissingProgramFileInALongRunStopItThenShutDown) {
  for (bool close_box : {true, false}) {
    // Each pass needs its own station, since the pass ends with the program shut down.
    Station st;
    ASSERT_TRUE(st.Start());
    {
      LongRunScope run(st.s().shell);
      if (close_box) {
        MainWindow(st).close();
      } else {
        menus::OpenProgramFile(st.ctx(), "nothing.txt", true);
      }
      EXPECT_EQ(st.s().shell.AbortRequest, -1);
      EXPECT_EQ(st.s().shell.EscapeStop, -1);
      EXPECT_TRUE(st.windows().IsLoaded("main1"));
      // During the run the stop is merely requested: both stop flags are -1, while the window
      // stays loaded and the shut-down has not begun. ProgramEnding turns true after the run is
      // over.
      EXPECT_FALSE(st.s().shell.ProgramEnding);
    }
    WaitUntilUnloaded(st);
    EXPECT_FALSE(st.windows().IsLoaded("main1"));
    EXPECT_TRUE(st.s().shell.ProgramEnding);
    EXPECT_EQ(st.ended, std::vector<int>{0});
  }
}

TEST(shell_ProgramFile, AMissingFileWithAbortTellsThePathAndShutsDown) {
  Station st;
  ASSERT_TRUE(st.Start());
  EXPECT_EQ(menus::OpenProgramFile(st.ctx(), "CLRS", true), (st.folder / "CLRS").string());
  EXPECT_EQ(menus::OpenProgramFile(st.ctx(), "nothing.txt", false), "");
  // Checked before the call with abort set, so that the single message counted below can come from
  // that call alone.
  EXPECT_TRUE(st.op.shown().empty());
  EXPECT_EQ(menus::OpenProgramFile(st.ctx(), "nothing.txt", true), "");
  ASSERT_EQ(st.op.shown().size(), 1u);
  EXPECT_EQ(st.op.shown()[0].title, "Error");
  EXPECT_EQ(st.op.shown()[0].text, std::string(menus::kFileNotFoundAborting) + "\n\n" + (st.folder / "nothing.txt").string());
  EXPECT_EQ(st.ended, std::vector<int>{0});
  EXPECT_TRUE(fs::exists(st.File(kLayoutFile)));  // the orderly shut-down ran
}

// One content of the "deb" file with the marks it must lead to. An empty optional means that the
// file is not written at all.
struct DebCase {
  const char* name;
  std::optional<std::string> file;
  bool debug_checked;
  bool labels_shown;
};

class shell_DisplayFlags : public ::testing::TestWithParam<DebCase> {};

TEST_P(shell_DisplayFlags, DebSetsTheDebugMarkAndTheValueLabelsTheWeightAlwaysShows) {
  const DebCase& c = GetParam();
  Station st;
  // Has to be in place before Start, which sets the marks from it.
  if (c.file) WriteText(st.File("deb"), *c.file);
  ASSERT_TRUE(st.Start());
  ShellWindows& w = st.windows();
  EXPECT_EQ(w.MenuChecked("debgg"), c.debug_checked);
  EXPECT_EQ(w.MenuChecked("pry"), c.labels_shown);
  for (int i = 0; i <= 8; ++i)
    EXPECT_EQ(w.LabelVisible("main1", "Label1", i), i == 7 || c.labels_shown) << i;
}

// A file that is too short and one that is missing must give the same result as one full of ones.
// Values may be parted by commas or by line ends, as "Zeros" and "Ones" show. The last argument
// names the cases, and gtest accepts letters and digits there but no spaces.
INSTANTIATE_TEST_SUITE_P(Files, shell_DisplayFlags,
                         ::testing::Values(DebCase{"Zeros", "0,0,0\r\n", true, false},
                                           DebCase{"Ones", "1\r\n1\r\n1\r\n", false, true},
                                           DebCase{"Short", "1\r\n", false, true},
                                           DebCase{"Missing", std::nullopt, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A serial port driven by the test: open_ok decides whether Open succeeds, data is what the next
// read returns, and reads counts the attempts, including those that find nothing.
class FakeSerial : public SerialPort {
 public:
  bool open_ok = true;
  bool open = false;
  int reads = 0;
  std::string data;
  // One assignment sets both the state and the result, so a refused Open also leaves IsOpen false.
  bool Open(int) override { return open = open_ok; }
  void Close() override { open = false; }
  bool IsOpen() const override { return open; }
  std::string ReadAll() override {
    ++reads;
    // Hands the text over once and leaves the buffer empty, as a port does whose input has been
    // read.
    return std::exchange(data, "");
  }
};

TEST(shell_Timers, Timer2ReadsTheSensorExceptDuringABrutingRunAndAFailedPortIsToldOnce) {
  {
    FakeSerial serial;  // outlives the station
    Station st;
    st.options.serial = &serial;
    SetInt16Slots(st.File("CLRS"), {{kAngleReaderSlot, 1}});
    ASSERT_TRUE(st.Start());
    EXPECT_TRUE(st.windows().TimerEnabled(2));
    EXPECT_TRUE(st.op.shown().empty());
    // Stays in the buffer through the first tick, which must not read, and is taken by the second.
    // The text ahead of "Angle:" must not disturb the reading, and 270.0 has to arrive as a
    // ViewAngle of 90.
    serial.data = "xx Angle: 270.0 C";
    st.s().shell.settings.BruterMachine = 1;
    st.s().machine.BruterRunning = 1;
    MainWindow(st).TimerN(2).Tick();
    EXPECT_EQ(serial.reads, 0);
    // BruterMachine stays 1 here, so the change from no read to one read is due to BruterRunning
    // alone.
    st.s().machine.BruterRunning = 0;
    MainWindow(st).TimerN(2).Tick();
    EXPECT_EQ(serial.reads, 1);
    EXPECT_EQ(st.s().shell.ViewAngle, 90);
    // An explicit exit, so the closing of the port can be checked while both the station and the
    // port still exist.
    st.Exit();
    EXPECT_FALSE(serial.open);
  }
  {
    FakeSerial serial;
    serial.open_ok = false;
    Station st;
    st.options.serial = &serial;
    SetInt16Slots(st.File("CLRS"), {{kAngleReaderSlot, 3}});
    ASSERT_TRUE(st.Start());
    EXPECT_FALSE(st.windows().TimerEnabled(2));
    ASSERT_EQ(st.op.shown().size(), 1u);
    EXPECT_EQ(st.op.shown()[0].text, kSerialOpenFailed);
  }
}

TEST(shell_Timers, Timer1HomesTheMarkingHeadOnceAndWaitsWhileALongRunIsOn) {
  Station st;
  WriteText(st.File("windows/pci.dll"), "888\r\n");
  std::string para;
  // Items 8 and 9 are the head's steps per micrometre, 0.4 and 0.2; the others are 0. Each value
  // is followed by a comment item, here "v".
  for (int i = 1; i <= 16; ++i) para += (i == 8 ? "0.4" : i == 9 ? "0.2" : "0") + std::string(",v\r\n");
  WriteText(st.File("para.txt"), para);
  ASSERT_TRUE(st.Start());
  EXPECT_EQ(st.s().machine.HomingState, 0);
  Main1& m = MainWindow(st);
  {
    LongRunScope run(st.s().shell);
    m.TimerN(1).Tick();
    EXPECT_EQ(st.s().machine.HomingState, 0);
  }
  m.TimerN(1).Tick();
  EXPECT_EQ(st.s().machine.HomingState, 2);  // the bench's switches are found
  // Taken after homing. A second homing would drive the head again, so an unchanged step count
  // after the next tick, with the caption still "Homing Done", shows that the timer leaves a homed
  // head alone.
  const int32_t height = st.ws->devices().bench().machine().height_steps();
  m.TimerN(1).Tick();
  EXPECT_EQ(st.ws->devices().bench().machine().height_steps(), height);
  EXPECT_EQ(st.windows().LabelCaption("mark11", "Label7", -1), "Homing Done");
}

TEST(shell_ResizeLock, LockedSettingsHoldTheMainWindowAtTheLayoutsPlaceOnlyWhenOneWasRead) {
  for (bool stored : {true, false}) {
    Station st;
    if (stored) {
      std::string text;
      // Writes ten windows of five numbers each: a visible flag, left, width, top and height. All
      // ten get the same place, so the test does not depend on which entry belongs to "main1".
      for (int w = 0; w < 10; ++w) {
        if (w == 7) text += "\"\"\r\n";
        const int flag = w == 5 ? 0 : 1;
        for (int v : {flag, 300, 10200, 300, 8400}) text += std::to_string(v) + "\r\n";
      }
      WriteText(st.File(kLayoutFile), text);
    }
    ASSERT_TRUE(st.Start());
    st.s().shell.PasswordMatched = false;  // locked
    const WindowPlace before = st.windows().Place("main1");
    // Stands in for the operator dragging and sizing the window. ResizeMain must undo it when a
    // layout was read and leave it alone otherwise.
    st.windows().SetPlace("main1", {1500, 9000, 1500, 7500});
    menus::ResizeMain(st.ctx());
    if (stored) {
      EXPECT_EQ(st.windows().Place("main1"), (WindowPlace{300, 10200, 300, 8400}));
    } else {
      EXPECT_EQ(st.windows().Place("main1"), (WindowPlace{1500, 9000, 1500, 7500}));
      // Makes sure that the window really was somewhere else before, as an unmoved window would
      // prove nothing.
      EXPECT_NE(before, st.windows().Place("main1"));
    }
  }
}

TEST(shell_MainOperations, SwitchesTheCornerSelectorAndTheRepaintRule) {
  Station st;
  ASSERT_TRUE(st.Start());
  ShellContext& c = st.ctx();
  SharedState& s = st.s();
  RefreshOnlyDispatcher& d = *st.ws->refresh_dispatcher();

  // Carries the switches' state from one call to the next, so each pair of calls below goes
  // through both positions.
  menus::OwnMarks marks;
  menus::DrawStyleSwitch(c, marks);  // was unchecked: 0
  EXPECT_EQ(s.shell.DrawStyle, 0);
  menus::DrawStyleSwitch(c, marks);  // was checked: 1
  EXPECT_EQ(s.shell.DrawStyle, 1);
  menus::TwoBottomsSwitch(c, marks);
  EXPECT_EQ(s.acq.TwoBottomsOnly, 1);
  d.clear();
  menus::DiamondSwitch(c, marks);
  EXPECT_EQ(marks.diamond_caption, "Hide-&Diamond");
  EXPECT_TRUE(d.calls().empty());
  menus::DiamondSwitch(c, marks);
  EXPECT_EQ(marks.diamond_caption, "Show-&Diamond");
  EXPECT_EQ(d.calls()[0], (Call{false, 'u', 0}));

  // The axis alternates with the selector while the key depends on its half: 0 and 1 send 'P', 2
  // and 3 send 'X'. Selector 2, for example, gives axis 1 and 'X'.
  const int expected_axis[] = {1, 0, 1, 0};
  for (int sel = 0; sel <= 3; ++sel) {
    d.clear();
    menus::CornerSelector(c, sel);
    EXPECT_EQ(s.shell.AxisSelector, expected_axis[sel]);
    ASSERT_EQ(d.calls().size(), 1u);
    EXPECT_EQ(d.calls()[0], sel <= 1 ? (Call{false, 'P', 0}) : (Call{true, 'X', 2}));
  }

  // The repaint marks the plan meshes stale in the editing modes that change
  // their shape, and draws while the current plan's model shows.
  struct RepaintCase {
    int16_t edit_mode, painted;
    int16_t valid;
  };
  // Nothing to draw: the flag stays as the repaint set it (a redraw builds
  // what is stale and clears it).
  c.viewer().SetMeshVisible(1, false);
  s.shell.NewGraphOnly = 1;
  // PlanMeshValid is not reset between cases, so their order tests both directions: mode 3 leaves
  // it 0, and mode 1 with painted meshes must bring it back to 1. Mode 1 with unpainted meshes
  // gives 0 again, and mode 100 returns it to 1.
  for (const RepaintCase& r : {RepaintCase{3, 1, 0}, RepaintCase{1, 1, 1}, RepaintCase{14, 1, 0},
                               RepaintCase{1, 0, 0}, RepaintCase{100, 1, 1}}) {
    s.shell.EditMode = r.edit_mode;
    s.shell.MeshesPainted = r.painted;
    menus::RepaintMain(c);
    EXPECT_EQ(s.viewer3d.PlanMeshValid, r.valid) << r.edit_mode;
    EXPECT_EQ(s.shell.MeshesPainted, 1);
  }
  // Compares counts of drawn frames. With plan 0's model, mesh 1, hidden, a repaint draws nothing
  // while NewGraphOnly is 1; with NewGraphOnly 0 it draws exactly one frame although the model is
  // still hidden.
  const auto redraws = [&] { return st.ws->scene_viewer()->frames_drawn(); };
  const auto before = redraws();
  c.viewer().SetMeshVisible(1, false);
  s.CurrentPlan = 0;
  s.shell.NewGraphOnly = 1;
  menus::RepaintMain(c);
  EXPECT_EQ(redraws(), before);
  s.shell.NewGraphOnly = 0;
  menus::RepaintMain(c);
  EXPECT_EQ(redraws(), before + 1);
}

}  // namespace
}  // namespace dorva::shell::test
