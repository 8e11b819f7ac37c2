/*
 * Fills pictures with colours cut to kColourMask, and lays a keyed drawing over another picture
 * one row at a time.
 */
#include "platform/raster/image.h"

#include <algorithm>

namespace dorva::raster {

Image::Image(int32_t width, int32_t height, Colour fill) {
  if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) return;
  width_ = width;
  height_ = height;
  // Size and pixel count are set together, so the refusal above leaves both at zero.
  pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill & kColourMask);
}

void Image::Fill(Colour c) { std::fill(pixels_.begin(), pixels_.end(), c & kColourMask); }

void ComposeOverKey(const Colour* drawing, int32_t width, int32_t height, int32_t stride, Colour key,
                    const Image& picture, Image& out) {
  if (out.Width() != width || out.Height() != height) out = Image(width, height);
  key &= kColourMask;
  // A height such as 40000 is refused by Image, leaving out empty; the second bound then stops
  // before any row is touched.
  for (int32_t y = 0; y < height && y < out.Height(); ++y) {
    const Colour* src = drawing + static_cast<size_t>(y) * static_cast<size_t>(stride);
    Colour* dst = out.Row(y);
    const Colour* under = y < picture.Height() ? picture.Row(y) : nullptr;
    for (int32_t x = 0; x < width; ++x) {
      const Colour c = src[x] & kColourMask;
      if (c != key) {
        dst[x] = c;
      } else {
        dst[x] = under && x < picture.Width() ? under[x] : 0;
      }
    }
  }
}

}  // namespace dorva::raster
