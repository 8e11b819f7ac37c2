#pragma once
// Device-level drawing into an Image, in whole pixels: pens with dash styles,
// lines, boxes, polygons, ellipses, gradients and stretched copies. The picture
// box (picture_box.h) turns its user scale into these calls.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/raster/image.h"
#include "platform/raster/region.h"

namespace dorva::raster {

struct IntPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const IntPoint&) const = default;
};

// Line styles, numbered as the picture's DrawStyle.
enum class PenStyle : uint8_t {
  Solid = 0,
  Dash = 1,
  Dot = 2,
  DashDot = 3,
  DashDotDot = 4,
  Transparent = 5,
  InsideSolid = 6,  // solid, but a wide pen stays inside a box or circle
};

// Dash patterns of a one-pixel pen, in pixels, alternately drawn and skipped:
// dash 18/6, dot 3/3, dash-dot 9/6/3/6, dash-dot-dot 9/3/3/3/3/3. Every pattern
// repeats within kDashPeriod pixels. Wider pens draw every style but
// Transparent solid.
inline constexpr int kDashPeriod = 24;
// True when pixel number `step` of a styled line is drawn (step 0 is the first).
bool DashOn(PenStyle style, int64_t step);

struct Pen {
  Colour colour = 0;
  int32_t width = 1;
  PenStyle style = PenStyle::Solid;
};

// Fill styles, numbered as the picture's FillStyle. Hatches are 8-pixel grids
// anchored at the picture's top-left corner; their gaps are left untouched.
enum class FillStyle : uint8_t {
  Solid = 0,
  Transparent = 1,
  HorizontalLine = 2,
  VerticalLine = 3,
  UpwardDiagonal = 4,
  DownwardDiagonal = 5,
  Cross = 6,
  DiagonalCross = 7,
};

struct Brush {
  Colour colour = 0;
  FillStyle style = FillStyle::Transparent;
};

// True when the brush paints pixel (x, y).
bool BrushCovers(FillStyle style, int64_t x, int64_t y);

// A one-pixel-wide line from a to b without its last pixel, as the platform's
// line-to does, so joined lines meet without painting the joint twice. A styled
// line takes its dash position from *dash_step (0 when null) and moves it on by
// the pixels it spans, so a polyline keeps one phase throughout. Wide pens draw
// round-ended strokes (pixels whose position lies within width/2 of the segment).
void DrawLine(Image& img, const Pen& pen, Rop2 op, IntPoint a, IntPoint b, int64_t* dash_step = nullptr);

// Joined lines through the points; closed adds the line back to the first.
void DrawPolyline(Image& img, const Pen& pen, Rop2 op, std::span<const IntPoint> points, bool closed);

// Outline of the box with corners (x1, y1) and (x2, y2), both included. Each
// border pixel is painted once; dashes run clockwise from the top-left corner.
void DrawBox(Image& img, const Pen& pen, Rop2 op, IntPoint corner1, IntPoint corner2);

// Pixels [x0, x1) x [y0, y1) (either order) painted by the brush.
void FillRectangle(Image& img, int32_t x0, int32_t y0, int32_t x1, int32_t y1, const Brush& brush, Rop2 op);

// Every pixel of the region painted by the brush.
void FillRegion(Image& img, const PolygonRegion& region, const Brush& brush, Rop2 op);

// The platform's polygon: the inside (even-odd, pixel centres) filled by the
// brush, then the closed outline drawn with the pen.
void DrawPolygon(Image& img, std::span<const IntPoint> points, const Pen& pen, const Brush& brush, Rop2 op);

// Arc limits in radians, counter-clockwise from the +x axis as seen on screen.
// A negative limit also draws the radius to that end (a pie edge).
struct ArcLimits {
  double start = 0;
  double end = 0;
};

// Ellipse centred on pixel (cx, cy) with half-axes rx, ry in pixels (rounded).
// With arc limits only that part is drawn; a full ellipse, or a pie whose both
// limits are negative, is filled by the brush first. Half-axes above
// kMaxEllipseRadius draw nothing.
inline constexpr int32_t kMaxEllipseRadius = 1 << 14;
void DrawEllipse(Image& img, IntPoint centre, double rx, double ry, const Pen& pen, const Brush& brush, Rop2 op,
                 std::optional<ArcLimits> arc = std::nullopt);

// The outline pixels of that ellipse (offsets from the centre), each once, in
// counter-clockwise order from angle 0.
std::vector<IntPoint> EllipseOutline(int32_t rx, int32_t ry);

// Gradient vertices as the platform's gradient fill takes them: 16-bit
// channels whose high byte is the colour.
struct TriVertex {
  int32_t x = 0;
  int32_t y = 0;
  uint16_t red = 0;
  uint16_t green = 0;
  uint16_t blue = 0;
  uint16_t alpha = 0;
};
TriVertex MakeTriVertex(int32_t x, int32_t y, Colour c);

// Gouraud triangle: the pixels of the triangle (pixel-centre rule) take the
// vertex colours blended by their position; a pixel at a vertex gets that
// vertex's colour. No raster operation applies.
void GradientTriangle(Image& img, const TriVertex& a, const TriVertex& b, const TriVertex& c);

// Rectangle between the two vertices' positions, blended from a's colour at
// a's edge towards b's, across (left to right) or down (top to bottom).
void GradientRectangle(Image& img, const TriVertex& a, const TriVertex& b, bool vertical);

// Stretched copy by nearest pixel (colour on colour: dropped rows and columns
// are simply left out). A rectangle covers w pixels from x on, or for a
// negative w the |w| pixels before x; opposite signs of the source and
// destination extents mirror the picture on that axis.
// Pixels outside either picture are skipped. src may be dst.
void StretchCopy(Image& dst, int32_t dx, int32_t dy, int32_t dw, int32_t dh, const Image& src, int32_t sx,
                 int32_t sy, int32_t sw, int32_t sh);

// Visits the region's runs clipped to the picture, row by row:
// f(row, x0, x1, y) for the pixels [x0, x1) of row y, never an empty run.
template <typename F>
void ForEachRegionSpan(Image& img, const PolygonRegion& region, F&& f) {
  const int32_t first = std::max(region.Top(), 0);
  const int32_t last = std::min(region.Top() + region.RowCount(), img.Height());
  const int32_t width = img.Width();
  for (int32_t y = first; y < last; ++y) {
    Colour* row = img.Row(y);
    for (const PixelSpan& s : region.RowSpans(y)) {
      if (s.x0 >= width) break;  // runs are sorted left to right
      const int32_t x0 = std::max(s.x0, 0);
      const int32_t x1 = std::min(s.x1, width);
      if (x0 < x1) f(row, x0, x1, y);
    }
  }
}

// Visits every pixel of the picture that the region covers, row by row:
// f(pixel, x, y). The one walk that region fills and gradients share.
template <typename F>
void ForEachRegionPixel(Image& img, const PolygonRegion& region, F&& f) {
  ForEachRegionSpan(img, region, [&f](Colour* row, int32_t x0, int32_t x1, int32_t y) {
    for (int32_t x = x0; x < x1; ++x) f(row[x], x, y);
  });
}

}  // namespace dorva::raster
