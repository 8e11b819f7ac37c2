// The two marking windows offscreen, over the marking machine on the
// bench: the laser window's captions, speeds, focus offset, repaint and
// load and unload; the manual window's "Panel.txt" both ways, its boxes,
// checks and START over the bench.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <exception>

#include "machine/machine_rig.h"
#include "machine/ui/frm_mark_panel.h"
#include "machine/ui/mark11.h"
#include "platform/ui/forms.h"
#include "support/qt_test_app.h"

namespace dorva::machine::ui {
namespace {

struct Windows {
  test::Rig r;
  ::dorva::ui::Forms forms{r.op, 0};
  MarkingWindowContext context{&r.s, &r.machine, &r.host, &r.paths, {}, {}};
  std::vector<std::string> unloaded;

  Windows() {
    ::dorva::test::QtTestApp();
    forms.SetHandlerFailureSink([](std::exception_ptr failure) {
      try {
        std::rethrow_exception(failure);
      } catch (const std::exception& e) {
        ADD_FAILURE() << "handler failed: " << e.what();
      }
    });
    context.unloaded = [this](const std::string& w) { unloaded.push_back(w); };
    RegisterMarkingWindows(forms, &context);
  }
  Mark11& mark11() { return forms.Use<Mark11>("mark11"); }
  FrmMarkPanel& panel() { return forms.Use<FrmMarkPanel>("frmMarkPanel"); }
};

void Type(::dorva::ui::TextBox& box, const std::string& text, bool enter) {
  box.SetEnabled(true);
  box.SetText(text);
  if (enter) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(&box, &press);
  }
}

TEST(marking_LaserWindow, CaptionsAndTipsAsTheOperatorSeesThem) {
  Windows w;
  Mark11& m = w.mark11();
  EXPECT_EQ(m.Caption(), "LASER Marking Window");
  EXPECT_EQ(m.Label10->Caption(), "ROTATE && MARK");
  EXPECT_EQ(m.Label10->text().toStdString(), "ROTATE & MARK");  // the doubled ampersand shows once
  EXPECT_EQ(m.Command4->Caption(), "Get Data from Kovtal");
  EXPECT_FALSE(m.Command5->Visible());
  EXPECT_FALSE(m.Command2->Visible());
  EXPECT_EQ(m.Text4->ToolTipText(), "Laser Focus Adjustment Default 0");
  EXPECT_EQ(m.Text5->ToolTipText(), "Laser Delay - Slow Fast Mode - Use PgDn or PgUp for Fast change");
  EXPECT_EQ(m.Text6->ToolTipText(), "Motor Delay - Slow Fast Mode - Use PgDn or PgUp for Fast change");
  EXPECT_EQ(m.Label7->ToolTipText(), "Status BAR");
  EXPECT_EQ(m.Frame1->Caption(), "Degree            Height             Focus ");
  EXPECT_FALSE(m.Label6->Visible());
  EXPECT_EQ(m.Label8->Caption(), "START LASER");
  EXPECT_FALSE(m.Text4->Enabled());  // the inputs come up locked
}

TEST(marking_LaserWindow, SpeedsInRangeAreTakenOthersPutBack) {
  struct Case {
    const char* typed;
    int16_t speed;  // MarkSpeed after Enter
    int bar;
  } cases[] = {{"250", 250, 250}, {"1", 10, 10}, {"501", 10, 10}, {"2", 2, 2}, {"500", 500, 500}, {"fast", 10, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Windows w;
    w.r.s.machine.MarkSpeed = 10;
    w.r.s.machine.RotateSpeed = 20;
    Mark11& m = w.mark11();
    Type(*m.Text5, c.typed, true);
    EXPECT_EQ(w.r.s.machine.MarkSpeed, c.speed);
    EXPECT_EQ(m.Vscr1->Value(), c.bar);
    EXPECT_EQ(m.Text5->Text(), std::to_string(c.bar));
    EXPECT_EQ(w.r.s.machine.RotateSpeed, 20);
  }
  Windows w;
  Mark11& m = w.mark11();
  m.Vscr2->SetEnabled(true);
  m.Vscr2->SetValue(321);
  EXPECT_EQ(w.r.s.machine.RotateSpeed, 321);
  EXPECT_EQ(m.Text6->Text(), "321");
}

TEST(marking_LaserWindow, TheFocusOffsetMustLieStrictlyInsideAMillimetre) {
  struct Case {
    const char* typed;
    double offset;
  } cases[] = {{"-999", -999}, {"-1000", 5}, {"999.5", 999.5}, {"1000", 5}, {"x", 5}, {"-12.5", -12.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Windows w;
    w.r.s.machine.FocusOffset = 5;
    Mark11& m = w.mark11();
    w.r.s.machine.FocusOffset = 5;
    Type(*m.Text4, c.typed, false);
    EXPECT_EQ(w.r.s.machine.FocusOffset, c.offset);
  }
}

TEST(marking_LaserWindow, WithoutManualJogEveryRepaintLocksTheInputsAgain) {
  for (int16_t jog : {0, 1}) {
    SCOPED_TRACE(jog);
    Windows w;
    Mark11& m = w.mark11();
    w.r.s.machine.ManualJog = jog;
    m.Label4->OnDblClick();  // the double click unlocks them
    EXPECT_TRUE(m.Text4->Enabled());
    EXPECT_TRUE(m.Vscr1->Enabled());
    m.Refresh();
    EXPECT_EQ(m.Text4->Enabled(), jog == 1);
    EXPECT_EQ(m.Text5->Enabled(), jog == 1);
    EXPECT_EQ(m.Vscr2->Enabled(), jog == 1);
  }
}

TEST(marking_LaserWindow, LoadReadsThePositionAndUnloadWritesItBackWithTheLaserOff) {
  Windows w;
  w.r.Write("last.txt", " 12.5          -100          4000          10            30            40 \r\n");
  w.r.s.acq.Motor2Phase = 3;
  w.r.s.acq.Motor3Phase = 5;
  Mark11& m = w.mark11();
  EXPECT_EQ(m.Label1->Caption(), "12.5");
  EXPECT_EQ(m.Label2->Caption(), "-100");
  EXPECT_EQ(m.Label3->Caption(), "4000");
  EXPECT_EQ(m.Text4->Text(), "10");
  EXPECT_EQ(m.Text5->Text(), "30");
  EXPECT_EQ(m.Vscr2->Value(), 40);
  // The windings stay where they are: a reload must not skip their phases.
  EXPECT_EQ(w.r.s.acq.Motor2Phase, 3);
  EXPECT_EQ(w.r.s.acq.Motor3Phase, 5);
  EXPECT_FALSE(w.r.vm.laser_on());
  // The laser left on: the unload switches it off before its parting writes.
  w.r.s.acq.LaserOff = 0;
  ASSERT_TRUE(w.r.machine.SwitchLaser(true, 2));
  w.r.s.machine.HeadHeight = -250;
  w.forms.Unload("mark11");
  EXPECT_FALSE(w.r.vm.laser_on());
  EXPECT_EQ(w.r.s.acq.LaserOff, 1);
  EXPECT_EQ(w.unloaded, std::vector<std::string>{"mark11"});
  EXPECT_EQ(w.r.Read("last.txt").substr(0, 28), " 12.5         -250          ");
}

TEST(marking_LaserWindow, ItsButtonsRunTheMachineAndWaitWhileARunIsOn) {
  Windows w;
  Mark11& m = w.mark11();
  m.Command3->Click();  // Home, twice
  EXPECT_EQ(w.r.s.machine.HomingState, 2);
  EXPECT_EQ(w.r.host.messages.back(), kHomingDone);
  w.r.host.steps.clear();
  // Inside a run the window's controls do nothing.
  LongRunScope run(w.r.s.shell);
  m.Command1->Click();
  m.Command6->Click();
  EXPECT_TRUE(w.r.host.steps.empty());
  EXPECT_TRUE(w.r.op.texts().empty());
}

TEST(marking_LaserWindow, ItsLabelsSendTheMachineKeys) {
  Windows w;
  Mark11& m = w.mark11();
  std::vector<int> keys;
  std::vector<int16_t> modes;
  w.r.host.on_key = [&](int c) {
    keys.push_back(c);
    modes.push_back(w.r.s.shell.EditMode);
  };
  w.r.s.shell.EditMode = 2;
  for (::dorva::ui::Label* l : {m.Label9, m.Label8, m.Label12, m.Label10, m.Label11}) l->OnClick();
  EXPECT_EQ(keys, (std::vector<int>{'2', '5', '!', '8', 'e'}));
  EXPECT_EQ(modes, (std::vector<int16_t>{100, 100, 100, 100, 100}));
}

// ---- manual marking window ----

TEST(marking_ManualWindow, PanelFileQuirks) {
  struct Case {
    const char* what;
    std::string file;
    std::array<int, 6> boxes;  // All, Lower Girdle, Upper Girdle, Centre, Table, Tik
    std::array<bool, 5> enabled;
    const char* repeat;
  } cases[] = {
      {"All=1 checks and locks, then each line sets its box",
       "All=1\r\nUpper=1\r\nLower=0\r\nCenter=1\r\nTable=0\r\nTik=0\r\nFocus=10\r\nHeight=-5\r\nTrial=3\r\n"
       "Height=3600\r\nWidth=4680\r\nTop=100\r\nLeft=200\r\n",
       {1, 1, 0, 1, 0, 0}, {false, false, false, false, false}, "3"},
      {"an empty value is checked", "All=0\r\nUpper=\r\nLower=0\r\nCenter=\r\nTable=0\r\nTik=0\r\nFocus=0\r\n"
                                    "Height=0\r\nTrial=1\r\n",
       {0, 1, 0, 1, 0, 0}, {true, true, true, true, true}, "1"},
      {"Trial 7 gives 2", "All=0\r\nUpper=0\r\nLower=1\r\nCenter=0\r\nTable=0\r\nTik=0\r\nFocus=0\r\nHeight=0\r\n"
                          "Trial=7\r\n",
       {0, 0, 1, 0, 0, 0}, {true, true, true, true, true}, "2"},
      {"an empty Trial gives 2", "All=0\r\nUpper=0\r\nLower=0\r\nCenter=0\r\nTable=0\r\nTik=1\r\nFocus=0\r\n"
                                 "Height=0\r\nTrial=\r\n",
       {0, 0, 0, 0, 0, 1}, {true, true, true, true, true}, "2"},
      {"no file", "", {0, 1, 0, 0, 0, 0}, {true, true, true, true, true}, "1"},
      {"Trial 0.5 gives 1", "All=0\r\nUpper=1\r\nLower=0\r\nCenter=0\r\nTable=0\r\nTik=0\r\nFocus=0\r\n"
                            "Height=0\r\nTrial=0.5\r\n",
       {0, 1, 0, 0, 0, 0}, {true, true, true, true, true}, "1"},
      {"Trial just above 0 gives 1", "All=0\r\nUpper=1\r\nLower=0\r\nCenter=0\r\nTable=0\r\nTik=0\r\nFocus=0\r\n"
                                     "Height=0\r\nTrial=1D-77\r\n",
       {0, 1, 0, 0, 0, 0}, {true, true, true, true, true}, "1"},
      {"Trial past every range gives 2", "All=0\r\nUpper=1\r\nLower=0\r\nCenter=0\r\nTable=0\r\nTik=0\r\n"
                                         "Focus=0\r\nHeight=0\r\nTrial=2D330\r\n",
       {0, 1, 0, 0, 0, 0}, {true, true, true, true, true}, "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Windows w;
    if (!c.file.empty()) w.r.Write("Panel.txt", c.file);
    FrmMarkPanel& p = w.panel();
    const ::dorva::ui::CheckBox* boxes[] = {p.chkAll, p.chkUpper, p.chkLower, p.chkCenter, p.chktable, p.chkTik};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(boxes[i]->Value(), c.boxes[static_cast<std::size_t>(i)]) << i;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(boxes[i + 1]->Enabled(), c.enabled[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(p.cmbTrial->Text(), c.repeat);
    EXPECT_FALSE(p.txtFocus->Enabled());
    EXPECT_FALSE(p.Vscr2->Enabled());
    EXPECT_TRUE(w.r.op.texts().empty());
  }
}

TEST(marking_ManualWindow, PanelAdjustmentsPastTheirRangeReadAsZeroAndAreToldOnce) {
  struct Case {
    const char* focus;
    const char* height;
    const char* shown_focus;
    const char* shown_height;
    std::vector<std::string> told;
  } cases[] = {
      {"3000", "-1000", "3000", "-1000", {}},
      {"3000.5", "0", "0", "0",
       {"\"Panel.txt\", line 7: Focus=3000.5 is outside -3000..3000 micrometres; 0 is used."}},
      {"1E999", "2D330", "0", "0",
       {"\"Panel.txt\", line 7: Focus=1E999 is outside -3000..3000 micrometres; 0 is used.\r\n"
        "\"Panel.txt\", line 8: Height=2D330 is outside -1000..1000 micrometres; 0 is used."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.focus);
    Windows w;
    w.r.Write("Panel.txt", std::string("All=0\r\nUpper=1\r\nLower=0\r\nCenter=0\r\nTable=0\r\nTik=0\r\nFocus=") +
                               c.focus + "\r\nHeight=" + c.height + "\r\nTrial=1\r\n");
    FrmMarkPanel& p = w.panel();
    EXPECT_EQ(w.r.op.texts(), c.told);
    EXPECT_EQ(p.txtFocus->Text(), c.shown_focus);
    EXPECT_EQ(p.txtHeight->Text(), c.shown_height);
    // A value typed past every range is told as out of range, never thrown.
    p.txtFocus->SetText("1E999");
    p.txtFocus->OnLostFocus();
    ASSERT_FALSE(w.r.op.texts().empty());
    EXPECT_EQ(w.r.op.texts().back(), "Value Must Be Between -3000 & 3000");
  }
}

TEST(marking_ManualWindow, ItsChoicesGoToPanelTxtByteForByte) {
  Windows w;
  FrmMarkPanel& p = w.panel();
  EXPECT_EQ(p.chkUpper->Caption(), "&Lower Girdle");  // saved under Upper=
  p.chkLower->SetValue(1);
  p.chkUpper->SetValue(0);
  p.chkTik->SetValue(1);
  p.txtFocus->SetText("-250");
  p.txtHeight->SetText("40");
  p.cmbTrial->SetListIndex(4);
  p.Move(300, 450, 4800, 3900);
  const std::string place = "Height=" + std::to_string(p.Height()) + "\r\nWidth=" + std::to_string(p.Width()) +
                            "\r\nTop=" + std::to_string(p.Top()) + "\r\nLeft=" + std::to_string(p.Left()) + "\r\n";
  w.forms.Unload("frmMarkPanel");
  EXPECT_EQ(w.r.Read("Panel.txt"), "All=0\r\nUpper=0\r\nLower=1\r\nCenter=0\r\nTable=0\r\nTik=1\r\nFocus=-250\r\n"
                                   "Height=40\r\nTrial=5\r\n" + place);
  EXPECT_EQ(w.unloaded, std::vector<std::string>{"frmMarkPanel"});
  // A full disk keeps the old file and names it.
  w.context.write = [](int, const void*, std::size_t) -> ssize_t {
    errno = ENOSPC;
    return -1;
  };
  const std::string before = w.r.Read("Panel.txt");
  w.panel().chkAll->SetValue(1);
  w.forms.Unload("frmMarkPanel");
  EXPECT_EQ(w.r.Read("Panel.txt"), before);
  ASSERT_FALSE(w.r.op.texts().empty());
  EXPECT_EQ(w.r.op.texts().back().rfind("Panel.txt could not be written", 0), 0u);
}

TEST(marking_ManualWindow, AdjustmentsOutsideTheirRangeAreToldAndKeepTheFocus) {
  struct Case {
    bool focus_box;
    const char* typed;
    const char* told;  // "" none
  } cases[] = {{true, "3000", ""}, {true, "-3001", "Value Must Be Between -3000 & 3000"},
               {false, "-1000", ""}, {false, "1000.5", "Value Must Be Between -1000 & 1000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Windows w;
    FrmMarkPanel& p = w.panel();
    ::dorva::ui::TextBox& box = c.focus_box ? *p.txtFocus : *p.txtHeight;
    box.SetEnabled(true);
    box.SetText(c.typed);
    box.OnLostFocus();
    EXPECT_EQ(w.r.op.texts(), *c.told ? std::vector<std::string>{c.told} : std::vector<std::string>{});
  }
}

TEST(marking_ManualWindow, StartMarksTheCheckedLinesAndStopEndsTheTurnAtOnce) {
  Windows w;
  w.r.Home();
  PlanRecord& plan = w.r.s.plan;
  plan.ShapeType[0] = 1;
  plan.Diameter[0] = 400;
  plan.SideX[0] = 200;
  plan.SideY[0] = 320;
  FrmMarkPanel& p = w.panel();
  p.chkUpper->SetValue(1);
  p.chktable->SetValue(1);
  p.cmbTrial->SetListIndex(1);  // twice each
  p.cmdMark->Click();
  int turns = 0;
  bool on = false;
  for (const auto& sample : w.r.vm.head_log()) {
    if (sample.laser && !on) ++turns;
    on = sample.laser;
  }
  EXPECT_EQ(turns, 4);
  EXPECT_EQ(p.cmdMark->Caption(), "&START");
  EXPECT_EQ(w.r.host.captions["frmMarkPanel.Label5(-1)"], "Manual Marking OVER");
  // STOP in the first turn: that turn ends, nothing else is marked.
  w.r.vm.clear_head_log();
  w.r.host.steps.clear();
  w.r.host.on_pump = [&] {
    if (!w.r.host.steps.empty() && w.r.host.steps.back().laser && p.cmdMark->Caption() == "&STOP") p.cmdMark->Click();
  };
  p.cmdMark->Click();
  turns = 0;
  on = false;
  for (const auto& sample : w.r.vm.head_log()) {
    if (sample.laser && !on) ++turns;
    on = sample.laser;
  }
  EXPECT_EQ(turns, 1);
  EXPECT_EQ(w.r.host.captions["frmMarkPanel.Label5(-1)"], kMarkingInterrupted);
  EXPECT_FALSE(w.r.vm.laser_on());
}

}  // namespace
}  // namespace dorva::machine::ui
