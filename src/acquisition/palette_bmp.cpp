#include "acquisition/palette_bmp.h"

#include "platform/image/bmp_file.h"
#include "platform/runtime/atomic_file.h"

namespace dorva::acquisition {

bool ConvertToPaletteBmp(const std::filesystem::path& input, const std::filesystem::path& output, Operator& op) {
  auto fail = [&op](const char* text) {
    op.Message({text, kConvertErrorTitle, Buttons::Ok, Icon::None, 1});
    return false;
  };
  auto bytes = image::ReadWholeFile(input);
  if (!bytes) return fail("Cannot find file");
  auto info = image::ReadBmpInfo(*bytes);
  if (!info) return fail("Cannot find file");
  auto dib = image::DecodeBmp(*bytes);
  if (!dib) return fail(dib.error().message == "Not enough memory" ? "Not enough memory" : "Cannot load file");
  // Depths above 15 count as 24 and are quantised; an 8-bit file keeps its colours.
  image::PaletteImage palette = image::QuantizeTo256(*dib);
  auto out = image::EncodeBmp8(palette);
  if (!WriteFileAtomic(output, std::span<const uint8_t>(out))) return fail("Cannot save file");
  return true;
}

}  // namespace dorva::acquisition
