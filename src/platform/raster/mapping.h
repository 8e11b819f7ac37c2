#pragma once
// Coordinate mappings: the picture's user scale (ScaleLeft, ScaleTop,
// ScaleWidth, ScaleHeight over its pixels) and the device-context mapping
// modes (window and viewport origins and extents, isotropic fitting).
#include <cstdint>
#include <limits>

#include "platform/raster/draw.h"

namespace dorva::raster {

// Nearest whole pixel, halves to even. Values far off any picture (or NaN)
// give a number that is off every picture but still safe to add to.
inline int64_t RoundToPixel(double v) {
  constexpr double kFar = 1e15;
  v = v > -kFar ? v : -kFar;  // NaN lands here too
  v = v < kFar ? v : kFar;
  constexpr double kShift = 6755399441055744.0;  // 1.5 * 2^52: the sum rounds to a whole number
  return static_cast<int64_t>((v + kShift) - kShift);
}

// A picture's user scale. Singles, as the picture's scale properties are.
class UserScale {
 public:
  UserScale() { Set(0, 0, 1, 1, 1, 1); }

  // A zero scale width or height is refused (false) and changes nothing.
  bool Set(float left, float top, float width, float height, int32_t pixel_width, int32_t pixel_height);
  // The picture changed size: the scale stays, its pixels per unit change.
  void SetPixelSize(int32_t pixel_width, int32_t pixel_height);

  float Left() const { return left_; }
  float Top() const { return top_; }
  float Width() const { return width_; }
  float Height() const { return height_; }

  double ToPixelX(double x) const { return (x - left_) * kx_; }
  double ToPixelY(double y) const { return (y - top_) * ky_; }
  int64_t PixelX(double x) const { return RoundToPixel(ToPixelX(x)); }
  int64_t PixelY(double y) const { return RoundToPixel(ToPixelY(y)); }
  double ToUserX(double px) const { return left_ + px / kx_; }
  double ToUserY(double py) const { return top_ + py / ky_; }
  // Lengths (signed) between units and pixels.
  double LengthToPixelsX(double w) const { return w * kx_; }
  double LengthToPixelsY(double h) const { return h * ky_; }
  double PixelsToLengthX(double px) const { return px / kx_; }
  double PixelsToLengthY(double py) const { return py / ky_; }

 private:
  float left_ = 0, top_ = 0, width_ = 1, height_ = 1;
  int32_t pixel_width_ = 1, pixel_height_ = 1;
  double kx_ = 1, ky_ = 1;
};

enum class MapMode : uint8_t { Text = 1, Isotropic = 7, Anisotropic = 8 };

// A device context's logical-to-device mapping.
class DeviceMapping {
 public:
  struct Extent {
    int32_t cx = 1;
    int32_t cy = 1;
    bool operator==(const Extent&) const = default;
  };

  // Text mode maps one to one; switching to it resets both extents to 1.
  void SetMapMode(MapMode mode);
  void SetWindowOrg(int32_t x, int32_t y) { window_org_ = {x, y}; }
  void SetViewportOrg(int32_t x, int32_t y) { viewport_org_ = {x, y}; }
  // Extents count only in the isotropic and anisotropic modes; a zero extent
  // is refused (false). The isotropic mode then narrows the viewport extent on
  // the axis with the larger scale, keeping its sign, so a logical unit stays
  // square.
  bool SetWindowExt(int32_t cx, int32_t cy);
  bool SetViewportExt(int32_t cx, int32_t cy);

  MapMode Mode() const { return mode_; }
  IntPoint WindowOrg() const { return window_org_; }
  IntPoint ViewportOrg() const { return viewport_org_; }
  Extent WindowExt() const { return window_ext_; }
  Extent ViewportExt() const { return viewport_ext_; }

  IntPoint LPtoDP(IntPoint logical) const;
  IntPoint DPtoLP(IntPoint device) const;

 private:
  void FixIsotropic();

  MapMode mode_ = MapMode::Text;
  IntPoint window_org_{};
  IntPoint viewport_org_{};
  Extent window_ext_{};
  Extent viewport_ext_{};
};

}  // namespace dorva::raster
