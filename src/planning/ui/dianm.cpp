/*
 * Lets the user type the edit mode's parameter into a small window. OnLoad keeps the text it shows
 * in shown_, and OnUnload hands both this and the box's present text to ApplyKnownParameter. The
 * button and the menu only unload, so the value is applied in one place.
 */
#include "planning/ui/dianm.h"

#include "planning/placement/known_parameter.h"
#include "platform/ui/forms.h"
#include "platform/ui/menu.h"

namespace dorva {

// Keeps a reference, so state must not be null and must outlive the window.
Dianm::Dianm(ui::Forms& forms, const std::string& name, SharedState* state) : ui::Form(forms, name), s_(*state) {
  SetCaption("Dia");
  SetScaleMode(ui::ScaleMode::kPixels);
  Text1 = new ui::TextBox(*this, "Text1");
  Text1->Move(4, 4, 78, 22);
  Command1 = new ui::CommandButton(*this, "Command1");
  Command1->SetCaption("OK");
  Command1->Move(86, 4, 34, 22);
  Command1->SetDefault(true);
  SetDefaultButton(Command1);
  Label1 = new ui::Label(*this, "Label1");
  Label1->SetCaption("Enter the desired Paraeterr of the diamond if it is known .");
  Label1->SetWordWrap(true);
  // Small print, so the whole sentence fits the small window.
  Label1->SetFont("", 7);
  Label1->Move(4, 27, 118, 42);

  Command1->OnClick = [this] { this->forms().Unload(Name()); };
  AddMenu("exit", "E&xit").OnClick = [this] { this->forms().Unload(Name()); };
  // In twips, unlike the pixel positions above: at 15 per pixel this is 123 by 69, just enough for
  // the label's lower edge at 27 + 42.
  SetClientSize(1845, 1035);  // under the menu bar
}

void Dianm::OnLoad() {
  shown_ = KnownParameterText(s_);
  Text1->SetText(shown_);
  Text1->SelectAll();
}

void Dianm::OnUnload(bool& cancel) {
  (void)cancel;
  ApplyKnownParameter(s_, Text1->Text(), shown_);
}

}  // namespace dorva
