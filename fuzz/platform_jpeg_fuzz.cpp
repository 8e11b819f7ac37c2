// JPEG files: a picture that decodes has a sensible size; one that does
// not is refused with a reason.
#include <cstdint>
#include <span>

#include "fuzz_check.h"
#include "platform/image/jpeg_file.h"

using namespace dorva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Result<image::cDIBSection> picture = image::LoadJpegFromMemory(std::span<const uint8_t>(data, size));
  if (!picture) {
    FUZZ_CHECK(!picture.error().message.empty());
    return 0;
  }
  FUZZ_CHECK(picture->Width() > 0 && picture->Height() > 0);
  return 0;
}
