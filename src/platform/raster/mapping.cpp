/*
 * Converts user or logical coordinates to pixels and back. UserScale keeps its extents and derives
 * pixels-per-unit factors from them, so a new scale and a new picture size both pass through
 * SetPixelSize. DeviceMapping combines a window and a viewport, each with an origin and an extent,
 * and in isotropic mode refits the viewport after each accepted extent.
 */
#include "platform/raster/mapping.h"

#include <algorithm>
#include <cmath>

namespace dorva::raster {

bool UserScale::Set(float left, float top, float width, float height, int32_t pixel_width, int32_t pixel_height) {
  if (width == 0 || height == 0 || !std::isfinite(width) || !std::isfinite(height) || !std::isfinite(left) ||
      !std::isfinite(top))
    return false;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  // Must follow the extents, since the factors divide by them. A negative height is valid and
  // flips the axis: top 100, height -100 over 200 pixels gives ky_ = -2, so y = 100 lands on 0 and
  // y = 0 on 200.
  SetPixelSize(pixel_width, pixel_height);
  return true;
}

void UserScale::SetPixelSize(int32_t pixel_width, int32_t pixel_height) {
  // An empty picture still maps one unit to something finite.
  pixel_width_ = std::max(pixel_width, 1);
  pixel_height_ = std::max(pixel_height, 1);
  kx_ = static_cast<double>(pixel_width_) / static_cast<double>(width_);
  ky_ = static_cast<double>(pixel_height_) / static_cast<double>(height_);
}

void DeviceMapping::SetMapMode(MapMode mode) {
  mode_ = mode;
  if (mode == MapMode::Text) {
    window_ext_ = {};
    viewport_ext_ = {};
  }
}

bool DeviceMapping::SetWindowExt(int32_t cx, int32_t cy) {
  if (cx == 0 || cy == 0) return false;
  if (mode_ == MapMode::Text) return true;  // fixed one-to-one
  window_ext_ = {cx, cy};
  // The fit shrinks the stored viewport, so call order counts: window 2x1 then viewport 200x100
  // stays 200x100, while the reverse order from 1x1 extents ends at 100x50.
  if (mode_ == MapMode::Isotropic) FixIsotropic();
  return true;
}

bool DeviceMapping::SetViewportExt(int32_t cx, int32_t cy) {
  if (cx == 0 || cy == 0) return false;
  if (mode_ == MapMode::Text) return true;
  viewport_ext_ = {cx, cy};
  if (mode_ == MapMode::Isotropic) FixIsotropic();
  return true;
}

void DeviceMapping::FixIsotropic() {
  const double xdim = std::fabs(static_cast<double>(viewport_ext_.cx) / window_ext_.cx);
  const double ydim = std::fabs(static_cast<double>(viewport_ext_.cy) / window_ext_.cy);
  if (xdim > ydim) {
    const int32_t sign = viewport_ext_.cx >= 0 ? 1 : -1;
    // Window 100x100 with viewport 200x100 has scales 2 and 1, so cx becomes 200 * 1 / 2 = 100.
    viewport_ext_.cx = static_cast<int32_t>(RoundToPixel(viewport_ext_.cx * ydim / xdim));
    // An extent rounded to zero would make DPtoLP divide by zero, so one pixel with the old sign
    // is kept.
    if (viewport_ext_.cx == 0) viewport_ext_.cx = sign;
  } else if (ydim > xdim) {
    const int32_t sign = viewport_ext_.cy >= 0 ? 1 : -1;
    viewport_ext_.cy = static_cast<int32_t>(RoundToPixel(viewport_ext_.cy * xdim / ydim));
    if (viewport_ext_.cy == 0) viewport_ext_.cy = sign;
  }
}

IntPoint DeviceMapping::LPtoDP(IntPoint p) const {
  const double x = (static_cast<double>(p.x) - window_org_.x) * viewport_ext_.cx / window_ext_.cx + viewport_org_.x;
  const double y = (static_cast<double>(p.y) - window_org_.y) * viewport_ext_.cy / window_ext_.cy + viewport_org_.y;
  // RoundToPixel can return values up to 1e15 in size, beyond what int32_t holds.
  auto clamp32 = [](int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  };
  return {clamp32(RoundToPixel(x)), clamp32(RoundToPixel(y))};
}

IntPoint DeviceMapping::DPtoLP(IntPoint p) const {
  const double x = (static_cast<double>(p.x) - viewport_org_.x) * window_ext_.cx / viewport_ext_.cx + window_org_.x;
  const double y = (static_cast<double>(p.y) - viewport_org_.y) * window_ext_.cy / viewport_ext_.cy + window_org_.y;
  auto clamp32 = [](int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  };
  return {clamp32(RoundToPixel(x)), clamp32(RoundToPixel(y))};
}

}  // namespace dorva::raster
