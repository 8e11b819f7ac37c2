// Where the controls of the settings record windows lie: groups, captions
// and help texts as the windows were designed.
#include <string>
#include <utility>
#include <vector>

#include "shell/settings/ui/settings_form.h"

namespace dorva::settings {

namespace {

using L = SettingsFormLayout;
using Slots = std::vector<std::pair<int, const char*>>;

// Wider than the default 48 pixel box, which leaves 6 pixels between neighbours.
constexpr int kCellW = 54;   // one box with its caption
// Room for a 14 pixel caption, a 20 pixel box and 6 pixels of space.
constexpr int kCellH = 40;
constexpr int kPad = 6;
constexpr int kTitle = 16;   // a group's heading
// Must equal kCaptionHeight in settings_form.cpp: the form draws a caption that far above its box,
// and Group and Row keep just this much free.
constexpr int kCaption = 14; // a caption above its box

// A heading with its boxes, `columns` to a row. Returns the group's width.
int Group(L& l, const std::string& title, int x, int y, int columns, const Slots& cells) {
  const int n = static_cast<int>(cells.size());
  // Rounds up, so a partly filled last row still gets its height: 14 cells in 7 columns make 2
  // rows, 15 would make 3.
  const int rows = (n + columns - 1) / columns;
  // Counts columns, not cells, so a group with empty places keeps its full width: 7 columns give 7
  // * 54 + 12 = 390.
  const int w = columns * kCellW + 2 * kPad;
  // A frame with one row is 60 high, one with two rows 100.
  l.groups.push_back({title, x, y, w, kTitle + rows * kCellH + 4});
  // Cells fill row by row. With 7 columns, cell 8 goes to column 1 of row 1, at x + 60 and y + 70.
  for (int k = 0; k < n; ++k)
    l.boxes.push_back({cells[static_cast<std::size_t>(k)].first, x + kPad + (k % columns) * kCellW,
                       y + kTitle + kCaption + (k / columns) * kCellH, cells[static_cast<std::size_t>(k)].second});
  return w;
}

// Boxes in a row without a heading.
void Row(L& l, int x, int y, const Slots& cells) {
  // The given y is the top of the captions, with the boxes below them. x is this function's own
  // copy, so moving it along does not affect the caller.
  for (const auto& [slot, caption] : cells) {
    l.boxes.push_back({slot, x, y + kCaption, caption});
    x += kCellW;
  }
}

// The numbers in the cells are box numbers of the model, not positions. The order of the entries
// sets the Tab order, so moving an entry changes both its place and its tab stop.
L MainSettings() {
  L l;
  l.width = 800, l.height = 462;
  l.box_width = 46;
  l.labels.push_back({"Colors settings ( values can be  from 0  ( Black) to 15 (white))", 8, 2, 520, 16, true});
  int x = 4, y = 20;
  // Group returns its width, so each step puts the next group 4 pixels further right: 2 columns
  // take 120, and the second group starts at 4 + 120 + 4 = 128.
  x += Group(l, "Graph-Color", x, y, 2, {{0, "no-1"}, {1, "2,3,4"}}) + 4;
  x += Group(l, "Line-Colors", x, y, 2, {{2, "X-lin"}, {8, "V-lin"}}) + 4;
  x += Group(l, "Main-Menus", x, y, 2, {{3, "foreg"}, {4, "back"}}) + 4;
  x += Group(l, "Weight-Label", x, y, 2, {{5, "Forg"}, {6, "Back"}}) + 4;
  x += Group(l, "Selec", x, y, 1, {{7, "Back"}}) + 4;
  x += Group(l, "Right-Corner", x, y, 2, {{9, "Foreg"}, {10, "Back"}}) + 4;
  Group(l, "Left-Corner", x, y, 2, {{12, "Foreg"}, {13, "Back"}});

  l.labels.push_back({"1 = Enable 0= Disable", 8, 82, 300, 16, true});
  x = 4, y = 98;
  x += Group(l, "MACHINES", x, y, 6,
             {{14, "Dcam"}, {17, "Center"}, {31, "Bruter"}, {32, "VBSE"}, {33, "F-Brut"}, {39, "F-Cenr"}}) +
       4;
  x += Group(l, "Locks", x, y, 2, {{15, "Xlock"}, {20, "Centr"}}) + 4;
  x += Group(l, "Show", x, y, 1, {{18, "Lines"}}) + 4;
  x += Group(l, "Centr", x, y, 1, {{19, "Cross"}}) + 4;
  Group(l, "Lines Settings(0-5)", x, y, 3, {{21, "Y-Line"}, {22, "Marq"}, {27, "X-lIne"}});

  y = 162;
  // This width places both groups to its right: 390 puts them at x = 398. They are stacked, the
  // lower one 62 further down, which clears the 60 pixel height of a one-row group by 2.
  const int saving = Group(l, "SAVING && LAN-OPTIONS", 4, y, 7,
                           {{11, "Serno"},
                            {23, "Lan-Ac"},
                            {24, "Allow"},
                            {26, "Auto-In"},
                            {35, "Rep-1"},
                            {37, "Rep-2"},
                            {42, " \\CO"},
                            {44, "D' Ask"},
                            {45, "D'Save"},
                            {46, "To-Prn"},
                            {60, "Fildef"},
                            {68, "ROT-7"},
                            {69, "Date"},
                            {70, "fancdbl"}});
  Group(l, "SPECIAL SETTINGS", 8 + saving, y, 7,
        {{16, "Freez"}, {25, "Grab"}, {29, "DIa-M"}, {30, "In-Grb"}, {34, "Oracle"}, {36, "Vemor"}, {38, " 8/16"}});
  Group(l, "ZENTRIX OPTIONS", 8 + saving, y + 62, 5,
        {{28, "Motor"}, {40, " 2/Kp"}, {41, "Pixel"}, {43, "Phts"}, {53, "Feed"}});

  y = 290;
  x = 4;
  x += Group(l, "OTHER MISCELLANEOUS", x, y, 6,
             {{47, "dbl-pht"}, {49, "old"}, {50, "Topview"}, {51, "Size%"}, {52, "No-filname"}, {71, "Outline"}}) +
       4;
  Group(l, "POLISHED PARATMETERS", x, y, 5,
        {{54, "Bot"}, {55, "Top"}, {56, "Cr-hgt"}, {57, "girdle"}, {58, "tothgt"}});
  // This row and the next have no frame. Their boxes start 14 below the given y, at 366 and 414.
  Row(l, 4, 352,
      {{61, "Round"},
       {62, "Marquis"},
       {63, "Pear"},
       {64, "Oval"},
       {65, "Heart"},
       {66, "Princess"},
       {67, "Bugguet"},
       {72, "Emrald"},
       {73, "Triangle"},
       {75, "Radiant"},
       {82, "Trilliant"},
       {84, "SqrRad"}});
  Row(l, 4, 400,
      {{74, "Real"},
       {76, "Tarnoke"},
       {77, "Old 3D"},
       {78, "   Pelk"},
       {79, "Zalu-C"},
       {80, "Diametr"},
       {81, "Cls-Tht"},
       {83, " Laser"},
       {85, "16-Fac"},
       {86, "photos"},
       {87, "Cls-Tbl"},
       {88, "Cls-Pav"},
       {89, "QD-J"},
       {90, "A_Rot"}});
  // Keyed by box number: Build looks up box 40 to attach the tip, so the model must have a box
  // with that number.
  l.tips.push_back({40, "For Zentrix the xecond diamond and for centering Dulm Option"});
  return l;
}

L Calibration1() {
  L l;
  l.width = 420, l.height = 430;
  // Numbers 16, 35..38, 45 and 46 are not listed, and Build leaves a box without a place hidden.
  const Slots shown = {{0, "Rat11"},  {1, "Rat12"},  {2, "Hgt"},     {3, "stps"},    {4, "dly"},    {5, "Bottom"},
                       {6, "Fvx1"},   {7, "brg"},    {8, "Right"},   {9, "Dia"},     {10, "Saw"},   {11, "Ypos"},
                       {12, "Xpos"},  {13, "Sava"},  {14, "2-lim"},  {15, "tbl-par"}, {17, "A-Zot"}, {18, "Time"},
                       {19, "1-lim"}, {20, "Rv/Fr"}, {21, "Durat"},  {22, "OffTim"}, {23, "Zoet"},  {24, "vedx0"},
                       {25, "vedy0"}, {26, "vedx1"}, {27, "vedy1"},  {28, "vedb"},   {29, "vedc"},  {30, "X-Fac"},
                       {31, "Guj"},   {32, "Hpar"},  {33, "Rat21"},  {34, "Rat22"},  {39, "Toop"},  {40, "Y-val"},
                       {41, "X-->"},  {42, "<-Y"},   {43, "Left"},   {44, "Top"},    {47, "<-41->"}, {48, "<-X42->"}};
  // The place comes from the position k in the list, not from the box number: box 17 is entry 16,
  // so it goes to column 2 of row 2, at x = 124, y = 100. The 42 entries fill six rows, and the
  // last row ends at 240, above the help text at 262.
  for (std::size_t k = 0; k < shown.size(); ++k)
    l.boxes.push_back({shown[k].first, 8 + static_cast<int>(k % 7) * 58, 20 + static_cast<int>(k / 7) * kCellH,
                       shown[k].second});
  l.labels.push_back(
      {"Use Rat11  && Rat12 for Diameter Calibration. Stps &&  Dly for Motor Movement", 8, 262, 400, 30});
  l.labels.push_back({"Tbl Parameter is for no. of pixels up the computer starts meausring. Hpar is for adjusting "
                      "the total Height,Brg is for adjusting the black to white difference && guj is for Gujarati "
                      "Help",
                      8, 294, 400, 58});
  l.labels.push_back({"Offset of graphs && videosettings.v41 is the pixels sett & v42 is x-setting.", 8, 354, 400, 30});
  l.labels.push_back({"Special Settings for customers", 8, 388, 400, 18, true});
  return l;
}

L Calibration2() {
  L l;
  l.width = 320, l.height = 120;
  // Here y is the box top, so 20 leaves room for the 14 pixel caption.
  l.boxes.push_back({0, 8, 20, "Rat11"});
  l.boxes.push_back({1, 66, 20, "Rat12"});
  l.labels.push_back({"Use Rat11  && Rat12 for Diameter Calibration for second (TOP) camera after the first camera.",
                      8, 52, 304, 46});
  return l;
}

// A table of rows x columns, each column a run of slots from its first.
struct Column {
  const char* title;
  // Box number of the top row; the rows below take the numbers that follow.
  int first;
};
// Adds the boxes column by column, so Tab runs down one column before it enters the next. Row r of
// a column is box first + r, so a column that starts at 18 shows box 20 in its third row.
void Table(L& l, int x, int y, int rows, const std::vector<Column>& columns, int width = kCellW) {
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const int cx = x + static_cast<int>(c) * width;
    l.labels.push_back({columns[c].title, cx, y, width + 20, 16, true});
    for (int r = 0; r < rows; ++r) l.boxes.push_back({columns[c].first + r, cx, y + 18 + r * 24, ""});
  }
}

L ClassTable() {
  L l;
  l.width = 700, l.height = 330;
  const int y = 8, x = 60;
  // Uses the same 18 and 24 as Table, so the row names stand level with the boxes.
  for (int r = 0; r < 9; ++r) l.grade_rows.push_back({r, 4, y + 18 + r * 24});
  Table(l, x, y, 9, {{"Id", 0}});
  // "Pav*     [P-hgt]": the angle bound, its pavilion depth, the depth bound.
  l.labels.push_back({"Pav*     [P-hgt]", x + 54, y, 150, 16, true});
  // Each row mixes two runs with a label between them: row 2 has box 11, depth label 2 and box 65,
  // and Tab goes from the angle to its depth. The starts 9 and 63 are the slots FillClassTable
  // reads into BottomAngle and PavilionDepth.
  for (int r = 0; r < 9; ++r) {
    l.boxes.push_back({9 + r, x + 54, y + 18 + r * 24, ""});
    l.depth_labels.push_back({r, x + 104, y + 18 + r * 24});
    l.boxes.push_back({63 + r, x + 146, y + 18 + r * 24, ""});
  }
  // The columns do not stand in record order, so the starts jump. Each must match the slot
  // FillClassTable uses for that column, for example 72 for CrownHeight.
  Table(l, x + 200, y, 9,
        {{"Crn-H", 72}, {"Top*", 18}, {"T-hgt", 27}, {"Table", 36}, {"Girdle", 45}, {"L/W", 54}});
  l.labels.push_back({"Use this file for the cut-class required by your factory. You have to be careful for "
                      "changing this values && can set the max && Min value required for each class settings.",
                      8, 250, 684, 40});
  l.refresh_menu = true;
  return l;
}

L CriticalTable() {
  L l;
  l.width = 300, l.height = 330;
  // Eighteen ranges in two blocks of nine. The upper bound of a range lies 18 boxes after the
  // lower one: the top pair of the right block is boxes 9 and 27, which FillCriticalTable stores
  // as entry 9 of Low and of High.
  Table(l, 20, 8, 9, {{"Min", 0}, {"Max", 18}});
  Table(l, 160, 8, 9, {{"Min", 9}, {"Max", 27}});
  l.labels.push_back({"Critical settings are the weight ranges in which if the weight falls the computer warns && "
                      "guides the operator  that you can take some lower cut to increase the weight",
                      8, 250, 284, 70});
  return l;
}

L MaxMinTable() {
  L l;
  l.width = 716, l.height = 300;
  const int x = 60;
  // Five rows are shown, while FillMaxMinTable copies eight slots for most columns; entries 5..7
  // have no visible box. The 26 is the table's y of 8 plus 18 for the title.
  for (int r = 0; r < 5; ++r) l.grade_rows.push_back({r, 4, 26 + r * 24});
  Table(l, x, 8, 5,
        {{"Dia-V", 0},
         {"Bot-V", 9},
         {"Pht-V", 94},
         {"Top-V", 18},
         {"Hgt-V", 27},
         {"Tht-V", 36},
         {"Tbl-V", 45},
         {"Grd-V", 54},
         {"Tkout", 63},
         {"Tkopn", 72},
         {"Tbl-o", 81}});
  l.labels.push_back({"Wt-Adjust", 2, 162, 58, 16});
  // These slots lie outside the runs above: 8, then every ninth one up to 71, and 90..93 for the
  // last four cuts. FillMaxMinTable reads the same numbers into WeightAdjustTable, so a wrong
  // number here would edit another cut's value.
  Row(l, x, 146,
      {{8, "Bril"},
       {17, "Marq"},
       {26, "Pear"},
       {35, "Oval"},
       {44, "Hear"},
       {53, "Prin"},
       {62, "Bugu"},
       {71, "Emer"},
       {90, "Trian"},
       {91, "Radi"},
       {92, "Tril"},
       {93, "SqrR"}});
  l.labels.push_back({"This are the maximum allowed variations for symmetry class.say 2% for diameter... Delta are "
                      "for adjusting the weights. As you go on increasing delta value the weight decreases && "
                      "vice-versa. Use appropriate delta value for different shapes.",
                      8, 200, 700, 56});
  return l;
}

L ProportionTable() {
  L l;
  l.width = 380, l.height = 420;
  // The row numbers start at 8 + 18 + 2 = 28, 2 pixels below the box tops.
  for (int r = 0; r < 12; ++r) l.labels.push_back({std::to_string(r + 1), 8, 28 + r * 24, 22, 16});
  // Boxes 0..47 are the four columns that FillStandardsTable and FillAutoPlanTable copy. The
  // columns from 48 and 60 are the derived ones: row r of T-Hgt is box 48 + r and depends on boxes
  // r, 24 + r and 36 + r.
  Table(l, 34, 8, 12, {{"  Bot", 0}, {" Top", 12}, {"Crn-H", 24}, {"Girdle", 36}, {"T-Hgt", 48}, {" Tbl", 60}});
  l.labels.push_back({"Select the appropriate  Bottom , Top, Table && acceptable girdle for the Total Height  "
                      "available .Say if your height is in excellent ,you can select 4% as max Girdle Possible,top "
                      "of 34 && bottom of 41  && table of 55 to 65.",
                      8, 322, 364, 80});
  return l;
}

L FileDefinition() {
  L l;
  l.width = 260, l.height = 110;
  // The names stand to the left as labels of their own, so the wider boxes carry no caption and
  // need no space above.
  l.box_width = 110;
  const char* const captions[3] = {"File-Name", "Company", "Operator"};
  for (int i = 0; i < 3; ++i) {
    l.labels.push_back({captions[i], 8, 12 + i * 30, 80, 16});
    l.boxes.push_back({i, 100, 10 + i * 30, ""});
  }
  // Leaves Exit as the only menu entry, as the refresh entry is off by default.
  l.print_menu = false;
  return l;
}

}  // namespace

SettingsFormLayout LayoutOf(SettingsWindow window) {
  // There is no default branch, so a compiler can warn when a new window has no case here.
  switch (window) {
    case SettingsWindow::CLRS:
      return MainSettings();
    case SettingsWindow::form1:
      return Calibration1();
    case SettingsWindow::rec2:
      return Calibration2();
    case SettingsWindow::clas:
      return ClassTable();
    case SettingsWindow::crit:
      return CriticalTable();
    case SettingsWindow::mxmn1:
      return MaxMinTable();
    // Both windows show the same columns, so a change to this layout alters the two together.
    case SettingsWindow::set0:
    case SettingsWindow::pet0:
      return ProportionTable();
    case SettingsWindow::filldef:
      return FileDefinition();
    // The password window is built by its own form class, Passw, and gets the empty layout below,
    // with no size and no boxes.
    case SettingsWindow::passw:
      break;
  }
  return {};
}

}  // namespace dorva::settings
