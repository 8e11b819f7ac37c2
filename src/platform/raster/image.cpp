#include "platform/raster/image.h"

#include <algorithm>

namespace dorva::raster {

Image::Image(int32_t width, int32_t height, Colour fill) {
  if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) return;
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill & kColourMask);
}

void Image::Fill(Colour c) { std::fill(pixels_.begin(), pixels_.end(), c & kColourMask); }

}  // namespace dorva::raster
