// "emr.txt": a file that reads, written and read again, gives the same
// steps to the 15 digits a print zone keeps (7 for the single C3) (and the same bytes from then
// on); a refused one names its line and is never thrown.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "viewer3d/plan/emerald_steps.h"

using namespace dorva;
using namespace dorva::viewer3d;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const Result<EmeraldStepParams> first = ParseEmeraldFile(bytes);
  if (!first) {
    FUZZ_CHECK(first.error().message.rfind("line ", 0) == 0);
    return 0;
  }
  const std::string saved = EmeraldFileText(*first);
  const Result<EmeraldStepParams> second = ParseEmeraldFile(saved);
  FUZZ_CHECK(second.ok());
  for (int i = 0; i < 8; ++i) {
    const double a = EmeraldField(*first, i), b = EmeraldField(*second, i);
    // C3 is a single, printed to its 7 digits.
    FUZZ_CHECK(std::fabs(a - b) <= (i == 7 ? 1e-6 : 1e-14) * std::fabs(a));
  }
  FUZZ_CHECK(EmeraldFileText(*second) == saved);
  return 0;
}
