#pragma once
// Cut grading of the current plan against the class tables of its cut, and
// the symmetry classes of the last measurement.
#include "common/shared_state.h"

namespace dorva {

inline constexpr int16_t kIdealClass = 19;

// Writes GradeResult (classes, scores, WorstScore, symmetry classes,
// GradedTable, PavilionDepthPercent) and clears GradingBasis. Sets entry 9
// of the class columns (99.99, the table column 0) and entry 5 of the
// symmetry columns (-20).
void GradeCut(SharedState& s);

// GradeNames entry of a class (1..20), "" outside.
const std::string& GradeNameOf(const PlanningState& p, int grade_class);

}  // namespace dorva
