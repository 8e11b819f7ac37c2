#include "shell/ui/tool_windows.h"

#include <QFont>
#include <QPalette>
#include <algorithm>

#include "platform/ui/menu.h"

namespace dorva::shell {

// ---- placeholders ----

ToolWindowPlaceholder::ToolWindowPlaceholder(ui::Forms& forms, const std::string& name, ShellContext* ctx,
                                             Spec spec)
    : ui::Form(forms, name), c_(*ctx), spec_(std::move(spec)) {
  SetCaption(spec_.caption);
  SetClientSize(spec_.width, spec_.height);
  auto* note = new ui::Label(*this, "lblName");
  note->SetCaption(name);
  note->SetAlignment(ui::Alignment::kCenter);
  note->Move(0, spec_.height / 2 - 150, spec_.width, 300);
  note->SetForeColor(0x808080);
  // The labels other code writes, out of sight until the window is built.
  for (const auto& [label, index] : spec_.labels) {
    if (index < 0) {
      auto* l = new ui::Label(*this, label);
      l->SetVisible(false);
      continue;
    }
    ui::ControlArray<ui::Label>* array = nullptr;
    for (auto& a : arrays_)
      if (a->Name() == label) array = a.get();
    if (!array) {
      arrays_.push_back(std::make_unique<ui::ControlArray<ui::Label>>(label));
      array = arrays_.back().get();
    }
    array->Create(*this, index).SetVisible(false);
  }
}

void ToolWindowPlaceholder::OnUnload(bool&) {
  if (!spec_.menu_item.empty()) c_.windows.SetMenuChecked(spec_.menu_item, -1, false);
}

// ---- about box ----

std::string AboutText() {
  const char* lines[] = {"DORVA Diamond Planning Workstation  Version 0.1",
                         "Address: the workshop's postal address",
                         "Telephone: -",
                         "Fax: -",
                         "Mobile: -",
                         "E-mail: -",
                         "",
                         "",
                         ""};
  std::string text;
  for (const char* l : lines) text += std::string(l) + "\r\n";
  return text;
}

AboutBox::AboutBox(ui::Forms& forms, const std::string& name) : ui::Form(forms, name) {
  SetCaption("ABOUT");
  SetMaxButton(false);
  SetMinButton(false);
  SetClientSize(6000, 3600);
  Text1 = new ui::Label(*this, "Text1");
  Text1->SetFont("", 10, true);
  Text1->SetAlignment(ui::Alignment::kCenter);
  Text1->SetWordWrap(true);
  Text1->SetEnabled(false);
  // Disabled only so that it takes no clicks: its text keeps the window's
  // colour instead of the grey of a disabled control.
  QPalette palette = Text1->palette();
  palette.setColor(QPalette::Disabled, QPalette::WindowText, palette.color(QPalette::Active, QPalette::WindowText));
  Text1->setPalette(palette);
  Text1->SetCaption(AboutText());
  Command1 = new ui::CommandButton(*this, "Command1");
  Command1->SetCaption("OK");
  FitToFonts();
  Command1->OnClick = [this] { this->forms().Unload(Name()); };
  ui::Menu& exi = AddMenu("exi", "E&xit");
  exi.OnClick = [this] { this->forms().Unload(Name()); };
  Timer1 = std::make_unique<ui::Timer>(*this, "Timer1");
  Timer1->SetInterval(5);
  Timer1->OnTimer = [this] { Tick(); };
}

void AboutBox::FitToFonts() {
  constexpr int kWidth = 6000, kTextHeight = 2700, kGap = 300, kButtonWidth = 1200, kButtonHeight = 420;
  const QSize hint = Command1->sizeHint();
  const int button_w = std::max(kButtonWidth, ui::PixelsToTwips(hint.width()));
  const int button_h = std::max(kButtonHeight, ui::PixelsToTwips(hint.height()));
  const int text_h = std::max(kTextHeight, ui::PixelsToTwips(Text1->heightForWidth(ui::TwipsToPixels(kWidth))));
  SetClientSize(kWidth, text_h + button_h + 2 * kGap);
  Text1->Move(0, 0, kWidth, text_h);
  Command1->Move((kWidth - button_w) / 2, text_h + kGap, button_w, button_h);
}

void AboutBox::Tick() {
  Command1->SetFocus();
  scroll_ -= 24;
  if (scroll_ < 12) scroll_ = Height();
  Text1->Move(0, scroll_);
}

// ---- progress window ----

ProgressWindow::ProgressWindow(ui::Forms& forms, const std::string& name, ShellContext* ctx)
    : ui::Form(forms, name), c_(*ctx) {
  SetCaption("Background Capturing in progress ........  Please   Wait...........");
  SetClientSize(9900, 5400);
  SetMousePointer(ui::MousePointer::kHourglass);
  AddMenu("File", "&File");
  Picture1 = new ui::PictureBox(*this, "Picture1");
  Picture1->Move(0, 0, 9900, 4800);
  picture.SetScaleMode(raster::ScaleMode::Pixel);
  Picture1->Attach(&picture);
  ProgressBar1 = new QProgressBar(client());
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setGeometry(0, ui::TwipsToPixels(4860), ui::TwipsToPixels(9900), ui::TwipsToPixels(480));
  Label1 = new ui::Label(*this, "Label1");
  Label1->SetCaption(" Please Wait.... Capturing Images..");
  Label1->Move(120, 4860, 9600, 300);
  Label1->SetVisible(false);
  auto space = [this] { c_.dispatcher().CharKeyCommand(' '); };
  Picture1->OnClick = space;
  Picture1->OnDblClick = space;
}

void ProgressWindow::OnKeyPress(int& key_ascii) { c_.dispatcher().CharKeyCommand(key_ascii); }

// ---- find window ----

FindWindow::FindWindow(ui::Forms& forms, const std::string& name) : ui::Form(forms, name) {
  SetCaption("Find");
  SetClientSize(5600, 1800);
  Label1 = new ui::Label(*this, "Label1");
  Label1->SetCaption("Fi&nd What:");
  Label1->Move(120, 180, 1100, 300);
  Text1 = new ui::TextBox(*this, "Text1");
  Text1->Move(1260, 120, 2800, 330);
  cmdFind = new ui::CommandButton(*this, "cmdFind");
  cmdFind->SetCaption("&Find");
  cmdFind->Move(4200, 120, 1200, 375);
  cmdFind->SetDefault(true);
  cmdcancel = new ui::CommandButton(*this, "cmdcancel");
  cmdcancel->SetCaption("Cancel");
  cmdcancel->Move(4200, 600, 1200, 375);
  cmdcancel->SetCancel(true);
  cmdcancel->OnClick = [this] { this->forms().Unload(Name()); };
  chkCase = new ui::CheckBox(*this, "chkCase");
  chkCase->SetCaption("Match &Case");
  chkCase->Move(120, 1200, 1500, 300);
  Frame1 = new ui::Frame(*this, "Frame1");
  Frame1->SetCaption("Direction");
  Frame1->Move(1800, 600, 2200, 900);
  optDirection.Create(*this, 0, Frame1).SetCaption("&Up");
  optDirection(0).Move(120, 360, 800, 300);
  optDirection.Create(*this, 1, Frame1).SetCaption("&Down");
  optDirection(1).Move(1100, 360, 900, 300);
  optDirection(1).SetValue(true);
  Text1->OnChange = [this] { cmdFind->SetEnabled(!Text1->Text().empty()); };
}

void FindWindow::OnLoad() { cmdFind->SetEnabled(false); }

}  // namespace dorva::shell
