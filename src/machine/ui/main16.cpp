#include "machine/ui/main16.h"

#include <QCursor>

#include "platform/runtime/palette.h"
#include "platform/runtime/vb_text.h"

namespace dorva::machine::ui {

namespace {

constexpr int kLeftButton = 1, kRightButton = 2;
constexpr int kAltState = 4;
constexpr int kLamps = 14;
constexpr int kEditOffTime = 15, kEditZoetTime = 16;

uint32_t Qb(int index) { return vb::QBColor(index); }

}  // namespace

Main16::Main16(dorva::ui::Forms& forms, const std::string& name, PanelServices* services)
    : dorva::ui::Form(forms, name), s_(*services->state), services_(*services) {
  SetCaption(kPanelCaption);
  SetScaleMode(dorva::ui::ScaleMode::kPixels);
  SetMaxButton(false);
  BuildControls();
  LayOut();
}

void Main16::BuildControls() {
  struct Text {
    int index;
    const char* caption;
    const char* tip;
  };
  const Text texts[] = {{2, "Zentrix_Tasks", "Right Click to See the Menu and Left Click to Start"},
                        {1, "Time : ", "Time Elapsed"},
                        {0, "Feed = 0", "Feed in Microns"},
                        {3, "", ""}};
  for (const Text& t : texts) {
    dorva::ui::Label& l = Label13.Create(*this, t.index);
    l.SetCaption(t.caption);
    l.SetToolTipText(t.tip);
    l.SetBorderStyle(1);
    l.SetBackColor(Qb(15));
  }
  Label13(2).SetAlignment(dorva::ui::Alignment::kCenter);
  Label13(2).SetFont("", Label13(2).FontSize() + 2, true);
  Label13(2).OnMouseDown = [this](int, int, double, double) { StatusDown(); };

  dorva::ui::Label& start = Label8.Create(*this, 1);
  start.SetCaption("Click to Start");
  start.SetToolTipText("Click to Start / Stop");
  start.SetAlignment(dorva::ui::Alignment::kCenter);
  start.SetFont("", start.FontSize() + 4, true);
  start.SetBorderStyle(1);
  start.SetBackColor(Qb(12));
  start.SetForeColor(Qb(15));
  start.OnMouseDown = [this](int, int, double, double) { StartButtonDown(); };

  const Text times[] = {{0, "F=0", "Off Time - Left Key to Increase and Right Key to decrease"},
                        {1, "Z=0", "Zoeting Time - Left Key to Increase and Right Key to decrease"}};
  for (const Text& t : times) {
    dorva::ui::Label& l = Label9.Create(*this, t.index);
    l.SetCaption(t.caption);
    l.SetToolTipText(t.tip);
    l.SetAlignment(dorva::ui::Alignment::kCenter);
    l.SetBorderStyle(1);
    l.SetFont("", l.FontSize() + 2, true);
    const int which = t.index;
    l.OnMouseDown = [this, which](int button, int, double, double) { TimeLabelDown(which, button); };
  }

  for (int i = 0; i < kLamps; ++i) {
    dorva::ui::Label& l = Label18.Create(*this, i);
    l.SetCaption("1");
    l.SetBorderStyle(1);
    l.SetBackColor(Qb(14));
  }
}

void Main16::LayOut() {
  SetClientSize(5400, 3900);
  Label13(2).Move(4, 4, 352, 26);
  Label8(1).Move(4, 34, 352, 44);
  Label13(0).Move(4, 82, 174, 22);
  Label13(1).Move(182, 82, 174, 22);
  Label9(0).Move(4, 108, 174, 26);
  Label9(1).Move(182, 108, 174, 26);
  // The lamps: the ten frames' edges, then the planned radius, the largest
  // and smallest edge and the spread.
  for (int i = 0; i < 10; ++i) Label18(i).Move(4 + (i % 5) * 71, 140 + (i / 5) * 20, 68, 18);
  for (int i = 10; i < kLamps; ++i) Label18(i).Move(4 + ((i - 10) % 2) * 177, 184 + ((i - 10) / 2) * 20, 174, 18);
  Label13(3).Move(4, 228, 352, 22);
}

void Main16::OnLoad() {
  const CalibrationValues& c = s_.shell.calibration;
  Label9(0).SetCaption("F=" + vb::Format(c.BruterOffTime, "0"));
  Label9(1).SetCaption("Z=" + vb::Format(c.ZoetTime, "0"));
}

void Main16::OnUnload(bool&) {
  if (services_.unloaded) services_.unloaded();
}

void Main16::OnKeyPress(int& key_ascii) {
  if (services_.char_key) services_.char_key(key_ascii);
}

void Main16::OnKeyUp(int& key_code, int shift) {
  if (services_.hot_key) services_.hot_key(key_code, shift);
}

void Main16::StartButtonDown() {
  dorva::ui::Label& start = Label8(1);
  const MachineState& m = s_.machine;
  if (s_.shell.settings.BruterMachine == 1 && m.BruterRunning != 1) {
    const int operation = m.BruterOperation;
    // An operation that starts nothing keeps the button as it stands.
    if (operation >= 1 && operation <= 5) {
      start.SetCaption("CLICK to PAUSE");
      start.SetBackColor(Qb(10));
      start.SetForeColor(Qb(9));
    }
    switch (operation) {
      case 1: services_.char_key('S'); break;
      case 2: services_.char_key('C'); break;
      case 3: services_.hot_key('C', kAltState); break;
      case 4: services_.hot_key('U', kAltState); break;
      case 5: services_.char_key('U'); break;
      default: break;
    }
  } else {
    start.SetCaption("CLICK to START");
    start.SetBackColor(Qb(12));
    start.SetForeColor(Qb(15));
    services_.char_key(' ');
  }
  if (services_.focus_main) services_.focus_main();
}

void Main16::StatusDown() {
  if (services_.popup_operations) {
    const QPoint at = Label13(2).mapToGlobal(QPoint(0, Label13(2).height()));
    services_.popup_operations(at.x(), at.y());
  }
  if (services_.focus_main) services_.focus_main();
}

void Main16::TimeLabelDown(int which, int button) {
  ShellState& sh = s_.shell;
  const MainSettingsValues& v = sh.settings;
  CalibrationValues& c = sh.calibration;
  if (which == 0) sh.AxisSelector = 1;
  sh.EditMode = static_cast<int16_t>(which == 0 ? kEditOffTime : kEditZoetTime);
  Label9(which).SetBackColor(Qb(v.SelectColour));
  Label9(1 - which).SetBackColor(Qb(v.LeftCornerBackColour));
  double& value = which == 0 ? c.BruterOffTime : c.ZoetTime;
  if (button == kLeftButton) value += sh.EditStep;
  if (button == kRightButton) value -= sh.EditStep;
  if (services_.focus_main) services_.focus_main();
  // The refresh clamps the value and shows it here.
  services_.char_key(1);
}

}  // namespace dorva::machine::ui
