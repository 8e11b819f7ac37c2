/*
 * Lays out the polish report from coordinate tables and fills it when the window loads. The
 * constructor builds the frame, the captions and the empty fields in that order; OnLoad then asks
 * LoadPolishReport for the texts and spreads them over the labels. Field indices are the link
 * between the two halves: the index a label is placed under is the index its text is looked up by.
 */
#include "reports/ui/vemor1.h"

#include "platform/runtime/vb_text.h"
#include "reports/polish_report.h"

namespace dorva::reports {

namespace {

// Row tops, 240 twips apart. The first nine go with kFieldRows; the tenth, 3240, is the Grd-AVG
// row, whose fields 58 to 60 are placed one by one in BuildFields.
constexpr int kRows[] = {1080, 1320, 1560, 1800, 2040, 2280, 2520, 2760, 3000, 3240};
constexpr int kCut = 1440, kAvg = 2160, kMin = 2760, kMax = 3360, kUnit = 3840, kDev = 4320, kSym = 4920;

// A cell reaches to the next column.
int CellWidth(int x) {
  // The last entry, 5400, is the right edge of the green frame (120 + 5280). The 20 twips taken
  // off keep neighbours apart: kCut gives 2160 - 1440 - 20 = 700, kSym gives 5400 - 4920 - 20 =
  // 460. The loop stops one short of the end because it reads columns[i + 1]. An x that starts no
  // column gets 580.
  const int columns[] = {kCut, kAvg, kMin, kMax, kUnit, kDev, kSym, 5400};
  for (int i = 0; i < 7; ++i)
    if (columns[i] == x) return columns[i + 1] - x - 20;
  return 580;
}

struct CaptionLabel {
  int index, x, y, w;
  const char* text;
  uint32_t fore;
  LabelFont font;
};

constexpr LabelFont kBold{"MS Sans Serif", 8.25, true};
constexpr LabelFont kBold12{"MS Sans Serif", 12, true};

// The statistics rows: the field of each column (-1: none in that column).
struct FieldRow {
  int cut, avg, min, max, dev, sym;
};
// Entry r is drawn at kRows[r], so the order must follow the captions from Diameter down to
// Girdle. The -1 in the Tot Height row leaves the Min column to field 46, which has its own width.
constexpr FieldRow kFieldRows[] = {{5, 4, 2, 3, 1, 0},       {11, 10, 8, 9, 7, 6},     {17, 16, 14, 15, 13, 12},
                                   {23, 22, 20, 21, 19, 18}, {29, 28, 26, 27, 25, 24}, {35, 34, 32, 33, 31, 30},
                                   {47, 45, -1, 44, 43, 42}, {68, 63, 64, 65, 66, 67}, {41, 40, 38, 39, 37, 36}};

}  // namespace

// FinishLayout has to stay last: BuildFrame makes the lines before the labels exist, and the menus
// come after both.
Vemor1::Vemor1(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx)
    : ReportWindow(forms, name, ctx, "Standard  Report for Finished Diamond", 5490, 5535) {
  BuildFrame();
  BuildCaptions();
  BuildFields();
  AddPrintMenu();
  AddExitMenu();
  FinishLayout();
}

void Vemor1::BuildFrame() {
  auto* shape1 = new ui::Shape(*this, "Shape1");
  shape1->Move(0, 0, 5532, 396);
  int n = 0;
  // The header labels of BuildCaptions fit these lines: each starts 120 twips after a line or the
  // left edge, and the first three end 20 before the next line, as in 1800 + 1420 = 3220 against
  // 3240.
  for (int x : {1680, 3240, 4320}) (new ui::Line(*this, "Line1", n++))->SetEnds(x, 0, x, 396);
  auto* frame = new ui::Shape(*this, "Shape2");
  frame->Move(120, 600, 5280, 3000);
  frame->SetBorderColor(kGreen);
  auto* under = new ui::Line(*this, "Line2", 0);
  under->SetEnds(120, 960, 5400, 960);
  under->SetBorderColor(kGreen);
  auto* split = new ui::Line(*this, "Line2", 1);
  split->SetEnds(1320, 600, 1320, 3600);
  split->SetBorderColor(kGreen);
}

void Vemor1::BuildCaptions() {
  // Captions 37 and 38, at y 5760 and 8760, lie below the designed client height of 5535, as do
  // fields 55, 61, 62 and 69.
  const CaptionLabel captions[] = {
      {0, 240, 720, 1000, "Parameter", kRed, kBold},  {1, 1560, 720, 560, "Cut", kRed, kBold},
      {2, kAvg, 720, 560, "Avg", kRed, kBold},        {3, kMin, 720, 560, "Min", kRed, kBold},
      {4, kMax, 720, 560, "Max", kRed, kBold},        {5, kDev, 720, 560, "Dev", kRed, kBold},
      {6, kSym, 720, 460, "Sym", kRed, kBold},        {7, 240, 1080, 1060, "Diameter", kBlue, kBold},
      {8, 240, 1320, 1060, "Crn-Ang", kBlue, kBold},  {9, 240, 1560, 1060, "Crn-Hgt", kBlue, kBold},
      {10, 240, 1800, 1060, "Pav-Ang", kBlue, kBold}, {16, 240, 2040, 1060, "Pav Depth ", kBlue, kBold},
      {17, 240, 2280, 1060, "Table ", kBlue, kBold},  {25, 240, 2520, 1060, "Tot Height", kBlue, kBold},
      {11, 240, 2760, 1060, "Grd-Bzl", kBlue, kBold}, {12, 240, 3000, 1060, "Girdle", kBlue, kBold},
      {13, 240, 3240, 1060, "Grd-AVG", kBlue, kBold}, {14, kUnit, 1080, 460, " mm", kBlack, {}},
      {15, kUnit, 1320, 460, "*", kBlack, {}},        {18, kUnit, 1560, 460, "%", kBlack, {}},
      {19, kUnit, 1800, 460, "*", kBlack, {}},        {20, kUnit, 2040, 460, "%", kBlack, {}},
      {21, kUnit, 2280, 460, "%", kBlack, {}},        {22, kUnit, 2520, 460, "%", kBlack, {}},
      {23, kUnit, 2760, 460, "%", kBlack, {}},        {24, kUnit, 3000, 460, "%", kBlack, {}},
      {26, 120, 3720, 1180, "Over-All", kRed, kBold12}, {27, 360, 4080, 940, "Cul-Off", kBlue, kBold},
      {28, 3240, 4080, 940, "Tbl-Off", kBlue, kBold}, {29, 120, 4440, 940, "Girdle Brk", kBlue, kBold},
      {30, 1920, 4440, 940, "L/D-Ratio", kBlue, kBold}, {31, 1320, 4800, 700, "Dia", kDarkRed, kBold},
      {32, 2040, 4800, 800, "T-Dep", kDarkRed, kBold}, {33, 2880, 4800, 800, "C-Hgt", kDarkRed, kBold},
      {34, 3720, 4800, 800, "P-Hgt", kDarkRed, kBold}, {35, 4560, 4800, 800, "G-hgt", kDarkRed, kBold},
      {36, 120, 5160, 1180, "In MM", kBlue, kBold},   {37, 2880, 5760, 200, ":", kBlack, {}},
      {38, 1560, 8760, 1060, "Cul-Open", kBlue, kBold},
  };
  for (const CaptionLabel& c : captions) Place(Label1, c.index, c.x, c.y, c.w, c.font.size > 10 ? 300 : 240, c.fore, c.font).SetCaption(c.text);
  const int header_x[] = {120, 1800, 3360, 4440}, header_w[] = {1540, 1420, 940, 1040};
  for (int i = 0; i < 4; ++i) Place(Label2, i, header_x[i], 120, header_w[i], 240, kBlue);
  // Place paints the back white, so the back colour has to be set after it.
  Place(Label3, "Label3", 2160, 3720, 1500, 300, kRed, kBold12).SetBackColor(0xC0FFFF);  // RGB 255, 255, 192
}

void Vemor1::BuildFields() {
  for (std::size_t r = 0; r < std::size(kFieldRows); ++r) {
    const FieldRow& f = kFieldRows[r];
    const int y = kRows[r];
    const std::pair<int, int> cells[] = {{f.cut, kCut}, {f.avg, kAvg}, {f.min, kMin}, {f.max, kMax},
                                         {f.dev, kDev}, {f.sym, kSym}};
    for (const auto& [index, x] : cells)
      if (index >= 0) Place(field, index, x, y, CellWidth(x), 240);
  }
  Place(field, 46, kMin, 2520, 1060, 240);  // wide: the height in mm
  Place(field, 58, 1440, 3240, 1180, 240);
  Place(field, 59, 2640, 3240, 1180, 240);
  Place(field, 60, 3840, 3240, 1180, 240);
  struct Cell {
    int index, x, y, w;
    LabelFont font;
  };
  // The 12 point fields get a height of 300 twips instead of 240, like the 12 point captions.
  const Cell below[] = {{49, 1320, 3720, 820, kBold12}, {48, 4920, 3720, 500, kBold12}, {56, 1320, 4080, 1800, {}},
                        {57, 4200, 4080, 1200, {}},      {70, 1080, 4440, 800, {}},     {71, 2880, 4440, 2600, {}},
                        {50, 1320, 5160, 800, {}},       {51, 2160, 5160, 800, {}},     {52, 3000, 5160, 800, {}},
                        {53, 3840, 5160, 800, {}},       {54, 4680, 5160, 800, {}},     {61, 3960, 5760, 580, {}},
                        {62, 4560, 5760, 580, {}},       {69, 480, 5760, 1200, {}},     {55, 2640, 8760, 1800, {}}};
  for (const Cell& c : below) Place(field, c.index, c.x, c.y, c.w, c.font.size > 10 ? 300 : 240, kBlack, c.font);
}

void Vemor1::OnLoad() {
  ReportWindowContext& c = ctx();
  const PolishReportTexts t = LoadPolishReport(c.s, c.host, vb::Now());
  for (auto& [index, label] : field) {
    label->SetForeColor(kBlack);
    label->SetBackColor(kWhite);
    // The highest index placed is 71, so the report's field list must reach that far. An entry
    // without a text leaves the label's caption as it was.
    const auto& text = t.field[static_cast<std::size_t>(index)];
    if (text) SetText(*label, *text);
  }
  // BuildCaptions gave these three captions fixed words; the report replaces them at load. They
  // skip SetText and its ANSI conversion.
  Label1(17).SetCaption(t.label1_17);
  Label1(25).SetCaption(t.label1_25);
  Label1(16).SetCaption(t.label1_16);
  for (int i = 0; i < 4; ++i) SetText(Label2(i), t.label2[static_cast<std::size_t>(i)]);
  SetText(*Label3, t.label3);
}

}  // namespace dorva::reports
