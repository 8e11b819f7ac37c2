#include "machine/ui/frm_mark_panel.h"

#include <QMouseEvent>
#include <cmath>

#include "machine/ui/mark11.h"
#include "platform/operator/operator.h"
#include "platform/runtime/atomic_file.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/step_guard.h"
#include "platform/runtime/vb_text.h"
#include "platform/ui/forms.h"

namespace dorva::machine::ui {

namespace {

using ::dorva::ui::CheckBox;
using ::dorva::ui::ComboBox;
using ::dorva::ui::CommandButton;
using ::dorva::ui::Label;
using ::dorva::ui::ScrollBar;
using ::dorva::ui::TextBox;

constexpr uint32_t kRed = 0x0000FF, kGreen = 0x00FF00;
constexpr char kStart[] = "&START", kStop[] = "&STOP";

}  // namespace

FrmMarkPanel::FrmMarkPanel(::dorva::ui::Forms& forms, const std::string& name, MarkingWindowContext* context)
    : ::dorva::ui::Form(forms, name),
      s_(*context->state),
      machine_(*context->machine),
      host_(*context->host),
      c_(*context) {
  SetCaption("Manual Marking Window");
  SetKeyPreview(true);
  Build();
  SetClientSize(4560, 3240);
  close_poll_.setInterval(50);
  QObject::connect(&close_poll_, &QTimer::timeout, [this] {
    if (s_.shell.LongRunDepth > 0) return;
    close_poll_.stop();
    this->forms().Unload(Name());
  });
}

void FrmMarkPanel::Build() {
  auto box = [this](const char* name, const char* caption, double top) {
    auto* b = new CheckBox(*this, name);
    b->SetCaption(caption);
    b->Move(120, top, 1800, 300);
    return b;
  };
  chkAll = box("chkAll", "&All", 120);
  chkUpper = box("chkUpper", "&Lower Girdle", 480);
  chkLower = box("chkLower", "&Upper Girdle", 800);
  chkCenter = box("chkCenter", "&Center Girdle", 1120);
  chktable = box("chktable", "&Table", 1440);
  chkTik = box("chkTik", "Tik &Line", 1760);
  chkAll->OnClick = [this] {
    const int v = chkAll->Value();
    for (CheckBox* b : {chkUpper, chkLower, chkCenter, chktable, chkTik}) {
      b->SetValue(v);
      b->SetEnabled(v == 0);
    }
  };

  auto label = [this](const char* name, const char* caption, double top) {
    auto* l = new Label(*this, name);
    l->SetCaption(caption);
    l->Move(2100, top, 1100, 255);
    return l;
  };
  Label3 = label("Label3", "&Focus Adj", 510);
  Label4 = label("Label4", "&Height Adj", 910);
  Label2 = label("Label2", "&Repeat", 1310);
  txtFocus = new TextBox(*this, "txtFocus");
  txtFocus->Move(3300, 480, 1080, 315);
  txtHeight = new TextBox(*this, "txtHeight");
  txtHeight->Move(3300, 880, 1080, 315);
  cmbTrial = new ComboBox(*this, "cmbTrial", -1, 2);
  for (const char* n : {"1", "2", "3", "4", "5"}) cmbTrial->AddItem(n);
  cmbTrial->SetListIndex(0);
  cmbTrial->Move(3300, 1280, 1080, 315);
  Text6 = new TextBox(*this, "Text6");
  Text6->SetText("50");
  Text6->Move(2100, 1760, 840, 315);
  Vscr2 = new ScrollBar(*this, "Vscr2", -1, Qt::Vertical);
  Vscr2->Move(2940, 1680, 240, 600);
  rotate_speed_ =
      std::make_unique<SpeedBox>(*Text6, *Vscr2, [this]() -> int16_t& { return s_.machine.RotateSpeed; });
  Label3->OnClick = [this] {
    const bool on = !Text6->Enabled();
    txtFocus->SetEnabled(on);
    txtHeight->SetEnabled(on);
    rotate_speed_->SetEnabled(on);
  };
  Label4->OnClick = [this] {
    const bool on = !Text6->Enabled();
    txtFocus->SetEnabled(on);
    txtHeight->SetEnabled(on);
    Text6->SetEnabled(on);
  };
  txtFocus->OnLostFocus = [this] { Validate(*txtFocus, kFocusAdjustLimit); };
  txtHeight->OnLostFocus = [this] { Validate(*txtHeight, kHeightAdjustLimit); };

  auto button = [this](const char* name, const char* caption, double left) {
    auto* b = new CommandButton(*this, name);
    b->SetCaption(caption);
    b->Move(left, 2280, 1020, 420);
    return b;
  };
  Command2 = button("Command2", "&Reset", 120);
  Command3 = button("Command3", "&Park", 1200);
  Command1 = button("Command1", "&Home", 2280);
  cmdMark = button("cmdMark", kStart, 3360);
  cmdMark->SetBackColor(kGreen);
  Command2->OnClick = [this] {
    if (!Idle()) return;
    machine_.LoadMarkingParameters();
    host_.RefreshMarkingWindow();
    Refresh();
    host_.FocusMainWindow();
  };
  Command3->OnClick = [this] {
    if (!Idle()) return;
    machine_.ParkMotor();
    host_.FocusMainWindow();
  };
  Command1->OnClick = [this] {
    if (!Idle()) return;
    machine_.HomeAxes();
    machine_.HomeAxes();
    host_.FocusMainWindow();
  };
  cmdMark->OnClick = [this] { StartOrStop(); };
  Label5 = new Label(*this, "Label5");
  Label5->SetBorderStyle(1);
  Label5->Move(120, 2820, 4320, 300);
}

bool FrmMarkPanel::Idle() const { return !machine_.Running() && s_.shell.LongRunDepth == 0; }

void FrmMarkPanel::Validate(TextBox& box, double limit) {
  const std::optional<double> v = vb::ValInRange(box.Text());
  if (v && *v >= -limit && *v <= limit) return;
  const std::string bound = std::to_string(static_cast<int>(limit));
  this->forms().op().Tell("Value Must Be Between -" + bound + " & " + bound);
  box.SetFocus();
}

PanelChoices FrmMarkPanel::Choices() const {
  PanelChoices c;
  c.all = chkAll->Value();
  c.upper = chkUpper->Value();
  c.lower = chkLower->Value();
  c.center = chkCenter->Value();
  c.table = chktable->Value();
  c.tik = chkTik->Value();
  c.focus = txtFocus->Text();
  c.height = txtHeight->Text();
  c.trial = cmbTrial->Text();
  return c;
}

void FrmMarkPanel::ShowChoices(const PanelChoices& c) {
  // All checked acts as its click: every box checked and locked; then each
  // box takes its own line.
  chkAll->SetValue(c.all);
  chkUpper->SetValue(c.upper);
  chkLower->SetValue(c.lower);
  chkCenter->SetValue(c.center);
  chktable->SetValue(c.table);
  chkTik->SetValue(c.tik);
  txtFocus->SetText(c.focus);
  txtHeight->SetText(c.height);
  cmbTrial->SetListIndex(TrialIndex(c.trial));
}

ManualMarking FrmMarkPanel::Choice() const {
  ManualMarking choice;
  const int repeats = cmbTrial->ListIndex() + 1;
  const std::pair<CheckBox*, MarkLineKind> lines[] = {{chkUpper, MarkLineKind::kLowerGirdle},
                                                      {chkLower, MarkLineKind::kUpperGirdle},
                                                      {chkCenter, MarkLineKind::kCentreGirdle},
                                                      {chktable, MarkLineKind::kTable},
                                                      {chkTik, MarkLineKind::kTikLine}};
  for (const auto& [box, kind] : lines)
    if (box->Value() != 0) choice.lines.push_back({kind, repeats});
  // A typed value past every range was told at validation.
  choice.focus_adjust_um = vb::ValInRange(txtFocus->Text()).value_or(0);
  choice.height_adjust_um = vb::ValInRange(txtHeight->Text()).value_or(0);
  return choice;
}

void FrmMarkPanel::StartOrStop() {
  if (cmdMark->Caption() == kStop) {
    // STOP acts at once, as Esc does.
    stop_clicked_ = true;
    s_.shell.EscapeStop = -1;
    Label5->SetCaption(kMarkingInterrupted);
    cmdMark->SetCaption(kStart);
    cmdMark->SetBackColor(kGreen);
    return;
  }
  if (!Idle()) return;
  stop_clicked_ = false;
  cmdMark->SetCaption(kStop);
  cmdMark->SetBackColor(kRed);
  machine_.RunManualMarking(Choice(), [this] { return stop_clicked_; });
  cmdMark->SetCaption(kStart);
  cmdMark->SetBackColor(kGreen);
}

void FrmMarkPanel::OnLoad() {
  PanelChoices choices;
  Result<std::filesystem::path> file = c_.paths->Resolve(kMarkPanelFile);
  Result<vb::Bytes> data = file ? vb::ReadWholeFile(*file) : Result<vb::Bytes>(file.error());
  if (data) {
    const std::vector<std::string> notes =
        ApplyPanelText(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()), choices);
    ShowChoices(choices);
    if (!notes.empty()) {
      std::string text;
      for (const std::string& note : notes) text += (text.empty() ? "" : "\r\n") + note;
      this->forms().op().Tell(text, "Manual Marking Window", Icon::Exclamation);
    }
  } else {
    txtFocus->SetText("0");
    txtHeight->SetText("0");
    cmbTrial->SetListIndex(0);
    chkUpper->SetValue(1);
  }
  Guarded([&] { rotate_speed_->Show(); });
  txtFocus->SetEnabled(false);
  txtHeight->SetEnabled(false);
  rotate_speed_->SetEnabled(false);
}

void FrmMarkPanel::OnUnload(bool& cancel) {
  if (s_.shell.LongRunDepth > 0) {
    cancel = true;
    stop_clicked_ = true;
    s_.shell.EscapeStop = -1;
    if (!close_poll_.isActive()) close_poll_.start();
    return;
  }
  close_poll_.stop();
  const PanelPlace place{Height(), Width(), Top(), Left()};
  AtomicWriteOptions options;
  options.write = c_.write;
  Result<std::filesystem::path> file = c_.paths->Resolve(kMarkPanelFile);
  Status written = file ? WriteFileAtomic(*file, PanelText(Choices(), place), options) : Status(file.error());
  if (!written && s_.shell.ProgramEnding) {
    // The shut-down tells every save that failed in one message.
    s_.shell.SavesNotWritten.push_back("Panel.txt: " + written.error().message);
  } else if (!written) {
    this->forms().op().Tell("Panel.txt could not be written: " + written.error().message +
                                "\r\nThe earlier choices are kept.",
                            "Manual Marking Window", Icon::Exclamation);
  }
  if (c_.unloaded) c_.unloaded(Name());
}

void FrmMarkPanel::OnKeyPress(int& key_ascii) {
  if (key_ascii == 13) {
    key_ascii = 0;
    this->forms().SendKeys("{TAB}");
  } else if (key_ascii == 27) {
    s_.shell.EscapeStop = -1;
  }
}

void FrmMarkPanel::OnKeyUp(int& key_code, int shift) { host_.HotKeyCommand(key_code, shift); }

void FrmMarkPanel::mousePressEvent(QMouseEvent* event) {
  ::dorva::ui::Form::mousePressEvent(event);
  RunHandler([this] { Guarded([&] { rotate_speed_->Show(); }); });
}

void RegisterMarkingWindows(::dorva::ui::Forms& forms, MarkingWindowContext* context) {
  forms.Register<Mark11>("mark11", context);
  forms.Register<FrmMarkPanel>("frmMarkPanel", context);
}

}  // namespace dorva::machine::ui
