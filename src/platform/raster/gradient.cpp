// Gradient fills and stretched copies.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/raster/draw.h"

namespace dorva::raster {
namespace {

// Writes blended or copied pixels straight into image rows, with no pen, brush or raster operation
// in between. Colours enter as 16-bit channels from MakeTriVertex, are interpolated as doubles,
// and are packed back to 8 bits by keeping the high byte. Triangles blend by corner weights,
// rectangles by distance along one axis, and stretched copies map each destination pixel back to
// one source pixel. Input with zero area or a zero extent returns before a pixel is touched, which
// also keeps the later divisions valid.
__extension__ typedef __int128 Int128;

// Rounds to a whole 16-bit value first, then drops the low byte, so midway between 0 and 0xFF00 is
// 32640 (0x7F80) and gives 127, not 128.
Colour FromChannels(double r, double g, double b) {
  auto byte = [](double v) {
    const double c = std::clamp(std::nearbyint(v), 0.0, 65535.0);
    return static_cast<Colour>(static_cast<uint32_t>(c) >> 8);
  };
  return byte(r) | (byte(g) << 8) | (byte(b) << 16);
}

// 16-bit channels (never negative once clamped) to a colour, nearest.
inline Colour Pack(double r, double g, double b) {
  auto byte = [](double v) {
    const double c = std::clamp(v, 0.0, 65535.0);
    return static_cast<Colour>(static_cast<uint32_t>(c + 0.5) >> 8);
  };
  return byte(r) | (byte(g) << 8) | (byte(b) << 16);
}

}  // namespace

// Red sits in the colour's low byte. Each byte moves to the high half of its channel, 0xFF
// becoming 0xFF00, so the later shift right by 8 returns it exactly.
TriVertex MakeTriVertex(int32_t x, int32_t y, Colour c) {
  return TriVertex{x,
                   y,
                   static_cast<uint16_t>((c & 0xFF) << 8),
                   static_cast<uint16_t>(((c >> 8) & 0xFF) << 8),
                   static_cast<uint16_t>(((c >> 16) & 0xFF) << 8),
                   0};
}

void GradientTriangle(Image& img, const TriVertex& a, const TriVertex& b, const TriVertex& c) {
  const PointD corners[3] = {{static_cast<double>(a.x), static_cast<double>(a.y)},
                             {static_cast<double>(b.x), static_cast<double>(b.y)},
                             {static_cast<double>(c.x), static_cast<double>(c.y)}};
  const double ax = a.x, ay = a.y, bx = b.x, by = b.y, cx = c.x, cy = c.y;
  // Twice the signed area. Its sign follows the winding and cancels in the weights, so the corners
  // may come in either order; zero means they lie on one line.
  const double area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
  if (area == 0) return;
  const double inv = 1 / area;
  // Weights at the pixel's own position: a pixel on a vertex takes its colour.
  auto weights = [&](double x, double y, double& wa, double& wb) {
    // Each weight is the share of the area opposite its corner; c's weight is whatever remains to
    // 1.
    wa = ((bx - x) * (cy - y) - (by - y) * (cx - x)) * inv;
    wb = ((cx - x) * (ay - y) - (cy - y) * (ax - x)) * inv;
  };
  auto inside = [&](int32_t x, int32_t y) {
    double wa, wb;
    weights(x, y, wa, wb);
    return wa >= 0 && wb >= 0 && 1.0 - wa - wb >= 0;
  };
  // A pixel whose centre is inside but whose corner point lies just outside.
  auto edge_pixel = [&](int32_t x, int32_t y) {
    double wa, wb;
    weights(x, y, wa, wb);
    // Weights summing to 1 still sum to at least 1 after this clamp, so the division is defined.
    // For example 0.7, 0.4, -0.1 becomes 0.7, 0.4, 0 and is divided by 1.1.
    const double ua = std::clamp(wa, 0.0, 1.0), ub = std::clamp(wb, 0.0, 1.0), uc = std::clamp(1.0 - wa - wb, 0.0, 1.0);
    const double sum = ua + ub + uc;
    return Pack((ua * a.red + ub * b.red + uc * c.red) / sum, (ua * a.green + ub * b.green + uc * c.green) / sum,
                (ua * a.blue + ub * b.blue + uc * c.blue) / sum);
  };
  // Inside, the colour is linear along a row.
  const double step_a = (by - cy) * inv, step_b = (cy - ay) * inv;
  const double red_step = step_a * (a.red - c.red) + step_b * (b.red - c.red);
  const double green_step = step_a * (a.green - c.green) + step_b * (b.green - c.green);
  const double blue_step = step_a * (a.blue - c.blue) + step_b * (b.blue - c.blue);
  ForEachTriangleSpan(corners, img.Width(), img.Height(), [&](int32_t y, int32_t x0, int32_t x1) {
    Colour* row = img.Row(y);
    // The weights are linear too, so the pixels inside make one run.
    while (x0 < x1 && !inside(x0, y)) {
      row[x0] = edge_pixel(x0, y);
      ++x0;
    }
    // If no pixel of the span was inside, the loop above has painted it all and this one does not
    // run.
    while (x1 > x0 && !inside(x1 - 1, y)) {
      --x1;
      row[x1] = edge_pixel(x1, y);
    }
    if (x0 >= x1) return;
    double wa, wb;
    // Evaluated after trimming, because the run starts at the new x0. The half added below is
    // carried along by the steps.
    weights(x0, y, wa, wb);
    double red = c.red + wa * (a.red - c.red) + wb * (b.red - c.red) + 0.5;
    double green = c.green + wa * (a.green - c.green) + wb * (b.green - c.green) + 0.5;
    double blue = c.blue + wa * (a.blue - c.blue) + wb * (b.blue - c.blue) + 0.5;
    for (int32_t x = x0; x < x1; ++x) {
      // Between the corner colours: no clamp, nearest by the added half.
      row[x] = (static_cast<uint32_t>(red) >> 8) | ((static_cast<uint32_t>(green) >> 8) << 8) |
               ((static_cast<uint32_t>(blue) >> 8) << 16);
      red += red_step, green += green_step, blue += blue_step;
    }
  });
}

void GradientRectangle(Image& img, const TriVertex& a, const TriVertex& b, bool vertical) {
  const int64_t left = std::min(a.x, b.x), right = std::max(a.x, b.x);
  const int64_t top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
  if (left == right || top == bottom) return;
  // Blend runs from a's edge (colour exactly a) towards b's edge.
  const int64_t from = vertical ? a.y : a.x;
  // Signed, and widened before subtracting so distant vertices cannot overflow. Taken before
  // clipping, so a partly hidden gradient keeps its colours.
  const int64_t length = vertical ? int64_t{b.y} - a.y : int64_t{b.x} - a.x;
  auto colour_at = [&](int64_t pos) {
    const double t = static_cast<double>(pos - from) / static_cast<double>(length);
    return FromChannels(a.red + t * (b.red - a.red), a.green + t * (b.green - a.green),
                        a.blue + t * (b.blue - a.blue));
  };
  const int64_t x0 = std::max<int64_t>(left, 0), x1 = std::min<int64_t>(right, img.Width());
  const int64_t y0 = std::max<int64_t>(top, 0), y1 = std::min<int64_t>(bottom, img.Height());
  if (x0 >= x1 || y0 >= y1) return;
  if (vertical) {
    for (int64_t y = y0; y < y1; ++y) {
      // With a at 10 and b at 6 the pixels are 6 to 9. Shifting by one gives pixel 9 t = 0 and
      // pixel 6 t = 0.75, the exact mirror of running from 6 to 10.
      const Colour c = colour_at(length > 0 ? y : y + 1);
      std::fill(img.Row(static_cast<int32_t>(y)) + x0, img.Row(static_cast<int32_t>(y)) + x1, c);
    }
  } else {
    std::vector<Colour> line(static_cast<size_t>(x1 - x0));
    for (int64_t x = x0; x < x1; ++x) line[static_cast<size_t>(x - x0)] = colour_at(length > 0 ? x : x + 1);
    for (int64_t y = y0; y < y1; ++y) std::copy(line.begin(), line.end(), img.Row(static_cast<int32_t>(y)) + x0);
  }
}

void StretchCopy(Image& dst, int32_t dx, int32_t dy, int32_t dw, int32_t dh, const Image& src, int32_t sx,
                 int32_t sy, int32_t sw, int32_t sh) {
  if (dw == 0 || dh == 0 || sw == 0 || sh == 0) return;
  // Copying onto itself needs a snapshot, or rows already written would be read back as source.
  const Image copy = (&src == &dst) ? src : Image();
  const Image& from = (&src == &dst) ? copy : src;
  // A negative extent ends just before the given position: dx = 10 with dw = -4 covers pixels 6 to
  // 9.
  const int64_t d_left = dw > 0 ? dx : int64_t{dx} + dw;
  const int64_t d_top = dh > 0 ? dy : int64_t{dy} + dh;
  const int64_t s_left = sw > 0 ? sx : int64_t{sx} + sw;
  const int64_t s_top = sh > 0 ? sy : int64_t{sy} + sh;
  const int64_t adw = std::llabs(dw), adh = std::llabs(dh), asw = std::llabs(sw), ash = std::llabs(sh);
  // Two negative extents cancel out and copy unmirrored.
  const bool mirror_x = (dw < 0) != (sw < 0);
  const bool mirror_y = (dh < 0) != (sh < 0);
  // Destination pixel i takes source pixel floor((i + 1/2) * source / destination).
  auto source_of = [](int64_t i, int64_t d_len, int64_t s_len, bool mirror) {
    // Shrinking 4 pixels to 2 takes source pixels 1 and 3, or 2 and 0 when mirrored. The result
    // stays within 0 to s_len - 1.
    const auto j = static_cast<int64_t>((Int128{2} * i + 1) * s_len / (Int128{2} * d_len));
    return mirror ? s_len - 1 - j : j;
  };
  // Clips the destination only, keeping i relative to the unclipped rectangle so the scaling does
  // not shift.
  const int64_t i0 = std::max<int64_t>(0, -d_left), i1 = std::min<int64_t>(adw, dst.Width() - d_left);
  const int64_t r0 = std::max<int64_t>(0, -d_top), r1 = std::min<int64_t>(adh, dst.Height() - d_top);
  if (i0 >= i1 || r0 >= r1) return;
  // The column mapping is the same for every row, so it is worked out once; entries may fall
  // outside the source and are tested when used.
  std::vector<int64_t> columns(static_cast<size_t>(i1 - i0));
  for (int64_t i = i0; i < i1; ++i) columns[static_cast<size_t>(i - i0)] = s_left + source_of(i, adw, asw, mirror_x);
  for (int64_t r = r0; r < r1; ++r) {
    const int64_t src_y = s_top + source_of(r, adh, ash, mirror_y);
    if (src_y < 0 || src_y >= from.Height()) continue;
    const Colour* in = from.Row(static_cast<int32_t>(src_y));
    Colour* out = dst.Row(static_cast<int32_t>(d_top + r));
    for (int64_t i = i0; i < i1; ++i) {
      const int64_t src_x = columns[static_cast<size_t>(i - i0)];
      if (src_x >= 0 && src_x < from.Width()) out[d_left + i] = in[src_x];
    }
  }
}

}  // namespace dorva::raster
