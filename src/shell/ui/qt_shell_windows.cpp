/*
 * Carries out the shell's window requests, given by window, menu or label name, on the real forms.
 * Calls that go through Use load the window first, while those that go through Window or main1 do
 * nothing or return a default when they get no form. Questions therefore do not load a window, but
 * setting a label, caption or place can. Places set on a hidden window are kept in hidden_places_
 * and applied again when it is shown.
 */
#include "shell/ui/qt_shell_windows.h"

#include <QLabel>

#include "planning/ui/main11.h"
#include "platform/raster/bmp.h"
#include "platform/runtime/vb_text.h"
#include "shell/startup/layout_restore.h"
#include "shell/ui/main1.h"

namespace dorva::shell {

namespace {

// Unset fields leave the label as it is. Left and Top count only when place is true, and if just
// one is set the other is taken from the label's present position.
void ApplyLabel(ui::Label* label, const LabelUpdate& u, bool place) {
  if (!label) return;
  if (u.Text) label->SetCaption(vb::AnsiToUtf8(*u.Text));
  if (u.Back) label->SetBackColor(*u.Back);
  if (u.Fore) label->SetForeColor(*u.Fore);
  if (u.ToolTip) label->SetToolTipText(vb::AnsiToUtf8(*u.ToolTip));
  if (u.Visible) label->SetVisible(*u.Visible);
  if (place && (u.Left || u.Top)) label->Move(u.Left.value_or(label->Left()), u.Top.value_or(label->Top()));
}

}  // namespace

// Null both when no such form is found and when the form is of another type, so callers must test
// it.
Main1* QtShellWindows::main1() const { return dynamic_cast<Main1*>(forms_.Find("main1")); }

ui::Form* QtShellWindows::Use(std::string_view name) {
  if (!forms_.Load(name)) return nullptr;
  return forms_.Find(name);
}

bool QtShellWindows::Load(std::string_view window) { return forms_.Load(window); }

void QtShellWindows::Unload(std::string_view window) {
  // Closing the main window in the middle of a run would pull it from under the running code, so
  // the request is handed to CloseAfterRun and the window stays for now.
  if (window == "main1" && s_.shell.LongRunDepth > 0) {
    if (Main1* m = main1()) m->CloseAfterRun();
    return;
  }
  forms_.Unload(window);
}

void QtShellWindows::RefreshWindow(std::string_view window) {
  if (ui::Form* f = Window(window)) f->Refresh();
}

bool QtShellWindows::Visible(std::string_view window) const {
  ui::Form* f = Window(window);
  return f && f->Visible();
}

void QtShellWindows::SetVisible(std::string_view window, bool visible) {
  if (visible) {
    ui::Form* f = Use(window);
    if (!f) return;
    f->Show();
    auto pending = hidden_places_.find(window);
    if (pending != hidden_places_.end()) {
      // Copied out and erased before SetPlace runs, because erasing ends the iterator's life and
      // SetPlace may store a new entry under the same name.
      const WindowPlace p = pending->second;
      hidden_places_.erase(pending);
      SetPlace(window, p);
    }
  } else if (ui::Form* f = Window(window)) {
    f->Hide();
  }
}

WindowPlace QtShellWindows::Place(std::string_view window) const {
  // The fields of WindowPlace go left, width, top, height, unlike the left, top order of Move.
  if (ui::Form* f = Window(window)) return {f->Left(), f->Width(), f->Top(), f->Height()};
  WindowPlace p = BuiltInPlace(window);
  p.width = p.height = 0;  // a window never loaded has shown no size
  return p;
}

void QtShellWindows::SetPlace(std::string_view window, const WindowPlace& place) {
  ui::Form* f = Use(window);
  if (!f) return;
  // A size of zero or less is passed as -1, so the zero sizes that Place returns for a window
  // never loaded are not used as real sizes.
  f->Move(place.left, place.top, place.width > 0 ? place.width : -1, place.height > 0 ? place.height : -1);
  if (!f->Visible()) hidden_places_[std::string(window)] = place;
}

void QtShellWindows::SetNormal(std::string_view window) {
  if (ui::Form* f = Window(window)) f->SetWindowState(ui::WindowState::kNormal);
}

void QtShellWindows::SetMinimized(std::string_view window) {
  if (ui::Form* f = Window(window)) f->SetWindowState(ui::WindowState::kMinimized);
}

bool QtShellWindows::Minimized(std::string_view window) const {
  ui::Form* f = Window(window);
  return f && f->GetWindowState() == ui::WindowState::kMinimized;
}

void QtShellWindows::Activate(std::string_view window) {
  ui::Form* f = Window(window);
  // Does not show a hidden window; it only raises one already visible.
  if (!f || !f->Visible()) return;
  f->raise();
  f->activateWindow();
}

void QtShellWindows::SetCaption(std::string_view window, const std::string& caption) {
  if (ui::Form* f = Use(window)) f->SetCaption(caption);
}

std::string QtShellWindows::Caption(std::string_view window) const {
  ui::Form* f = Window(window);
  return f ? f->Caption() : "";
}

// ---- menus ----

#define DORVA_MENU(item, index) \
  Main1* m = main1();           \
  ui::Menu* menu = m ? m->Item(std::string(item), index) : nullptr

// In this group a missing main window or menu item reads as false or empty text, and a setting
// made then is dropped, not kept for later.
bool QtShellWindows::MenuChecked(std::string_view item, int index) const {
  DORVA_MENU(item, index);
  return menu && menu->Checked();
}
void QtShellWindows::SetMenuChecked(std::string_view item, int index, bool on) {
  DORVA_MENU(item, index);
  if (menu) menu->SetChecked(on);
}
bool QtShellWindows::MenuEnabled(std::string_view item, int index) const {
  DORVA_MENU(item, index);
  return menu && menu->Enabled();
}
void QtShellWindows::SetMenuEnabled(std::string_view item, int index, bool on) {
  DORVA_MENU(item, index);
  if (menu) menu->SetEnabled(on);
}
bool QtShellWindows::MenuVisible(std::string_view item, int index) const {
  DORVA_MENU(item, index);
  return menu && menu->Visible();
}
void QtShellWindows::SetMenuVisible(std::string_view item, int index, bool on) {
  DORVA_MENU(item, index);
  if (menu) menu->SetVisible(on);
}
std::string QtShellWindows::MenuCaption(std::string_view item, int index) const {
  DORVA_MENU(item, index);
  return menu ? menu->Caption() : "";
}
void QtShellWindows::SetMenuCaption(std::string_view item, int index, const std::string& caption) {
  DORVA_MENU(item, index);
  if (menu) menu->SetCaption(caption);
}

#undef DORVA_MENU

// ---- labels ----

ui::Label* QtShellWindows::FindLabel(ui::Form* form, std::string_view label, int index) const {
  if (!form) return nullptr;
  // Searches at any depth, so labels inside frames are found too. Name and index must both match,
  // and the first match wins.
  for (QLabel* q : form->findChildren<QLabel*>()) {
    auto* l = dynamic_cast<ui::Label*>(q);
    // Control names are matched as the legacy forms did, in any letter case.
    if (l && l->Index() == index && vb::LCase(l->Name()) == vb::LCase(label)) return l;
  }
  return nullptr;
}

bool QtShellWindows::LabelVisible(std::string_view window, std::string_view label, int index) const {
  ui::Label* l = FindLabel(Window(window), label, index);
  return l && l->Visible();
}

void QtShellWindows::SetLabelVisible(std::string_view window, std::string_view label, int index, bool on) {
  if (ui::Label* l = FindLabel(Use(window), label, index)) l->SetVisible(on);
}

void QtShellWindows::SetLabelCaption(std::string_view window, std::string_view label, int index,
                                     const std::string& caption) {
  if (ui::Label* l = FindLabel(Use(window), label, index)) l->SetCaption(caption);
}

std::string QtShellWindows::LabelCaption(std::string_view window, std::string_view label, int index) const {
  ui::Label* l = FindLabel(Window(window), label, index);
  return l ? l->Caption() : "";
}

void QtShellWindows::SetLabelColours(std::string_view window, std::string_view label, int index, int32_t back,
                                     int32_t fore) {
  ui::Label* l = FindLabel(Use(window), label, index);
  if (!l) return;
  // A negative colour means leave this one alone, so either can be set without the other.
  if (back >= 0) l->SetBackColor(static_cast<uint32_t>(back));
  if (fore >= 0) l->SetForeColor(static_cast<uint32_t>(fore));
}

// ---- the main window ----

double QtShellWindows::MainScaleWidth() const {
  Main1* m = main1();
  // Without a main window the designed size of 640 by 444 stands in, so position sums still have
  // something to work with.
  return m ? m->ScaleWidth() : kDesignedScaleWidth;
}

double QtShellWindows::MainScaleHeight() const {
  Main1* m = main1();
  return m ? m->ScaleHeight() : kDesignedScaleHeight;
}

int64_t QtShellWindows::MainHandle() const {
  Main1* m = main1();
  return m ? static_cast<int64_t>(m->winId()) : 0;
}

void QtShellWindows::SetTimerEnabled(int timer, bool on) {
  // TimerN counts from 1 and throws outside 1 to 4, hence the range test before it.
  if (Main1* m = main1(); m && timer >= 1 && timer <= 4) m->TimerN(timer).SetEnabled(on);
  // Mirrored into the shared state even when there is no main window to hold the timer.
  if (timer == 2) s_.acq.Timer2Enabled = on ? 1 : 0;
}

bool QtShellWindows::TimerEnabled(int timer) const {
  Main1* m = main1();
  return m && timer >= 1 && timer <= 4 && m->TimerN(timer).Enabled();
}

void QtShellWindows::PlaceWeightLabel() {
  Main1* m = main1();
  if (!m) return;
  // On a 640 by 444 area the label goes to 280, 414: its left edge 40 left of the middle and its
  // top 30 above the bottom.
  if (ui::Label* weight = m->Label1.Find(7)) weight->Move(m->ScaleWidth() * 0.5 - 40, m->ScaleHeight() - 30);
}

void QtShellWindows::PlaceMainPicture(double left, double top, double width, double height) {
  Main1* m = main1();
  if (!m) return;
  m->Piicture1->Move(left, top, width > 0 ? width : -1, height > 0 ? height : -1);
  // Puts the picture beneath its sibling controls, so the labels lying over it stay visible.
  m->Piicture1->lower();
}

void QtShellWindows::ClearMainPicture() {
  Main1* m = main1();
  if (!m) return;
  // Drops the stored picture as well as the drawing; SetMainPictureFile leaves the drawing alone.
  m->picture().SetPicture(std::nullopt);
  m->picture().Cls();
  m->Piicture1->update();
}

void QtShellWindows::SetMainPictureBack(int32_t colour) {
  Main1* m = main1();
  if (!m) return;
  // The raster and the widget each keep a back colour, so both are set to stay alike.
  m->picture().SetBackColor(static_cast<raster::Colour>(colour));
  m->Piicture1->SetBackColor(static_cast<uint32_t>(colour));
  m->Piicture1->update();
}

void QtShellWindows::SetMainPictureFile(const std::string& path) {
  Main1* m = main1();
  if (!m) return;
  // An empty path removes the picture, whereas a file that cannot be loaded leaves the present one
  // in place.
  if (path.empty()) {
    m->picture().SetPicture(std::nullopt);
  } else if (auto picture = raster::LoadPictureFile(path)) {
    m->picture().SetPicture(std::move(*picture));
  }
  m->Piicture1->update();
}

void QtShellWindows::FocusMainPicture() {
  if (Main1* m = main1()) m->Piicture1->SetFocus();
}

void QtShellWindows::RepaintMain() {
  if (Main1* m = main1()) m->Refresh();
}

void QtShellWindows::RefreshToolBar() {
  if (ui::Form* f = Window("main14")) f->Refresh();
}

void QtShellWindows::ApplyDisplay(const ProportionDisplay& d) {
  // Loads no window: updates for one that is not there are simply skipped. Only the main window's
  // labels may be moved; the others get false for place.
  if (auto* main11 = dynamic_cast<Main11*>(Window("main11"))) main11->Apply(d.main11);
  if (Main1* m = main1()) {
    for (int i = 0; i < static_cast<int>(d.main1.Label1.size()); ++i)
      ApplyLabel(m->Label1.Find(i), d.main1.Label1[static_cast<std::size_t>(i)], true);
    if (d.main1.PictureToolTip) m->Piicture1->SetToolTipText(vb::AnsiToUtf8(*d.main1.PictureToolTip));
  }
  ApplyLabel(FindLabel(Window("main12"), "llb1", 2), d.main12_llb1_2, false);
  for (int i = 0; i < 2; ++i)
    ApplyLabel(FindLabel(Window("main16"), "Label9", i), d.main16_Label9[static_cast<std::size_t>(i)], false);
}

void QtShellWindows::PrintMain() {
  if (Main1* m = main1()) m->PrintForm();
}

void QtShellWindows::ShowStatus(const std::string& text) {
  Main1* m = main1();
  if (!m) return;
  ui::Label& status = m->Label2(0);
  status.SetCaption(text);
  // Empty text hides the status line, so no blank label is left over the picture.
  status.SetVisible(!text.empty());
}

}  // namespace dorva::shell
