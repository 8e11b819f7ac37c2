// ".3dd" rough objects: one that loads, saved and loaded again, gives the
// same bytes; a refused one names its line.
#include <cstdint>
#include <string>

#include "fitting/rough/cls_object.h"
#include "fuzz_check.h"

using namespace dorva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fitting::clsObject first;
  const Status st = first.ReadBytes(bytes);
  if (!st) {
    FUZZ_CHECK(st.error().message.rfind("Line ", 0) == 0);
    return 0;
  }
  FUZZ_CHECK(first.PlaneHeight >= 0);
  const std::string saved = first.FileBytes();
  fitting::clsObject second;
  FUZZ_CHECK(second.ReadBytes(saved).ok());
  FUZZ_CHECK(second.FileBytes() == saved);
  return 0;
}
