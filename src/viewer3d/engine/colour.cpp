/*
 * Converts colours between a packed 32-bit value, with red in the lowest byte, three 16-bit
 * channels and text, and does arithmetic per channel. Nothing here limits a channel to 0 to 255,
 * so sums, differences and scaled colours can leave that range.
 */
#include "viewer3d/engine/colour.h"

#include <algorithm>
#include <cstdio>

#include "platform/runtime/legacy_error.h"
#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"
#include "viewer3d/engine/vector_math.h"

namespace dorva::viewer3d {

// The top byte is dropped: 0xFF8040 gives red 64, green 128, blue 255.
ColorRGB ColorToRGB(int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  return {static_cast<int16_t>(v & 0xFF), static_cast<int16_t>((v >> 8) & 0xFF),
          static_cast<int16_t>((v >> 16) & 0xFF)};
}

// Channels are not masked, so an excess carries over: red 300 alone gives 300, which reads back as
// red 44, green 1. The sum is made in double, where it cannot overflow.
int32_t ColorToLong(ColorRGB a) { return RoundToInt32(a.R + 256.0 * a.G + 65536.0 * a.B); }

ColorRGB ScaleColor(ColorRGB a, float s) {
  return {RoundToInt16(a.R * s), RoundToInt16(a.G * s), RoundToInt16(a.B * s)};
}

ColorRGB AddColors(ColorRGB a, ColorRGB b) {
  return {RoundToInt16(a.R + b.R), RoundToInt16(a.G + b.G), RoundToInt16(a.B + b.B)};
}

// From 100 to 200 with t 0.25 gives 125; t outside 0 to 1 goes beyond the two colours.
ColorRGB BlendColors(ColorRGB a, ColorRGB b, float t) {
  auto mix = [t](int16_t x, int16_t y) { return RoundToInt16(x + t * static_cast<float>(y - x)); };
  return {mix(a.R, b.R), mix(a.G, b.G), mix(a.B, b.B)};
}

ColorRGB RandomColor(RandomSource& random) {
  // The draws run red, green, blue; another order changes the colours a given sequence yields.
  const int16_t r = RoundToInt16(255 * random.Next());
  const int16_t g = RoundToInt16(255 * random.Next());
  return {r, g, RoundToInt16(255 * random.Next())};
}

ColorRGB MakeColor(double r, double g, double b) { return {RoundToInt16(r), RoundToInt16(g), RoundToInt16(b)}; }

ColorRGB SubColors(ColorRGB a, ColorRGB b) {
  return {RoundToInt16(a.R - b.R), RoundToInt16(a.G - b.G), RoundToInt16(a.B - b.B)};
}

ColorRGB InvertColor(ColorRGB a) {
  return {RoundToInt16(255 - a.R), RoundToInt16(255 - a.G), RoundToInt16(255 - a.B)};
}

ColorRGB MinColors(ColorRGB a, ColorRGB b) {
  return {std::min(a.R, b.R), std::min(a.G, b.G), std::min(a.B, b.B)};
}

ColorRGB MaxColors(ColorRGB a, ColorRGB b) {
  return {std::max(a.R, b.R), std::max(a.G, b.G), std::max(a.B, b.B)};
}

ColorRGB GreyOfColor(ColorRGB a) { return GreyColor(RoundToInt16((a.R + a.G + a.B) / 3.0)); }

std::string ColorText(ColorRGB a) {
  return std::to_string(a.R) + "\t" + std::to_string(a.G) + "\t" + std::to_string(a.B);
}

std::string ColorValueHex(int32_t value) {
  char buf[16];
  // No leading zeros: pure red gives FF.
  std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(value));
  return buf;
}

std::string ColorHex(ColorRGB a) { return ColorValueHex(ColorToLong(a)); }

int32_t ColorTextToValue(std::string_view text) {
  double v = 0;
  try {
    v = vb::Val(text);
  } catch (const vb::LegacyError&) {
    return 0;  // not a number that fits
  }
  // Clamped before the cast, so 3000000000 becomes 2147483647 and, masked, 0xFFFFFF; -1 gives the
  // same.
  const auto whole = static_cast<int64_t>(vb::RoundHalfEven(std::clamp(v, -2147483648.0, 2147483647.0)));
  return static_cast<int32_t>(static_cast<uint32_t>(whole) & 0xFFFFFF);
}

ColorRGB TextToColor(std::string_view text) { return ColorToRGB(ColorTextToValue(text)); }

}  // namespace dorva::viewer3d
