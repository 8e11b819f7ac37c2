/*
 * Lays out a printable page of labels at fixed places and fills it from the shared state. The
 * constructor creates the labels, with DataPlace working out where each data label goes, and
 * OnLoad writes the texts that LoadFancyReport returns, index by index. The menus and the button
 * then print the page or change a font.
 */
#include "reports/ui/marqu.h"

#include "reports/fancy_report.h"

namespace dorva::reports {

namespace {

struct Place3 {
  int x, y, w;
  bool bold, italic;
};

// The data block: the first two rows laid out one by one, then four
// columns 1200 twips apart, a row every 240 twips.
Place3 DataPlace(int i) {
  static const Place3 first[] = {{0, 0, 1180, false, false},     {1200, 0, 2020, false, false},
                                 {3240, 0, 700, false, false},   {3960, 0, 940, false, false},
                                 {0, 240, 580, false, false},    {600, 240, 580, false, false},
                                 {1200, 240, 2620, false, false}, {3840, 240, 1060, false, false}};
  if (i < 8) return first[i];
  if (i == 32) return {3840, 2040, 1065, false, false};
  // Entries 8 to 31 form six rows of four. Entry 14 gives k = 6, so column 2 and row 1: x 2400, y
  // 480 + 240 = 720. Entry 32 is placed by hand above, since this rule would start a seventh row
  // for it.
  const int k = i - 8;
  const int col = k % 4, row = k / 4;
  const bool bold = i == 9 || i == 11 || i == 31;
  return {1200 * col, 480 + 240 * row, col == 3 ? 1300 : 1215, bold || i == 10, i == 10};
}

}  // namespace

Marqu::Marqu(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx)
    : ReportWindow(forms, name, ctx, "Fancy Shape Facet Angle / Location", 4905, 5250) {
  for (int i = 0; i <= 32; ++i) {
    const Place3 p = DataPlace(i);
    // The narrow face keeps the four-column block's texts within their columns.
    Place(Label3, i, p.x, p.y, p.w, 240, kBlack, {"Arial Narrow", 8.25, p.bold, p.italic}).SetBackStyle(0);
  }
  for (int i = 0; i <= 8; ++i) Place(Label2, i, 120, 2520 + 240 * i, 4700, 240, kBlack, {"Times New Roman", 9});
  Place(Label2, 9, 120, 2040, 1780, 360, kBlack, {"MS Sans Serif", 13.5});
  Place(Label2, 10, 1920, 2040, 1900, 360, kBlack, {"MS Sans Serif", 12});
  Command1 = new ui::CommandButton(*this, "Command1");
  Command1->SetCaption("&PRINT");
  Command1->Move(1800, 4800, 1932, 372);
  Command1->OnClick = [this] { PrintWithoutButton(); };
  AddPrintMenu();
  AddMenu("font", "&Font").OnClick = [this] { ChooseFont(); };
  AddExitMenu();
  FinishLayout();
}

void Marqu::OnLoad() {
  const FancyReportTexts t = LoadFancyReport(ctx().s);
  for (std::size_t i = 0; i < t.label2.size(); ++i) {
    ui::Label& l = Label2(static_cast<int>(i));
    // A missing text leaves the label as it is, while the visibility is set either way.
    if (t.label2[i]) SetText(l, *t.label2[i]);
    l.SetVisible(t.label2_visible[i]);
  }
  for (std::size_t i = 0; i < t.label3.size(); ++i)
    if (t.label3[i]) SetText(Label3(static_cast<int>(i)), *t.label3[i]);
}

void Marqu::PrintWithoutButton() {
  Command1->SetVisible(false);
  PrintClient();
  Command1->SetVisible(true);
}

// The dialog opens with the font of Label3(11). A cancel changes neither the printer's font nor
// the label's.
void Marqu::ChooseFont() {
  ReportWindowContext& c = ctx();
  ui::Label& cls = Label3(11);
  const QFont shown = cls.font();
  const auto chosen =
      c.op.ChooseFont({"Font", shown.family().toStdString(), shown.pointSizeF(), shown.bold(), shown.italic()});
  if (!chosen) return;
  c.printer.font = *chosen;
  QFont f(QString::fromStdString(chosen->name));
  // QFont takes only sizes above zero, so any other size leaves the default one.
  if (chosen->size > 0) f.setPointSizeF(chosen->size);
  f.setBold(chosen->bold);
  f.setItalic(chosen->italic);
  cls.setFont(f);
}

}  // namespace dorva::reports
