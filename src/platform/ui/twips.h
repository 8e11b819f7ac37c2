#pragma once
// Window positions and sizes are kept in twips, as the layout files and the
// window code give them; the screen counts pixels. One pixel is 15 twips.
#include <cmath>

namespace dorva::ui {

inline constexpr int kTwipsPerPixel = 15;

inline int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// Nearest pixel, halves to even (the legacy whole-number rule).
inline int TwipsToPixels(double twips) {
  return static_cast<int>(std::nearbyint(twips / kTwipsPerPixel));
}

// The coordinate units of a form or picture box.
enum class ScaleMode : int { kTwips = 1, kPixels = 3 };

inline int ToPixels(double value, ScaleMode mode) {
  return mode == ScaleMode::kPixels ? static_cast<int>(std::nearbyint(value)) : TwipsToPixels(value);
}
inline double FromPixels(int pixels, ScaleMode mode) {
  return mode == ScaleMode::kPixels ? pixels : PixelsToTwips(pixels);
}

}  // namespace dorva::ui
