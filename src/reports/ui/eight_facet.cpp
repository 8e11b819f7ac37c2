#include "reports/ui/eight_facet.h"

#include "platform/ui/shapes.h"

namespace dorva::reports {

namespace {
constexpr int kCell = 480, kHeight = 240;
}  // namespace

FacetWindow::FacetWindow(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx,
                         const std::string& caption, int width, int height)
    : ReportWindow(forms, name, ctx, caption, width, height) {}

void FacetWindow::Header(int y, const int (&x)[4]) {
  for (int i = 0; i < 4; ++i) {
    const int right = i < 3 ? x[i + 1] : x[i] + 1300;
    Place(Label2, i, x[i], y, right - x[i] - 80, kHeight, kBlue);
    if (i > 0) (new ui::Line(*this, "Line1", i))->SetEnds(x[i] - 40, y - 60, x[i] - 40, y + kHeight + 60);
  }
}

void FacetWindow::Headings(int y, int first, const Columns& c) {
  Place(Label1, first, c.caption_x, y, 600, kHeight, kRed).SetCaption("Para");
  for (int k = 1; k <= 8; ++k)
    Place(Label1, first + k, c.first + 120 + kCell * (k - 1), y, kCell - 120, kHeight, kRed).SetCaption(std::to_string(k));
  const char* stats[] = {"Avrg", "Min", "Max"};
  const int x[] = {c.avrg, c.min, c.max};
  for (int i = 0; i < 3; ++i) Place(Label1, first + 9 + i, x[i], y, kCell, kHeight, kMidGreen).SetCaption(stats[i]);
}

void FacetWindow::Rows(const std::vector<Row>& rows, const Columns& c) {
  for (const Row& r : rows) {
    Place(Label1, r.caption_index, c.caption_x, r.y, c.first - c.caption_x, kHeight, kBlue).SetCaption(r.caption);
    for (int j = 0; j < 8; ++j) Place(field, r.half ? r.base - j : r.base + j, c.first + kCell * j, r.y, kCell, kHeight);
    const std::pair<int, int> stats[] = {{r.avrg, c.avrg}, {r.min, c.min}, {r.max, c.max}};
    for (const auto& [index, x] : stats)
      if (index >= 0) Place(field1, index, x, r.y, kCell, kHeight);
  }
}

void FacetWindow::TotalHeightRow(int y, int caption_index, const Columns& c, int avrg) {
  Place(Label1, caption_index, c.caption_x, y, c.first - c.caption_x, kHeight, kBlue).SetCaption("Tot-Hgt");
  Place(field, 8, c.first, y, 3 * kCell, kHeight);
  Place(field, 12, c.first + 4 * kCell, y, 3 * kCell, kHeight);
  for (int i : {9, 10, 11, 13, 14, 15}) Place(field, i, c.first + kCell * (i - 8), y, kCell, kHeight).SetVisible(false);
  Place(field1, avrg, c.avrg, y, kCell, kHeight);
  Place(field1, avrg + 1, c.min, y, kCell, kHeight);
  Place(field1, avrg + 2, c.max, y, kCell, kHeight);
}

void FacetWindow::BottomLines(int break_y, int culet_y, int first) {
  struct CaptionPlace {
    const char* text;
    int x, y;
  };
  const CaptionPlace captions[] = {{"Girdle-Break", 0, break_y}, {"L/D-Ratio", 1800, break_y}, {"Cul-Opn", 0, culet_y},
                              {"Cul-Off", 1440, culet_y},    {"Tbl-Off", 2760, culet_y},  {"Star/Upper", 4080, culet_y}};
  int index = first;
  for (const CaptionPlace& c : captions) Place(Label1, index++, c.x, c.y, 1000, kHeight, kBlue).SetCaption(c.text);
  Place(Label1, index, 5520, culet_y, 120, kHeight, kBlue).SetCaption(" :");
  struct Cell {
    int index, x, y, w;
  };
  const Cell cells[] = {{38, 1080, break_y, 700}, {39, 2760, break_y, 3400}, {33, 960, culet_y, 460},
                        {34, 2280, culet_y, 460}, {35, 3600, culet_y, 460},  {36, 5160, culet_y, 340},
                        {37, 5640, culet_y, 600}};
  for (const Cell& c : cells) Place(field1, c.index, c.x, c.y, c.w, kHeight);
}

void FacetWindow::Apply(const FacetReportTexts& t) {
  for (auto& [index, label] : field) {
    label->SetForeColor(kBlack);
    label->SetBackColor(kWhite);
    if (const auto& text = t.field[static_cast<std::size_t>(index)]) SetText(*label, *text);
  }
  for (auto& [index, label] : field1) {
    label->SetForeColor(kBlack);
    label->SetBackColor(kWhite);
    if (const auto& text = t.field1[static_cast<std::size_t>(index)]) SetText(*label, *text);
  }
  for (int i = 0; i < 4; ++i) SetText(Label2(i), t.label2[static_cast<std::size_t>(i)]);
  for (const auto& [index, caption] : t.captions)
    if (ui::Label* l = Label1.Find(index)) l->SetCaption(caption);
  for (int index : t.hidden_captions)
    if (ui::Label* l = Label1.Find(index)) l->SetVisible(false);
  if (t.table_row_hidden) {
    for (int i = 16; i <= 23; ++i) field(i).SetVisible(false);
    for (int i = 6; i <= 8; ++i) field1(i).SetVisible(false);
  }
}

void FacetWindow::ShowGirdleBandRows() {
  FacetReportTexts t;
  dorva::reports::ShowGirdleBandRows(ctx().s, t);
  for (std::size_t i = 0; i < t.field.size(); ++i)
    if (t.field[i])
      if (ui::Label* l = field.Find(static_cast<int>(i))) SetText(*l, *t.field[i]);
}

void FacetWindow::ShowFacetSweepTable() {
  FacetReportTexts t;
  dorva::reports::ShowFacetSweepTable(ctx().s, t);
  for (std::size_t i = 0; i < t.field.size(); ++i)
    if (t.field[i])
      if (ui::Label* l = field.Find(static_cast<int>(i))) SetText(*l, *t.field[i]);
}

// ---- EIGHT1 ----

Eight1::Eight1(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx)
    : FacetWindow(forms, name, ctx, "8-Facets Report", 6285, 5340) {
  Header(240, {120, 1680, 3600, 4920});
  const Columns c{0, 840, 4800, 5280, 5760};
  Headings(720, 0, c);
  Rows({{1080, 21, "Dia-mm", 0, false, 0, 1, 2}}, c);
  TotalHeightRow(1320, 22, c, 3);
  Rows({{1560, 23, "Tbl-%", 16, false, 6, 7, 8},
        {1800, 24, "Crn-H", 24, false, 9, 10, 11},
        {2040, 25, "Crn-*", 32, false, 12, 13, 14},
        {2280, 26, "G-Bzl", 40, false, 15, 16, 17},
        {2520, 27, "G-Hlv", 48, false, 18, 19, 20},
        {2760, 28, "G-Min", 56, false, -1, -1, -1},
        {3000, kEight1SecondGirdleMinimum, "G-Min", 64, false, 21, 22, 23},
        {3240, 30, "Pav-%", 72, false, 24, 25, 26},
        {3480, 31, "Pav-*", 80, false, 27, 28, 29},
        {3720, 32, "Twist", 88, false, 30, 32, 31}},
       c);
  BottomLines(4200, 4680, 12);
  AddPrintMenu();
  AddExitMenu([this] { FacetReportExit(this->ctx().s); });
  FinishLayout();
}

void Eight1::OnLoad() { Apply(LoadEightFacetReport(ctx().s, vb::Now())); }

// ---- EIGHT2 ----

Eight2::Eight2(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx)
    : FacetWindow(forms, name, ctx, "16-Facets Report", 6555, 4275) {
  Header(240, {120, 1680, 3600, 4920});
  const Columns upper{120, 1200, 5160, 5640, 6120};
  Headings(720, 30, upper);
  Rows({{1080, 0, "Dia-bzl", 0, false, 0, 1, 2},
        {1320, 2, "Dia-hlf", 103, true, 40, 41, 42},
        {1560, 3, "Crn-bzl", 24, false, 9, 10, 11},
        {1800, 4, "Crn-hlf", 111, true, 43, 44, 45},
        {2040, kEight2GirdleBezel, "Grd-Bzl", 40, false, 15, 16, 17},
        {2280, kEight2GirdleHalf, "Grd-Hlv", 48, false, 18, 19, 20},
        {2520, 6, "Crn-* Bzl", 32, false, 12, 13, 14},
        {2760, 7, "Crn-* Hlf", 119, true, 46, 47, 48},
        {3000, 8, "Pav-* Bzl", 80, false, 27, 28, 29},
        {3240, 9, "Pav-*-Hlf", 135, true, 52, 53, 54},
        {3480, 10, "Pav-%-bzl", 72, false, 24, 25, 26},
        {3720, kEight2Table, "Tbl-%", 16, false, 6, 7, 8}},
       upper);
  TotalHeightRow(3960, 11, upper, 3);
  // Below the client area: shown and printed only in an enlarged window.
  const Columns lower{0, 960, 4920, 5400, 5880};
  Rows({{5760, 12, "Twist", 88, false, 30, 32, 31},
        {7200, kEight2GirdleMinimum1, "G-Min", 56, false, 21, 22, 23},
        {7440, kEight2GirdleMinimum2, "G-Min", 64, false, -1, -1, -1},
        {7800, 20, "G-B-2nd", 120, false, 49, 50, 51}},
       lower);
  BottomLines(6240, 6720, 13);
  AddPrintMenu();
  AddExitMenu([this] { FacetReportExit(this->ctx().s); });
  FinishLayout();
}

void Eight2::OnLoad() { Apply(LoadSixteenFacetReport(ctx().s, vb::Now())); }

}  // namespace dorva::reports
