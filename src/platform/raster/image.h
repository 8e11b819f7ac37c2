#pragma once
// A plain picture in memory: width x height colours 0x00BBGGRR, row-major, top
// row first. Everything in this folder draws into one of these.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/raster/rop2.h"

namespace dorva::raster {

class Image {
 public:
  // Pictures larger than this on a side are refused as not sensible.
  static constexpr int32_t kMaxSide = 32768;

  Image() = default;
  // A size outside 0..kMaxSide gives an empty picture.
  Image(int32_t width, int32_t height, Colour fill = 0);

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  bool Contains(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Colour of pixel (x, y), or -1 for a point outside the picture.
  int32_t GetPixel(int64_t x, int64_t y) const {
    return Contains(x, y) ? static_cast<int32_t>(pixels_[Index(x, y)]) : -1;
  }
  // Plain write; points outside are ignored.
  void SetPixel(int64_t x, int64_t y, Colour c) {
    if (Contains(x, y)) pixels_[Index(x, y)] = c & kColourMask;
  }
  // Pen write through a raster operation; points outside are ignored.
  void Plot(int64_t x, int64_t y, Colour pen, Rop2 op) {
    if (Contains(x, y)) {
      Colour& p = pixels_[Index(x, y)];
      p = ApplyRop2(op, p, pen);
    }
  }

  void Fill(Colour c);
  Colour* Row(int32_t y) { return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_); }
  const Colour* Row(int32_t y) const {
    return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_);
  }
  const std::vector<Colour>& Pixels() const { return pixels_; }

  bool operator==(const Image&) const = default;

 private:
  size_t Index(int64_t x, int64_t y) const { return static_cast<size_t>(y * width_ + x); }

  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<Colour> pixels_;
};

// The drawing over a picture seen through its key colour, as an overlay
// card shows video where the drawing holds that colour: out has the
// drawing's size; a key pixel shows the picture's pixel there (black past
// its edge). stride: drawing pixels per row.
void ComposeOverKey(const Colour* drawing, int32_t width, int32_t height, int32_t stride, Colour key,
                    const Image& picture, Image& out);

}  // namespace dorva::raster
