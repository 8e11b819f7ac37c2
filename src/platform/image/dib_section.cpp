/*
 * Keeps 24-bit pictures in one byte buffer and creates, copies, rescales, converts and probes
 * them. Create sets size, buffer and handle together and ClearUp resets them together, so a zero
 * handle means there are no pixels. Block copies go through Blit, which clips to both sections
 * before touching memory. Callers count rows from the top and TopRow turns that into the bottom-up
 * storage, while Resample works directly on the stored rows.
 */
#include "platform/image/dib_section.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <random>

namespace dorva::image {

namespace {
// Above this many pixels a section is refused rather than allocated.
constexpr int64_t kMaxPixels = int64_t{1} << 28;
// Handles only tell sections apart; a counter shared by all is enough.
std::atomic<uint32_t> g_next_handle{1};

uint8_t Combine(uint8_t dst, uint8_t src, RasterOp op) {
  switch (op) {
    case RasterOp::SrcPaint: return static_cast<uint8_t>(dst | src);
    case RasterOp::SrcAnd: return static_cast<uint8_t>(dst & src);
    case RasterOp::SrcCopy: break;
  }
  // Reached for SrcCopy, which ignores the old byte.
  return src;
}

// Copies a w x h block (top-down coordinates), clipped to both sections.
void Blit(const cDIBSection& src, int32_t sx, int32_t sy, cDIBSection& dst, int32_t dx, int32_t dy,
          int32_t w, int32_t h, RasterOp op) {
  if (src.empty() || dst.empty()) return;
  // A negative source start moves the destination by the same amount: sx = -3, dx = 0, w = 10
  // becomes sx = 0, dx = 3, w = 7.
  if (sx < 0) { dx -= sx; w += sx; sx = 0; }
  if (sy < 0) { dy -= sy; h += sy; sy = 0; }
  // Has to follow the source step, which can raise a negative dx. It only increases sx, so both
  // starts are non-negative afterwards and the limits below hold.
  if (dx < 0) { sx -= dx; w += dx; dx = 0; }
  if (dy < 0) { sy -= dy; h += dy; dy = 0; }
  w = std::min({w, src.Width() - sx, dst.Width() - dx});
  h = std::min({h, src.Height() - sy, dst.Height() - dy});
  if (w <= 0 || h <= 0) return;
  for (int32_t y = 0; y < h; ++y) {
    const uint8_t* s = src.TopRow(sy + y) + sx * 3;
    uint8_t* d = dst.TopRow(dy + y) + dx * 3;
    if (op == RasterOp::SrcCopy) {
      std::memcpy(d, s, static_cast<size_t>(w) * 3);
    } else {
      for (int32_t i = 0; i < w * 3; ++i) d[i] = Combine(d[i], s[i], op);
    }
  }
}
}  // namespace

bool cDIBSection::Create(int32_t width, int32_t height) {
  // The old pixels go first, so a refused size leaves the section empty, and a section must not be
  // created from its own pixels.
  ClearUp();
  // Multiplied in 64 bits, since two large 32-bit sides would overflow.
  if (width <= 0 || height <= 0 || int64_t{width} * height > kMaxPixels) return false;
  width_ = width;
  height_ = height;
  bits_.assign(static_cast<size_t>(ScanLineBytes(width)) * height, 0);
  handle_ = g_next_handle++;
  // After the counter wraps, 0 comes up once and is skipped because it means empty.
  if (handle_ == 0) handle_ = g_next_handle++;
  return true;
}

void cDIBSection::ClearUp() {
  bits_.clear();
  // clear() alone would keep the capacity; this asks for the memory back.
  bits_.shrink_to_fit();
  width_ = height_ = 0;
  handle_ = 0;
}

std::optional<cDIBSection> cDIBSection::Resample(int32_t newHeight, int32_t newWidth) const {
  cDIBSection out;
  // Height comes first in this method's parameters, but Create takes the width first.
  if (empty() || !out.Create(newWidth, newHeight)) return std::nullopt;
  if (newWidth == width_ && newHeight == height_) {
    out.LoadPictureBlt(*this, 0, 0, -1, -1);
    return out;
  }
  const int32_t stride = BytesPerScanLine();
  auto p = [&](int32_t r, int32_t c, int ch) -> float {
    // A one-pixel edge reads its neighbour with weight 0; keep the read inside.
    r = std::min(r, height_ - 1);
    c = std::min(c, width_ - 1);
    return bits_[static_cast<size_t>(r) * stride + c * 3 + ch];
  };
  for (int32_t i = 0; i < newHeight; ++i) {
    // Scaled by height_ - 1 over newHeight: from 4 rows to 8, row 7 lies at 7 x 3 / 8 = 2.625, so
    // rows 2 and 3 blend with weights 0.375 and 0.625.
    float y = static_cast<float>(i) * static_cast<float>(height_ - 1) / static_cast<float>(newHeight);
    int32_t r = static_cast<int32_t>(std::floor(y));
    float fy = y - static_cast<float>(r);
    // Source and result are both walked in stored order, so no row flip is needed.
    uint8_t* row = out.bits_.data() + static_cast<size_t>(i) * out.BytesPerScanLine();
    for (int32_t j = 0; j < newWidth; ++j) {
      float x = static_cast<float>(j) * static_cast<float>(width_ - 1) / static_cast<float>(newWidth);
      int32_t c = static_cast<int32_t>(std::floor(x));
      float fx = x - static_cast<float>(c);
      for (int ch = 0; ch < 3; ++ch) {
        // Halves round to even in the default mode, and rounding here affects the result: columns
        // 10, 11 and 12, 13 at half weights give 10 and 12, then 11; unrounded they would give
        // 11.5 and end as 12.
        float a = std::nearbyintf(p(r, c, ch) * (1.0f - fy) + p(r + 1, c, ch) * fy);
        float b = std::nearbyintf(p(r, c + 1, ch) * (1.0f - fy) + p(r + 1, c + 1, ch) * fy);
        float v = std::nearbyintf(a * (1.0f - fx) + b * fx);
        row[j * 3 + ch] = static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
      }
    }
  }
  return out;
}

void cDIBSection::RandomiseBits(bool gray, uint32_t seed) {
  // The same seed and size repeat the same noise. The order of the draws is part of that: top row
  // first, one draw per grey pixel, green before red in colour.
  std::mt19937 gen(seed);
  std::uniform_int_distribution<int> value(0, 255);
  for (int32_t y = 0; y < height_; ++y) {
    uint8_t* row = TopRow(y);
    for (int32_t x = 0; x < width_; ++x) {
      if (gray) {
        uint8_t v = static_cast<uint8_t>(value(gen));
        row[x * 3] = row[x * 3 + 1] = row[x * 3 + 2] = v;
      } else {
        row[x * 3] = 0;
        row[x * 3 + 1] = static_cast<uint8_t>(value(gen));
        row[x * 3 + 2] = static_cast<uint8_t>(value(gen));
      }
    }
  }
}

void cDIBSection::RandomiseBits(bool gray) {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  // Only the low 32 bits of the milliseconds are used; two calls within one millisecond give the
  // same noise.
  RandomiseBits(gray, static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
}

void cDIBSection::PaintPicture(cDIBSection& dest, int32_t destLeft, int32_t destTop, int32_t destWidth,
                               int32_t destHeight, int32_t srcLeft, int32_t srcTop, RasterOp op) const {
  if (destWidth < 0) destWidth = width_;
  if (destHeight < 0) destHeight = height_;
  Blit(*this, srcLeft, srcTop, dest, destLeft, destTop, destWidth, destHeight, op);
}

void cDIBSection::LoadPictureBlt(const cDIBSection& src, int32_t srcLeft, int32_t srcTop, int32_t srcWidth,
                                 int32_t srcHeight, RasterOp op) {
  if (srcWidth < 0) srcWidth = width_;
  if (srcHeight < 0) srcHeight = height_;
  Blit(src, srcLeft, srcTop, *this, 0, 0, srcWidth, srcHeight, op);
}

bool cDIBSection::CreateFromPicture(const cDIBSection& picture) {
  // Create would wipe the source before it could be copied.
  if (&picture == this) return !empty();
  if (!Create(picture.Width(), picture.Height())) return false;
  LoadPictureBlt(picture, 0, 0, -1, -1);
  return true;
}

bool cDIBSection::CreateFromPicture(const raster::Image& picture) {
  if (!Create(picture.Width(), picture.Height())) return false;
  for (int32_t y = 0; y < height_; ++y) {
    const raster::Colour* src = picture.Row(y);
    uint8_t* dst = TopRow(y);
    for (int32_t x = 0; x < width_; ++x) {
      raster::Colour c = src[x];
      // The picture's colour has red in the low byte while the section stores blue first:
      // 0x00FF8000 becomes bytes FF, 80, 00.
      dst[x * 3] = static_cast<uint8_t>(c >> 16);
      dst[x * 3 + 1] = static_cast<uint8_t>(c >> 8);
      dst[x * 3 + 2] = static_cast<uint8_t>(c);
    }
  }
  return true;
}

raster::Image cDIBSection::ToPicture() const {
  raster::Image out(width_, height_);
  for (int32_t y = 0; y < height_; ++y) {
    const uint8_t* src = TopRow(y);
    raster::Colour* dst = out.Row(y);
    for (int32_t x = 0; x < width_; ++x) {
      // Reverses the byte order used by CreateFromPicture.
      dst[x] = static_cast<raster::Colour>(src[x * 3 + 2] | (src[x * 3 + 1] << 8) | (src[x * 3] << 16));
    }
  }
  return out;
}

int32_t cDIBSection::Point(int32_t x, int32_t y) const {
  // No colour can be mistaken for -1, as colours end at 0x00FFFFFF.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
  const uint8_t* px = TopRow(y) + x * 3;
  return px[2] | (px[1] << 8) | (px[0] << 16);
}

void cDIBSection::PSet(int32_t x, int32_t y, int32_t colour) {
  // Points outside are ignored. The top byte of the colour is dropped, so passing on a -1 from
  // Point would paint white.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* px = TopRow(y) + x * 3;
  px[2] = static_cast<uint8_t>(colour & 0xFF);
  px[1] = static_cast<uint8_t>((colour >> 8) & 0xFF);
  px[0] = static_cast<uint8_t>((colour >> 16) & 0xFF);
}

int cDIBSection::Green(int32_t x, int32_t y) const {
  // Unlike Point, outside reads as full green, which a caller cannot tell from a real 255.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 255;
  return TopRow(y)[x * 3 + 1];
}

void cDIBSection::Fill(uint8_t blue, uint8_t green, uint8_t red) {
  for (int32_t y = 0; y < height_; ++y) {
    // The padding bytes at the row's end are left alone; operator== compares them as well, so they
    // should stay the zeros Create wrote.
    uint8_t* row = TopRow(y);
    for (int32_t x = 0; x < width_; ++x) {
      row[x * 3] = blue;
      row[x * 3 + 1] = green;
      row[x * 3 + 2] = red;
    }
  }
}

}  // namespace dorva::image
