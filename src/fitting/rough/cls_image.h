#pragma once
// Walks the boundary of the dark stone in a back-lit 24-bit picture and
// returns it as a slice. One tracer per view.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "fitting/rough/cls_slice.h"

namespace dorva::fitting {

class clsImage {
 public:
  // The picture: blue, green, red bytes, top row first, BytesPerScanLine
  // bytes a row; pixel (x, y) (1-based) starts at (y-1)*stride + (x-1)*3.
  std::span<const uint8_t> Image;
  int32_t ImageWidth = 0;
  int32_t ImageHeight = 0;
  int32_t BytesPerScanLine = 0;
  float BasePosition = 0;     // row of the stone's base; <= 0 means the picture height
  int16_t EdgePrecision = 1;  // probe step in pixels
  int16_t LightBGLimit = 0;   // any byte at or above it: background
  int16_t DarkBGLimit = 0;    // kept for the settings; the test does not use it

  // The outline of the stone, or nothing when it is no taller than 1 % of
  // the picture or the walk broke off. A taller outline raises actualHeight.
  std::unique_ptr<clsSlice> CreateSlice(double* actualHeight = nullptr);

 private:
  struct Pos {
    int32_t x = 0, y = 0;
  };
  bool IsBackground(int32_t x, int32_t y) const;
  int StartDirection() const;
  std::optional<Pos> NextContourPoint(int direction, int& outDirection);
  int32_t RowToHeight(int32_t row) const;

  Pos pos_;
  int64_t lastPixel_ = -1;
  int16_t limit_ = 0;
  int32_t base_ = 0;
  std::array<Pos, 5> recent_{};
  int recentCount_ = 0;
  int recentNext_ = 0;
};

}  // namespace dorva::fitting
