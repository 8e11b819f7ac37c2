// The calculator's result file: nine name/value pairs. A file that is
// taken gives a plan with a cut and finite sizes and angles; a refused one
// names the file and why.
#include <cmath>
#include <cstdint>
#include <string>

#include "common/shared_state.h"
#include "fuzz_check.h"
#include "fuzz_files.h"
#include "records/calculator.h"

using namespace dorva;
using namespace dorva::records;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path& dir = FuzzFolder("calc");
  const auto file = dir / "result.txt";
  fuzz::WriteAll(file, std::string_view(reinterpret_cast<const char*>(data), size));
  const Result<CalculatorResult> r = ReadCalculatorResult(file, "result.txt");
  if (!r) {
    const std::string& m = r.error().message;
    FUZZ_CHECK(m.rfind("The calculator's result file \"result.txt\"", 0) == 0 && m.back() == '.');
    return 0;
  }
  SharedState s = MakeStartState();
  s.shell.calibration.PixelsPerMm = 100;
  ApplyCalculatorResult(s, *r);
  const PlanRecord& p = s.plan;
  FUZZ_CHECK(p.ShapeType[0] >= 1 && p.ShapeType[0] <= 12);
  FUZZ_CHECK(p.Diameter[0] > 0 && std::isfinite(p.Diameter[0]));
  FUZZ_CHECK(p.AspectRatio[0] > 0 && std::isfinite(p.AspectRatio[0]));
  for (double v : {static_cast<double>(p.TopAngle[0]), p.BottomAngle[0], p.CrownHeight[0], p.Girdle[0],
                   s.planning.StarFacets, s.planning.LowerFacets})
    FUZZ_CHECK(std::isfinite(v));
  return 0;
}
