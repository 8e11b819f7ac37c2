/*
 * Compares polygon and rectangle filling with an independent even-odd test that samples pixel
 * centres. Random polygons start as scaled integers, are converted to doubles for PolygonRegion,
 * EvenOddContains and FillRegion, and the answers and painted pixels must match TruthInside
 * exactly. Further tests use hand-picked shapes, float against double input, extreme coordinates
 * and the span walker for triangles, with PolygonRegion serving as the reference for the last. The
 * random tests have fixed seeds, and the order of the draws decides the shapes, so an added draw
 * changes all later ones in that test.
 */
#include "platform/raster/region.h"

#include "platform/raster/draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace dorva::raster {
namespace {

// Truth kept apart from the code under test: vertices on a quarter-pixel grid,
// everything scaled by 4 and decided with integer cross products.
struct QuarterPoint {
  int64_t x4;
  int64_t y4;
};

// Casts a ray from the pixel centre towards larger x and flips the answer at each edge it crosses.
// In quarter units the centre of column c is 4c + 2, so pixel (1, 1) is sampled at (6, 6).
bool TruthInside(const std::vector<QuarterPoint>& poly, int c, int r) {
  const int64_t px = 4 * int64_t{c} + 2;
  const int64_t py = 4 * int64_t{r} + 2;
  bool inside = false;
  const size_t n = poly.size();
  if (n < 3) return false;
  for (size_t i = 0; i < n; ++i) {
    // Adding n before the modulo keeps the unsigned index from wrapping at i = 0, where the pair
    // is the closing edge from the last vertex to the first.
    const QuarterPoint a = poly[(i + n - 1) % n];
    const QuarterPoint b = poly[i];
    // Only edges with exactly one end at a larger y than the centre count. A vertex exactly on the
    // centre line is thus treated alike by both its edges and is not counted twice. Horizontal
    // edges drop out here too, so b.y4 - a.y4 is nonzero below.
    if ((a.y4 > py) == (b.y4 > py)) continue;
    // Crossing strictly right of px: px < a.x + (b.x-a.x)(py-a.y)/(b.y-a.y).
    const int64_t lhs = (px - a.x4) * (b.y4 - a.y4);
    const int64_t rhs = (b.x4 - a.x4) * (py - a.y4);
    // The division was multiplied away, and a negative b.y - a.y turns the comparison round. For a
    // square of 16 quarter units and the sample (6, 6), the right edge going down gives -160 < 0
    // and flips; the left edge going up gives -96 > 0, which is false. One flip means inside.
    if (b.y4 > a.y4 ? lhs < rhs : lhs > rhs) inside = !inside;
  }
  return inside;
}

// Dividing such small integers by 4 is exact in a double, so both sides judge the same polygon and
// the comparisons need no tolerance.
std::vector<PointD> ToDouble(const std::vector<QuarterPoint>& poly) {
  std::vector<PointD> out;
  for (const auto& p : poly) out.push_back({p.x4 / 4.0, p.y4 / 4.0});
  return out;
}

TEST(RasterRegion, MatchesBruteForceEvenOddOnRandomPolygons) {
  std::mt19937 rng(20240611);
  struct Shape {
    int vertices;
    int step4;  // grid step in quarter pixels: 4 = whole pixels
  };
  // Whole-pixel vertices never lie on a centre line, since 4k is never 4c + 2. Steps of 1 and 2
  // can put vertices exactly on one: quarter coordinate 2 is 0.5, the centre of pixel 0.
  const Shape shapes[] = {{3, 4}, {5, 4}, {12, 4}, {40, 4}, {100, 4}, {7, 1}, {30, 2}, {60, 1}};
  for (const Shape& s : shapes) {
    for (int trial = 0; trial < 12; ++trial) {
      // At whole-pixel steps this reaches from -4 to 44, past both sides of the 40-pixel image, so
      // the fills have to clip.
      std::uniform_int_distribution<int> coord(-4, 44);
      std::vector<QuarterPoint> poly;
      // A braced list is evaluated left to right, so x is always drawn before y and the sequence
      // is well defined.
      for (int i = 0; i < s.vertices; ++i) poly.push_back({coord(rng) * s.step4, coord(rng) * s.step4});
      const auto dpoly = ToDouble(poly);
      const PolygonRegion region(dpoly);
      // The fill goes through the same rule: XOR white over black marks the inside.
      Image filled(40, 40, 0);
      // XOR also exposes double painting: a pixel covered by two spans would turn black again and
      // fail the comparison.
      FillRegion(filled, region, Brush{0xFFFFFF, FillStyle::Solid}, Rop2::XorPen);
      Image drawn(40, 40, 0);
      // DrawPolygon takes integer points, so only the whole-pixel shapes can go through it; their
      // division by 4 leaves no remainder, also for negative values.
      if (s.step4 == 4) {
        std::vector<IntPoint> ipoly;
        for (const auto& p : poly) ipoly.push_back({static_cast<int32_t>(p.x4 / 4), static_cast<int32_t>(p.y4 / 4)});
        DrawPolygon(drawn, ipoly, Pen{0, 1, PenStyle::Transparent}, Brush{0xFFFFFF, FillStyle::Solid}, Rop2::XorPen);
      }
      // The range goes beyond the image on all sides because PtInRegion must answer there as well.
      // Painted pixels are compared only where the image has them.
      for (int r = -8; r < 50; ++r) {
        for (int c = -8; c < 50; ++c) {
          const bool truth = TruthInside(poly, c, r);
          ASSERT_EQ(region.PtInRegion(c, r), truth) << s.vertices << " vertices, trial " << trial << " at " << c << "," << r;
          // This function takes a point, not a pixel index, so it is handed the centre.
          ASSERT_EQ(EvenOddContains(dpoly, c + 0.5, r + 0.5), truth);
          if (filled.Contains(c, r)) {
            ASSERT_EQ(filled.GetPixel(c, r), truth ? 0xFFFFFF : 0) << "fill at " << c << "," << r;
            if (s.step4 == 4) {
              ASSERT_EQ(drawn.GetPixel(c, r), truth ? 0xFFFFFF : 0) << "polygon at " << c << "," << r;
            }
          }
        }
      }
    }
  }
}

// Plain fills of a fixed result take a faster road than the operations that
// read the pixel below; every brush and mode must still land on the same pixels.
TEST(RasterRegion, FillsAgreeWithTheRuleForEveryBrushAndMode) {
  struct Case {
    FillStyle style;
    Rop2 op;
  };
  // CopyPen, NotCopyPen, Black and White give a result independent of the pixel below, while
  // MaskPen, XorPen and Nop depend on it. The styles other than Solid bring in the per-pixel
  // decision of BrushCovers.
  const Case cases[] = {
      {FillStyle::Solid, Rop2::CopyPen},      {FillStyle::Solid, Rop2::Black},
      {FillStyle::Solid, Rop2::White},        {FillStyle::Solid, Rop2::NotCopyPen},
      {FillStyle::Solid, Rop2::MaskPen},      {FillStyle::Solid, Rop2::Nop},
      {FillStyle::Cross, Rop2::CopyPen},      {FillStyle::DiagonalCross, Rop2::XorPen},
      {FillStyle::Transparent, Rop2::CopyPen},
  };
  constexpr Colour kBrush = 0x3C96D2;
  std::mt19937 rng(7);
  Image ground(40, 40);
  for (int y = 0; y < 40; ++y) {
    // A noisy ground makes a wrongly read or needlessly touched pixel show up, which a uniform one
    // could hide.
    for (int x = 0; x < 40; ++x) ground.SetPixel(x, y, rng());
  }
  std::uniform_int_distribution<int> coord(-6, 46);
  for (const Case& c : cases) {
    const Brush brush{kBrush, c.style};
    for (int trial = 0; trial < 20; ++trial) {
      std::vector<QuarterPoint> poly;
      const int vertices = 3 + trial * 4;
      for (int i = 0; i < vertices; ++i) poly.push_back({coord(rng) * 4, coord(rng) * 4});
      // Both fills start from a fresh copy of the ground, so results of earlier trials and modes
      // do not pile up.
      Image region_fill = ground;
      FillRegion(region_fill, PolygonRegion(ToDouble(poly)), brush, c.op);
      const int rx0 = coord(rng), ry0 = coord(rng), rx1 = coord(rng), ry1 = coord(rng);
      Image rect_fill = ground;
      FillRectangle(rect_fill, rx0, ry0, rx1, ry1, brush, c.op);
      for (int r = 0; r < 40; ++r) {
        for (int x = 0; x < 40; ++x) {
          // The expected value is built from what GetPixel returns, not from the 32-bit random
          // number, so the test does not depend on how SetPixel stores it.
          const auto under = static_cast<Colour>(ground.GetPixel(x, r));
          const Colour painted = BrushCovers(c.style, x, r) ? ApplyRop2(c.op, under, kBrush) : under;
          // The corners come in random order and are sorted here. The smaller edge belongs to the
          // rectangle and the larger does not: corners at x = 10 and x = 5 cover columns 5 to 9,
          // and equal corners cover nothing.
          const bool in_rect = x >= std::min(rx0, rx1) && x < std::max(rx0, rx1) && r >= std::min(ry0, ry1) &&
                               r < std::max(ry0, ry1);
          ASSERT_EQ(region_fill.GetPixel(x, r), static_cast<int32_t>(TruthInside(poly, x, r) ? painted : under))
              << "region, style " << int(c.style) << " mode " << int(c.op) << " trial " << trial << " at " << x
              << "," << r;
          ASSERT_EQ(rect_fill.GetPixel(x, r), static_cast<int32_t>(in_rect ? painted : under))
              << "rectangle, style " << int(c.style) << " mode " << int(c.op) << " at " << x << "," << r;
        }
      }
    }
  }
}

TEST(RasterRegion, EdgeCasesOfTheRule) {
  struct Case {
    const char* what;
    std::vector<PointD> poly;
    int x, y;
    bool inside;
  };
  const std::vector<PointD> square = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  // The centre of pixel (2, 0) is (2.5, 0.5), exactly on the upper right edge. A crossing at the
  // sample itself is not strictly to its right, so the pixel is outside.
  const std::vector<PointD> diamond = {{2, 0}, {4, 2}, {2, 4}, {0, 2}};
  // In row 3 the edges cross y = 3.5 at x = 0, 2.5, 3.5 and 6; three lie right of 1.5, so (1, 3)
  // is inside. In row 1 only 4.5 and 6 lie right of 3.5, an even count, so (3, 1) is outside.
  const std::vector<PointD> bow = {{0, 0}, {6, 6}, {6, 0}, {0, 6}};  // self-crossing
  // One list holds both outlines. The bridge from (0, 0) to (3, 3) is walked again by the closing
  // edge, so its crossings cancel and only the two squares count.
  const std::vector<PointD> ring = {{0, 0}, {9, 0}, {9, 9}, {0, 9}, {0, 0}, {3, 3}, {3, 6}, {6, 6}, {6, 3}, {3, 3}};
  const Case cases[] = {
      {"square corner pixel", square, 0, 0, true},
      {"square last pixel", square, 3, 3, true},
      {"square right of edge", square, 4, 0, false},
      {"square below edge", square, 0, 4, false},
      {"square left of edge", square, -1, 2, false},
      {"diamond centre", diamond, 1, 1, true},
      {"diamond corner pixel", diamond, 0, 0, false},
      {"diamond tip row", diamond, 2, 0, false},
      {"bow tie lobe", bow, 1, 3, true},
      {"bow tie waist", bow, 3, 1, false},
      {"ring body", ring, 1, 4, true},
      {"ring hole", ring, 4, 4, false},
      {"two points", {{0, 0}, {5, 5}}, 2, 2, false},
      {"no points", {}, 0, 0, false},
      {"flat", {{0, 2}, {9, 2}, {4, 2}}, 3, 1, false},
  };
  for (const Case& c : cases) {
    const PolygonRegion region(c.poly);
    EXPECT_EQ(region.PtInRegion(c.x, c.y), c.inside) << c.what;
    EXPECT_EQ(EvenOddContains(c.poly, c.x + 0.5, c.y + 0.5), c.inside) << c.what;
  }
}

TEST(RasterRegion, FloatAndDoubleListsGiveTheSameRegion) {
  const std::vector<float> fx = {0.3f, 20.7f, 11.2f};
  const std::vector<float> fy = {1.1f, 4.9f, 18.6f};
  // Widening a float to double is exact, so these lists hold the very same values. Writing 0.3 as
  // a double literal would give a slightly different vertex.
  const std::vector<double> dx(fx.begin(), fx.end());
  const std::vector<double> dy(fy.begin(), fy.end());
  const PolygonRegion a{std::span<const float>(fx), std::span<const float>(fy)};
  const PolygonRegion b{std::span<const double>(dx), std::span<const double>(dy)};
  struct P {
    float X, Z;
  };
  const std::vector<P> pts = {{0.3f, 1.1f}, {20.7f, 4.9f}, {11.2f, 18.6f}};
  const auto c = PolygonRegion::FromPoints(pts, [](const P& p) { return PointD{p.X, p.Z}; });
  int inside = 0;
  for (int y = -2; y < 22; ++y) {
    for (int x = -2; x < 22; ++x) {
      EXPECT_EQ(a.PtInRegion(x, y), b.PtInRegion(x, y));
      EXPECT_EQ(a.PtInRegion(x, y), c.PtInRegion(x, y));
      inside += a.PtInRegion(x, y);
    }
  }
  // Regions that were all empty would agree as well; the triangle has an area of about 158 pixels,
  // so this shows that something was compared.
  EXPECT_GT(inside, 100);
}

TEST(RasterRegion, HugeOrBrokenCoordinatesStayBounded) {
  // These values exceed the 32-bit range and span 2e12 rows. The row count must stay bounded while
  // the origin still counts as inside.
  const std::vector<PointD> huge = {{-1e12, -1e12}, {1e12, -1e12}, {0, 1e12}};
  const PolygonRegion big(huge);
  EXPECT_TRUE(big.PtInRegion(0, 0));
  EXPECT_LE(big.RowCount(), 2 * PolygonRegion::kCoordinateLimit);
  // A single NaN coordinate empties the whole region; the finite vertices are not filled on their
  // own.
  const std::vector<PointD> nan = {{0, 0}, {std::nan(""), 5}, {5, 5}};
  EXPECT_TRUE(PolygonRegion(nan).Empty());
}

// Triangles walked row by row without a region hold the region's pixels,
// clipped to the picture; DrawPolygon and GradientTriangle fill them so.
TEST(RasterRegion, TriangleSpansAreTheRegionsPixels) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> coord(-30, 90);
  std::uniform_int_distribution<int> whole(-30, 90);
  for (int trial = 0; trial < 300; ++trial) {
    // Even trials use whole coordinates so that the same triangle can also go to DrawPolygon,
    // which takes integers. Odd trials test fractional edges on the span walker alone.
    const bool integral = trial % 2 == 0;
    PointD tri[3];
    for (PointD& p : tri) p = integral ? PointD{double(whole(rng)), double(whole(rng))} : PointD{coord(rng), coord(rng)};
    const PolygonRegion region{std::span<const PointD>(tri, 3)};
    // Counts are kept instead of flags, so a pixel delivered by two spans gives 2 and fails.
    std::vector<int> covered(60 * 60, 0);
    ForEachTriangleSpan(tri, 60, 60, [&](int32_t y, int32_t x0, int32_t x1) {
      // Spans are half-open and never empty. A failed ASSERT returns from the lambda only, before
      // the index is used; the failure is recorded and the walk goes on.
      ASSERT_TRUE(y >= 0 && y < 60 && x0 >= 0 && x1 <= 60 && x0 < x1);
      for (int32_t x = x0; x < x1; ++x) ++covered[static_cast<size_t>(y * 60 + x)];
    });
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 60; ++x)
        ASSERT_EQ(covered[static_cast<size_t>(y * 60 + x)], region.PtInRegion(x, y) ? 1 : 0) << trial << " " << x << "," << y;
    if (!integral) continue;
    const IntPoint pts[3] = {{int32_t(tri[0].x), int32_t(tri[0].y)}, {int32_t(tri[1].x), int32_t(tri[1].y)},
                             {int32_t(tri[2].x), int32_t(tri[2].y)}};
    Image drawn(60, 60, 0x123456), filled(60, 60, 0x123456);
    DrawPolygon(drawn, pts, Pen{0, 1, PenStyle::Transparent}, Brush{0xFFFFFF, FillStyle::Solid}, Rop2::XorPen);
    FillRegion(filled, region, Brush{0xFFFFFF, FillStyle::Solid}, Rop2::XorPen);
    ASSERT_TRUE(drawn == filled) << trial;
  }
  const PointD nan[3] = {{0, 0}, {std::nan(""), 5}, {5, 5}};
  int spans = 0;
  ForEachTriangleSpan(nan, 60, 60, [&](int32_t, int32_t, int32_t) { ++spans; });
  EXPECT_EQ(spans, 0);
}

}  // namespace
}  // namespace dorva::raster
