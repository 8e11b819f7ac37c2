#pragma once
// Colours as the window code holds them (0x00BBGGRR, vb::Colour) to and from
// Qt, and the 16-colour palette by index for code that keeps its old colour
// on a bad index.
#include <cstdint>
#include <optional>

#include "platform/runtime/palette.h"

class QColor;

namespace dorva::ui {

// vb::QBColor(index), or nullopt outside 0..15.
std::optional<uint32_t> PaletteColour(int index);

QColor ToQColor(uint32_t bgr);
uint32_t FromQColor(const QColor& colour);

}  // namespace dorva::ui
