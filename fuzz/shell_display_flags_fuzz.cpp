// The display-flags file of the main window's load: read as far as its
// numbers go, never past them, never thrown.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "shell/startup/main1_load.h"

using namespace dorva::shell;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const DisplayFlags f = ParseDisplayFlags(bytes);
  if (!f.debug) FUZZ_CHECK(!f.labels && !f.unused);
  if (!f.labels) FUZZ_CHECK(!f.unused);
  for (const auto& v : {f.debug, f.labels, f.unused})
    if (v) FUZZ_CHECK(std::isfinite(*v));
  return 0;
}
