#include "shell/tools/colour_draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/raster/draw.h"
#include "platform/runtime/vb_number.h"

namespace dorva::shell {

namespace {

constexpr raster::Colour kMagenta = 0xFF00FF, kRed = 0x0000FF, kYellow = 0x00FFFF, kGreen = 0x00FF00,
                         kCyan = 0xFFFF00, kBlue = 0xFF0000, kWhite = 0xFFFFFF, kBlack = 0x000000;

int32_t Whole(double v) { return static_cast<int32_t>(vb::RoundHalfEven(v)); }

// Draws polygons with the given fill and mode and no outline, then puts the
// picture's drawing properties back.
void FillPolygon(raster::PictureBox& pic, const std::vector<raster::IntPoint>& points, raster::Colour fill,
                 int draw_mode) {
  const raster::Colour fill_before = pic.FillColor();
  const auto style_before = pic.GetFillStyle();
  const auto pen_before = pic.GetDrawStyle();
  const auto mode_before = pic.GetDrawMode();
  pic.SetFillColor(fill);
  (void)pic.SetFillStyle(0);  // solid
  (void)pic.SetDrawStyle(5);  // no outline
  (void)pic.SetDrawMode(raster::IsRop2(draw_mode) ? draw_mode : 13);
  pic.Polygon(points);
  pic.SetFillColor(fill_before);
  (void)pic.SetFillStyle(static_cast<int>(style_before));
  (void)pic.SetDrawStyle(static_cast<int>(pen_before));
  (void)pic.SetDrawMode(static_cast<int>(mode_before));
}

raster::IntPoint Pixel(const raster::PictureBox& pic, double x, double y) {
  return {static_cast<int32_t>(pic.UserMapping().PixelX(static_cast<float>(x))),
          static_cast<int32_t>(pic.UserMapping().PixelY(static_cast<float>(y)))};
}

}  // namespace

void FillGradientRect(raster::PictureBox& pic, double x1, double y1, double x2, double y2, int orientation,
                      raster::Colour a, raster::Colour b) {
  if (orientation != 1 && orientation != 2) return;
  const raster::IntPoint p1 = Pixel(pic, x1, y1), p2 = Pixel(pic, x2, y2);
  raster::GradientRectangle(pic.Drawing(), raster::MakeTriVertex(p1.x, p1.y, a), raster::MakeTriVertex(p2.x, p2.y, b),
                            orientation == 2);
}

void DrawSpectrumBar(raster::PictureBox& pic, double x, double y, double width, double height, int orientation) {
  static constexpr std::array<std::array<raster::Colour, 2>, 10> kBands = {{{kMagenta, kRed},
                                                                            {kRed, kYellow},
                                                                            {kYellow, kGreen},
                                                                            {kGreen, kCyan},
                                                                            {kCyan, kBlue},
                                                                            {kBlue, kWhite},
                                                                            {kWhite, kBlack},
                                                                            {kBlack, kRed},
                                                                            {kRed, kBlue},
                                                                            {kBlue, kGreen}}};
  for (int i = 0; i < 10; ++i) {
    const auto& band = kBands[static_cast<std::size_t>(i)];
    if (orientation == 1) {
      const double step = (width - x) / 10;
      FillGradientRect(pic, x + i * step, y, x + (i + 1) * step, height, 1, band[0], band[1]);
    } else if (orientation == 2) {
      const double step = (height - y) / 10;
      FillGradientRect(pic, x, y + i * step, width, y + (i + 1) * step, 2, band[0], band[1]);
    }
  }
}

void DrawShadeBar(raster::PictureBox& pic, double x, double y, double width, double height, int orientation,
                  raster::Colour colour) {
  if (orientation == 1) {
    const double mid = x + (width - x) / 2;
    FillGradientRect(pic, x, y, mid, height, 1, kBlack, colour);
    FillGradientRect(pic, mid, y, width, height, 1, colour, kWhite);
  } else if (orientation == 2) {
    const double mid = y + (height - y) / 2;
    FillGradientRect(pic, x, y, width, mid, 2, kBlack, colour);
    FillGradientRect(pic, x, mid, width, height, 2, colour, kWhite);
  }
}

void DrawMarkerTriangle(raster::PictureBox& pic, double x, double y, int direction, double size, raster::Colour fill,
                        int draw_mode) {
  double bx = 0, by = 0, cx = 0, cy = 0;
  switch (direction) {
    case 1: bx = x + size / 2, by = y + size, cx = x - size / 2, cy = y + size; break;
    case 2: bx = x - size, by = y + size / 2, cx = x - size, cy = y - size / 2; break;
    case 3: bx = x - size / 2, by = y - size, cx = x + size / 2, cy = y - size; break;
    case 4: bx = x + size, by = y - size / 2, cx = x + size, cy = y + size / 2; break;
    default: return;
  }
  FillPolygon(pic, {{Whole(x), Whole(y)}, {Whole(bx), Whole(by)}, {Whole(cx), Whole(cy)}}, fill, draw_mode);
}

void FillPolygonBox(raster::PictureBox& pic, double x1, double y1, double x2, double y2, raster::Colour fill,
                    int draw_mode) {
  FillPolygon(pic, {{Whole(x1), Whole(y1)}, {Whole(x2), Whole(y1)}, {Whole(x2), Whole(y2)}, {Whole(x1), Whole(y2)}},
              fill, draw_mode);
}

double ShadeMarkerAt(double x, double width) {
  if (width <= 0) return 0;
  return std::min(1.0, std::fabs(x - width / 2) / (width / 2));
}

}  // namespace dorva::shell
