// Bitmap files: a picture that decodes, encoded and decoded again, gives
// the same pixels; the header reader never gives a size past any picture.
#include <cstdint>
#include <span>

#include "fuzz_check.h"
#include "platform/image/bmp_file.h"
#include "platform/raster/bmp.h"

using namespace dorva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  if (Result<image::BmpInfo> info = image::ReadBmpInfo(bytes)) {
    FUZZ_CHECK(info->width > 0 && info->width <= raster::Image::kMaxSide);
    FUZZ_CHECK(info->height > 0 && info->height <= raster::Image::kMaxSide);
  }
  if (Result<raster::Image> picture = raster::DecodeBmp(bytes)) {
    const std::vector<uint8_t> again = raster::EncodeBmp24(*picture);
    Result<raster::Image> back = raster::DecodeBmp(again);
    FUZZ_CHECK(back.ok());
    FUZZ_CHECK(*back == *picture);
  }
  if (Result<raster::IndexedImage> indexed = raster::DecodeBmp8(bytes)) {
    Result<std::vector<uint8_t>> again = raster::EncodeBmp8(*indexed);
    if (again) {
      Result<raster::IndexedImage> back = raster::DecodeBmp8(*again);
      FUZZ_CHECK(back.ok());
      FUZZ_CHECK(back->width == indexed->width && back->height == indexed->height);
      FUZZ_CHECK(back->indices == indexed->indices);
    }
  }
  return 0;
}
