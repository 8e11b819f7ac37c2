// "Zentrix PANEL" offscreen: the start button by operation and run state,
// F= and Z= by the mouse buttons, the status label's menu, the captions and
// tool tips as designed.
#include "machine/ui/main16.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "platform/operator/scripted_operator.h"
#include "platform/runtime/palette.h"
#include "support/qt_test_app.h"

namespace dorva::machine::ui {
namespace {

struct Harness {
  SharedState s = MakeStartState();
  ScriptedOperator op;
  dorva::ui::Forms forms{op, 0};
  std::vector<std::string> sent;
  int focused = 0, popups = 0, unloaded = 0;
  PanelServices services;
  Main16* panel = nullptr;
  Harness() {
    ::dorva::test::QtTestApp();
    forms.SetHandlerFailureSink([](std::exception_ptr failure) {
      try {
        std::rethrow_exception(failure);
      } catch (const std::exception& e) {
        ADD_FAILURE() << "handler failed: " << e.what();
      }
    });
    s.shell.settings.BruterMachine = 1;
    services.state = &s;
    services.char_key = [this](int c) { sent.push_back(c == 1 ? "refresh" : std::string(1, static_cast<char>(c))); };
    services.hot_key = [this](int k, int shift) { sent.push_back(std::string(1, static_cast<char>(k)) + "+" + std::to_string(shift)); };
    services.focus_main = [this] { ++focused; };
    services.popup_operations = [this](int, int) { ++popups; };
    services.unloaded = [this] { ++unloaded; };
    forms.Register<Main16>("main16", &services);
    panel = &forms.Use<Main16>("main16");
    panel->Show();
  }
};

TEST(bruting_PanelWindow, CaptionsAndToolTipsAsDesigned) {
  Harness h;
  h.s.shell.calibration.BruterOffTime = 12;
  h.s.shell.calibration.ZoetTime = 250;
  h.forms.Unload("main16");
  h.panel = &h.forms.Use<Main16>("main16");
  EXPECT_EQ(h.panel->Caption(), "Zentrix PANEL");
  EXPECT_EQ(h.panel->Label13(2).Caption(), "Zentrix_Tasks");
  EXPECT_EQ(h.panel->Label13(2).toolTip().toStdString(), "Right Click to See the Menu and Left Click to Start");
  EXPECT_EQ(h.panel->Label13(1).Caption(), "Time : ");
  EXPECT_EQ(h.panel->Label13(1).toolTip().toStdString(), "Time Elapsed");
  EXPECT_EQ(h.panel->Label13(0).Caption(), "Feed = 0");
  EXPECT_EQ(h.panel->Label13(0).toolTip().toStdString(), "Feed in Microns");
  EXPECT_EQ(h.panel->Label8(1).Caption(), "Click to Start");
  EXPECT_EQ(h.panel->Label8(1).toolTip().toStdString(), "Click to Start / Stop");
  EXPECT_EQ(h.panel->Label9(0).Caption(), "F=12");  // the load shows the two times
  EXPECT_EQ(h.panel->Label9(1).Caption(), "Z=250");
  EXPECT_EQ(h.panel->Label9(0).toolTip().toStdString(), "Off Time - Left Key to Increase and Right Key to decrease");
  EXPECT_EQ(h.panel->Label9(1).toolTip().toStdString(),
            "Zoeting Time - Left Key to Increase and Right Key to decrease");
  for (int i = 0; i <= 13; ++i) EXPECT_EQ(h.panel->Label18(i).Caption(), "1");
  h.forms.Unload("main16");
  EXPECT_EQ(h.unloaded, 2);
}

TEST(bruting_PanelWindow, TheStartButtonSendsTheOperationsKeyOrPausesARun) {
  struct Case {
    int operation;
    int running;
    const char* key;  // none: nothing sent
    const char* caption;
  };
  const Case cases[] = {
      {1, 0, "S", "CLICK to PAUSE"},   {2, 0, "C", "CLICK to PAUSE"},   {3, 0, "C+4", "CLICK to PAUSE"},
      {4, 0, "U+4", "CLICK to PAUSE"}, {5, 0, "U", "CLICK to PAUSE"},
      // Stopped (7) or a pause chosen (no operation of its own): nothing starts, the button keeps its word.
      {7, 0, nullptr, "Click to Start"}, {6, 0, nullptr, "Click to Start"},
  };
  for (const Case& c : cases) {
    for (int running : {0, 1}) {
      Harness h;
      h.s.machine.BruterOperation = static_cast<int16_t>(c.operation);
      h.s.machine.BruterRunning = static_cast<int16_t>(running);
      h.panel->Label8(1).OnMouseDown(1, 0, 0, 0);
      const std::string name = std::to_string(c.operation) + (running ? " running" : "");
      if (running) {
        EXPECT_EQ(h.sent, std::vector<std::string>{" "}) << name;
        EXPECT_EQ(h.panel->Label8(1).Caption(), "CLICK to START") << name;
      } else {
        EXPECT_EQ(h.sent, c.key ? std::vector<std::string>{c.key} : std::vector<std::string>{}) << name;
        EXPECT_EQ(h.panel->Label8(1).Caption(), c.caption) << name;
      }
      EXPECT_EQ(h.focused, 1) << name;
    }
  }
  // On a workstation that is no bruting machine the button only pauses.
  Harness planning;
  planning.s.shell.settings.BruterMachine = 0;
  planning.s.machine.BruterOperation = 2;
  planning.panel->Label8(1).OnMouseDown(1, 0, 0, 0);
  EXPECT_EQ(planning.sent, std::vector<std::string>{" "});
}

TEST(bruting_PanelWindow, FAndZStepTheTimesByTheEditStepThenRefresh) {
  Harness h;
  ShellState& sh = h.s.shell;
  sh.EditStep = 10;
  sh.settings.SelectColour = 11;
  sh.settings.LeftCornerBackColour = 7;
  sh.calibration.BruterOffTime = 20;
  sh.calibration.ZoetTime = 5;
  h.panel->Label9(0).OnMouseDown(1, 0, 0, 0);
  EXPECT_EQ(sh.calibration.BruterOffTime, 30);
  EXPECT_EQ(sh.EditMode, 15);
  EXPECT_EQ(sh.AxisSelector, 1);
  EXPECT_EQ(h.panel->Label9(0).BackColor(), vb::QBColor(11));
  EXPECT_EQ(h.panel->Label9(1).BackColor(), vb::QBColor(7));
  h.panel->Label9(1).OnMouseDown(2, 0, 0, 0);
  EXPECT_EQ(sh.calibration.ZoetTime, -5);  // the refresh clamps it
  EXPECT_EQ(sh.EditMode, 16);
  EXPECT_EQ(h.panel->Label9(1).BackColor(), vb::QBColor(11));
  EXPECT_EQ(h.panel->Label9(0).BackColor(), vb::QBColor(7));
  EXPECT_EQ(h.sent, (std::vector<std::string>{"refresh", "refresh"}));
  EXPECT_EQ(h.focused, 2);
}

TEST(bruting_PanelWindow, TheStatusLabelOpensTheOperationsMenuAndKeysGoToTheDispatchers) {
  Harness h;
  h.panel->Label13(2).OnMouseDown(2, 0, 0, 0);
  EXPECT_EQ(h.popups, 1);
  EXPECT_EQ(h.focused, 1);
  int key = 'c';
  h.panel->OnKeyPress(key);
  int code = 'C';
  h.panel->OnKeyUp(code, 4);
  EXPECT_EQ(h.sent, (std::vector<std::string>{"c", "C+4"}));
}

}  // namespace
}  // namespace dorva::machine::ui
