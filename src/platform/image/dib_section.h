#pragma once
// A 24-bit device-independent bitmap section: rows bottom-up, pixels blue,
// green, red, every row padded to a multiple of 4 bytes. It is also the
// picture type of the capture path: frames, stored slots and the hidden
// picture boxes are sections.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/raster/image.h"

namespace dorva::image {

enum class RasterOp { SrcCopy, SrcPaint, SrcAnd };

class cDIBSection {
 public:
  // Padded row length for a width: (width x 3 + 3) with the two low bits clear.
  static int32_t ScanLineBytes(int32_t width) { return (width * 3 + 3) & ~3; }

  // Releases the old section, makes a new black one. False (and empty) for a
  // size that cannot be made (not positive, or absurdly large).
  bool Create(int32_t width, int32_t height);
  void ClearUp();

  // A copy at the new size: same size copies, else bilinear (single precision,
  // vertical blends rounded first). Nothing when the new section can't be made.
  std::optional<cDIBSection> Resample(int32_t newHeight, int32_t newWidth) const;

  // Noise: grey puts one value in all three bytes; colour leaves blue 0.
  void RandomiseBits(bool gray, uint32_t seed);
  void RandomiseBits(bool gray);  // seeded from the time of day

  uint8_t* DIBSectionBitsPtr() { return bits_.empty() ? nullptr : bits_.data(); }
  const uint8_t* DIBSectionBitsPtr() const { return bits_.empty() ? nullptr : bits_.data(); }
  // Non-zero while a section exists.
  uint32_t hDib() const { return handle_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  int32_t BytesPerScanLine() const { return ScanLineBytes(width_); }
  bool empty() const { return handle_ == 0; }

  // Block transfers between sections, clipped to both. A negative width or
  // height means the source section's own.
  void PaintPicture(cDIBSection& dest, int32_t destLeft, int32_t destTop, int32_t destWidth,
                    int32_t destHeight, int32_t srcLeft, int32_t srcTop,
                    RasterOp op = RasterOp::SrcCopy) const;
  void LoadPictureBlt(const cDIBSection& src, int32_t srcLeft, int32_t srcTop, int32_t srcWidth,
                      int32_t srcHeight, RasterOp op = RasterOp::SrcCopy);
  // A section of the picture's size holding its pixels; false leaves this empty.
  bool CreateFromPicture(const cDIBSection& picture);
  bool CreateFromPicture(const raster::Image& picture);
  // The section as a plain picture (top row first, 0x00BBGGRR).
  raster::Image ToPicture() const;

  // Row y counted from the top of the picture.
  uint8_t* TopRow(int32_t y) { return bits_.data() + static_cast<size_t>(height_ - 1 - y) * BytesPerScanLine(); }
  const uint8_t* TopRow(int32_t y) const {
    return bits_.data() + static_cast<size_t>(height_ - 1 - y) * BytesPerScanLine();
  }
  // Colour as 0x00BBGGRR; outside the picture reads -1 (as a picture's Point).
  int32_t Point(int32_t x, int32_t y) const;
  void PSet(int32_t x, int32_t y, int32_t colour);
  // The green component, the value every scan compares.
  int Green(int32_t x, int32_t y) const;
  void Fill(uint8_t blue, uint8_t green, uint8_t red);

  bool operator==(const cDIBSection& o) const {
    return width_ == o.width_ && height_ == o.height_ && bits_ == o.bits_;
  }

 private:
  int32_t width_ = 0;
  int32_t height_ = 0;
  uint32_t handle_ = 0;
  std::vector<uint8_t> bits_;
};

}  // namespace dorva::image
