#pragma once
// The name tables of grading and sizes, and the two optional files of the
// program folder that change them: "clasname" (grade names) and "IDEAL"
// (the ideal window). Both are read when the main window loads.
#include <string_view>

#include "common/state/planning_state.h"
#include "platform/runtime/path_layer.h"

namespace dorva {

// CuletDescriptions, GradeNames, SizeNames and GirdleDescriptions with their
// built-in texts at their fixed widths.
void FillNameTables(PlanningState& p);

// "clasname": up to ten text items; the first nine name classes 1..9
// (GradeNames 0..8), the tenth the ideal class (GradeNames 18). Each is cut
// or padded to five characters; items the file does not hold keep their
// names. Returns how many items were taken.
int ApplyClassNames(PlanningState& p, std::string_view file_bytes);
// "IDEAL": ten numbers into IdealWindow 0..9, taken only when all ten are
// there and numeric; otherwise the window stays as it was. Returns whether
// the window was taken.
bool ApplyIdealWindow(PlanningState& p, std::string_view file_bytes);

// The same from the files in the program folder; a missing file changes nothing.
int ReadClassNamesFile(PlanningState& p, const PathLayer& paths);
bool ReadIdealFile(PlanningState& p, const PathLayer& paths);

}  // namespace dorva
