/*
 * Builds five small printable cards and tables. Each constructor creates its controls at fixed
 * places and adds the menus, and OnLoad fills them with texts worked out from the shared state.
 * The index ties the two together: text i goes to control i, so places and texts must keep the
 * same order. Sid and Crown can also refill themselves from a menu item that switches between two
 * views, and Wtdis1 changes a setting in the shared state before it loads its table.
 */
#include "reports/ui/report_cards.h"

#include <QFont>
#include <cmath>

#include "platform/image/picture_file.h"
#include "platform/ui/desktop_grab.h"
#include "platform/ui/shapes.h"
#include "reports/small_cards.h"

namespace dorva::reports {

namespace {

// All these lines carry the name "Line1" and differ only by index, so each call on a window needs
// an index of its own.
void Line(ReportWindow& w, int index, int x1, int y1, int x2, int y2) {
  (new ui::Line(w, "Line1", index))->SetEnds(x1, y1, x2, y2);
}

}  // namespace

// ---- sid ----

Sid::Sid(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx)
    : ReportWindow(forms, name, ctx, "Side-View", 5310, 2010) {
  struct At {
    int x, y;
    LabelFont font;
    uint32_t fore;
  };
  const LabelFont arial{"Arial", 8.25}, serif{"MS Serif", 6.75, false, true};
  const At at[18] = {
      {4080, 120, {"Arial", 8.25, true}, kBlack}, {3960, 1680, serif, kBlack}, {1320, 120, arial, kBlack},
      {3000, 0, arial, kBlack},    {1560, 1200, arial, kBlack}, {1560, 1440, arial, kBlack},
      {1920, 360, arial, kBlack},  {1920, 720, arial, kBlack},  {3000, 480, arial, kBlack},
      {3000, 840, arial, kBlack},  {3000, 1560, serif, kRed},   {3960, 960, serif, kBlack},
      {3960, 1200, serif, kBlack}, {3960, 1440, serif, kBlack}, {3000, 1320, serif, kRed},
      {3960, 720, {"Small Fonts", 6.75, false, true}, kBlack},  {1200, 1680, {"Small Fonts", 6, false, true}, kBlack},
      {2040, 120, arial, kBlack},
  };
  // Each label reaches to its neighbour on the right and wraps down to the
  // one below it, so long values stay readable without overlapping.
  for (int i = 0; i < 18; ++i) {
    // Label 4 at (1560, 1200) shows the rule. Label 14 at x 3000 lies within 200 twips of its
    // height, so the width is 3000 - 1560 - 20 = 1420. Label 5 begins below it at y 1440, so the
    // height is 240.
    const At& a = at[i];
    // The search starts from the window's right and bottom edges, which hold for a label with no
    // neighbour on that side.
    int right = 5310, below = 2010;
    for (const At& b : at) {
      if (b.y > a.y - 200 && b.y < a.y + 200 && b.x > a.x) right = std::min(right, b.x);
    }
    const int w = right - a.x - 20;
    // A lower label counts only if it overlaps this one sideways, and for that test each is taken
    // to be 600 twips wide. The height is capped at 480 below.
    for (const At& b : at)
      if (b.y > a.y && b.x < a.x + w && b.x + 600 > a.x) below = std::min(below, b.y);
    ui::Label& l = Place(Label1, i, a.x, a.y, w, std::min(480, below - a.y), a.fore, a.font);
    l.SetBackStyle(0);
    l.SetWordWrap(true);
    l.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  // The stone in profile, table at the bottom, with its height and width marks.
  int n = 0;
  Line(*this, n++, 660, 240, 120, 780);    // pavilion
  Line(*this, n++, 660, 240, 1200, 780);
  Line(*this, n++, 120, 780, 120, 900);    // girdle
  Line(*this, n++, 1200, 780, 1200, 900);
  Line(*this, n++, 120, 900, 1200, 900);
  Line(*this, n++, 120, 900, 420, 1140);   // crown
  Line(*this, n++, 1200, 900, 900, 1140);
  Line(*this, n++, 420, 1140, 900, 1140);  // table
  Line(*this, n++, 1260, 240, 1260, 1140); // total height
  Line(*this, n++, 120, 1320, 1200, 1320); // width
  Line(*this, n++, 120, 1260, 120, 1380);
  Line(*this, n++, 1200, 1260, 1200, 1380);
  // n runs on from the twelve lines, so the two boxes get indexes 12 and 13.
  for (auto [x, y, w, h] : {std::array<int, 4>{2940, 0, 960, 1920}, std::array<int, 4>{3900, 660, 1380, 1260}}) {
    auto* box = new ui::Shape(*this, "Shape1", n++);
    box->Move(x, y, w, h);
  }
  avrg_ = &AddMenu("avrg", "Fi&rst");
  // The caption names the view now shown, not the one a click leads to. It starts as "Fi&rst",
  // matching the Apply(false) in OnLoad, and the first click turns both to the average.
  avrg_->OnClick = [this] {
    const bool average = avrg_->Caption() != "Ave&rage";
    avrg_->SetCaption(average ? "Ave&rage" : "Fi&rst");
    Apply(average);
  };
  AddPrintMenu("prnt");
  AddExitMenu();
  FinishLayout();
}

void Sid::OnLoad() { Apply(false); }

// Both fillers return the same eighteen places, so one loop serves them. A missing text leaves its
// label as it is.
void Sid::Apply(bool average) {
  const SideViewTexts t = average ? FillSideViewAverage(ctx().s, vb::Now()) : FillSideViewFirst(ctx().s, vb::Now());
  for (int i = 0; i < 18; ++i)
    if (t[static_cast<std::size_t>(i)]) SetText(Label1(i), *t[static_cast<std::size_t>(i)]);
}

// ---- sml ----

Sml::Sml(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx)
    : ReportWindow(forms, name, ctx, "small-View", 1950, 1500) {
  const int at[15][2] = {{0, 0},     {600, 0},   {0, 240},   {600, 240},  {0, 480},
                         {600, 480}, {0, 720},   {600, 720}, {0, 960},    {600, 960},
                         {0, 1200},  {1320, 240}, {1320, 480}, {1320, 720}, {1320, 960}};
  for (int i = 0; i < 15; ++i) {
    // Columns are 600 twips apart, hence 615 for most labels. Label 10 has the bottom row to
    // itself and runs almost the full width of the window.
    const int w = i == 1 ? 855 : i == 10 ? 1812 : 615;
    Place(Label1, i, at[i][0], at[i][1], w, 255, kBlack, {i == 2 ? "Tahoma" : "Arial", 8.25}).SetBackStyle(0);
  }
  // One step: the card prints and goes.
  AddMenu("prnt", "&Print").OnClick = [this] {
    // The result of the print is not looked at, so the card closes either way. Unloading has to
    // come second, as the print needs the window.
    PrintClient();
    this->forms().Unload(Name());
  };
  AddExitMenu();
  FinishLayout();
}

void Sml::OnLoad() {
  const auto t = FillSmallView(ctx().s);
  for (int i = 0; i < 15; ++i) SetText(Label1(i), t[static_cast<std::size_t>(i)]);
}

// ---- crown ----

namespace {

constexpr uint32_t kYellow = 0x00FFFF;
constexpr int kCrownSize = 4800, kCentre = 2400;

// Facet k of eight round the diagram, at a radius in twips.
std::pair<int, int> Round(int k, int radius) {
  // Facet 0 is at the top and the numbers run clockwise. y is subtracted because it grows
  // downwards in the window. Facet 1 at radius 1600 has an angle of 45 degrees and an offset of
  // 1131 each way, which gives (3531, 1269).
  const double a = (90 - 45.0 * k) * 3.14159265358979323846 / 180;
  return {kCentre + static_cast<int>(std::lround(radius * std::cos(a))),
          kCentre - static_cast<int>(std::lround(radius * std::sin(a)))};
}

}  // namespace

// The controls lie on rings round the centre: facet numbers at radius 650, text boxes at 1150, the
// outline at 1600 and the outer labels at 1950. Round gives a centre point, so half of each
// control's width and height is taken off to place its corner.
Crown::Crown(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx)
    : ReportWindow(forms, name, ctx, "crown", kCrownSize, kCrownSize) {
  background_ = new ui::ImageControl(*this, "Picture");
  background_->Move(0, 0, kCrownSize, kCrownSize);
  for (int k = 0; k < 8; ++k) {
    auto [fx, fy] = Round(k, 1150);
    ui::TextBox& t = Text1.Create(*this, k);
    t.Move(fx - 300, fy - 150, 600, 300);
    t.SetLocked(true);
    t.SetAlignment(ui::Alignment::kCenter);
    auto [nx, ny] = Round(k, 650);
    Place(Label3, k, nx - 150, ny - 120, 300, 240, kBlack).SetBackColor(kYellow);
    Label3(k).SetAlignment(ui::Alignment::kCenter);
    auto [ax, ay] = Round(k, 1950);
    Place(Label1, k, ax - 300, ay - 120, 600, 240).SetAlignment(ui::Alignment::kCenter);
    // The gap to the next facet sits between the two.
    const double half = k + 0.5;
    // Round takes whole facets only, so the half step is worked out here. For k = 0 the angle is
    // 67.5 degrees and the label is centred on (3146, 598), between facets 0 and 1.
    const double a = (90 - 45.0 * half) * 3.14159265358979323846 / 180;
    const int gx = kCentre + static_cast<int>(std::lround(1950 * std::cos(a)));
    const int gy = kCentre - static_cast<int>(std::lround(1950 * std::sin(a)));
    Place(Label2, k, gx - 300, gy - 120, 600, 240, kMidGreen).SetAlignment(ui::Alignment::kCenter);
  }
  for (int k = 0; k < 8; ++k) {  // the stone's outline: the girdle and the facet edges
    auto [x1, y1] = Round(k, 1600);
    // For k = 7 this asks for facet 8, which is a full turn and so the same point as facet 0; that
    // closes the outline.
    auto [x2, y2] = Round(k + 1, 1600);
    Line(*this, k, x1, y1, x2, y2);
    // Indexes 0 to 7 belong to the outline and 8 to 15 to the lines from the centre.
    Line(*this, 8 + k, kCentre, kCentre, x1, y1);
  }
  crr_ = &AddMenu("crr", "Crow&n");
  crr_->OnClick = [this] {
    // pavilion_ still holds the old view here, so the caption set is that of the view about to be
    // shown. It must come before ShowView, which changes the flag.
    crr_->SetCaption(pavilion_ ? "Crow&n" : "Pavalio&n");
    ShowView(!pavilion_);
  };
  AddMenu("prnn", "&Print").OnClick = [this] { PrintClient(); };
  AddExitMenu();
  FinishLayout();
  // The picture fills the whole window, so it has to lie beneath the labels, boxes and lines.
  background_->lower();
}

void Crown::OnLoad() {
  for (int k = 0; k < 8; ++k) Label2(k).SetVisible(false);
  ShowView(false);
}

// Serves both the first load and the menu item. Empty texts for Label1 and Label2 are skipped and
// leave what is there, while those for Label3 and Text1 are passed on even when empty.
void Crown::ShowView(bool pavilion) {
  pavilion_ = pavilion;
  const CrownTexts t = LoadCrown(ctx().s, pavilion);
  for (int k = 0; k < 8; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (!t.label1[i].empty()) SetText(Label1(k), t.label1[i]);
    if (!t.label2[i].empty()) SetText(Label2(k), t.label2[i]);
    SetText(Label3(k), t.label3[i]);
    Text1(k).SetText(t.text1[i]);
  }
  // The diagram's picture of the view from the current folder, when there is one.
  if (ctx().paths)
    if (auto file = ctx().paths->Find(t.background))
      if (auto picture = image::LoadPictureAnyKind(*file)) background_->SetPicture(ui::ToQImage(*picture));
}

// ---- labell2 ----

namespace {

const char* const kLabelCaptions[22] = {"[W]=", "[W/C]=", "[%]=",  "Dia=", "Grd=",  "Bot=", "Top=",
                                        "Tbl=", "Tht=",   "[H]=",  "[Tot-Hgt]=", "Tl=", "[H+G]=", "Cl=",
                                        "Rot=", "Hh=",    "Imax=", "Dev=", "Ha=",   "Ch=",  "[Y]=",
                                        "Make="};

}  // namespace

Labell2::Labell2(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx)
    : ReportWindow(forms, name, ctx, "label", 3360, 3360) {
  const LabelFont times{"Times New Roman", 9};
  // Eleven rows of two caption-value pairs between the two rules.
  for (int i = 0; i < 22; ++i) {
    // The first eleven pairs go down the left side and the rest down the right. Pair 13 lands at x
    // 1710, y 540 + 220 * 2 = 980, with its value 720 twips further right.
    const int x = i < 11 ? 60 : 1710, y = 540 + 220 * (i % 11);
    Place(Label1, i, x, y, 720, 220, kBlack, times).SetCaption(kLabelCaptions[i]);
    Place(Label2, i, x + 720, y, 900, 220, kBlack, times);
  }
  // Three lines of three values parted by "/": two above the rules, one below.
  const int line_y[] = {0, 240, 3040};
  for (int g = 0; g < 3; ++g)
    for (int k = 0; k < 3; ++k) {
      const int x = 60 + 1120 * k;
      // Values continue at Label2(22) and the slashes at Label1(22), three and two to a line. For
      // g = 1, k = 1 that is value 26 and slash 25, with x at 1180.
      Place(Label2, 22 + 3 * g + k, x, line_y[g], 1000, 220, kBlack, times);
      if (k < 2) Place(Label1, 22 + 2 * g + k, x + 1000, line_y[g], 120, 220, kBlack, times).SetCaption("/");
    }
  // The rules frame the eleven rows, which run from y 540 to 2960.
  Line(*this, 0, 0, 500, 3360, 500);
  Line(*this, 1, 0, 2980, 3360, 2980);
  AddMenu("prt", "&Print").OnClick = [this] { PrintClient(); };
  AddMenu("font", "&Font").OnClick = [this] { ChooseFont(); };
  AddExitMenu();
  FinishLayout();
}

void Labell2::OnLoad() {
  const auto t = LoadLabelCard(ctx().s);
  // 31 values: the 22 of the pairs and the nine of the three lines.
  for (int i = 0; i <= 30; ++i) SetText(Label2(i), t[static_cast<std::size_t>(i)]);
}

void Labell2::ChooseFont() {
  ReportWindowContext& c = ctx();
  const QFont shown = Label1(0).font();
  const auto chosen = c.op.ChooseFont({"Font", shown.family().toStdString(), shown.pointSizeF(), false, false});
  if (!chosen) return;
  c.printer.font = *chosen;
  // Label1 ends at 27 and Label2 at 30, so Exists lets one loop serve both arrays.
  for (auto* array : {&Label1, &Label2})
    for (int i = 0; i <= 30; ++i)
      if (array->Exists(i)) (*array)(i).SetFont(chosen->name, chosen->size, chosen->bold);
}

// ---- wtdis1 ----

Wtdis1::Wtdis1(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx)
    : ReportWindow(forms, name, ctx, "Table", 6120, 2280) {
  for (int i = 0; i < 4; ++i) Place(Label2, i, 120 + 1500 * i, 60, 1460, 240);
  const char* const columns[] = {"Parameter", "Tbl-v", "Crn", "Grd", "Pav", "Tik-V", "Total"};
  const char* const rows[] = {"Height(%)", "Height(mm)", "Girdle-Mark", "Wt-Dis(%)", "Wt-Dis(Cr)"};
  constexpr int kTop = 360, kRow = 300, kFirst = 1200, kColumn = 700;
  // Captions 0 to 6 head the columns and 7 to 11 name the rows. The first column is wider, so the
  // others are counted from kFirst: "Total", column 6, starts at 1200 + 700 * 5 = 4700.
  for (int c = 0; c < 7; ++c)
    Place(caption, c, c == 0 ? 120 : kFirst + kColumn * (c - 1), kTop, c == 0 ? 1060 : 680, 260).SetCaption(columns[c]);
  for (int r = 0; r < 5; ++r) Place(caption, 7 + r, 120, kTop + kRow * (r + 1), 1060, 260).SetCaption(rows[r]);
  // The columns each row fills: 1 Tbl-v .. 6 Total.
  const std::vector<int> filled[5] = {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 6}, {1, 2, 4, 6}, {1, 2, 4, 6}};
  int f = 0;
  // f numbers only the filled cells, row by row. Row 2 begins at field 12 and skips column 5, so
  // its total is field 16. The five rows give 6 + 6 + 5 + 4 + 4 = 25 fields, the number OnLoad
  // writes, so a change to filled must be matched there and in the texts.
  for (int r = 0; r < 5; ++r)
    for (int c : filled[r]) Place(field, f++, kFirst + kColumn * (c - 1), kTop + kRow * (r + 1), 680, 260);
  constexpr uint32_t kGrid = 0x008000;
  int n = 0;
  // Seven lines enclose the heading and the five rows. They run 20 twips above the cells, so they
  // do not cross the texts.
  for (int r = 0; r <= 6; ++r) {
    auto* l = new ui::Line(*this, "Line1", n++);
    l->SetBorderColor(kGrid);
    l->SetEnds(60, kTop - 20 + kRow * r, 6060, kTop - 20 + kRow * r);
  }
  for (int c = 0; c <= 7; ++c) {
    const int x = c == 0 ? 60 : kFirst - 20 + kColumn * (c - 1);
    auto* l = new ui::Line(*this, "Line1", n++);
    l->SetBorderColor(kGrid);
    l->SetEnds(x, kTop - 20, x, kTop - 20 + kRow * 6);
  }
  AddMenu("prt", "&Print").OnClick = [this] { PrintClient(); };
  AddExitMenu([this] { this->ctx().s.planning.GradingBasis = 0; });
  FinishLayout();
}

void Wtdis1::OnLoad() {
  // Set before the table is worked out from the same shared state. The action handed to
  // AddExitMenu sets it back to 0.
  ctx().s.planning.GradingBasis = 1;
  const WeightTableTexts t = LoadWeightTable(ctx().s, vb::Now());
  for (int i = 0; i < 4; ++i) SetText(Label2(i), t.header[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 25; ++i) SetText(field(i), t.field[static_cast<std::size_t>(i)]);
}

}  // namespace dorva::reports
