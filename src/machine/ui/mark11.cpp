#include "machine/ui/mark11.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include "machine/marking_files.h"
#include "platform/operator/operator.h"
#include "platform/runtime/palette.h"
#include "platform/runtime/step_guard.h"
#include "platform/runtime/vb_text.h"
#include "platform/ui/forms.h"
#include "platform/ui/twips.h"

namespace dorva::machine::ui {

namespace {

using ::dorva::ui::Alignment;
using ::dorva::ui::CommandButton;
using ::dorva::ui::Frame;
using ::dorva::ui::Label;
using ::dorva::ui::ScrollBar;
using ::dorva::ui::TextBox;

uint32_t Qb(int index) { return vb::QBColor(index); }

Label* MachineLabel(::dorva::ui::Form& f, const char* name, const char* caption, int back, int fore, int left) {
  auto* l = new Label(f, name);
  l->SetCaption(caption);
  l->SetAlignment(Alignment::kCenter);
  l->SetBorderStyle(1);
  l->SetBackColor(Qb(back));
  l->SetForeColor(Qb(fore));
  l->SetFont("", 7, true);
  l->SetWordWrap(true);
  l->Move(left, 3540, 1080, 420);
  return l;
}

}  // namespace

Mark11::Mark11(::dorva::ui::Forms& forms, const std::string& name, MarkingWindowContext* context)
    : ::dorva::ui::Form(forms, name),
      s_(*context->state),
      machine_(*context->machine),
      host_(*context->host),
      c_(*context) {
  SetCaption("LASER Marking Window");
  SetKeyPreview(true);
  BuildReadouts();
  BuildInputs();
  BuildCommands();
  BuildMachineLabels();
  SetClientSize(5760, 4440);
  close_poll_.setInterval(50);
  QObject::connect(&close_poll_, &QTimer::timeout, [this] {
    if (s_.shell.LongRunDepth > 0) return;
    close_poll_.stop();
    this->forms().Unload(Name());
  });
}

void Mark11::BuildReadouts() {
  Frame1 = new Frame(*this, "Frame1");
  Frame1->SetCaption("Degree            Height             Focus ");
  Frame1->Move(120, 60, 5520, 1080);
  Label* readouts[3];
  const char* names[] = {"Label1", "Label2", "Label3"};
  for (int i = 0; i < 3; ++i) {
    readouts[i] = new Label(*this, names[i], -1, Frame1);
    readouts[i]->SetAlignment(Alignment::kCenter);
    readouts[i]->SetBorderStyle(1);
    readouts[i]->SetBackColor(0xFFFFFF);
    readouts[i]->SetFont("", 12, true);
    readouts[i]->Move(120 + 1800 * i, 300, 1680, 420);
    Label& counter = Label15.Create(*this, i, Frame1);
    counter.SetAlignment(Alignment::kCenter);
    counter.SetForeColor(0x808080);
    counter.Move(120 + 1800 * i, 750, 1680, 255);
  }
  Label1 = readouts[0];
  Label2 = readouts[1];
  Label3 = readouts[2];
  Label6 = new Label(*this, "Label6");
  Label6->SetCaption(" Danger !!! LASER ON");
  Label6->SetForeColor(Qb(12));
  Label6->SetFont("", 10, true);
  Label6->SetAlignment(Alignment::kCenter);
  Label6->Move(120, 1170, 5520, 300);
  Label6->SetVisible(false);
  Text1 = new TextBox(*this, "Text1");
  Text2 = new TextBox(*this, "Text2");
  Text3 = new TextBox(*this, "Text3");
  for (TextBox* t : {Text1, Text2, Text3}) {
    t->SetText("0");
    t->Move(120, 1170, 900, 315);
    t->SetVisible(false);
    t->SetEnabled(false);
    t->OnKeyPress = [this, t](int& key) {
      if (!TypedNumber(t->Text())) {
        this->forms().op().Tell("Please insert a numeric number ");
        return;
      }
      if (key == 13) Command1->Click();
    };
  }
}

void Mark11::BuildInputs() {
  Label4 = new Label(*this, "Label4");
  Label4->SetCaption("Speed     Focus      Marking       Motor");
  Label4->Move(120, 1530, 3360, 255);
  Label4->OnDblClick = [this] { SetInputsEnabled(!Text4->Enabled()); };
  Label18 = new Label(*this, "Label18");
  Label18->SetCaption("1");
  Label18->SetAlignment(Alignment::kCenter);
  Label18->SetBorderStyle(1);
  Label18->Move(120, 1830, 600, 315);
  Text4 = new TextBox(*this, "Text4");
  Text4->SetText("0");
  Text4->SetToolTipText("Laser Focus Adjustment Default 0");
  Text4->Move(840, 1830, 840, 315);
  Text4->OnChange = [this] {
    // Only an offset strictly inside one millimetre either way is taken.
    const std::optional<double> v = TypedNumber(Text4->Text());
    if (v && *v > -1000 && *v < 1000) s_.machine.FocusOffset = *v;
  };
  Text4->OnKeyPress = [this](int& key) {
    if (key == 13) Command1->SetFocus();
  };
  Text5 = new TextBox(*this, "Text5");
  Text5->SetText("10");
  Text5->SetToolTipText("Laser Delay - Slow Fast Mode - Use PgDn or PgUp for Fast change");
  Text5->Move(1800, 1830, 720, 315);
  Vscr1 = new ScrollBar(*this, "Vscr1", -1, Qt::Vertical);
  Vscr1->Move(2520, 1830, 240, 900);
  Text6 = new TextBox(*this, "Text6");
  Text6->SetText("10");
  Text6->SetToolTipText("Motor Delay - Slow Fast Mode - Use PgDn or PgUp for Fast change");
  Text6->Move(2880, 1830, 720, 315);
  Vscr2 = new ScrollBar(*this, "Vscr2", -1, Qt::Vertical);
  Vscr2->Move(3600, 1830, 240, 900);
  mark_speed_ = std::make_unique<SpeedBox>(*Text5, *Vscr1, [this]() -> int16_t& { return s_.machine.MarkSpeed; });
  rotate_speed_ =
      std::make_unique<SpeedBox>(*Text6, *Vscr2, [this]() -> int16_t& { return s_.machine.RotateSpeed; });
}

void Mark11::BuildCommands() {
  Frame2 = new Frame(*this, "Frame2");
  Frame2->SetCaption("Command Window");
  Frame2->Move(3960, 1500, 1680, 1560);
  auto button = [this](const char* name, const char* caption, QWidget* in, double l, double t, double w, double h) {
    auto* b = new CommandButton(*this, name, -1, in);
    b->SetCaption(caption);
    b->Move(l, t, w, h);
    // A key typed on a button is a command of the marking keys.
    b->OnKeyPress = [this](int& key) { host_.CharKeyCommand(key); };
    return b;
  };
  comm07 = button("comm07", "&Reset ", Frame2, 120, 270, 1440, 360);
  Command3 = button("Command3", "&Home ", Frame2, 120, 690, 1440, 360);
  Command1 = button("Command1", "&Park", Frame2, 120, 1110, 1440, 360);
  Command6 = button("Command6", "MARK ", nullptr, 120, 2880, 1560, 480);
  Command4 = button("Command4", "Get Data from Kovtal", nullptr, 1800, 2880, 2040, 480);
  Command6->SetFont("", 10, true);
  Command5 = button("Command5", "Get Data from Tuli", nullptr, 3960, 3120, 1320, 360);
  Command2 = button("Command2", "Mark with Order", nullptr, 3960, 3120, 1320, 360);
  Command5->SetVisible(false);
  Command2->SetVisible(false);
  comm07->OnClick = [this] {
    if (!Idle()) return;
    machine_.LoadMarkingParameters();
    host_.FocusMainWindow();
  };
  Command3->OnClick = [this] {
    if (!Idle()) return;
    machine_.HomeAxes();
    machine_.HomeAxes();
    host_.FocusMainWindow();
  };
  Command1->OnClick = [this] {
    if (!Idle()) return;
    machine_.ParkMotor();
    host_.FocusMainWindow();
  };
  Command6->OnClick = [this] {
    if (Idle()) machine_.RunLaserMarking();
  };
  Command4->OnClick = [this] {
    if (Idle()) machine_.PrepareMarkingPath();
  };
  Command5->OnClick = [this] {
    if (Idle()) machine_.ImportSawingLines();
  };
  Command2->OnClick = [this] {
    if (Idle()) machine_.MarkWithOrder();
  };
}

void Mark11::BuildMachineLabels() {
  Label11 = MachineLabel(*this, "Label11", "    TOGGLE VIEWS", 7, 0, 120);
  Label9 = MachineLabel(*this, "Label9", "  STOP VACUUM", 10, 1, 1230);
  Label8 = MachineLabel(*this, "Label8", "  START LASER ", 12, 15, 2340);
  Label12 = MachineLabel(*this, "Label12", "LIGHTS ON", 10, 1, 3450);
  Label10 = MachineLabel(*this, "Label10", "ROTATE && MARK", 12, 15, 4560);
  Label11->OnClick = [this] {
    if (Idle()) host_.CharKeyCommand('e');
  };
  Label9->OnClick = [this] { MachineKey('2'); };
  Label8->OnClick = [this] { MachineKey('5'); };
  Label12->OnClick = [this] { MachineKey('!'); };
  Label10->OnClick = [this] {
    MachineKey('8');
    host_.FocusMainWindow();
  };
  Label7 = new Label(*this, "Label7");
  Label7->SetCaption(" ");
  Label7->SetToolTipText("Status BAR");
  Label7->SetBorderStyle(1);
  Label7->Move(120, 4020, 5520, 300);
}

bool Mark11::Idle() const { return !machine_.Running() && s_.shell.LongRunDepth == 0; }

void Mark11::MachineKey(int character) {
  if (!Idle()) return;
  s_.shell.EditMode = 100;
  host_.CharKeyCommand(character);
}

void Mark11::SetInputsEnabled(bool on) {
  Text4->SetEnabled(on);
  mark_speed_->SetEnabled(on);
  rotate_speed_->SetEnabled(on);
}

void Mark11::ShowSpeeds() {
  Guarded([&] { mark_speed_->Show(); });
  Guarded([&] { rotate_speed_->Show(); });
}

void Mark11::OnLoad() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect g = screen->geometry();
    Move(3 * (::dorva::ui::PixelsToTwips(g.width()) - Width()) / 4,
         3 * (::dorva::ui::PixelsToTwips(g.height()) - Height()) / 4);
  }
  // The phase indices stay: the windings are where the last step left them.
  MachineState& m = s_.machine;
  m.SpindleDegree = 0;
  m.HeadHeight = -5000;
  m.HeadFocus = 5000;
  Guarded([&] { machine_.LoadMarkingParameters(); });
  if (c_.paths->Exists(kMarkingPositionFile)) ReadMarkingPositionFile(*c_.paths, m);
  Label1->SetCaption(vb::CStr(m.SpindleDegree));
  Label2->SetCaption(vb::CStr(m.HeadHeight));
  Label3->SetCaption(vb::CStr(m.HeadFocus));
  Text4->SetText(vb::CStr(m.FocusOffset));
  ShowSpeeds();
  SetInputsEnabled(false);
  const int32_t delay = s_.shell.calibration.StepDelay;
  Guarded([&] {
    host_.DelayLoop(delay);
    host_.WriteOutputState();
    host_.DelayLoop(delay);
    host_.WriteOutputState();
  });
  s_.acq.LaserOff = 1;
  Guarded([&] { machine_.SwitchLaser(false, 1); });
  Label6->SetVisible(false);
  Label8->SetCaption("START LASER");
  Label8->SetBackColor(Qb(12));
  Label8->SetForeColor(Qb(15));
}

void Mark11::OnUnload(bool& cancel) {
  // Closed in a run: the run stops as on Esc, and the window goes after it.
  if (s_.shell.LongRunDepth > 0) {
    cancel = true;
    s_.shell.EscapeStop = -1;
    if (!close_poll_.isActive()) close_poll_.start();
    return;
  }
  close_poll_.stop();
  // At the shut-down the outputs are at rest and "last.txt" written already.
  if (!s_.shell.ProgramEnding) {
    machine_.ReleaseBoard();
    AtomicWriteOptions options;
    options.write = c_.write;
    Status written = WriteMarkingPositionFile(*c_.paths, s_.machine, options);
    if (!written)
      this->forms().op().Tell(std::string(kMarkingPositionFile) + " could not be written: " +
                                  written.error().message,
                              "LASER Marking Window", Icon::Exclamation);
  }
  if (c_.unloaded) c_.unloaded(Name());
}

void Mark11::OnPaint() {
  if (s_.machine.ManualJog != 1) SetInputsEnabled(false);
  ShowSpeeds();
  Label15(0).SetCaption(vb::CStr(static_cast<int64_t>(s_.acq.Motor1Position)));
  Label15(1).SetCaption(vb::CStr(static_cast<int64_t>(s_.acq.HeightStepCount)));
  Label15(2).SetCaption(vb::CStr(static_cast<int64_t>(s_.acq.FocusStepCount)));
}

void Mark11::OnKeyPress(int& key_ascii) {
  // Esc stops homing and marking wherever the focus is in this window.
  if (key_ascii == 27) s_.shell.EscapeStop = -1;
}

void Mark11::OnKeyUp(int& key_code, int shift) { host_.HotKeyCommand(key_code, shift); }

void Mark11::mousePressEvent(QMouseEvent* event) {
  ::dorva::ui::Form::mousePressEvent(event);
  RunHandler([this] { ShowSpeeds(); });
}

}  // namespace dorva::machine::ui
