// The sawing lines of an outside planning program ("plane1.osf"): every
// point read is finite whole micrometres, one per "Sawing_line_" item; a
// number past every range is never thrown.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "machine/marking_path.h"

using namespace dorva;
using namespace dorva::machine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const PointList points = SawingLinePoints(bytes);
  size_t keys = 0;
  for (size_t at = bytes.find("Sawing_line_"); at != std::string_view::npos; at = bytes.find("Sawing_line_", at + 1))
    ++keys;
  FUZZ_CHECK(points.size() <= keys);
  for (const PathPoint& p : points)
    for (double v : {p.a, p.b, p.c}) FUZZ_CHECK(std::isfinite(v) && v == std::round(v));
  return 0;
}
