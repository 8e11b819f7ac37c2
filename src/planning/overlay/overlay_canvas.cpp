/*
 * Keeps the colour, line style and pen position, and passes checked drawing calls to the virtual
 * functions of the derived canvas. The public overloads without a colour use the current one, so
 * the checks sit in one place for lines and one for points.
 */
#include "planning/overlay/overlay_canvas.h"

#include <cmath>

namespace dorva {

namespace {

bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }
bool InPalette(int i) { return i >= 0 && i <= 15; }

}  // namespace

void OverlayCanvas::SetColour(int palette_index) {
  if (InPalette(palette_index)) colour_ = palette_index;
}

void OverlayCanvas::SetDrawStyle(int style) {
  if (style >= 0 && style <= 6) style_ = style;
}

void OverlayCanvas::Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, colour_); }

void OverlayCanvas::Line(double x1, double y1, double x2, double y2, int palette_index) {
  if (!Finite(x1, y1) || !Finite(x2, y2)) return;
  // An index outside the palette falls back to the current colour, so the line is still drawn.
  DrawSegment(x1, y1, x2, y2, InPalette(palette_index) ? palette_index : colour_, style_);
  pen_x_ = x2;
  pen_y_ = y2;
}

// After a refused point the next call starts from the last accepted one, bridging the gap.
void OverlayCanvas::LineTo(double x, double y) { Line(pen_x_, pen_y_, x, y); }

void OverlayCanvas::MoveTo(double x, double y) {
  if (!Finite(x, y)) return;
  pen_x_ = x;
  pen_y_ = y;
}

void OverlayCanvas::Point(double x, double y) { Point(x, y, colour_); }

void OverlayCanvas::Point(double x, double y, int palette_index) {
  if (!Finite(x, y)) return;
  DrawPoint(x, y, InPalette(palette_index) ? palette_index : colour_);
  pen_x_ = x;
  pen_y_ = y;
}

// The pen members go in by reference, and DrawText moves them.
void OverlayCanvas::Print(const std::string& text) { DrawText(pen_x_, pen_y_, text, colour_); }

void OverlayCanvas::Clear() {
  // Colour and style survive a clear; only the pen is reset.
  ClearDrawing();
  pen_x_ = 0;
  pen_y_ = 0;
}

}  // namespace dorva
