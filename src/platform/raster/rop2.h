#pragma once
// The 16 binary raster operations of the drawing mode, numbered as the legacy
// picture's DrawMode (1 black .. 16 white). They work bit by bit on the 24 colour
// bits; the top byte of a result is always 0.
#include <cstdint>

namespace dorva::raster {

using Colour = uint32_t;  // 0x00BBGGRR
inline constexpr Colour kColourMask = 0x00FFFFFF;

enum class Rop2 : uint8_t {
  Black = 1,
  NotMergePen = 2,
  MaskNotPen = 3,
  NotCopyPen = 4,
  MaskPenNot = 5,
  Not = 6,
  XorPen = 7,
  NotMaskPen = 8,
  MaskPen = 9,
  NotXorPen = 10,
  Nop = 11,
  MergeNotPen = 12,
  CopyPen = 13,
  MergePenNot = 14,
  MergePen = 15,
  White = 16,
};

inline constexpr bool IsRop2(int mode) { return mode >= 1 && mode <= 16; }

// New pixel from the pixel under the pen (dst) and the pen colour.
inline constexpr Colour ApplyRop2(Rop2 op, Colour dst, Colour pen) {
  Colour r = 0;
  switch (op) {
    case Rop2::Black: r = 0; break;
    case Rop2::NotMergePen: r = ~(dst | pen); break;
    case Rop2::MaskNotPen: r = dst & ~pen; break;
    case Rop2::NotCopyPen: r = ~pen; break;
    case Rop2::MaskPenNot: r = pen & ~dst; break;
    case Rop2::Not: r = ~dst; break;
    case Rop2::XorPen: r = dst ^ pen; break;
    case Rop2::NotMaskPen: r = ~(dst & pen); break;
    case Rop2::MaskPen: r = dst & pen; break;
    case Rop2::NotXorPen: r = ~(dst ^ pen); break;
    case Rop2::Nop: r = dst; break;
    case Rop2::MergeNotPen: r = dst | ~pen; break;
    case Rop2::CopyPen: r = pen; break;
    case Rop2::MergePenNot: r = pen | ~dst; break;
    case Rop2::MergePen: r = dst | pen; break;
    case Rop2::White: r = ~Colour{0}; break;
  }
  return r & kColourMask;
}

}  // namespace dorva::raster
