#pragma once
// Colours as the legacy language gave them: a 32-bit value 0x00BBGGRR.
// QBColor(0..15) is the standard 16-colour palette that the settings and
// plan colours index.
#include <cstdint>

namespace dorva::vb {

using Colour = std::uint32_t;  // 0x00BBGGRR

// 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey,
// 8 dark grey, 9 light blue, 10 light green, 11 light cyan, 12 light red,
// 13 light magenta, 14 yellow, 15 white. Outside 0..15: error 5.
Colour QBColor(int index);

// RGB(r, g, b): components above 255 count as 255; negative ones are error 5.
Colour RGB(int red, int green, int blue);

inline int RedOf(Colour c) { return static_cast<int>(c & 0xFF); }
inline int GreenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
inline int BlueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

}  // namespace dorva::vb
