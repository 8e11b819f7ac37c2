#pragma once
// Plan files written by other programs: a keyed file ("S1", "S2", ... each
// followed by its values) and a five-line comma-separated file. Both load
// whole or not at all: the file is read into a staged copy of the plan,
// and a value that is not a number, a missing value or line, a cut outside
// 1..12 or a diameter that is not above 0 is told once, naming the file and
// the line, with nothing applied.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/shared_state.h"
#include "platform/runtime/result.h"

namespace dorva::planning {

// One field of a sequential text file and the line it starts on (from 1):
// fields end at a comma or a line end, leading blanks are skipped, a field
// in double quotes may hold commas. Blank lines hold no field.
struct TextField {
  std::string text;
  int line = 0;
};
std::vector<TextField> ReadTextFields(std::string_view bytes);

// What an import needs of its neighbours.
class PlanImportHost {
 public:
  virtual ~PlanImportHost() = default;
  virtual void LoadAndUnload(std::string_view window) = 0;  // settings windows "mxmn1", "clas"
  virtual void ActivatePlanShape() = 0;
  virtual void SetEntryRoughWeight(const std::string& text) = 0;  // Entry window Text1(3)
  virtual void ShowStatus(const std::string& text) = 0;
  virtual void Tell(const std::string& text) = 0;
};

// The keyed file into plan slot CurrentPlan (and RoughWeight); then the
// view angles 0, the shape's tables read again and the shape activated.
// A missing file changes nothing and is only shown in the status line.
void ImportPlanKeyed(SharedState& s, const std::filesystem::path& path, PlanImportHost& host);
// The comma-separated file into plan slot CurrentPlan; no view reset, no
// refresh.
void ImportPlanCsv(SharedState& s, const std::filesystem::path& path, PlanImportHost& host);

}  // namespace dorva::planning
