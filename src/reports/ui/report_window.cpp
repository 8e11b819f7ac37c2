/*
 * Gives the report windows their common base: the constructor sets up a white form, Place and the
 * menu helpers fill it, and FinishLayout ends the building. Both Place overloads send the font
 * through SetFont, which swaps the legacy name for its twin. The menu handlers keep the window's
 * this pointer and work on that one window.
 */
#include "reports/ui/report_window.h"

#include "platform/runtime/vb_text.h"
#include "platform/ui/legacy_fonts.h"
#include "platform/ui/shapes.h"

namespace dorva::reports {

// The base constructor runs before a derived one places labels, so the font twins are in place by
// the first SetFont.
ReportWindow::ReportWindow(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx,
                           const std::string& caption, int client_width, int client_height)
    : ui::Form(forms, name), ctx_(ctx), client_width_(client_width), client_height_(client_height) {
  ui::InstallLegacyFontTwins();
  SetCaption(caption);
  SetBackColor(kWhite);
  SetClientSize(client_width, client_height);
}

void ReportWindow::SetFont(ui::Label& label, const LabelFont& font) {
  QFont f(QString::fromStdString(ui::LegacyFontTwin(font.name)));
  f.setPointSizeF(font.size);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  label.setFont(f);
}

ui::Label& ReportWindow::Place(ui::ControlArray<ui::Label>& array, int index, int x, int y, int w, int h,
                               uint32_t fore, LabelFont font) {
  ui::Label& l = array.Create(*this, index);
  l.Move(x, y, w, h);
  l.SetUseMnemonic(false);
  l.SetBackColor(kWhite);
  l.SetForeColor(fore);
  SetFont(l, font);
  return l;
}

// Overwrites the pointer it is given, so a second call with the same one loses the first label.
ui::Label& ReportWindow::Place(ui::Label*& single, const std::string& name, int x, int y, int w, int h,
                               uint32_t fore, LabelFont font) {
  single = new ui::Label(*this, name);
  single->Move(x, y, w, h);
  single->SetUseMnemonic(false);
  single->SetBackColor(kWhite);
  single->SetForeColor(fore);
  SetFont(*single, font);
  return *single;
}

void ReportWindow::SetText(ui::Label& label, const std::string& ansi) { label.SetCaption(vb::AnsiToUtf8(ansi)); }

ui::Menu& ReportWindow::AddPrintMenu(const std::string& name) {
  ui::Menu& m = AddMenu(name, "&Print");
  m.OnClick = [this] { PrintClient(); };
  return m;
}

ui::Menu& ReportWindow::AddExitMenu(std::function<void()> before) {
  ui::Menu& m = AddMenu("exit", "E&xit");
  m.OnClick = [this, before = std::move(before)] {
    if (before) before();
    // Unload comes last, so the exit step still finds the window loaded.
    this->forms().Unload(Name());
  };
  return m;
}

void ReportWindow::FinishLayout() {
  SetClientSize(client_width_, client_height_);
  // raise() lifts widgets that already exist; a label placed after this call would cover the lines
  // again.
  for (QWidget* w : client()->findChildren<QWidget*>())
    if (dynamic_cast<ui::Line*>(w) || dynamic_cast<ui::Shape*>(w)) w->raise();
}

bool ReportWindow::PrintClient() { return ctx_->printer.Print(*this, ctx_->op); }

}  // namespace dorva::reports
