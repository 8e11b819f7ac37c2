#pragma once
// Windows bitmap files for picture save and load: 24-bit colour and 8-bit
// palette pictures, rows bottom-up (top-down files are read too), each row
// padded to a multiple of 4 bytes, no compression.
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/raster/image.h"
#include "platform/runtime/result.h"

namespace dorva::raster {

// An 8-bit palette picture: one palette index per pixel, top row first.
struct IndexedImage {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<Colour> palette;  // at most 256 colours, 0x00BBGGRR
  std::vector<uint8_t> indices;
  bool operator==(const IndexedImage&) const = default;
};

std::vector<uint8_t> EncodeBmp24(const Image& image);
// Fails for an image whose index count or palette does not fit.
Result<std::vector<uint8_t>> EncodeBmp8(const IndexedImage& image);

// A 24-bit or 8-bit file as colours (palette indices looked up; an index past
// the palette reads as black). Anything else fails with error 481.
Result<Image> DecodeBmp(std::span<const uint8_t> bytes);
// An 8-bit file as it stands: palette and indices.
Result<IndexedImage> DecodeBmp8(std::span<const uint8_t> bytes);

// Files. A save writes a new file beside the target and renames it over, so a
// failed save leaves the old file as it was.
Result<Image> LoadPictureFile(const std::filesystem::path& path);
Status SavePictureFile(const Image& image, const std::filesystem::path& path);
Status SaveIndexedPictureFile(const IndexedImage& image, const std::filesystem::path& path);

}  // namespace dorva::raster
