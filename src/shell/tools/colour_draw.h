#pragma once
// The colour window's drawing: gradient rectangles, the spectrum bar, the
// black-to-colour-to-white shade bar and its marker triangles, on a
// picture box in pixel scale. Colours are 0x00BBGGRR.
#include <cstdint>

#include "platform/raster/picture_box.h"

namespace dorva::shell {

// Orientation 1: left to right; 2: top to bottom; any other draws nothing.
void FillGradientRect(raster::PictureBox& pic, double x1, double y1, double x2, double y2, int orientation,
                      raster::Colour a, raster::Colour b);
// Ten bands of equal size over the span from x to width (orientation 1) or
// from y to height (orientation 2).
void DrawSpectrumBar(raster::PictureBox& pic, double x, double y, double width, double height, int orientation);
void DrawShadeBar(raster::PictureBox& pic, double x, double y, double width, double height, int orientation,
                  raster::Colour colour);
// A filled triangle with its tip at (x, y): direction 1 tip at the top, 2 at
// the right, 3 at the bottom, 4 at the left; no outline, drawn in the mode.
void DrawMarkerTriangle(raster::PictureBox& pic, double x, double y, int direction, double size,
                        raster::Colour fill, int draw_mode);
void FillPolygonBox(raster::PictureBox& pic, double x1, double y1, double x2, double y2, raster::Colour fill,
                    int draw_mode);

// The marker distance of a pointer at x on a shade bar of that width:
// |x - width/2| / (width/2), at most 1.
double ShadeMarkerAt(double x, double width);

}  // namespace dorva::shell
