/*
 * Reads the file whole and hands its bytes to the JPEG or the bitmap decoder, passing read and
 * JPEG errors on.
 */
#include "platform/image/picture_file.h"

#include "platform/image/jpeg_file.h"
#include "platform/raster/bmp.h"
#include "platform/runtime/binary_file.h"

namespace dorva::image {

Result<raster::Image> LoadPictureAnyKind(const std::filesystem::path& file) {
  Result<vb::Bytes> bytes = vb::ReadWholeFile(file);
  if (!bytes) return bytes.error();
  const vb::Bytes& b = *bytes;
  // The size test guards the indexing; shorter files go to the bitmap decoder.
  if (b.size() >= 2 && b[0] == 0xFF && b[1] == 0xD8) {
    Result<cDIBSection> jpeg = LoadJpegFromMemory(b);
    if (!jpeg) return jpeg.error();
    return jpeg->ToPicture();
  }
  return raster::DecodeBmp(b);
}

}  // namespace dorva::image
