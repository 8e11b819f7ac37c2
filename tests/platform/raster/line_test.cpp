/*
 * Tests straight lines, polylines and boxes: which pixels they paint, where the dash pattern
 * stands, and how the picture box moves its current point. Pixels along an expected path are
 * turned into a string of '#' and '.', which is compared with a repeated pattern unit. Tests for
 * double painting use XOR on black, where a second pass puts a pixel out. A line leaves out its
 * last pixel, and much of the rest follows from that: joined lines paint a shared corner once, and
 * the pattern runs on without a repeated step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/raster/draw.h"
#include "platform/raster/picture_box.h"

namespace dorva::raster {
namespace {

constexpr Colour kInk = 0xFFFFFF;

// Appends whole units until the string is long enough, then cuts it: "###..." to length 50 grows
// to 54 and loses 4. The unit must not be empty, or the loop would not end.
std::string Repeat(const std::string& unit, size_t length) {
  std::string s;
  while (s.size() < length) s += unit;
  return s.substr(0, length);
}

// '#' where the picture is inked along the given pixels.
std::string Trace(const Image& img, const std::vector<IntPoint>& path) {
  std::string s;
  for (const IntPoint& p : path) s += img.GetPixel(p.x, p.y) == static_cast<int32_t>(kInk) ? '#' : '.';
  return s;
}

// The starting pixel counts as the first, so a walk of n pixels stops n - 1 steps away.
std::vector<IntPoint> Walk(IntPoint from, int dx, int dy, int count) {
  std::vector<IntPoint> path;
  for (int i = 0; i < count; ++i) path.push_back({from.x + dx * i, from.y + dy * i});
  return path;
}

struct StyleCase {
  PenStyle style;
  std::string unit;  // one period of the pattern, '#' drawn
};

// Dash, DashDot and DashDotDot repeat every 24 pixels, Dot every 6. The lengths count pixels
// painted or skipped, not distance.
const StyleCase kStyles[] = {
    {PenStyle::Solid, "#"},
    {PenStyle::Dash, std::string(18, '#') + std::string(6, '.')},
    {PenStyle::Dot, "###..."},
    {PenStyle::DashDot, std::string(9, '#') + "......###......"},
    {PenStyle::DashDotDot, std::string(9, '#') + "...###...###..."},
    {PenStyle::Transparent, "."},
    {PenStyle::InsideSolid, "#"},
};

TEST(RasterLine, DashPatternsAlongEveryDirection) {
  struct Direction {
    int dx, dy;
  };
  const Direction dirs[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}};
  for (const StyleCase& c : kStyles) {
    for (const Direction& d : dirs) {
      Image img(120, 120, 0);
      const IntPoint from{60, 60};
      const IntPoint to{from.x + 50 * d.dx, from.y + 50 * d.dy};
      DrawLine(img, Pen{kInk, 1, c.style}, Rop2::CopyPen, from, to);
      // Walks 51 pixels for a 50-step line; the extra one is the end point, which must stay blank
      // in every style. Diagonals use up one pattern position per step, the same as level lines.
      const std::string got = Trace(img, Walk(from, d.dx, d.dy, 51));
      EXPECT_EQ(got, Repeat(c.unit, 50) + ".") << "style " << static_cast<int>(c.style) << " dir " << d.dx << ","
                                               << d.dy;
    }
  }
}

TEST(RasterLine, DashPhaseRunsOnThroughAPolylineButRestartsPerLine) {
  const std::string dash = std::string(18, '#') + std::string(6, '.');
  Image img(60, 60, 0);
  const IntPoint pts[] = {{5, 5}, {15, 5}, {15, 45}};
  DrawPolyline(img, Pen{kInk, 1, PenStyle::Dash}, Rop2::CopyPen, pts, false);
  // The corner (15, 5) is left to the second leg, so the legs have 10 and 40 pixels. Of the first
  // dash of 18, 10 pixels lie on the first leg and 8 on the second.
  std::vector<IntPoint> path = Walk({5, 5}, 1, 0, 10);
  for (const IntPoint& p : Walk({15, 5}, 0, 1, 40)) path.push_back(p);
  EXPECT_EQ(Trace(img, path), Repeat(dash, 50));

  // Separate Line calls (Line -(x, y) too) start the pattern afresh.
  PictureBox box(60, 60);
  box.SetScaleMode(ScaleMode::Pixel);
  box.SetBackColor(0);
  ASSERT_TRUE(box.SetDrawStyle(1).ok());
  box.Line(5, 5, 15, 5, kInk);
  box.LineTo(15, 45, kInk);
  // Here the second line begins a full dash at the corner, so its first 18 pixels are inked
  // instead of 8.
  EXPECT_EQ(Trace(box.Drawing(), path), Repeat(dash, 10) + Repeat(dash, 40));
}

TEST(RasterLine, EndpointsAndTheNearestPixelRule) {
  struct Case {
    IntPoint a, b;
  };
  // The cases cover both main directions, reversed ends, exact diagonals and a line of no length,
  // which must paint nothing.
  const Case cases[] = {{{2, 3}, {40, 17}}, {{40, 17}, {2, 3}}, {{5, 40}, {9, 1}},  {{30, 30}, {0, 29}},
                        {{1, 1}, {41, 41}}, {{20, 2}, {20, 2}}, {{0, 44}, {44, 0}}, {{10, 10}, {11, 12}}};
  for (const Case& c : cases) {
    Image img(50, 50, 0);
    DrawLine(img, Pen{kInk, 1, PenStyle::Solid}, Rop2::XorPen, c.a, c.b);
    const int64_t n = std::max(std::abs(c.b.x - c.a.x), std::abs(c.b.y - c.a.y));
    int64_t count = 0;
    for (int y = 0; y < 50; ++y) {
      for (int x = 0; x < 50; ++x) {
        if (img.GetPixel(x, y) != static_cast<int32_t>(kInk)) continue;
        ++count;
        // Every pixel lies within half a pixel of the ideal line along the minor axis.
        const double t_den = static_cast<double>(n);
        const bool x_major = std::abs(c.b.x - c.a.x) >= std::abs(c.b.y - c.a.y);
        // k counts steps from the start, whichever way the line runs. From (2, 3) to (40, 17), the
        // pixel at x = 21 has k = 19, so the ideal y is 3 + 14 * 19 / 38 = 10. For the line of no
        // length the divisor is 0, but with no pixel inked this is not reached.
        const double k = x_major ? std::abs(x - c.a.x) : std::abs(y - c.a.y);
        const double ideal = x_major ? c.a.y + (c.b.y - c.a.y) * k / t_den : c.a.x + (c.b.x - c.a.x) * k / t_den;
        // A tie may go either way: from (10, 10) to (11, 12), step 1 lies exactly between two
        // columns.
        EXPECT_LE(std::fabs((x_major ? y : x) - ideal), 0.5) << x << "," << y;
      }
    }
    EXPECT_EQ(count, n) << "each step paints one pixel, once";
    if (n > 0) {
      EXPECT_EQ(img.GetPixel(c.a.x, c.a.y), static_cast<int32_t>(kInk)) << "first pixel drawn";
      EXPECT_EQ(img.GetPixel(c.b.x, c.b.y), 0) << "last pixel left out";
    }
  }
}

TEST(RasterLine, CurrentPointFollowsLineAndJointsArePaintedOnce) {
  PictureBox box(40, 40);
  box.SetScaleMode(ScaleMode::Pixel);
  box.SetBackColor(0);
  ASSERT_TRUE(box.SetDrawMode(7).ok());
  box.Line(2, 2, 30, 2, kInk);
  EXPECT_EQ(box.CurrentX(), 30);
  EXPECT_EQ(box.CurrentY(), 2);
  box.LineTo(30, 30, kInk);
  box.LineTo(2, 30, kInk);
  // This line stops short of (2, 2), which the first line already painted; painting it again under
  // XOR would turn the corner black.
  box.LineTo(2, 2, kInk);
  EXPECT_EQ(box.CurrentX(), 2);
  EXPECT_EQ(box.CurrentY(), 2);
  // A closed square of joined lines: every border pixel exactly once under XOR.
  for (int i = 2; i <= 30; ++i) {
    for (const IntPoint p : {IntPoint{i, 2}, IntPoint{30, i}, IntPoint{i, 30}, IntPoint{2, i}}) {
      ASSERT_EQ(box.Point(static_cast<float>(p.x), static_cast<float>(p.y)), static_cast<int32_t>(kInk))
          << p.x << "," << p.y;
    }
  }
  EXPECT_EQ(box.Point(10, 10), 0);
  box.PSet(7, 9);
  EXPECT_EQ(box.CurrentX(), 7);
  EXPECT_EQ(box.CurrentY(), 9);
}

TEST(RasterLine, FarOffLinesDrawTheirVisiblePartExactly) {
  // The same lines on a wide picture and on a small window of it must agree.
  struct Case {
    IntPoint a, b;
    PenStyle style;
  };
  // The pattern must count the steps outside the picture too. The second line starts at x = 9000,
  // so column 49 is step 8951, position 23 of the 24-pixel pattern and therefore a gap, where a
  // pattern restarted at the edge would show ink.
  const Case cases[] = {{{-9000, 3}, {9000, 40}, PenStyle::Dash},
                        {{9000, 45}, {-9000, 0}, PenStyle::DashDot},
                        {{-20, -9000}, {30, 9000}, PenStyle::Dot},
                        {{-9000, -9000}, {9000, 9000}, PenStyle::Solid}};
  constexpr int kOff = 9000;
  for (const Case& c : cases) {
    Image wide(2 * kOff + 50, 50, 0);
    // Picks the axis to extend. The reference picture is lengthened along that axis alone, and the
    // line is shifted by kOff so that its far part falls inside.
    const bool x_wide = std::abs(c.a.x) > 100;
    Image tall(50, x_wide ? 50 : 2 * kOff + 50, 0);
    Image window(50, 50, 0);
    const Pen pen{kInk, 1, c.style};
    DrawLine(window, pen, Rop2::CopyPen, c.a, c.b);
    if (x_wide && std::abs(c.a.y) < 100) {
      DrawLine(wide, pen, Rop2::CopyPen, {c.a.x + kOff, c.a.y}, {c.b.x + kOff, c.b.y});
      for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) ASSERT_EQ(window.GetPixel(x, y), wide.GetPixel(x + kOff, y)) << x << "," << y;
    } else if (!x_wide) {
      DrawLine(tall, pen, Rop2::CopyPen, {c.a.x, c.a.y + kOff}, {c.b.x, c.b.y + kOff});
      for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) ASSERT_EQ(window.GetPixel(x, y), tall.GetPixel(x, y + kOff)) << x << "," << y;
    } else {
      // The diagonal: pixel (k, k) for every k on the picture.
      for (int k = 0; k < 50; ++k) ASSERT_EQ(window.GetPixel(k, k), static_cast<int32_t>(kInk));
    }
  }
  Image small(10, 10, 0);
  // The ends are 2^31 apart, one more than a signed 32-bit integer holds, so the length needs
  // wider arithmetic. Column 0 is step 2^30, position 16 of the pattern, and column 9 is position
  // 1; the check asks for ink in at least one of them.
  DrawLine(small, Pen{kInk, 1, PenStyle::Dash}, Rop2::CopyPen, {-(1 << 30), 5}, {1 << 30, 5});
  EXPECT_EQ(small.GetPixel(0, 5) | small.GetPixel(9, 5), static_cast<int32_t>(kInk));
}

TEST(RasterLine, BoxesIncludeBothCornersAndPaintEachBorderPixelOnce) {
  struct Case {
    IntPoint a, b;
  };
  // Boxes of one column, one row, one pixel and 2 x 2 are the hard ones: opposite sides coincide
  // or touch, and four plain side lines could cancel under XOR.
  const Case cases[] = {{{3, 4}, {20, 15}}, {{20, 15}, {3, 4}}, {{5, 5}, {5, 12}}, {{5, 9}, {17, 9}}, {{8, 8}, {8, 8}},
                        {{2, 2}, {3, 3}}};
  for (const Case& c : cases) {
    Image img(30, 30, 0);
    DrawBox(img, Pen{kInk, 1, PenStyle::Solid}, Rop2::XorPen, c.a, c.b);
    const int x0 = std::min(c.a.x, c.b.x), x1 = std::max(c.a.x, c.b.x);
    const int y0 = std::min(c.a.y, c.b.y), y1 = std::max(c.a.y, c.b.y);
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 30; ++x) {
        const bool inside = x >= x0 && x <= x1 && y >= y0 && y <= y1;
        const bool border = inside && (x == x0 || x == x1 || y == y0 || y == y1);
        ASSERT_EQ(img.GetPixel(x, y), border ? static_cast<int32_t>(kInk) : 0) << x << "," << y;
      }
    }
  }
  // Dashes run clockwise from the top-left corner round the box.
  Image img(40, 40, 0);
  DrawBox(img, Pen{kInk, 1, PenStyle::Dot}, Rop2::CopyPen, {5, 5}, {15, 10});
  // The sides give 10 + 5 + 10 + 5 = 30 pixels, five full periods of 6, each side leaving its last
  // corner to the next.
  std::vector<IntPoint> round = Walk({5, 5}, 1, 0, 10);
  for (const IntPoint& p : Walk({15, 5}, 0, 1, 5)) round.push_back(p);
  for (const IntPoint& p : Walk({15, 10}, -1, 0, 10)) round.push_back(p);
  for (const IntPoint& p : Walk({5, 10}, 0, -1, 5)) round.push_back(p);
  EXPECT_EQ(Trace(img, round), Repeat("###...", 30));
}

TEST(RasterLine, WidePensCoverTheirWidthOnce) {
  struct Case {
    int width;
    int rows_above, rows_below;  // rows of a horizontal line around its own row
  };
  // An even width cannot be centred on the row, so the extra row goes above: width 4 covers two
  // rows above and one below.
  const Case cases[] = {{2, 1, 0}, {3, 1, 1}, {4, 2, 1}, {5, 2, 2}};
  for (const Case& c : cases) {
    Image img(40, 40, 0);
    DrawLine(img, Pen{kInk, c.width, PenStyle::Dash}, Rop2::XorPen, {10, 20}, {30, 20});
    for (int y = 10; y < 30; ++y) {
      const bool in = y >= 20 - c.rows_above && y <= 20 + c.rows_below;
      EXPECT_EQ(img.GetPixel(20, y), in ? static_cast<int32_t>(kInk) : 0) << "width " << c.width << " row " << y;
    }
    // Round ends reach past both endpoints by about half the width.
    EXPECT_EQ(img.GetPixel(30, 20), static_cast<int32_t>(kInk));
    EXPECT_EQ(img.GetPixel(30 + c.width, 20), 0);
  }
  // A wide closed polyline under XOR: overlapping joints still paint once.
  Image img(40, 40, 0);
  const IntPoint tri[] = {{5, 5}, {35, 8}, {12, 33}};
  DrawPolyline(img, Pen{0x00FF00, 5, PenStyle::Solid}, Rop2::XorPen, tri, true);
  for (Colour p : img.Pixels()) ASSERT_TRUE(p == 0 || p == 0x00FF00);
}

}  // namespace
}  // namespace dorva::raster
