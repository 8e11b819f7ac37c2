/*
 * Draws lines, boxes and filled shapes into a picture, combining colours with the pixels below
 * through a raster operation. Pens one pixel wide are walked pixel by pixel against a dash mask,
 * with a step counter that carries the pattern from one segment to the next. Wider pens are
 * collected in a CoverMask first and painted at the end. Fills go through PaintRuns, which picks
 * the inner loop and leaves it to the shape to supply the runs. Shapes are clipped before pixels
 * are visited, and much of the edge handling exists so that operations such as XorPen hit a pixel
 * once per outline.
 */
#include "platform/raster/draw.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <type_traits>
#include <vector>

namespace dorva::raster {
namespace {

// __int128 is a compiler extension; __extension__ keeps pedantic builds from warning about it.
__extension__ typedef __int128 Int128;

using DashMask = std::array<bool, kDashPeriod>;

// Runs alternate on and off, starting with on, and repeat until the period is full; the last one
// is cut if it does not fit. At least one run must be positive or the loop never ends. An even
// number of runs keeps each repetition starting with on.
template <size_t N>
constexpr DashMask MakeDashMask(const std::array<int, N>& runs) {
  DashMask mask{};
  int at = 0;
  bool on = true;
  while (at < kDashPeriod) {
    for (int run : runs) {
      for (int i = 0; i < run && at < kDashPeriod; ++i) mask[at++] = on;
      on = !on;
    }
  }
  return mask;
}

constexpr DashMask kSolidMask = MakeDashMask(std::array<int, 1>{kDashPeriod});
constexpr DashMask kDashMask = MakeDashMask(std::array<int, 2>{18, 6});
constexpr DashMask kDotMask = MakeDashMask(std::array<int, 2>{3, 3});
constexpr DashMask kDashDotMask = MakeDashMask(std::array<int, 4>{9, 6, 3, 6});
constexpr DashMask kDashDotDotMask = MakeDashMask(std::array<int, 6>{9, 3, 3, 3, 3, 3});

// Returns the shared masks by reference because DrawLine recognises a solid pen by the address of
// kSolidMask. Transparent also lands on the solid mask, so callers must rule it out first.
const DashMask& MaskFor(PenStyle style) {
  switch (style) {
    case PenStyle::Dash: return kDashMask;
    case PenStyle::Dot: return kDotMask;
    case PenStyle::DashDot: return kDashDotMask;
    case PenStyle::DashDotDot: return kDashDotDotMask;
    default: return kSolidMask;
  }
}

// The remainder of a negative number is negative in C++, so it is moved up by one period: step -1
// gives the last entry of the mask.
int DashIndex(int64_t step) {
  const int64_t m = step % kDashPeriod;
  return static_cast<int>(m < 0 ? m + kDashPeriod : m);
}

// One-pixel line without its last pixel. Pixel k (0 <= k < n, n the longer
// extent) sits at major a + k and minor a + floor((2 k d + n) / 2n): the
// nearest pixel to the ideal line, halves rounded up. Only the steps that land
// on the picture are walked, so a far-off line costs nothing.
void ThinLine(Image& img, Colour colour, const DashMask& mask, bool solid, Rop2 op, IntPoint a, IntPoint b,
              int64_t step0) {
  // Widened first, as the difference of two 32-bit coordinates may not fit 32 bits.
  const int64_t dx = int64_t{b.x} - a.x;
  const int64_t dy = int64_t{b.y} - a.y;
  const int64_t adx = std::llabs(dx);
  const int64_t ady = std::llabs(dy);
  const int64_t n = std::max(adx, ady);
  if (n == 0) return;
  const bool x_major = adx >= ady;
  const int64_t md = x_major ? ady : adx;
  const int64_t maj0 = x_major ? a.x : a.y;
  const int64_t min0 = x_major ? a.y : a.x;
  const int64_t smaj = (x_major ? dx : dy) < 0 ? -1 : 1;
  const int64_t smin = (x_major ? dy : dx) < 0 ? -1 : 1;
  const int64_t maj_size = x_major ? img.Width() : img.Height();
  const int64_t min_size = x_major ? img.Height() : img.Width();

  // Range of k whose major coordinate is on the picture, k1 excluded. Going left from x = 12 on a
  // picture 10 wide, k0 is 12 - 9 = 3, which is x = 9, and k1 is 13, just past x = 0.
  int64_t k0 = smaj > 0 ? -maj0 : maj0 - (maj_size - 1);
  int64_t k1 = smaj > 0 ? maj_size - maj0 : maj0 + 1;
  k0 = std::max<int64_t>(k0, 0);
  k1 = std::min(k1, n);
  if (k0 >= k1) return;

  const int64_t two_n = 2 * n;
  const int64_t two_md = 2 * md;
  int64_t m = 0, r = n;  // at k = 0
  // Jumps to the state the walk would have at k0. The product can pass 64 bits for far-off ends,
  // hence the 128-bit numerator.
  if (k0 > 0) {
    const Int128 num = Int128{2} * k0 * md + n;
    m = static_cast<int64_t>(num / two_n);
    r = static_cast<int64_t>(num % two_n);
  }
  const bool copy = op == Rop2::CopyPen;
  int64_t maj = maj0 + smaj * k0;
  // Counts the clipped steps as well, so the dash pattern does not shift when the start of the
  // line is off the picture.
  int dash = DashIndex(step0 + k0);
  for (int64_t k = k0; k < k1; ++k) {
    const int64_t minor = min0 + smin * m;
    // A minor position off the picture does not by itself end the walk, since a line that starts
    // above the picture may still enter it.
    if (minor >= 0 && minor < min_size) {
      if (solid || mask[static_cast<size_t>(dash)]) {
        const int64_t x = x_major ? maj : minor;
        const int64_t y = x_major ? minor : maj;
        Colour& p = img.Row(static_cast<int32_t>(y))[x];
        p = copy ? colour : ApplyRop2(op, p, colour);
      }
    } else if (smin > 0 ? minor >= min_size : minor < 0) {
      break;  // the minor axis has left the picture for good
    }
    maj += smaj;
    // One subtraction is enough because the minor extent is never longer than n. From (0,0) to
    // (4,2), r starts at 4 and gains 4 a step against 8, so m runs 0, 1, 1, 2.
    r += two_md;
    if (r >= two_n) {
      r -= two_n;
      ++m;
    }
    if (++dash == kDashPeriod) dash = 0;
  }
}

// Pixels of a clipped rectangle of the picture, each marked at most once, then
// painted in one pass so overlapping strokes never paint a pixel twice.
class CoverMask {
 public:
  CoverMask(const Image& img, int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    x0_ = std::max<int64_t>(x0, 0);
    y0_ = std::max<int64_t>(y0, 0);
    x1_ = std::min<int64_t>(x1, img.Width() - 1);
    y1_ = std::min<int64_t>(y1, img.Height() - 1);
    // Without overlap the bounds stay crossed and the mask has no storage, which is what Empty
    // reports.
    if (x1_ >= x0_ && y1_ >= y0_) bits_.assign(static_cast<size_t>((x1_ - x0_ + 1) * (y1_ - y0_ + 1)), 0);
  }
  bool Empty() const { return bits_.empty(); }
  int64_t X0() const { return x0_; }
  int64_t Y0() const { return y0_; }
  int64_t X1() const { return x1_; }
  int64_t Y1() const { return y1_; }
  void Mark(int64_t x, int64_t y) {
    if (x >= x0_ && x <= x1_ && y >= y0_ && y <= y1_) bits_[Index(x, y)] = 1;
  }
  // The operation is applied here and not in Mark, so a pixel marked by several segments still
  // changes once.
  void Paint(Image& img, Colour colour, Rop2 op) const {
    if (bits_.empty()) return;
    for (int64_t y = y0_; y <= y1_; ++y) {
      Colour* row = img.Row(static_cast<int32_t>(y));
      for (int64_t x = x0_; x <= x1_; ++x) {
        if (bits_[Index(x, y)]) row[x] = ApplyRop2(op, row[x], colour);
      }
    }
  }

 private:
  size_t Index(int64_t x, int64_t y) const { return static_cast<size_t>((y - y0_) * (x1_ - x0_ + 1) + (x - x0_)); }
  int64_t x0_ = 0, y0_ = 0, x1_ = -1, y1_ = -1;
  std::vector<uint8_t> bits_;
};

// Wide strokes work on coordinates kept within this range so the exact
// distance tests below stay inside 128 bits.
constexpr int64_t kWideLimit = int64_t{1} << 24;

IntPoint ClampWide(IntPoint p) {
  return {static_cast<int32_t>(std::clamp<int64_t>(p.x, -kWideLimit, kWideLimit)),
          static_cast<int32_t>(std::clamp<int64_t>(p.y, -kWideLimit, kWideLimit))};
}

int Sign(Int128 v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Pixel p is in the round-ended stroke of width w along a-b when its distance
// to the segment is below w/2; at exactly w/2 it belongs when it lies above
// the segment (or level with it and to the left), so even widths come out
// exactly w pixels thick.
bool InCapsule(IntPoint p, IntPoint a, IntPoint b, int64_t w) {
  const Int128 vx = int64_t{b.x} - a.x;
  const Int128 vy = int64_t{b.y} - a.y;
  const Int128 len2 = vx * vx + vy * vy;
  const Int128 w2 = Int128{w} * w;
  Int128 qx = int64_t{p.x} - a.x;
  Int128 qy = int64_t{p.y} - a.y;
  const Int128 dot = qx * vx + qy * vy;
  int off_x = 0;
  int off_y = 0;
  // The nearest point of the segment is an end when the projection of p falls outside it, or when
  // both ends coincide. The offset from a is already in qx and qy; beyond b it is taken again from
  // b.
  if (len2 == 0 || dot <= 0 || dot >= len2) {
    if (len2 != 0 && dot >= len2) {
      qx = int64_t{p.x} - b.x;
      qy = int64_t{p.y} - b.y;
    }
    // Compares four times the squared distance with the squared width, which is the distance
    // against w/2 without a root or a fraction.
    const Int128 d4 = 4 * (qx * qx + qy * qy);
    if (d4 != w2) return d4 < w2;
    off_x = Sign(qx);
    off_y = Sign(qy);
  } else {
    // The distance to the line is |cross| / sqrt(len2); squaring and multiplying out keeps the
    // test in integers.
    const Int128 cross = vx * qy - vy * qx;
    const Int128 lhs = 4 * cross * cross;
    const Int128 rhs = w2 * len2;
    if (lhs != rhs) return lhs < rhs;
    // The offset from the line to p points along (-vy, vx) times the sign of cross, and its signs
    // are enough to break the tie.
    off_x = Sign(cross) * Sign(-vy);
    off_y = Sign(cross) * Sign(vx);
  }
  // For width 2 along y = 5, rows 4 and 6 are both exactly 1 away; row 4 lies above and belongs,
  // row 6 does not, so the stroke is 2 rows thick.
  return off_y < 0 || (off_y == 0 && off_x < 0);
}

// Dash styles play no part here: a stroke through this path is solid.
void StrokeWide(Image& img, Colour colour, int32_t width, Rop2 op, std::span<const IntPoint> points, bool closed) {
  if (points.empty()) return;
  std::vector<IntPoint> pts(points.size());
  std::transform(points.begin(), points.end(), pts.begin(), ClampWide);
  int64_t min_x = pts[0].x, max_x = pts[0].x, min_y = pts[0].y, max_y = pts[0].y;
  for (const IntPoint& p : pts) {
    min_x = std::min<int64_t>(min_x, p.x);
    max_x = std::max<int64_t>(max_x, p.x);
    min_y = std::min<int64_t>(min_y, p.y);
    max_y = std::max<int64_t>(max_y, p.y);
  }
  // Half the width, rounded up or more: width 3 reaches 1.5 pixels and gets 2. The boxes scanned
  // below must not be smaller than the stroke.
  const int64_t reach = width / 2 + 1;
  CoverMask mask(img, min_x - reach, min_y - reach, max_x + reach, max_y + reach);
  if (mask.Empty()) return;
  // A single point counts as one segment from itself to itself and gives a round dot. An open line
  // has one segment fewer than points; a closed one has the extra segment back to the start.
  const size_t segments = pts.size() == 1 ? 1 : (closed ? pts.size() : pts.size() - 1);
  for (size_t s = 0; s < segments; ++s) {
    const IntPoint a = pts[s];
    const IntPoint b = pts[(s + 1) % pts.size()];
    // Scans just the surroundings of this segment, cut to the mask, so long outlines do not test
    // the whole bounding box for each segment.
    const int64_t x0 = std::max(mask.X0(), std::min<int64_t>(a.x, b.x) - reach);
    const int64_t x1 = std::min(mask.X1(), std::max<int64_t>(a.x, b.x) + reach);
    const int64_t y0 = std::max(mask.Y0(), std::min<int64_t>(a.y, b.y) - reach);
    const int64_t y1 = std::min(mask.Y1(), std::max<int64_t>(a.y, b.y) + reach);
    for (int64_t y = y0; y <= y1; ++y) {
      for (int64_t x = x0; x <= x1; ++x) {
        if (InCapsule({static_cast<int32_t>(x), static_cast<int32_t>(y)}, a, b, width)) mask.Mark(x, y);
      }
    }
  }
  mask.Paint(img, colour, op);
}

// A straight run of len pixels from (x, y) in unit steps (sx, sy), one axis
// only, dash step `step` at its first pixel. Only the visible part is walked.
void StyledRun(Image& img, Colour colour, const DashMask& mask, Rop2 op, int64_t x, int64_t y, int sx, int sy,
               int64_t len, int64_t step) {
  if (len <= 0) return;
  // Steps i for which both coordinates are on the picture.
  int64_t i0 = 0;
  int64_t i1 = len;
  // Narrows i0..i1 to the steps where start + s * i lies in 0..size-1. With s = 0 the coordinate
  // never moves, so it is either fine throughout or empties the run. Later calls can only shrink
  // the range further.
  auto limit = [&](int64_t start, int s, int64_t size) {
    if (s == 0) {
      if (start < 0 || start >= size) i1 = 0;
    } else if (s > 0) {
      i0 = std::max(i0, -start);
      i1 = std::min(i1, size - start);
    } else {
      i0 = std::max(i0, start - (size - 1));
      i1 = std::min(i1, start + 1);
    }
  };
  limit(x, sx, img.Width());
  limit(y, sy, img.Height());
  for (int64_t i = i0; i < i1; ++i) {
    // i still counts from the unclipped start, so the dashes stay in place when the run is cut.
    if (mask[static_cast<size_t>(DashIndex(step + i))]) img.Plot(x + sx * i, y + sy * i, colour, op);
  }
}

// Paints runs of pixels with the brush through op; walk(paint) calls
// paint(row, x0, x1, y) for each run. A solid brush under an operation that
// ignores the pixel below (CopyPen, Black, White, NotCopyPen) is a plain fill
// with its one result, which is what nearly every filled shape here is.
template <typename Walk>
void PaintRuns(const Brush& brush, Rop2 op, Walk&& walk) {
  const Colour colour = brush.colour & kColourMask;
  const FillStyle style = brush.style;
  if (style == FillStyle::Transparent) return;
  const bool fixed_result = op == Rop2::CopyPen || op == Rop2::Black || op == Rop2::White || op == Rop2::NotCopyPen;
  if (style == FillStyle::Solid && fixed_result) {
    // The pixel below does not matter for these four operations, so 0 stands in for it and the
    // result holds for the whole run.
    const Colour value = ApplyRop2(op, 0, colour);
    walk([value](Colour* row, int32_t x0, int32_t x1, int32_t) { std::fill(row + x0, row + x1, value); });
  } else if (style == FillStyle::Solid) {
    // One loop per operation, so the choice is not made again per pixel.
    auto each = [&](auto op_constant) {
      // The operation arrives as part of the argument's type, so ApplyRop2 is given a compile-time
      // constant inside the loop.
      walk([colour](Colour* row, int32_t x0, int32_t x1, int32_t) {
        for (int32_t x = x0; x < x1; ++x) row[x] = ApplyRop2(decltype(op_constant)::value, row[x], colour);
      });
    };
    switch (op) {
      case Rop2::MergePen: each(std::integral_constant<Rop2, Rop2::MergePen>{}); break;
      case Rop2::XorPen: each(std::integral_constant<Rop2, Rop2::XorPen>{}); break;
      case Rop2::NotXorPen: each(std::integral_constant<Rop2, Rop2::NotXorPen>{}); break;
      case Rop2::Not: each(std::integral_constant<Rop2, Rop2::Not>{}); break;
      case Rop2::MaskPen: each(std::integral_constant<Rop2, Rop2::MaskPen>{}); break;
      // Other operations take the same path with the operation passed at run time; the cases above
      // differ in speed, not in result.
      default:
        walk([op, colour](Colour* row, int32_t x0, int32_t x1, int32_t) {
          for (int32_t x = x0; x < x1; ++x) row[x] = ApplyRop2(op, row[x], colour);
        });
    }
  } else {
    // Hatched brushes need y as well as x, which is why paint is given the row number beside the
    // row pointer.
    walk([op, colour, style](Colour* row, int32_t x0, int32_t x1, int32_t y) {
      for (int32_t x = x0; x < x1; ++x) {
        if (BrushCovers(style, x, y)) row[x] = ApplyRop2(op, row[x], colour);
      }
    });
  }
}

}  // namespace

bool DashOn(PenStyle style, int64_t step) {
  // MaskFor would answer with the solid mask for a transparent pen.
  if (style == PenStyle::Transparent) return false;
  return MaskFor(style)[static_cast<size_t>(DashIndex(step))];
}

// The hatch repeats every 8 pixels and is tied to the picture's origin, not to the shape, so
// hatches of neighbouring shapes line up. The & 7 also works for a negative x - y: -1 gives 7.
bool BrushCovers(FillStyle style, int64_t x, int64_t y) {
  const bool horizontal = (y & 7) == 0;
  const bool vertical = (x & 7) == 0;
  const bool upward = ((x + y) & 7) == 7;  // "/" lines
  const bool downward = ((x - y) & 7) == 0;  // "\" lines
  switch (style) {
    case FillStyle::Solid: return true;
    case FillStyle::Transparent: return false;
    case FillStyle::HorizontalLine: return horizontal;
    case FillStyle::VerticalLine: return vertical;
    case FillStyle::UpwardDiagonal: return upward;
    case FillStyle::DownwardDiagonal: return downward;
    case FillStyle::Cross: return horizontal || vertical;
    case FillStyle::DiagonalCross: return upward || downward;
  }
  return false;
}

void DrawLine(Image& img, const Pen& pen, Rop2 op, IntPoint a, IntPoint b, int64_t* dash_step) {
  // The number of pixels a thin line paints, its end point being left out.
  const int64_t span = std::max(std::llabs(int64_t{b.x} - a.x), std::llabs(int64_t{b.y} - a.y));
  const int64_t step = dash_step ? *dash_step : 0;
  // Moved on before the early returns, so the count also advances for transparent and wide pens.
  // After segments of 10 and 5 the next one starts its dashes at step 15.
  if (dash_step) *dash_step += span;
  if (pen.style == PenStyle::Transparent) return;
  if (pen.width > 1) {
    const IntPoint pts[2] = {a, b};
    StrokeWide(img, pen.colour & kColourMask, pen.width, op, pts, false);
    return;
  }
  const DashMask& mask = MaskFor(pen.style);
  ThinLine(img, pen.colour & kColourMask, mask, &mask == &kSolidMask, op, a, b, step);
}

void DrawPolyline(Image& img, const Pen& pen, Rop2 op, std::span<const IntPoint> points, bool closed) {
  if (points.size() < 2 || pen.style == PenStyle::Transparent) return;
  if (pen.width > 1) {
    // One call for the whole outline, so joints shared by two wide segments are painted once.
    StrokeWide(img, pen.colour & kColourMask, pen.width, op, points, closed);
    return;
  }
  int64_t step = 0;
  // Each thin segment leaves out its end point and the next one starts there, so a joint is
  // painted once. In an open line the very last point stays unpainted.
  for (size_t i = 0; i + 1 < points.size(); ++i) DrawLine(img, pen, op, points[i], points[i + 1], &step);
  if (closed) DrawLine(img, pen, op, points.back(), points.front(), &step);
}

void DrawBox(Image& img, const Pen& pen, Rop2 op, IntPoint corner1, IntPoint corner2) {
  if (pen.style == PenStyle::Transparent) return;
  int64_t x0 = std::min(corner1.x, corner2.x), x1 = std::max(corner1.x, corner2.x);
  int64_t y0 = std::min(corner1.y, corner2.y), y1 = std::max(corner1.y, corner2.y);
  const Colour colour = pen.colour & kColourMask;
  if (pen.width > 1) {
    // The centre line moves in by half the width to keep the stroke within the box: width 4 on
    // 0..20 is drawn along 2..18.
    if (pen.style == PenStyle::InsideSolid) {
      const int64_t inset = pen.width / 2;
      // Too small for the inset on both sides, so the box becomes a filled block. The + 1 is there
      // because FillRectangle leaves out its right and bottom edges while the corners here are
      // included.
      if (x1 - x0 < 2 * inset || y1 - y0 < 2 * inset) {
        FillRectangle(img, static_cast<int32_t>(x0), static_cast<int32_t>(y0), static_cast<int32_t>(x1 + 1),
                      static_cast<int32_t>(y1 + 1), Brush{colour, FillStyle::Solid}, op);
        return;
      }
      x0 += inset, y0 += inset, x1 -= inset, y1 -= inset;
    }
    const IntPoint pts[4] = {{static_cast<int32_t>(x0), static_cast<int32_t>(y0)},
                             {static_cast<int32_t>(x1), static_cast<int32_t>(y0)},
                             {static_cast<int32_t>(x1), static_cast<int32_t>(y1)},
                             {static_cast<int32_t>(x0), static_cast<int32_t>(y1)}};
    StrokeWide(img, colour, pen.width, op, pts, true);
    return;
  }
  const DashMask& mask = MaskFor(pen.style);
  // A box one pixel high or wide is a single run with both ends included; four sides would run
  // over the same pixels twice.
  if (y0 == y1) {
    StyledRun(img, colour, mask, op, x0, y0, 1, 0, x1 - x0 + 1, 0);
  } else if (x0 == x1) {
    StyledRun(img, colour, mask, op, x0, y0, 0, 1, y1 - y0 + 1, 0);
  } else {
    // Each side paints its first corner and leaves the last to the next side, so corners are
    // painted once and the dashes run on round the box. With w = 4 and h = 2 the sides start at
    // steps 0, 4, 6 and 10, 12 pixels in all.
    const int64_t w = x1 - x0;
    const int64_t h = y1 - y0;
    StyledRun(img, colour, mask, op, x0, y0, 1, 0, w, 0);           // top, left to right
    StyledRun(img, colour, mask, op, x1, y0, 0, 1, h, w);           // right, downwards
    StyledRun(img, colour, mask, op, x1, y1, -1, 0, w, w + h);      // bottom, right to left
    StyledRun(img, colour, mask, op, x0, y1, 0, -1, h, 2 * w + h);  // left, upwards
  }
}

void FillRectangle(Image& img, int32_t x0, int32_t y0, int32_t x1, int32_t y1, const Brush& brush, Rop2 op) {
  // Corners may come in either order; the larger coordinate is excluded, and the rest is clipped
  // to the picture.
  const int32_t left = std::max(std::min(x0, x1), 0);
  const int32_t right = std::min(std::max(x0, x1), img.Width());
  const int32_t top = std::max(std::min(y0, y1), 0);
  const int32_t bottom = std::min(std::max(y0, y1), img.Height());
  // A rectangle wholly to one side gives left past right, which std::fill must not be handed. The
  // same case in y simply leaves the row loop empty.
  if (left >= right) return;
  PaintRuns(brush, op, [&](auto&& paint) {
    for (int32_t y = top; y < bottom; ++y) paint(img.Row(y), left, right, y);
  });
}

void FillRegion(Image& img, const PolygonRegion& region, const Brush& brush, Rop2 op) {
  if (region.Empty()) return;
  PaintRuns(brush, op, [&](auto&& paint) { ForEachRegionSpan(img, region, paint); });
}

void DrawPolygon(Image& img, std::span<const IntPoint> points, const Pen& pen, const Brush& brush, Rop2 op) {
  // Triangles go straight to the span walker without building a region. With fewer than 3 points
  // nothing is filled.
  if (brush.style != FillStyle::Transparent && points.size() == 3) {
    const PointD tri[3] = {{static_cast<double>(points[0].x), static_cast<double>(points[0].y)},
                           {static_cast<double>(points[1].x), static_cast<double>(points[1].y)},
                           {static_cast<double>(points[2].x), static_cast<double>(points[2].y)}};
    PaintRuns(brush, op, [&](auto&& paint) {
      // Spans come with the row number first, so this adapter looks up the row pointer and
      // reorders the arguments for paint.
      ForEachTriangleSpan(tri, img.Width(), img.Height(),
                          [&](int32_t y, int32_t x0, int32_t x1) { paint(img.Row(y), x0, x1, y); });
    });
  } else if (brush.style != FillStyle::Transparent && points.size() > 3) {
    std::vector<PointD> poly;
    poly.reserve(points.size());
    for (const IntPoint& p : points) poly.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
    FillRegion(img, PolygonRegion(poly), brush, op);
  }
  // Drawn after the fill so that the outline lies on top of it; a transparent brush leaves just
  // the outline.
  DrawPolyline(img, pen, op, points, true);
}

}  // namespace dorva::raster
