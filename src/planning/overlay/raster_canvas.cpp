/*
 * Puts the overlay's lines, dots and text onto a picture box, turning palette indices into colours
 * and narrowing coordinates to float.
 */
#include "planning/overlay/raster_canvas.h"

#include "platform/runtime/palette.h"

namespace dorva {

void RasterCanvas::DrawSegment(double x1, double y1, double x2, double y2, int palette_index, int style) {
  if (static_cast<int>(box_.GetDrawStyle()) != style) (void)box_.SetDrawStyle(style);
  box_.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2),
            vb::QBColor(palette_index));
}

void RasterCanvas::DrawPoint(double x, double y, int palette_index) {
  box_.PSet(static_cast<float>(x), static_cast<float>(y), vb::QBColor(palette_index));
}

void RasterCanvas::DrawText(double& x, double& y, const std::string& text, int palette_index) {
  box_.SetCurrentX(static_cast<float>(x));
  box_.SetCurrentY(static_cast<float>(y));
  box_.SetForeColor(vb::QBColor(palette_index));
  box_.Print(text);
  // Hands back where the box stopped printing, so that the caller's position moves on with the
  // text.
  x = box_.CurrentX();
  y = box_.CurrentY();
}

}  // namespace dorva
