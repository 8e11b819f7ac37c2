/*
 * Builds two small windows, one that checks or changes the settings password and one for
 * calibrating a diameter, and registers the settings windows by name. Both windows hand their text
 * to a model object, let it decide, and act on the answer: close, or stay open with the focus
 * where typing should resume. Loading and unloading a window also loads and unloads its model.
 */
#include "shell/settings/ui/password_forms.h"

#include "platform/operator/operator.h"
#include "platform/runtime/vb_text.h"
#include "platform/ui/forms.h"
#include "platform/ui/menu.h"
#include "shell/settings/ui/qt_password_digest.h"
#include "shell/settings/ui/settings_form.h"

namespace dorva::settings {

namespace {

// Selects at most the first eight characters; anything from the ninth on stays outside the
// selection.
void SelectFirstEight(ui::TextBox& box) {
  box.SetSelStart(0);
  box.SetSelLength(8);
}

// The boxes hold UTF-8 while the models are given ANSI text, so typed text passes through here on
// its way in.
std::string Ansi(const ui::TextBox& box) { return vb::Utf8ToAnsi(box.Text()); }

}  // namespace

// passw

Passw::Passw(ui::Forms& forms, const std::string& name, SettingsContext* ctx)
    : ui::Form(forms, name), model_(*ctx) {
  SetCaption("Password");
  SetScaleMode(ui::ScaleMode::kPixels);
  SetMaxButton(false);
  SetMinButton(false);
  Text1 = new ui::TextBox(*this, "Text1");
  Text1->SetToolTipText("Please Enter the Old Password");
  Text2 = new ui::TextBox(*this, "Text2");
  Text2->SetToolTipText("Please Enter the New Password");
  Text3 = new ui::TextBox(*this, "Text3");
  Text3->SetToolTipText("Renter the New Password");
  int y = 12;
  // The boxes land at y = 12, 44 and 76, so the last one ends at 98, clear of the buttons at 110.
  for (ui::TextBox* box : {Text1, Text2, Text3}) {
    box->SetPasswordChar("*");
    box->Move(20, y, 220, 22);
    y += 32;
  }
  Command1 = new ui::CommandButton(*this, "Command1");
  Command1->SetCaption("ok");
  Command1->SetToolTipText("Click Here if you have entered your password");
  Command1->Move(20, 110, 80, 26);
  Command1->SetDefault(true);
  Command2 = new ui::CommandButton(*this, "Command2");
  Command2->SetCaption("Change Password");
  Command2->SetToolTipText("Click here to change the password");
  Command2->Move(110, 110, 130, 26);
  setTabOrder(Text1, Text2);
  setTabOrder(Text2, Text3);
  setTabOrder(Text3, Command1);
  setTabOrder(Command1, Command2);

  Command1->OnClick = [this] {
    // Ok takes no arguments, so the typed text has to be in the model before the call.
    model_.text1 = Ansi(*Text1);
    Answer(model_.Ok());
  };
  Command2->OnClick = [this] {
    model_.text1 = Ansi(*Text1);
    model_.text2 = Ansi(*Text2);
    model_.text3 = Ansi(*Text3);
    Answer(model_.ChangePassword());
  };
  AddMenu("ext", "E&xit").OnClick = [this] { this->forms().Unload(Name()); };
  SetClientSize(ui::PixelsToTwips(260), ui::PixelsToTwips(148));
}

// Acts on the model's verdict. After kClose it returns at once, so no control is touched once the
// window has been told to unload. Any other outcome keeps the window open; Text1 is handled last
// and ends up with the focus, ready for the old password to be typed again.
void Passw::Answer(PasswordWindow::Outcome outcome) {
  if (outcome == PasswordWindow::Outcome::kClose) {
    forms().Unload(Name());
    return;
  }
  if (model_.select_text2()) SelectFirstEight(*Text2);
  Text1->SetFocus();
  SelectFirstEight(*Text1);
}

void Passw::OnLoad() { model_.Load(); }

void Passw::OnUnload(bool& cancel) {
  (void)cancel;
  // cancel is left as it came, so this window does not refuse to close.
  model_.Unload();
}

// txtnm

Txtnm::Txtnm(ui::Forms& forms, const std::string& name, SettingsContext* ctx)
    : ui::Form(forms, name), model_(*ctx) {
  SetCaption("Cal");
  SetScaleMode(ui::ScaleMode::kPixels);
  SetMaxButton(false);
  auto* old_label = new ui::Label(*this, "Label1");
  old_label->SetCaption("Old Diameter");
  old_label->Move(10, 14, 100, 18);
  Text1 = new ui::TextBox(*this, "Text1");
  Text1->SetLocked(true);
  Text1->Move(120, 12, 100, 22);
  auto* new_label = new ui::Label(*this, "Label2");
  new_label->SetCaption("New Dimaeter");
  new_label->Move(10, 46, 100, 18);
  Text2 = new ui::TextBox(*this, "Text2");
  Text2->Move(120, 44, 100, 22);
  auto* help = new ui::Label(*this, "Label3");
  help->SetCaption("Select the appropriate Diameter  && Height of the caliberated gauge.");
  help->SetWordWrap(true);
  help->Move(10, 74, 260, 34);
  Command1 = new ui::CommandButton(*this, "Command1");
  Command1->SetCaption("ok");
  Command1->Move(120, 114, 70, 26);
  // The ok button and the Exit menu both just ask for an unload; the check of the new diameter
  // sits in OnUnload, so neither way out skips it.
  Command1->OnClick = [this] { this->forms().Unload(Name()); };
  AddMenu("ext", "E&xit").OnClick = [this] { this->forms().Unload(Name()); };
  SetClientSize(ui::PixelsToTwips(280), ui::PixelsToTwips(150));
}

void Txtnm::OnLoad() {
  model_.Load();
  Text1->SetText(model_.old_diameter());
  Text2->SetText(model_.new_diameter());
  Text1->SelectAll();
  Text2->SelectAll();
}

void Txtnm::OnUnload(bool& cancel) {
  // The box has no change handler here, so its text is handed over now, before CloseRefusal judges
  // it.
  model_.SetNewDiameter(Ansi(*Text2));
  if (std::optional<std::string> refusal = model_.CloseRefusal()) {
    forms().op().Tell(*refusal);
    Text2->SetFocus();
    // Keeps the window open; the early return also leaves the model loaded for another try.
    cancel = true;
    return;
  }
  model_.Unload();
}

// The registry.

void RegisterSettingsForms(ui::Forms& forms, SettingsContext& ctx) {
  // Static because the context keeps a pointer to it after this function has returned.
  static QtPasswordDigest digest;  // holds no state of its own
  // A digest the caller has already set is kept.
  if (!ctx.digest) ctx.digest = &digest;
  // These windows share one form class and differ by the SettingsWindow value passed on. The forms
  // receive the address of ctx, so it must outlive them.
  for (SettingsWindow w : {SettingsWindow::CLRS, SettingsWindow::form1, SettingsWindow::rec2, SettingsWindow::clas,
                           SettingsWindow::crit, SettingsWindow::mxmn1, SettingsWindow::set0, SettingsWindow::pet0,
                           SettingsWindow::filldef})
    forms.Register<SettingsForm>(NameOf(w), &ctx, w);
  forms.Register<Passw>("passw", &ctx);
  forms.Register<Txtnm>("txtnm", &ctx);
}

}  // namespace dorva::settings
