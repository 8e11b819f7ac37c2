#pragma once
// Windows bitmap files as the capture path uses them: 24-bit pictures and
// 8-bit palette pictures, uncompressed, bottom-up rows padded to 4 bytes.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/image/dib_section.h"
#include "platform/runtime/result.h"

namespace dorva::image {

struct BmpInfo {
  int32_t width = 0;
  int32_t height = 0;  // always positive here; top_down tells the row order
  int bits = 0;        // bits per pixel as the header gives it
  bool top_down = false;
};

// An 8-bit picture: one palette index per pixel, top row first.
struct PaletteImage {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<raster::Colour> palette;  // 0x00BBGGRR, at most 256
  std::vector<uint8_t> indices;         // width x height
};

Result<BmpInfo> ReadBmpInfo(std::span<const uint8_t> bytes);
// Uncompressed 8, 24 and 32-bit files; anything else is an error.
Result<cDIBSection> DecodeBmp(std::span<const uint8_t> bytes);
std::vector<uint8_t> EncodeBmp24(const cDIBSection& dib);
std::vector<uint8_t> EncodeBmp8(const PaletteImage& picture);

Result<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& file);

// At most 256 colours: every pixel keeps its exact colour. More: a median-cut
// palette of 256 and each pixel's nearest entry.
PaletteImage QuantizeTo256(const cDIBSection& dib);

}  // namespace dorva::image
