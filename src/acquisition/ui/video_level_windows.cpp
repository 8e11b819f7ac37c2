/*
 * Builds the two kinds of level window and ties their scroll bars to the level classes, which hold
 * the values and talk to the capture channel. The constructors only lay out controls and handlers;
 * the capture source is first called in OnLoad, which makes the level object and fills the bars
 * from it. While loading_ is set the handlers do nothing. After that a moved bar goes to the level
 * object, and the label is read back from there.
 */
#include "acquisition/ui/video_level_windows.h"

#include "platform/runtime/vb_text.h"
#include "platform/ui/forms.h"
#include "platform/ui/menu.h"
#include "platform/ui/twips.h"

namespace dorva::acquisition::ui {

namespace {
// Index i picks the title here and the device's name in VideoSettings::kNames, so both lists must
// keep the same order.
const char* const kTitles[] = {"Hue", "Brightness", "Saturation", "Contrast", "Red", "Green", "Blue"};
}

CtrlWindow::CtrlWindow(dorva::ui::Forms& forms, const std::string& name, SharedState* state, CaptureSource capture)
    : dorva::ui::Form(forms, name), s_(*state), capture_(std::move(capture)) {
  SetCaption(kVideoSettingsCaption);
  AddMenu("mnuExit", "E&xit").OnClick = [this] { Exit(); };
  for (int i = 0; i < VideoSettings::kSliders; ++i) {
    auto* title = new dorva::ui::Label(*this, "lblName", i);
    title->SetCaption(kTitles[i]);
    title->Move(120, 120 + 400 * i, 1200, 285);
    dorva::ui::ScrollBar& bar = HScroll1.Create(*this, i);
    bar.Move(1380, 120 + 400 * i, 3000, 285);
    bar.SetLargeChange(10);
    dorva::ui::Label& value = Label1.Create(*this, i);
    value.Move(4500, 120 + 400 * i, 700, 285);
    bar.OnChange = [this, i] {
      if (loading_ || !settings_) return;
      settings_->Change(i, HScroll1(i).Value());
      Label1(i).SetCaption(settings_->sliders()[static_cast<std::size_t>(i)].label);
    };
    bar.OnScroll = bar.OnChange;
  }
  // Rows are 400 apart: the seventh starts at 2520 and ends at 2805, inside the height of 2920.
  SetClientSize(5400, 120 + 400 * VideoSettings::kSliders);
}

// Needs settings_, so it can run only once OnLoad has made it. The range goes in before the value,
// so the value meets the new limits.
void CtrlWindow::Show(int i) {
  const LevelSlider& s = settings_->sliders()[static_cast<std::size_t>(i)];
  HScroll1(i).SetRange(s.min, s.max);
  HScroll1(i).SetValue(s.value);
  HScroll1(i).SetEnabled(s.enabled);
  Label1(i).SetCaption(s.label);
}

void CtrlWindow::OnLoad() {
  settings_ = std::make_unique<VideoSettings>(s_, capture_());
  settings_->Load();
  // Without this flag a change raised by SetValue would send the level back to the device and put
  // a number in the blank label of a disabled colour.
  loading_ = true;
  for (int i = 0; i < VideoSettings::kSliders; ++i) Show(i);
  loading_ = false;
}

// Stores the live preset first; the unload that follows stores the measuring preset through
// OnUnload. Closing the window another way leaves the live preset as it was.
void CtrlWindow::Exit() {
  if (settings_) settings_->Exit();
  forms().Unload(Name());
}

void CtrlWindow::OnUnload(bool&) {
  if (settings_) settings_->Unload();
}

PresetWindow::PresetWindow(dorva::ui::Forms& forms, const std::string& name, SharedState* state,
                           CaptureSource capture, PresetLevels::Preset preset, std::string caption,
                           std::function<void()> on_unload)
    : dorva::ui::Form(forms, name),
      s_(*state),
      capture_(std::move(capture)),
      preset_(preset),
      on_unload_(std::move(on_unload)) {
  SetCaption(caption);
  auto title = [this](const char* text, int y) {
    auto* l = new dorva::ui::Label(*this, std::string("lbl") + text);
    l->SetCaption(text);
    l->Move(120, y, 1200, 285);
  };
  title("Brightness", 120);
  title("Contrast", 600);
  HScroll2 = new dorva::ui::ScrollBar(*this, "HScroll2");
  HScroll1 = new dorva::ui::ScrollBar(*this, "HScroll1");
  Label2 = new dorva::ui::Label(*this, "Label2");
  Label1 = new dorva::ui::Label(*this, "Label1");
  HScroll2->Move(1380, 120, 2400, 285);
  HScroll1->Move(1380, 600, 2400, 285);
  Label2->Move(3900, 120, 600, 285);
  Label1->Move(3900, 600, 600, 285);
  for (dorva::ui::ScrollBar* bar : {HScroll2, HScroll1}) {
    bar->SetRange(0, 255);
    bar->SetLargeChange(10);
  }
  HScroll2->OnChange = [this] {
    if (loading_ || !levels_) return;
    levels_->SetBrightness(HScroll2->Value());
    // SetBrightness clamps what it stores, so the label shows the stored level and not the bar's.
    Label2->SetCaption(vb::CStr(levels_->brightness()));
  };
  HScroll2->OnScroll = HScroll2->OnChange;
  HScroll1->OnChange = [this] {
    if (loading_ || !levels_) return;
    levels_->SetContrast(HScroll1->Value());
    Label1->SetCaption(vb::CStr(levels_->contrast()));
  };
  HScroll1->OnScroll = HScroll1->OnChange;
  SetClientSize(4500, 1100);
}

void PresetWindow::OnLoad() {
  levels_ = std::make_unique<PresetLevels>(s_, capture_(), preset_);
  loading_ = true;
  HScroll1->SetValue(levels_->contrast());
  HScroll2->SetValue(levels_->brightness());
  Label1->SetCaption(vb::CStr(levels_->contrast()));
  Label2->SetCaption(vb::CStr(levels_->brightness()));
  loading_ = false;
  // Sends the levels to the card, which the handlers did not do while loading_ was set.
  levels_->Load();
}

// Edits are already in the shared state by now, so only the caller's hook is left to run, and it
// may be empty.
void PresetWindow::OnUnload(bool&) {
  if (on_unload_) on_unload_();
}

}  // namespace dorva::acquisition::ui
