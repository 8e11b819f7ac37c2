/*
 * Hands the current stone to the station's calculator and shows the text that comes back. Loading
 * the window restores its stored place, clears the old exchange file and hands over a fresh one;
 * unloading stores the place again. DDiamcWindow reaches the window by its form name for callers
 * outside, loading it when needed.
 */
#include "records/ui/ddiamc.h"

#include <cmath>
#include <filesystem>

#include "platform/runtime/vb_number.h"
#include "platform/ui/forms.h"
#include "platform/ui/menu.h"
#include "records/stone_paths.h"

namespace dorva::records {

namespace fs = std::filesystem;

// ctx is dereferenced at once and must not be null.
DDiamc::DDiamc(ui::Forms& forms, std::string name, RecordsContext* ctx) : Form(forms, std::move(name)), ctx_(*ctx) {
  SetCaption("Diamond Calulator - Dorva");
  Move(kDesignLeft, kDesignTop, kDesignWidth, kDesignHeight);
  Diamcalcdorva1 = new ui::Label(*this, "Diamcalcdorva1");
  Diamcalcdorva1->SetWordWrap(true);
  Diamcalcdorva1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Diamcalcdorva1->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Keeps an "&" in the caption visible instead of turning it into an underlined shortcut letter.
  Diamcalcdorva1->SetUseMnemonic(false);
  Diamcalcdorva1->SetBackColor(0xFFFFFF);
  Diamcalcdorva1->SetBorderStyle(1);
  Diamcalcdorva1->SetBackStyle(1);
  mnuRefresh = &AddMenu("mnuRefresh", "&Refresh");
  mnuRefresh->OnClick = [this] { Refresh(); };
  mnuOnTop = &AddMenu("mnuOnTop", "&Always on Top");
  mnuOnTop->OnClick = [this] { FlipOnTop(); };
  OnResize();
}

void DDiamc::LoadFile(const std::string& path) {
  handed_ = path;
  Diamcalcdorva1->SetCaption(HandToStationCalculator(ctx_, path, program_pid_));
}

void DDiamc::ReadData() {
  // The values come as top, left, height, width. A shorter list sets only what it has, and the
  // design size from the constructor stands for the rest.
  const CalculatorPlace place = ReadCalculatorPlace(ctx_);
  // Halves go to the even neighbour: 100.5 becomes 100 and 101.5 becomes 102.
  const auto twips = [](float v) { return static_cast<int>(vb::RoundHalfEven(static_cast<double>(v))); };
  const std::size_t n = place.values.size();
  if (n > 0) SetTop(twips(place.values[0]));
  if (n > 1) SetLeft(twips(place.values[1]));
  if (n > 2) SetHeight(twips(place.values[2]));
  if (n > 3) SetWidth(twips(place.values[3]));
  OnResize();
}

void DDiamc::OnLoad() {
  ReadData();
  std::error_code ec;
  // Removed before Refresh, so a failed write does not leave an earlier stone's file in its place.
  // A missing file is no error here.
  fs::remove(ProgramFile(ctx_.paths, kCalculatorExchangeFile), ec);
  Refresh();
}

void DDiamc::Refresh() {
  Result<fs::path> written = WriteCalculatorFile(ctx_);
  if (!written) {
    ctx_.op.Tell(written.error().message, kCalculatorTitle, Icon::Exclamation);
    return;
  }
  LoadFile(written->string());
}

void DDiamc::OnUnload(bool&) {
  // The order must stay the one ReadData takes the values in.
  if (Status s = WriteCalculatorPlace(ctx_, static_cast<float>(Top()), static_cast<float>(Left()),
                                      static_cast<float>(Height()), static_cast<float>(Width()));
      !s)
    ctx_.op.Tell(s.error().message, kCalculatorTitle, Icon::Exclamation);
}

void DDiamc::OnResize() {
  // Leaves a margin of 50 and stops at 0: a scale width of 30 gives 0, not -20.
  const double w = std::max(0.0, ScaleWidth() - 50), h = std::max(0.0, ScaleHeight() - 50);
  Diamcalcdorva1->Move(0, 0, w, h);
}

void DDiamc::OnKeyPress(int& key_ascii) { ctx_.services.CharKeyCommand(key_ascii); }

void DDiamc::OnKeyUp(int& key_code, int shift) { ctx_.services.HotKeyCommand(key_code, shift); }

// The check mark decides; a click turns it over first.
void DDiamc::FlipOnTop() {
  mnuOnTop->SetChecked(!mnuOnTop->Checked());
  SetAlwaysOnTop(mnuOnTop->Checked());
}

void DDiamcWindow::Show() { forms_.Show("DDiamc"); }

void DDiamcWindow::Unload() {
  if (forms_.IsLoaded("DDiamc")) forms_.Unload("DDiamc");
}

void DDiamcWindow::LoadFile(const std::string& path) {
  // A window loaded now has handed its own fresh file over already.
  const bool was_loaded = forms_.IsLoaded("DDiamc");
  // Load brings the window in when it is not there yet; only one that was open before still needs
  // the new path.
  if (!forms_.Load("DDiamc") || !was_loaded) return;
  if (auto* w = dynamic_cast<DDiamc*>(forms_.Find("DDiamc"))) w->LoadFile(path);
}

}  // namespace dorva::records
