#include "reports/ui/fourpln.h"

#include "platform/ui/shapes.h"
#include "reports/four_plans.h"

namespace dorva::reports {

namespace {

constexpr uint32_t kLightYellow = 0x80FFFF, kCyan = 0xFFFF00;
constexpr int kRowY[] = {480, 840};
constexpr int kColumnX[] = {960, 1920, 2640, 3360, 4080, 4800};

ui::Label& Heading(ui::Label& l) {
  l.SetBackColor(kLightYellow);
  return l;
}

}  // namespace

FourPln::FourPln(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx)
    : ReportWindow(forms, name, ctx, "Four-Plans", 5595, 1545) {
  SetMaxButton(false);
  Heading(Place(Label1, 0, 120, 120, 612, 252)).SetCaption("Param");
  Heading(Place(Label1, 1, 120, kRowY[0], 612, 252)).SetCaption("Plan-1");
  Heading(Place(Label1, 2, 120, kRowY[1], 612, 252)).SetCaption("Plan-2");
  Heading(Place(Label1, 5, 120, 1320, 612, 252)).SetCaption("Overall");
  const char* const columns[] = {"Shape", "Cut", "Dia", "Tot-Hgt", "Wt-Crt", "Price"};
  for (int c = 0; c < 6; ++c)
    Heading(Place(Label1, 6 + c, kColumnX[c], 120, c == 0 ? 852 : 612, 252)).SetCaption(columns[c]);
  // Only Plan-1 and Plan-2 have a row; slots 2 and 3 count in the totals.
  for (int slot = 0; slot < 2; ++slot)
    for (int c = 0; c < 6; ++c)
      Place(Label2, slot + 4 * c, kColumnX[c], kRowY[slot], c == 0 ? 852 : 612, 252, kBlue).SetCaption("Round");
  Place(Label2, 24, 3960, 1320, 612, 252, kBlue).SetCaption("Round");
  Place(Label2, 25, 4680, 1320, 612, 252, kBlue).SetCaption("Round");
  (new ui::Line(*this, "Line1", 0))->SetEnds(840, 120, 840, 1440);
  (new ui::Line(*this, "Line1", 1))->SetEnds(360, 360, 5520, 360);
  (new ui::Line(*this, "Line1", 2))->SetEnds(240, 1200, 5400, 1200);
  AddPrintMenu("prnt");
  AddExitMenu();
  FinishLayout();
}

void FourPln::OnLoad() {
  std::array<double, 4> prices{};
  for (int i = 0; i < 4; ++i) prices[static_cast<std::size_t>(i)] = ctx().host.PlanPrice(i);
  const FourPlansTexts t = LoadFourPlans(ctx().s, prices);
  for (int i = 0; i < 26; ++i)
    if (t.label2[static_cast<std::size_t>(i)] && Label2.Exists(i)) SetText(Label2(i), *t.label2[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 2; ++i) SetText(Label1(i + 1), t.row_heading[static_cast<std::size_t>(i)]);
  for (int k = 0; k < 6; ++k) {
    ui::Label& cell = Label2(t.marked + 4 * k);
    cell.SetForeColor(kRed);
    cell.SetBackColor(kCyan);
  }
  Label1(t.marked + 1).SetForeColor(kRed);
  Label1(t.marked + 1).SetBackColor(kCyan);
}

}  // namespace dorva::reports
