/*
 * Turns a mouse drag into a rectangle and keeps that part of a screen snapshot as two bitmaps. The
 * band collects window pixels through Down and then Move; SaveRegion scales them to device pixels,
 * cuts the region out and writes it. The box picture is stretched from that same cut, and only
 * after the first file was written.
 */
#include "acquisition/region_grab.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/raster/bmp.h"

namespace dorva::acquisition {

namespace {

constexpr double kTwipsPerPixel = 15;

// A negative GetPixel result becomes 0, so a band reaching past the snapshot still gives a picture
// of the full size asked for.
raster::Image Cut(const raster::Image& from, int32_t left, int32_t top, int32_t width, int32_t height) {
  raster::Image out(width, height);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      const int32_t c = from.GetPixel(left + x, top + y);
      out.SetPixel(x, y, c < 0 ? 0 : static_cast<raster::Colour>(c));
    }
  return out;
}

// Nearest pixel: a stretched picture keeps its colours.
raster::Image Stretch(const raster::Image& from, int32_t width, int32_t height) {
  raster::Image out(width, height);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      // Widened to 64 bits before multiplying, so the product cannot overflow. From 300 to 133
      // columns, x = 132 reads column 297: the division rounds down, which keeps the source inside
      // the picture.
      const int64_t sx = static_cast<int64_t>(x) * from.Width() / width;
      const int64_t sy = static_cast<int64_t>(y) * from.Height() / height;
      out.SetPixel(x, y, static_cast<raster::Colour>(from.GetPixel(sx, sy)));
    }
  return out;
}

bool Write(const raster::Image& picture, const std::filesystem::path& file, Operator& op) {
  if (Status s = raster::SavePictureFile(picture, file); !s) {
    op.Tell("The grabbed region was not saved as " + file.string() + ":\n" + s.error().message, "Grab",
            Icon::Exclamation);
    return false;
  }
  return true;
}

}  // namespace

void RubberBand::Down(int32_t x, int32_t y) {
  drawing = true;
  start_x = x;
  start_y = y;
}

void RubberBand::Move(int32_t x, int32_t y) {
  if (!drawing) return;
  width = std::abs(x - start_x);
  height = std::abs(y - start_y);
  shown = true;
  if (x != start_x && y != start_y) {
    left = std::min(x, start_x);
    top = std::min(y, start_y);
  }
}

bool SaveRegion(const raster::Image& snapshot, const RubberBand& band, double scale,
                const std::filesystem::path& folder, Operator& op) {
  if (!band.Keeps() || snapshot.Empty()) return false;
  auto device = [scale](int32_t v) { return static_cast<int32_t>(std::lround(v * scale)); };
  const raster::Image region = Cut(snapshot, device(band.left), device(band.top), device(band.width),
                                   device(band.height));
  if (!Write(region, folder / kRegionPicture, op)) return false;
  // 2000 twips make 133 pixels and 1500 make 100; at scale 1.5 the box is 200 x 150 device pixels.
  const raster::Image box = Stretch(region, device(static_cast<int32_t>(std::lround(kRegionBoxWidthTwips / kTwipsPerPixel))),
                                    device(static_cast<int32_t>(std::lround(kRegionBoxHeightTwips / kTwipsPerPixel))));
  return Write(box, folder / kRegionBoxPicture, op);
}

}  // namespace dorva::acquisition
