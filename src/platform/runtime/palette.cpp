/*
 * Computes colour values with red in the lowest byte, from a palette index or from three
 * components, and throws LegacyError for arguments out of range.
 */
#include "platform/runtime/palette.h"

#include "platform/runtime/legacy_error.h"

namespace dorva::vb {

namespace {

constexpr Colour kQBColors[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

}  // namespace

Colour QBColor(int index) {
  if (index < 0 || index > 15) throw LegacyError(kInvalidProcedureCall, "Invalid procedure call or argument");
  return kQBColors[index];
}

Colour RGB(int red, int green, int blue) {
  if (red < 0 || green < 0 || blue < 0)
    throw LegacyError(kInvalidProcedureCall, "Invalid procedure call or argument");
  // Only the upper side needs limiting after the test above: RGB(300, 128, 0) gives 0x0080FF.
  auto clamp = [](int v) { return static_cast<Colour>(v > 255 ? 255 : v); };
  return clamp(red) | (clamp(green) << 8) | (clamp(blue) << 16);
}

}  // namespace dorva::vb

