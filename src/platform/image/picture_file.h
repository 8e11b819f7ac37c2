#pragma once
// A picture file of either kind the program writes, told by its content
// and not by its name: the print windows save JPEG under ".bmp" names.
#include <filesystem>

#include "platform/raster/image.h"
#include "platform/runtime/result.h"

namespace dorva::image {

// JPEG when the file starts with FF D8, else a Windows bitmap.
Result<raster::Image> LoadPictureAnyKind(const std::filesystem::path& file);

}  // namespace dorva::image
