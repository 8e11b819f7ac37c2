/*
 * Brings standard proportions into the current plan in two ways. ApplyStandard copies a row the
 * caller names and loads the table at need. MatchStandardByDepth starts from the measured level
 * lines, lets the depth grade choose the row, and returns without a change if the table is not
 * this cut's. Both tell that by StandardsShape.
 */
#include "planning/standards.h"

#include <cmath>

#include "common/shape_code.h"
#include "planning/grading.h"

namespace dorva {

namespace {

// Shape 0 never matches, so a StandardsShape of 0 cannot pass for a loaded table.
bool HoldsStandardsOf(const SharedState& s, int shape) { return s.planning.StandardsShape == shape && shape != 0; }

// ScoreTH -> standard row; -1 for scores that choose none.
int RowOfDepthScore(int score) {
  // Rows 9 to 11 are never chosen by depth, though ApplyStandard accepts them.
  switch (score) {
    case 12: return 0;
    case 10: return 1;
    case 8: return 2;
    case 6: return 3;
    case 1: return 4;
    case 7: return 5;
    case 9: return 6;
    case 11: return 7;
    case 13: return 8;
    default: return -1;
  }
}

}  // namespace

std::string NoStandardsCaption(int shape) {
  return " No Standards for the " + std::string(ShapeName(shape)) + " Cut ";
}

bool ApplyStandard(SharedState& s, PlanningServices& services, int row) {
  if (row < 0 || row > 11) return false;
  const int slot = s.CurrentPlan;
  const int shape = s.plan.ShapeType[slot];
  // A table never read from a file holds zeros or another cut's rows.
  if (!HoldsStandardsOf(s, shape)) services.LoadAndUnload(SettingsWindow::set0);
  // Asked again because the load may have brought no rows for this cut.
  if (!HoldsStandardsOf(s, shape)) {
    services.ShowStatus(NoStandardsCaption(shape));
    return false;
  }
  const ProportionRows& t = s.planning.StandardsTable;
  if (std::isfinite(t.BottomAngle[row])) s.plan.BottomAngle[slot] = t.BottomAngle[row];
  if (std::isfinite(t.TopAngle[row])) s.plan.TopAngle[slot] = static_cast<float>(t.TopAngle[row]);
  if (std::isfinite(t.Girdle[row])) s.plan.Girdle[slot] = t.Girdle[row];
  if (std::isfinite(t.CrownHeight[row])) s.plan.CrownHeight[slot] = t.CrownHeight[row];
  return true;
}

void MatchStandardByDepth(SharedState& s) {
  const int slot = s.CurrentPlan;
  if (!HoldsStandardsOf(s, s.plan.ShapeType[slot])) return;
  PlanRecord& p = s.plan;
  PlanningState& pl = s.planning;
  const ProportionRows& t = pl.StandardsTable;
  const double r = s.DegToRad;
  const double D = p.Diameter[slot];
  // A working copy: the rounds may move b, but BaseRow stays. TopLevelY is shared state and keeps
  // its change.
  double b = p.BaseRow[slot];
  for (int round = 0; round < 10; ++round) {
    p.TotalDepth[slot] = static_cast<float>((b - pl.TopLevelY) * 100 / D);
    GradeCut(s);
    const int row = RowOfDepthScore(pl.GradeResult.ScoreTH);
    if (row >= 0) {
      p.Girdle[slot] = t.Girdle[row];
      p.TopAngle[slot] = static_cast<float>(t.TopAngle[row]);
    }
    p.CrownHeight[slot] = (b - pl.GirdleLevelY) * 100 / D;
    double pav = p.TotalDepth[slot] - p.CrownHeight[slot] - p.Girdle[slot];
    if (row >= 0 && pav > t.BottomAngle[row]) pav = t.BottomAngle[row];
    // What the crown leaves open after running in from both sides: crown 15 at 34 degrees gives
    // 100 - 30 / 0.6745 = 55.5 %.
    double table = (D - 2 * D * p.CrownHeight[slot] / 100 / std::tan(p.TopAngle[slot] * r)) * 100 / D;
    // Entries 0 and 1 of this column serve as the table's lower and upper limits, whichever row
    // was chosen. Too wide a table keeps the crown height and flattens the angle; too narrow a one
    // keeps the angle and lowers the crown.
    if (table > t.CrownHeight[1]) {
      table = t.CrownHeight[1];
      p.TopAngle[slot] = static_cast<float>(std::atan(0.02 * D * p.CrownHeight[slot] / (D - 0.01 * table * D)) / r);
      pl.TopLevelY = b - 0.01 * D * p.TotalDepth[slot];
    }
    if (table < t.CrownHeight[0]) {
      table = t.CrownHeight[0];
      const double old = p.CrownHeight[slot];
      p.CrownHeight[slot] = std::tan(p.TopAngle[slot] * r) * (D - 0.01 * table * D) * 50 / D;
      b += 0.01 * D * (p.CrownHeight[slot] - old);
    }
    const float before = p.TotalDepth[slot];
    p.TotalDepth[slot] = static_cast<float>(pav + p.Girdle[slot] + p.CrownHeight[slot]);
    p.BottomAngle[slot] = std::atan(pav / 50) / r;
    p.SideY[slot] = pl.GirdleLevelY - 0.01 * D * p.Girdle[slot];
    // Settled once the depth rebuilt from its three parts equals, as a float, the one before it.
    if (p.TotalDepth[slot] == before) break;
  }
}

}  // namespace dorva
