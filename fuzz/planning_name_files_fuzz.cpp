// "clasname" and "IDEAL": every class name is five characters, the names a
// file does not hold keep theirs, and names written as a list file are
// taken again the same; an IDEAL file that is refused leaves the ideal
// window as it was, one that is taken holds finite numbers that, written
// out and read again, give the same window.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/state/planning_state.h"
#include "fuzz_check.h"
#include "planning/name_files.h"
#include "platform/runtime/list_file.h"

using namespace dorva;

namespace {

// The grade names the class-name file may replace: classes 1..9 and the ideal class.
int NameSlot(int item) { return item < 9 ? item : 18; }

void CheckClassNames(const std::string& bytes) {
  PlanningState p;
  FillNameTables(p);
  const PlanningState before = p;
  const int taken = ApplyClassNames(p, bytes);
  FUZZ_CHECK(taken >= 0 && taken <= 10);
  for (std::size_t i = 0; i < p.GradeNames.size(); ++i) {
    const bool replaced = (static_cast<int>(i) < 9 && static_cast<int>(i) < taken) || (i == 18 && taken == 10);
    if (replaced) FUZZ_CHECK(p.GradeNames[i].size() == 5);
    else FUZZ_CHECK(p.GradeNames[i] == before.GradeNames[i]);
  }
  FUZZ_CHECK(p.SizeNames == before.SizeNames && p.GirdleDescriptions == before.GirdleDescriptions);

  // Written as Write # writes texts (a quote cannot be inside one), the
  // names come back as they are.
  vb::ListWriter out;
  for (int i = 0; i < taken; ++i) {
    const std::string& name = p.GradeNames[static_cast<std::size_t>(NameSlot(i))];
    if (name.find_first_of("\"\r\n") != std::string::npos) return;
    out.WriteLine({name});
  }
  PlanningState again;
  FillNameTables(again);
  FUZZ_CHECK(ApplyClassNames(again, out.bytes()) == taken);
  FUZZ_CHECK(again.GradeNames == p.GradeNames);
}

void CheckIdealWindow(const std::string& bytes) {
  PlanningState p;
  p.IdealWindow = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const auto before = p.IdealWindow;
  if (!ApplyIdealWindow(p, bytes)) {
    FUZZ_CHECK(p.IdealWindow == before);
    return;
  }
  std::string text;
  for (double v : p.IdealWindow) {
    FUZZ_CHECK(std::isfinite(v));
    char number[40];
    std::snprintf(number, sizeof number, "%.17g", v);
    text += number;
    text += ",";
  }
  PlanningState again;
  FUZZ_CHECK(ApplyIdealWindow(again, text));
  FUZZ_CHECK(again.IdealWindow == p.IdealWindow);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CheckClassNames(bytes);
  CheckIdealWindow(bytes);
  return 0;
}
