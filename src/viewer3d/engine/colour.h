#pragma once
// Colour values of the engine: three 16-bit channels that lighting may add
// and scale past 255 before it clamps them, and the platform's 32-bit
// 0x00BBGGRR value the drawing takes. Results round half to even.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/state/scene_records.h"
#include "viewer3d/engine/random_source.h"

namespace dorva::viewer3d {

using dorva::ColorRGB;

ColorRGB ColorToRGB(int32_t value);
int32_t ColorToLong(ColorRGB a);
ColorRGB ScaleColor(ColorRGB a, float s);
ColorRGB AddColors(ColorRGB a, ColorRGB b);
// a + t (b - a) per channel.
ColorRGB BlendColors(ColorRGB a, ColorRGB b, float t);
ColorRGB RandomColor(RandomSource& random);
inline ColorRGB GreyColor(int16_t v) { return {v, v, v}; }

// Spare.
ColorRGB MakeColor(double r, double g, double b);
inline ColorRGB BlackColor() { return {0, 0, 0}; }
ColorRGB SubColors(ColorRGB a, ColorRGB b);
ColorRGB InvertColor(ColorRGB a);
ColorRGB MinColors(ColorRGB a, ColorRGB b);
ColorRGB MaxColors(ColorRGB a, ColorRGB b);
inline bool EqualColors(ColorRGB a, ColorRGB b) { return a == b; }
ColorRGB GreyOfColor(ColorRGB a);
std::string ColorText(ColorRGB a);
std::string ColorHex(ColorRGB a);
std::string ColorValueHex(int32_t value);
// The number in the text (decimal, or "&H" hexadecimal), as a colour.
ColorRGB TextToColor(std::string_view text);
int32_t ColorTextToValue(std::string_view text);

}  // namespace dorva::viewer3d
