#include "platform/ui/palette.h"

#include <QColor>

namespace dorva::ui {

std::optional<uint32_t> PaletteColour(int index) {
  if (index < 0 || index > 15) return std::nullopt;
  return vb::QBColor(index);
}

QColor ToQColor(uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

uint32_t FromQColor(const QColor& colour) {
  return static_cast<uint32_t>(colour.red()) | (static_cast<uint32_t>(colour.green()) << 8) |
         (static_cast<uint32_t>(colour.blue()) << 16);
}

}  // namespace dorva::ui
