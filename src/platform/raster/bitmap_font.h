#pragma once
// The picture's text font: a fixed 5 x 8 bitmap font in 6 x 10 pixel cells.
// Text is ANSI bytes; bytes without a glyph show as a small box.
#include <cstdint>
#include <string_view>

namespace dorva::raster {

inline constexpr int kCellWidth = 6;
inline constexpr int kCellHeight = 10;
inline constexpr int kGlyphTop = 1;  // blank pixel rows above each glyph

// Five columns, left to right; bit 0 is the top row, bit 7 the bottom.
const uint8_t* GlyphColumns(unsigned char c);

}  // namespace dorva::raster
