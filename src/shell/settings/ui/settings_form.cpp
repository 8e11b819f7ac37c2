/*
 * Shows a settings record as a window of numbered text boxes and keeps them in step with an editor
 * model. The constructor builds the controls from a layout, OnLoad lets the model read its record
 * and fills the boxes, typed changes go to the model at once, and OnUnload checks the ranges
 * before the model is unloaded. The filling_ flag, shared by the change handlers and FillBoxes,
 * separates typing from text the code sets itself.
 */
#include "shell/settings/ui/settings_form.h"

#include "platform/operator/operator.h"
#include "platform/runtime/vb_text.h"
#include "platform/ui/forms.h"
#include "platform/ui/menu.h"
#include "shell/settings/settings_text.h"
#include "shell/settings/shape_table_editors.h"

namespace dorva::settings {

namespace {
constexpr int kEnter = 13;
constexpr int kCaptionHeight = 14;
}  // namespace

SettingsForm::SettingsForm(ui::Forms& forms, const std::string& name, SettingsContext* ctx, SettingsWindow window)
    : ui::Form(forms, name), ctx_(*ctx), window_(window), model_(MakeSettingsEditor(window, *ctx)) {
  SetCaption(model_->layout().caption);
  SetScaleMode(ui::ScaleMode::kPixels);
  SetMaxButton(false);
  Build(LayoutOf(window));
}

void SettingsForm::Build(const SettingsFormLayout& l) {
  int n = 0;
  for (const auto& g : l.groups) {
    auto* frame = new ui::Frame(*this, "Frame1", n++);
    frame->SetCaption(g.caption);
    frame->Move(g.x, g.y, g.w, g.h);
    // Sent behind its siblings so that the frame does not cover the boxes placed inside it.
    frame->lower();
  }
  n = 0;
  for (const auto& t : l.labels) {
    auto* label = new ui::Label(*this, "Label2", n++);
    label->SetCaption(t.text);
    label->SetWordWrap(true);
    if (t.bold) label->SetFont("", 0, true);
    label->Move(t.x, t.y, t.w, t.h);
  }
  n = 0;
  // Every box of the model gets a control, hidden until the layout places it, because the fill,
  // change and unload loops address all numbers below box_count.
  for (int i = 0; i < model_->box_count(); ++i) {
    ui::TextBox& box = FieldBoxes.Create(*this, i);
    box.SetVisible(false);
    box.SetEnterMovesOn(true);
    if (model_->BoxMasked(i)) box.SetPasswordChar("*");
    Connect(i, box);
  }
  for (const auto& b : l.boxes) {
    ui::TextBox& box = FieldBoxes(b.box);
    box.Move(b.x, b.y, l.box_width, l.box_height);
    box.SetVisible(model_->BoxVisible(b.box));
    if (!b.caption.empty()) {
      auto* label = new ui::Label(*this, "Label4", b.box);
      label->SetCaption(b.caption);
      label->SetFont("", 8);
      // b.y is the top of the box itself, so the caption goes into the space the layouts keep free
      // above it.
      label->Move(b.x, b.y - kCaptionHeight, l.box_width + 8, kCaptionHeight);
    }
  }
  for (const auto& [i, tip] : l.tips) FieldBoxes(i).SetToolTipText(tip);
  for (const auto& r : l.grade_rows) GradeLabels.Create(*this, r.index).Move(r.x, r.y + 2, 52, l.box_height);
  for (const auto& d : l.depth_labels) {
    ui::Label& label = DepthLabels.Create(*this, d.index);
    label.Move(d.x, d.y + 2, 40, l.box_height);
  }

  // Tab order as the layout lists the boxes.
  QWidget* previous = nullptr;
  for (const auto& b : l.boxes) {
    QWidget* w = &FieldBoxes(b.box);
    // Links one pair at a time, so the chain follows the list even where the box numbers jump.
    if (previous) setTabOrder(previous, w);
    previous = w;
  }

  if (l.print_menu) AddMenu("prnt", "&Print").OnClick = [this] { PrintForm(); };
  if (l.refresh_menu) {
    AddMenu("rfsh", "&Refresh").OnClick = [this] {
      // With any other model the menu entry does nothing. Refresh is a call on the model, so the
      // boxes are filled again to show its result.
      if (auto* clas = dynamic_cast<ClassTableEditor*>(model_.get())) {
        clas->Refresh();
        FillBoxes();
      }
    };
  }
  AddMenu("ext", "E&xit").OnClick = [this] { forms().Unload(Name()); };
  // After the menus: the drawing area is the size below the menu bar.
  SetClientSize(ui::PixelsToTwips(l.width), ui::PixelsToTwips(l.height));
}

void SettingsForm::Connect(int i, ui::TextBox& box) {
  box.OnGotFocus = [&box] { box.SelectAll(); };
  box.OnChange = [this, i, &box] {
    // Text set by code arrives here too; without this test each box set below would write itself
    // back and start its own round of updates.
    if (filling_) return;
    model_->SetBox(i, vb::Utf8ToAnsi(box.Text()));
    // Boxes the model works out from this one (the derived columns).
    filling_ = true;
    // The box being typed in is skipped, so its text is not replaced under the operator's hands.
    for (int j = 0; j < model_->box_count(); ++j)
      if (j != i) FieldBoxes(j).SetText(vb::AnsiToUtf8(model_->box(j)));
    filling_ = false;
  };
  box.OnLostFocus = [this, i, &box] {
    // The focus has already moved on at this point, so a refused value has to pull it back.
    if (std::optional<std::string> message = model_->LeaveBoxMessage(i)) {
      forms().op().Tell(*message);
      box.SetFocus();
    }
  };
  if (window_ == SettingsWindow::CLRS) {
    // Judges the text the box holds when the key arrives. Keys other than Enter still go through,
    // so the operator can correct the text.
    box.OnKeyPress = [this, &box](int& key_ascii) {
      if (IsNumeric(box.Text())) return;
      forms().op().Tell(kNotNumericMessage);
      if (key_ascii == kEnter) key_ascii = 0;  // no moving on from a text that is no number
    };
  }
}

void SettingsForm::FillBoxes() {
  // Keeps the SetText calls below from being taken for typing and sent back to the model.
  filling_ = true;
  for (int i = 0; i < model_->box_count(); ++i) {
    ui::TextBox& box = FieldBoxes(i);
    box.SetText(vb::AnsiToUtf8(model_->box(i)));
    box.SetLocked(!model_->BoxEditable(i));
  }
  filling_ = false;
  ShowDynamicLabels();
  SetCaption(model_->caption());
}

void SettingsForm::ShowDynamicLabels() {
  for (auto& [row, label] : GradeLabels) {
    // Stays empty for a model that is neither of the two, which leaves the label blank.
    std::string name;
    if (auto* clas = dynamic_cast<ClassTableEditor*>(model_.get())) name = clas->RowLabel(row);
    if (auto* mx = dynamic_cast<MaxMinTableEditor*>(model_.get())) name = mx->RowLabel(row);
    label->SetCaption(vb::AnsiToUtf8(name));
  }
  if (auto* clas = dynamic_cast<ClassTableEditor*>(model_.get())) {
    for (auto& [i, label] : DepthLabels) label->SetCaption(clas->pavilion_labels()[static_cast<std::size_t>(i)]);
  }
}

void SettingsForm::OnLoad() {
  // The model loads first, since texts, locks and caption are all read from it.
  model_->Load();
  FillBoxes();
  const int focus = model_->focus_box();
  // A negative number means that no box asks for the focus; without a record the focus is not
  // moved either.
  if (focus >= 0 && model_->has_record()) FieldBoxes(focus).SetFocus();
}

void SettingsForm::OnUnload(bool& cancel) {
  // Boxes typed since the last change event reach the model first.
  for (int i = 0; i < model_->box_count(); ++i) {
    const std::string text = vb::Utf8ToAnsi(FieldBoxes(i).Text());
    if (text != model_->box(i)) model_->SetBox(i, text);
  }
  // Comes after the loop above, so the last typed text is checked too. The first bad box gets the
  // message and the focus, and cancel keeps the window open with its model still loaded.
  if (std::optional<int> bad = model_->FirstBoxOutOfRange()) {
    forms().op().Tell(*model_->LeaveBoxMessage(*bad));
    FieldBoxes(*bad).SetFocus();
    cancel = true;
    return;
  }
  model_->Unload();
}

}  // namespace dorva::settings
