// "pas.pas": any line is a plain number, a whole protected form or
// nothing; never a protected form with a digest of the wrong size.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "shell/settings/password.h"

using namespace dorva::settings;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  const StoredPassword p = ParseStoredPassword(line);
  switch (p.form) {
    case StoredPassword::kPlain:
      FUZZ_CHECK(std::isfinite(p.plain));
      break;
    case StoredPassword::kDigest:
      FUZZ_CHECK(p.iterations >= 1);
      FUZZ_CHECK(p.digest.size() == static_cast<size_t>(kPasswordDigestBytes));
      break;
    case StoredPassword::kNone:
      FUZZ_CHECK(p.salt.empty() && p.digest.empty());
      break;
  }
  return 0;
}
