// The marking path files ("abc4.txt" .. "abc.txt", "abc0.txt"): a list
// that reads, written and read again, gives the same bytes from then on;
// a refused one names its line. A cut line that reads goes through the
// chain as a marking station takes it, at the smallest step limit: the
// closed path returns to its first point with no step over the limit, or
// is refused before memory fills.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "machine/marking_path.h"

using namespace dorva;
using namespace dorva::machine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const Result<PointList> first = ParsePointList(bytes);
  if (!first) {
    FUZZ_CHECK(first.error().message.rfind("line ", 0) == 0);
    return 0;
  }
  for (const PathPoint& p : *first) FUZZ_CHECK(std::isfinite(p.a) && std::isfinite(p.b) && std::isfinite(p.c));
  const std::string saved = PointListText(*first);
  const Result<PointList> second = ParsePointList(saved);
  FUZZ_CHECK(second.ok() && second->size() == first->size());
  FUZZ_CHECK(PointListText(*second) == saved);
  if (first->empty()) return 0;

  // The angle table orders by angle, ties in the order they came.
  std::vector<AngledPoint> rows = AnglesAboutCentre(*first);
  std::stable_sort(rows.begin(), rows.end(), [](const AngledPoint& a, const AngledPoint& b) { return a.ang < b.ang; });
  const PointList um = MicronPoints(rows, 100);
  const int32_t limit = 1 + static_cast<int32_t>(size % 500);
  const Result<PointList> closed = InterpolatePath(um, limit);
  if (!closed) return 0;
  FUZZ_CHECK(closed->size() <= static_cast<size_t>(kMaxPathPoints));
  FUZZ_CHECK(closed->front() == closed->back());
  for (size_t i = 1; i < closed->size(); ++i) {
    const PathPoint& p = (*closed)[i - 1];
    const PathPoint& q = (*closed)[i];
    const double d = std::max({std::fabs(q.a - p.a), std::fabs(q.b - p.b), std::fabs(q.c - p.c)});
    FUZZ_CHECK(d <= limit + 1);  // whole micrometres either side
  }
  // The polar file's text round trip costs seconds per million points under
  // the sanitizers; the reader's own round trip above covers the format.
  if (closed->size() > 100000) return 0;
  const PointList polar = PathToPolar(*closed);
  FUZZ_CHECK(ParsePointList(PointListText(polar)).ok());
  return 0;
}
