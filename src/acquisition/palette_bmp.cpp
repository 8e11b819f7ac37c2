/*
 * Rewrites a bitmap file with a 256-colour palette, stopping at the first failed step with a
 * message box.
 */
#include "acquisition/palette_bmp.h"

#include "platform/image/bmp_file.h"
#include "platform/raster/bmp.h"

namespace dorva::acquisition {

bool ConvertToPaletteBmp(const std::filesystem::path& input, const std::filesystem::path& output, Operator& op) {
  auto fail = [&op](const char* text) {
    op.Message({text, kConvertErrorTitle, Buttons::Ok, Icon::None, 1});
    return false;
  };
  auto bytes = image::ReadWholeFile(input);
  if (!bytes) return fail("Cannot find file");
  // The header is checked ahead of decoding, so a file that is no readable bitmap gets the text
  // for a missing one.
  auto info = image::ReadBmpInfo(*bytes);
  if (!info) return fail("Cannot find file");
  auto picture = raster::DecodeBmp(*bytes);
  if (!picture) return fail("Cannot load file");
  // 24-bit colours are quantised; an 8-bit file keeps its colours.
  if (!raster::SaveIndexedPictureFile(image::QuantizeTo256(*picture), output)) return fail("Cannot save file");
  return true;
}

}  // namespace dorva::acquisition
