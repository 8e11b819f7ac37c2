#pragma once
// The screen-region grab without its window: the rubber band as the mouse
// draws it, and the cut region kept as "u6.bmp" (pixel for pixel) and
// "u7.bmp" (stretched into the 2000 x 1500 twips box) in the program folder
// for the report pictures.
#include <cstdint>
#include <filesystem>

#include "platform/operator/operator.h"
#include "platform/raster/image.h"

namespace dorva::acquisition {

inline constexpr char kRegionPicture[] = "u6.bmp";
inline constexpr char kRegionBoxPicture[] = "u7.bmp";
inline constexpr int kRegionBoxWidthTwips = 2000, kRegionBoxHeightTwips = 1500;

// shRect: its corner moves only when the two points differ in both
// directions; width and height always follow.
struct RubberBand {
  int32_t start_x = 0, start_y = 0;
  int32_t left = 0, top = 0, width = 0, height = 0;
  bool drawing = false;  // between the button going down and up
  bool shown = false;

  void Down(int32_t x, int32_t y);
  void Move(int32_t x, int32_t y);
  // Big enough to keep: at least 2 x 2 pixels.
  bool Keeps() const { return width >= 2 && height >= 2; }
};

// Cuts the band's rectangle (window pixels; device pixels are scale times
// as many) out of the snapshot and writes both files; a failed write is told
// naming its file. False when nothing was written whole.
bool SaveRegion(const raster::Image& snapshot, const RubberBand& band, double scale,
                const std::filesystem::path& folder, Operator& op);

}  // namespace dorva::acquisition
