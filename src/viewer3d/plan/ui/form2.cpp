/*
 * Lays out the step window and passes its mouse, key and button events to the model. The model
 * alone holds the values, the highlighted step and the box that should have the focus. Each
 * handler changes the model first and then calls ShowModel, which copies the whole state back into
 * the controls.
 */
#include "viewer3d/plan/ui/form2.h"

#include "platform/runtime/palette.h"

namespace dorva::viewer3d {
namespace {

// Twips.
constexpr int kHeadWidth = 700, kColumnWidth = 1200, kHeadHeight = 300, kRowHeight = 420, kGap = 60;
// 700 + 4 * 1200 + 60 = 5560 twips wide; the height is 300 + 2 * 420 + 2 * 60 = 1260.
constexpr int kClientWidth = kHeadWidth + 4 * kColumnWidth + kGap;
constexpr int kClientHeight = kHeadHeight + 2 * kRowHeight + 2 * kGap;

}  // namespace

// s, paths and op are dereferenced for the model at once, so none of them may be null.
Form2::Form2(ui::Forms& forms, const std::string& name, SharedState* s, const PathLayer* paths, Operator* op,
             std::function<void()> refresh)
    : ui::Form(forms, name), model_(*s, *paths, *op, std::move(refresh)) {
  SetCaption(kEmeraldWindowCaption);
  SetMinButton(false);
  SetMaxButton(false);
  SetClientSize(kClientWidth, kClientHeight);
  const char* columns[] = {" Bot-1", " Bot-3", " Top-1 Bot-1", "Top-3"};
  const char* rows[] = {"  Deg", "     %"};
  const uint32_t red = vb::QBColor(12);
  for (int c = 0; c < 4; ++c) {
    ui::Label& h = Label1.Create(*this, c);
    h.SetCaption(columns[c]);
    h.SetForeColor(red);
    h.Move(kHeadWidth + c * kColumnWidth, kGap, kColumnWidth - kGap, kHeadHeight - kGap);
  }
  for (int r = 0; r < 2; ++r) {
    ui::Label& h = Label1.Create(*this, 4 + r);
    h.SetCaption(rows[r]);
    h.SetForeColor(red);
    h.Move(0, kHeadHeight + r * kRowHeight + kGap, kHeadWidth, kRowHeight - kGap);
  }
  for (int i = 0; i < EmeraldStepsWindow::kSteps; ++i) {
    // Angles in the top row, heights below: text2(2c) over text2(2c + 1).
    ui::Label& l = text2.Create(*this, i);
    l.SetFont("", 12);
    l.SetBorderStyle(1);
    l.SetAlignment(ui::Alignment::kCenter);
    l.SetBackColor(vb::QBColor(EmeraldStepsWindow::kPlain));
    // Label 5 has column 5 / 2 = 2 and row 5 % 2 = 1, so it stands at 700 + 2 * 1200 = 3100, 300 +
    // 420 + 60 = 780.
    l.Move(kHeadWidth + (i / 2) * kColumnWidth, kHeadHeight + (i % 2) * kRowHeight + kGap, kColumnWidth - kGap,
           kRowHeight - kGap);
    l.OnMouseDown = [this, i](int button, int, double, double) {
      model_.LabelMouseDown(i, button);
      ShowModel();
    };
    ui::TextBox& box = Text1.Create(*this, i);
    box.Move(i * 500, kClientHeight + 200, 480, 300);  // below the visible area
    box.OnGotFocus = [&box] {
      box.SetSelStart(0);
      box.SetSelLength(static_cast<int>(box.Text().size()));
    };
    box.OnKeyDown = [this, i](int& key_code, int) {
      model_.KeyDown(i, key_code);
      ShowModel();
    };
    // Drops the typed character, so the text of a box changes through ShowModel only.
    box.OnKeyPress = [](int& key_ascii) { key_ascii = 0; };
  }
  const char* buttons[] = {"&Load", "&Save"};
  for (int b = 0; b < 2; ++b) {
    ui::CommandButton& button = Command1.Create(*this, b);
    button.SetCaption(buttons[b]);
    button.Move(b * 1200, kClientHeight + 600, 1100, 350);
    button.OnClick = [this, b] {
      if (b == 0) {
        model_.LoadButton();
      } else {
        model_.SaveButton();
      }
      ShowModel();
    };
  }
}

void Form2::OnLoad() {
  model_.Load();
  ShowModel();
}

void Form2::OnUnload(bool&) { model_.Unload(); }

void Form2::ShowModel() {
  for (int i = 0; i < EmeraldStepsWindow::kSteps; ++i) {
    const std::string& caption = model_.captions()[static_cast<size_t>(i)];
    text2(i).SetCaption(caption);
    text2(i).SetBackColor(
        vb::QBColor(i == model_.selected_step() ? EmeraldStepsWindow::kHighlight : EmeraldStepsWindow::kPlain));
    Text1(i).SetText(caption);
  }
  ui::TextBox& focus = Text1(model_.focus_box());
  // The constructor and hidden states must not pull the focus, so it moves only when the form is
  // loaded and visible.
  if (state() == State::kLoaded && isVisible()) focus.SetFocus();
  // Comes after the focus call because OnGotFocus sets a selection of its own.
  if (model_.caret() == 0) focus.SetSelStart(0);
}

}  // namespace dorva::viewer3d
