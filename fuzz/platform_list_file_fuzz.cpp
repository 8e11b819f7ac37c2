// List files (Input #): items read one by one never throw; a number read
// and written as Write # writes it reads back the same.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "platform/runtime/legacy_error.h"
#include "platform/runtime/list_file.h"

using namespace dorva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  vb::ListReader in(bytes);
  for (int i = 0; i < 4096 && !in.Eof(); ++i) {
    if (i % 3 == 2) {
      Result<std::string> s = in.ReadString();
      if (!s) FUZZ_CHECK(s.error().code == vb::kInputPastEnd);
      continue;
    }
    Result<double> v = in.ReadNumber();
    if (!v) {
      FUZZ_CHECK(v.error().code == vb::kInputPastEnd || v.error().code == vb::kOverflow);
      FUZZ_CHECK(in.Line() >= 1);
      continue;
    }
    FUZZ_CHECK(std::isfinite(*v));
    vb::ListWriter out;
    out.WriteLine({*v});
    vb::ListReader again(out.bytes());
    Result<double> back = again.ReadNumber();
    FUZZ_CHECK(back.ok());
    FUZZ_CHECK(*back == *v || std::fabs(*back - *v) <= 1e-14 * std::fabs(*v));
  }
  return 0;
}
