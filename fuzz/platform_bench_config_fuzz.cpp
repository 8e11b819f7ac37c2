// "bench.txt": whatever the file holds, the bench geometry stays within
// what a camera and a motor can be, and one problem at most is told.
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "platform/bench/bench_config.h"

using namespace dorva::bench;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const ParsedBenchConfig parsed = ParseBenchConfig(text, "bench.txt");
  const BenchConfig& c = parsed.config;
  if (c.width) FUZZ_CHECK(*c.width >= 1 && *c.width <= kMaxFrameSide);
  if (c.height) FUZZ_CHECK(*c.height >= 1 && *c.height <= kMaxFrameSide);
  if (c.steps_per_eighth_turn)
    FUZZ_CHECK(*c.steps_per_eighth_turn >= 1 && *c.steps_per_eighth_turn <= kMaxStepsPerEighthTurn);
  FUZZ_CHECK(c.noise >= 0);
  FUZZ_CHECK(c.turn_sense == 1 || c.turn_sense == -1);
  const BenchGeometry g = ResolveGeometry(c, CalibrationSeed{});
  FUZZ_CHECK(g.width >= 1 && g.width <= kMaxFrameSide && g.height >= 1 && g.height <= kMaxFrameSide);
  FUZZ_CHECK(g.steps_per_turn >= 8 && g.steps_per_turn <= 8 * kMaxStepsPerEighthTurn);
  if (parsed.problem) FUZZ_CHECK(parsed.problem->rfind("\"bench.txt\", line ", 0) == 0);
  return 0;
}
