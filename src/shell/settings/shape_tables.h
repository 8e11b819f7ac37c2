#pragma once
// The per-shape settings tables: one file of 100 doubles per table kind and
// cut, their names and how their slots fill the process-wide tables.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/state/planning_state.h"
#include "common/state/shell_state.h"
#include "platform/runtime/record_file.h"

namespace dorva::settings {

enum class TableKind { kClass, kCritical, kMaxMin, kStandards, kAutoPlan };

// ShapeFileSuffix by ShapeType 1..12: none, "_m", "_p", "_o", "_h", "_r",
// "_b", "_w", "_t", "_n", "_l", "_s". Other values read the Brilliant's.
std::string ShapeFileSuffix(int shape_type);

// LanFolderPrefix + base + suffix, blanks trimmed, with the exceptions:
// Brilliant's max-min file "mxmn1", Triangle's critical file "crit_T",
// Radiant's class and max-min files Emerald's ("clas_w", "mxmn_w").
std::string ShapeTableFileName(TableKind kind, int shape_type, std::string_view prefix);

// "Brilliant", "Marquise", ..., "Prince" for the princess, ..., "SqrRad".
std::string ShapeNameOf(int shape_type);

// The cut's entries of the per-cut lists.
double WeightAdjustOf(const WeightAdjusts& table, int shape_type);
double GirdleAllowanceOf(const ShapeGirdleAllowances& allowances, int shape_type);

// The fills of the unload, slot layouts as the files hold them.
void FillClassTable(const vb::DoubleSlots& record, PlanningState& p);
// The class bounds widened a little around the best classes: entries 5..8
// up by 0.02 (0.004 for the length/width ratio), entries 0..4 down, the
// falling table column the other way round.
void WidenClassBounds(ClassBounds& t);
void FillCriticalTable(const vb::DoubleSlots& record, PlanningState& p);
void FillMaxMinTable(const vb::DoubleSlots& record, PlanningState& p);
void FillStandardsTable(const vb::DoubleSlots& record, PlanningState& p);
void FillAutoPlanTable(const vb::DoubleSlots& record, PlanningState& p);

// The derived columns of set0 and pet0, from a row's box values:
// "T-Hgt" = 50 tan(Bot) + Crn-H + Girdle, "0.0"; " Tbl" = 100 - 2 Crn-H /
// tan(Top), "0.0", only when Top is not 0.
std::string DerivedTotalDepth(double bot, double crown_height, double girdle);
std::optional<std::string> DerivedTable(double top, double crown_height);  // nullopt when top is 0

// The pavilion depth label beside a pavilion angle bound of the class
// window: 50 tan(angle), "0.00"; blank for a bound of -99 or less.
std::string PavilionDepthLabel(double bound);

}  // namespace dorva::settings
