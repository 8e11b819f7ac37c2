/*
 * Names the settings file of each table kind and cut, copies the flat slots of a loaded record
 * into the typed tables of PlanningState, and formats the figures worked out from them. Each
 * lookup by shape type goes through CutIndex, so a value outside the cut range lands on the first
 * entry instead of past an array. The fills share Run and fixed slot positions; the window layouts
 * use the same numbers for their boxes, so both sides have to change together.
 */
#include "shell/settings/shape_tables.h"

#include <array>
#include <cmath>

#include "platform/runtime/vb_text.h"
#include "shell/settings/settings_text.h"

namespace dorva::settings {

namespace {

constexpr std::array<const char*, 12> kSuffixes = {"",   "_m", "_p", "_o", "_h", "_r",
                                                   "_b", "_w", "_t", "_n", "_l", "_s"};
constexpr std::array<const char*, 12> kShapeNames = {"Brilliant", "Marquise", "Pear",    "Oval",
                                                     "Heart",     "Prince",   "Baguette", "Emerald",
                                                     "Triangle",  "Radiant",  "Trilliant", "SqrRad"};

// 0-based cut index; values outside 1..12 read as the Brilliant.
std::size_t CutIndex(int shape_type) {
  return shape_type >= 1 && shape_type <= 12 ? static_cast<std::size_t>(shape_type - 1) : 0;
}

constexpr int kBrilliant = 1, kEmerald = 8, kTriangle = 9, kRadiant = 10;

// The shape type folded into 1..12: 10 stays 10, while 0 and 13 both become 1, so the comparisons
// below treat them as the Brilliant.
int CutOf(int shape_type) { return static_cast<int>(CutIndex(shape_type)) + 1; }

// Copies count slots, starting at first, to the front of out and converts them to T on the way.
// Callers keep count within N; elements past count keep their old values.
template <typename T, std::size_t N>
void Run(const vb::DoubleSlots& s, std::size_t first, std::size_t count, std::array<T, N>& out) {
  for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<T>(s[first + i]);
}

}  // namespace

std::string ShapeFileSuffix(int shape_type) { return kSuffixes[CutIndex(shape_type)]; }

std::string ShapeTableFileName(TableKind kind, int shape_type, std::string_view prefix) {
  const int cut = CutOf(shape_type);
  std::string base;
  // Kept apart from cut so that a cut can borrow another's file: Radiant, 10, turns into 8 here
  // and its class file ends in _w, while its critical file stays crit_n.
  int suffix_cut = cut;
  switch (kind) {
    case TableKind::kClass:
      base = "clas";
      if (cut == kRadiant) suffix_cut = kEmerald;
      break;
    case TableKind::kCritical:
      base = "crit";
      break;
    case TableKind::kMaxMin:
      base = "mxmn";
      if (cut == kRadiant) suffix_cut = kEmerald;
      break;
    case TableKind::kStandards:
      base = "set0";
      break;
    case TableKind::kAutoPlan:
      base = "pet0";
      break;
  }
  std::string suffix = ShapeFileSuffix(suffix_cut);
  // assign, not = "...": GCC 12 warns falsely about short literals (-Wrestrict)
  if (kind == TableKind::kMaxMin && suffix_cut == kBrilliant) suffix.assign(1, '1');
  if (kind == TableKind::kCritical && cut == kTriangle) suffix.assign("_T", 2);
  // Trimming comes last, so a prefix of blanks leaves just the bare name, such as set0_m.
  return vb::Trim(std::string(prefix) + base + suffix);
}

std::string ShapeNameOf(int shape_type) { return kShapeNames[CutIndex(shape_type)]; }

double WeightAdjustOf(const WeightAdjusts& t, int shape_type) {
  // The list must follow the shape type numbering, as position alone ties a field to its cut.
  const std::array<double, 12> all = {t.Round,  t.Marquise, t.Pear,     t.Oval,    t.Heart,     t.Princess,
                                      t.Baguette, t.Emerald, t.Triangle, t.Radiant, t.Trilliant, t.SqrRad};
  return all[CutIndex(shape_type)];
}

double GirdleAllowanceOf(const ShapeGirdleAllowances& g, int shape_type) {
  const std::array<double, 12> all = {double(g.Round),    double(g.Marquise), double(g.Pear),    double(g.Oval),
                                      double(g.Heart),    double(g.Princess), double(g.Baguette), double(g.Emerald),
                                      double(g.Triangle), double(g.Radiant),  double(g.Trilliant), double(g.SqrRad)};
  return all[CutIndex(shape_type)];
}

void FillClassTable(const vb::DoubleSlots& s, PlanningState& p) {
  // Nine runs of nine: row r of run k sits in slot 9k + r, so row 4 of TopAngle, run 2, comes from
  // slot 22.
  Run(s, 0, 9, p.ClassScores);
  ClassBounds& t = p.ClassTable;
  Run(s, 9, 9, t.BottomAngle);
  Run(s, 18, 9, t.TopAngle);
  Run(s, 27, 9, t.TotalDepth);
  Run(s, 36, 9, t.Table);
  Run(s, 45, 9, t.Girdle);
  Run(s, 54, 9, t.AspectRatio);
  Run(s, 63, 9, t.PavilionDepth);
  Run(s, 72, 9, t.CrownHeight);
}

void WidenClassBounds(ClassBounds& t) {
  for (std::size_t i = 0; i <= 8; ++i) {
    // The shift adds to whatever is stored, so a second call on the same table widens it again. A
    // bound of 41 becomes 40.98 in row 0 and 41.02 in row 5; in the Table column it goes to 41.02
    // and 40.98.
    const double d = i >= 5 ? 0.02 : -0.02;
    t.BottomAngle[i] += d;
    t.TopAngle[i] += d;
    t.TotalDepth[i] += d;
    t.PavilionDepth[i] += d;
    t.CrownHeight[i] += d;
    t.Girdle[i] += d;
    t.Table[i] -= d;
    // Held single: worked in double, stored back rounded to single.
    t.AspectRatio[i] = static_cast<float>(static_cast<double>(t.AspectRatio[i]) + (i >= 5 ? 0.004 : -0.004));
  }
}

void FillCriticalTable(const vb::DoubleSlots& s, PlanningState& p) {
  Run(s, 0, 18, p.CriticalWeightTable.Low);
  Run(s, 18, 18, p.CriticalWeightTable.High);
}

void FillMaxMinTable(const vb::DoubleSlots& s, PlanningState& p) {
  SymmetryBounds& t = p.SymmetryClassTable;
  // Runs start nine slots apart but only eight are copied: the ninth slot of each of the first
  // eight runs holds a cut's weight adjustment, read further down.
  Run(s, 0, 8, t.Dia);
  Run(s, 9, 8, t.Bot);
  Run(s, 18, 8, t.Top);
  Run(s, 27, 8, t.Hgt);
  Run(s, 36, 8, t.Tht);
  Run(s, 45, 8, t.Tbl);
  Run(s, 54, 8, t.Grd);
  Run(s, 63, 8, t.Tkout);
  Run(s, 72, 8, t.Tkopn);
  Run(s, 81, 8, t.TblOff);
  Run(s, 94, 5, t.Pht);
  // The record has just five Pht slots, 94..98; the other entries are zeroed so that nothing from
  // an earlier fill stays in them.
  t.Pht[5] = t.Pht[6] = t.Pht[7] = 0;
  WeightAdjusts& w = p.WeightAdjustTable;
  w.Round = s[8];
  w.Marquise = s[17];
  w.Pear = s[26];
  w.Oval = s[35];
  w.Heart = s[44];
  w.Princess = s[53];
  w.Baguette = s[62];
  w.Emerald = s[71];
  // The last four cuts leave the every-ninth-slot pattern and sit together in 90..93.
  w.Triangle = s[90];
  w.Radiant = s[91];
  w.Trilliant = s[92];
  w.SqrRad = s[93];
}

void FillStandardsTable(const vb::DoubleSlots& s, PlanningState& p) {
  ProportionRows& t = p.StandardsTable;
  // Twelve rows per column, slots 0..47. The derived total depth and table columns are not copied.
  Run(s, 0, 12, t.BottomAngle);
  Run(s, 12, 12, t.TopAngle);
  Run(s, 24, 12, t.CrownHeight);
  Run(s, 36, 12, t.Girdle);
}

void FillAutoPlanTable(const vb::DoubleSlots& s, PlanningState& p) {
  AutoPlanRows& t = p.AutoPlanTable;
  Run(s, 0, 12, t.BottomAngle);
  Run(s, 12, 12, t.TopAngle);
  Run(s, 24, 12, t.CrownHeight);
  Run(s, 36, 12, t.Girdle);
}

std::string DerivedTotalDepth(double bot, double crown_height, double girdle) {
  // 50 is half of a width of 100, so 50 tan(angle) is a depth in percent of the width. Angle 41,
  // crown 15 and girdle 2 give 43.46 + 17 = 60.46, shown as 60.5.
  return vb::Format(50 * std::tan(bot * kDegToRad) + crown_height + girdle, "0.0");
}

std::optional<std::string> DerivedTable(double top, double crown_height) {
  // A zero angle would mean dividing by tan(0). Otherwise, crown 15 at 34 degrees gives 30 /
  // 0.6745 = 44.48, so the table is 55.5.
  if (top == 0) return std::nullopt;
  return vb::Format(100 - 2 * crown_height / std::tan(top * kDegToRad), "0.0");
}

std::string PavilionDepthLabel(double bound) {
  if (bound <= -99) return "";
  return vb::Format(50 * std::tan(bound * kDegToRad), "0.00");
}

}  // namespace dorva::settings
