#pragma once
// What the capture path needs of bitmap files beyond the raster layer's
// codec (raster/bmp.h): a file's header facts and the 256-colour quantiser.
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/raster/bmp.h"
#include "platform/raster/image.h"
#include "platform/runtime/result.h"

namespace dorva::image {

struct BmpInfo {
  int32_t width = 0;
  int32_t height = 0;  // always positive here; top_down tells the row order
  int bits = 0;        // bits per pixel as the header gives it
  bool top_down = false;
};

Result<BmpInfo> ReadBmpInfo(std::span<const uint8_t> bytes);
Result<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& file);

// At most 256 colours: every pixel keeps its exact colour. More: a median-cut
// palette of 256 and each pixel's nearest entry.
raster::IndexedImage QuantizeTo256(const raster::Image& picture);

}  // namespace dorva::image
