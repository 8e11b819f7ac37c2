// Plan files of other programs, each input read as a keyed file and as a
// comma-separated one: a refused import is told once, naming the file and
// a line, and changes nothing; a taken one changes only the current plan
// slot, with finite values, a cut and (when given) a diameter above 0.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "fuzz_check.h"
#include "fuzz_files.h"
#include "planning/plan_import.h"

using namespace dorva;
using namespace dorva::planning;

namespace {

// Records the importer's calls instead of acting on them, so Check can tell a refusal (one entry
// in told, none in calls) from an import that was taken.
class Host : public PlanImportHost {
 public:
  // The view's text is copied into a string of its own, so the record does not depend on how long
  // the caller's buffer lives.
  void LoadAndUnload(std::string_view window) override { calls.emplace_back(window); }
  void ActivatePlanShape() override { calls.emplace_back("activate"); }
  void SetEntryRoughWeight(const std::string& text) override { calls.push_back("weight " + text); }
  void ShowStatus(const std::string& text) override { status.push_back(text); }
  void Tell(const std::string& text) override { told.push_back(text); }
  std::vector<std::string> calls, status, told;
};

// Built on the first call and shared by every later run; Check imports into a copy, so nothing
// carries over from one input to the next.
const SharedState& Started() {
  static const SharedState s = [] {
    SharedState st = MakeStartState();
    ApplyPlanDefaults(st, 767, 575);
    st.CurrentPlan = 1;
    st.records.RoughWeight = 1.5;
    // Three different values, so a refused import that resets or swaps the view angles shows up in
    // Check.
    st.shell.ViewRotX = 10;
    st.shell.ViewAngle = 20;
    st.shell.ViewRotZ = 30;
    return st;
  }();
  return s;
}

bool Finite(const PlanRecord& p, std::size_t c) {
  // The cast gives the braced list one element type; with mixed types the loop would not compile.
  for (double v : {p.Diameter[c], p.AspectRatio[c], static_cast<double>(p.TopAngle[c]), p.BottomAngle[c],
                   p.CrownHeight[c], p.Girdle[c], p.TaperAngle[c], p.RotationX[c], p.RotationY[c], p.RotationZ[c],
                   p.SideX[c], p.SideY[c], p.TopX[c], p.TopY[c]})
    if (!std::isfinite(v)) return false;
  return true;
}

// Everything but the current slot's plan values is as it was.
bool OnlyTheSlot(const PlanRecord& after, const PlanRecord& before, std::size_t c) {
  // Puts the old values back in slot c of a copy, then compares whole records. With c = 1 a new
  // Diameter[1] is masked, while a changed Diameter[0] still differs and fails. TopX is not put
  // back, so a change to it fails even in slot c.
  PlanRecord a = after;
  a.ShapeType[c] = before.ShapeType[c];
  a.Diameter[c] = before.Diameter[c];
  a.AspectRatio[c] = before.AspectRatio[c];
  a.TopAngle[c] = before.TopAngle[c];
  a.BottomAngle[c] = before.BottomAngle[c];
  a.CrownHeight[c] = before.CrownHeight[c];
  a.Girdle[c] = before.Girdle[c];
  a.TaperAngle[c] = before.TaperAngle[c];
  a.RotationX[c] = before.RotationX[c];
  a.RotationY[c] = before.RotationY[c];
  a.RotationZ[c] = before.RotationZ[c];
  a.SideX[c] = before.SideX[c];
  a.SideY[c] = before.SideY[c];
  a.TopY[c] = before.TopY[c];
  return a == before;
}

void Check(const std::filesystem::path& file, bool keyed) {
  SharedState s = Started();
  const SharedState& before = Started();
  Host host;
  if (keyed) ImportPlanKeyed(s, file, host);
  else ImportPlanCsv(s, file, host);
  FUZZ_CHECK(host.status.empty());
  const auto c = static_cast<std::size_t>(before.CurrentPlan);
  // A message means refusal, which must come before any call to the host.
  if (!host.told.empty()) {
    FUZZ_CHECK(host.told.size() == 1 && host.calls.empty());
    const std::string& m = host.told[0];
    FUZZ_CHECK(m.rfind("The plan file \"plan.txt\", line ", 0) == 0 && m.ends_with(". Nothing was imported."));
    FUZZ_CHECK(s.plan == before.plan && s.records.RoughWeight == before.records.RoughWeight);
    FUZZ_CHECK(s.shell.ViewRotX == 10 && s.shell.ViewAngle == 20 && s.shell.ViewRotZ == 30);
    return;
  }
  FUZZ_CHECK(OnlyTheSlot(s.plan, before.plan, c) && Finite(s.plan, c));
  if (s.plan.ShapeType[c] != before.plan.ShapeType[c]) FUZZ_CHECK(s.plan.ShapeType[c] >= 1 && s.plan.ShapeType[c] <= 12);
  FUZZ_CHECK(std::isfinite(s.records.RoughWeight));
  // A keyed file may leave the diameter as it was, so only a changed one is tested; after a
  // comma-separated import it is tested in either case.
  if (s.plan.Diameter[c] != before.plan.Diameter[c] || !keyed) FUZZ_CHECK(s.plan.Diameter[c] > 0);
  // Only the keyed import calls the host, and activating the shape must come last.
  if (keyed) FUZZ_CHECK(host.calls.size() >= 3 && host.calls.back() == "activate");
  else FUZZ_CHECK(host.calls.empty() && s.records.RoughWeight == before.records.RoughWeight);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path& dir = FuzzFolder("plan");
  const auto file = dir / "plan.txt";
  fuzz::WriteAll(file, std::string_view(reinterpret_cast<const char*>(data), size));
  Check(file, true);
  Check(file, false);
  return 0;
}
