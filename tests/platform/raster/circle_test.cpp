/*
 * Tests circles, ellipses, arcs and pies at two levels: the drawing function working in pixels,
 * and the picture box that turns user units, angles and aspect into such a drawing. Outlines are
 * drawn with an XOR pen on black, so a pixel painted twice goes dark and shows up as a gap. The
 * ordered point list of the outline serves as the reference for both the pixel count and the dash
 * pattern.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <utility>

#include "platform/raster/draw.h"
#include "platform/raster/picture_box.h"

namespace dorva::raster {
namespace {

constexpr Colour kInk = 0xFFFFFF;
constexpr double kPi = std::numbers::pi;

// Gives the inked pixels as offsets from the centre, so that mirror images can be looked up by
// changing a sign or swapping the pair.
std::set<std::pair<int, int>> Inked(const Image& img, IntPoint centre) {
  std::set<std::pair<int, int>> s;
  for (int y = 0; y < img.Height(); ++y)
    for (int x = 0; x < img.Width(); ++x)
      if (img.GetPixel(x, y) == static_cast<int32_t>(kInk)) s.insert({x - centre.x, y - centre.y});
  return s;
}

TEST(RasterCircle, OutlinesAreSymmetricCloseAndPaintedOnce) {
  struct Case {
    double rx, ry;
  };
  // Zero and one-pixel half axes are included because the outline shrinks there to a point or a
  // thin line. The largest, 33 about centre 45, still fits in the 90-pixel picture, so nothing is
  // clipped.
  const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {7, 7}, {20, 20}, {33, 33}, {30, 12}, {9, 27}, {25, 1}, {0, 10}};
  for (const Case& c : cases) {
    Image img(90, 90, 0);
    const IntPoint centre{45, 45};
    DrawEllipse(img, centre, c.rx, c.ry, Pen{kInk, 1, PenStyle::Solid}, Brush{}, Rop2::XorPen);
    const auto pts = Inked(img, centre);
    ASSERT_FALSE(pts.empty());
    for (const auto& [dx, dy] : pts) {
      EXPECT_TRUE(pts.count({-dx, dy}) && pts.count({dx, -dy})) << c.rx << "x" << c.ry << " at " << dx << "," << dy;
      if (c.rx == c.ry) {
        EXPECT_TRUE(pts.count({dy, dx})) << "circle is symmetric about the diagonal";
      }
      // Each outline pixel lies within a pixel of the ideal ellipse.
      if (c.rx > 0 && c.ry > 0) {
        // f is 1 on the ideal ellipse; times the shorter half axis it becomes a distance in
        // pixels. For 30 x 12, offset (0, 11) gives 11 against 12, just within the limit.
        const double f = std::hypot(dx / c.rx, dy / c.ry);
        EXPECT_NEAR(f * std::min(c.rx, c.ry), std::min(c.rx, c.ry), 1.0) << dx << "," << dy;
      }
    }
    // Axis points are on the outline.
    EXPECT_TRUE(pts.count({static_cast<int>(c.rx), 0}) && pts.count({0, static_cast<int>(c.ry)})) << c.rx << "x" << c.ry;
    // Each pixel once: the outline helper gives exactly the inked set.
    EXPECT_EQ(EllipseOutline(static_cast<int32_t>(c.rx), static_cast<int32_t>(c.ry)).size(), pts.size());
  }
}

TEST(RasterCircle, ArcsPiesAndFills) {
  PictureBox box(100, 100);
  box.SetScaleMode(ScaleMode::Pixel);
  box.SetBackColor(0);
  // Quarter arc from 0 to pi/2: the right and top points, none on the left or bottom.
  box.Circle(50, 50, 30, kInk, 0.0f, static_cast<float>(kPi / 2));
  // Angles run counter-clockwise while y grows downwards, so pi/2 is the point above the centre,
  // (50, 20).
  EXPECT_EQ(box.Point(80, 50), static_cast<int32_t>(kInk));
  EXPECT_EQ(box.Point(50, 20), static_cast<int32_t>(kInk));
  EXPECT_EQ(box.Point(20, 50), 0);
  EXPECT_EQ(box.Point(50, 80), 0);
  EXPECT_EQ(box.Point(50, 50), 0) << "no radius without a negative angle";
  EXPECT_EQ(box.CurrentX(), 50);

  box.Cls();
  ASSERT_TRUE(box.SetFillStyle(0).ok());
  box.SetFillColor(0x0000FF);
  // Closed pie from pi/2 to pi (top-left quarter): filled, with both radii.
  box.Circle(50, 50, 30, kInk, static_cast<float>(-kPi / 2), static_cast<float>(-kPi));
  EXPECT_EQ(box.Point(40, 40), 0x0000FF);
  EXPECT_EQ(box.Point(60, 60), 0);
  EXPECT_EQ(box.Point(60, 40), 0);
  EXPECT_EQ(box.Point(50, 35), static_cast<int32_t>(kInk)) << "radius up";
  EXPECT_EQ(box.Point(35, 50), static_cast<int32_t>(kInk)) << "radius left";

  box.Cls();
  box.Circle(50, 50, 10, kInk);  // whole circle, filled inside the outline
  EXPECT_EQ(box.Point(50, 50), 0x0000FF);
  EXPECT_EQ(box.Point(57, 50), 0x0000FF);
  EXPECT_EQ(box.Point(60, 50), static_cast<int32_t>(kInk));
  EXPECT_EQ(box.Point(62, 50), 0);
}

TEST(RasterCircle, AspectAndUserScaleSetTheHalfAxes) {
  struct Case {
    float aspect;
    int rx, ry;
  };
  // The radius counts in horizontal units: 10 units at 2 pixels each make 20 pixels, also for the
  // vertical half axis despite its other scale. An aspect below 1 shortens the vertical axis, one
  // above 1 the horizontal: 2.0 gives 20 / 2 = 10 across. The sign of the aspect makes no
  // difference.
  const Case cases[] = {{1.0f, 20, 20}, {0.5f, 20, 10}, {2.0f, 10, 20}, {-0.5f, 20, 10}};
  for (const Case& c : cases) {
    PictureBox box(100, 100);
    box.SetBackColor(0);
    ASSERT_TRUE(box.Scale(0, 0, 50, 200).ok());  // 2 pixels per unit across, half a pixel down
    box.Circle(25, 100, 10, kInk, std::nullopt, std::nullopt, c.aspect);
    EXPECT_EQ(box.Drawing().GetPixel(50 + c.rx, 50), static_cast<int32_t>(kInk)) << c.aspect;
    EXPECT_EQ(box.Drawing().GetPixel(50, 50 - c.ry), static_cast<int32_t>(kInk)) << c.aspect;
    // The next pixel outwards must still be background, which pins each half axis to the exact
    // pixel.
    EXPECT_EQ(box.Drawing().GetPixel(50 + c.rx + 1, 50), 0) << c.aspect;
    EXPECT_EQ(box.Drawing().GetPixel(50, 50 - c.ry - 1), 0) << c.aspect;
  }
}

TEST(RasterCircle, DashedCircleFollowsThePatternRoundTheOutline) {
  Image img(60, 60, 0);
  DrawEllipse(img, {30, 30}, 20, 20, Pen{kInk, 1, PenStyle::Dot}, Brush{}, Rop2::CopyPen);
  const auto outline = EllipseOutline(20, 20);
  for (size_t i = 0; i < outline.size(); ++i) {
    // Dots are three pixels on and three off, counted by position in the outline list, so this
    // also fixes the order in which the outline is walked.
    const bool on = (i % 6) < 3;
    ASSERT_EQ(img.GetPixel(30 + outline[i].x, 30 + outline[i].y), on ? static_cast<int32_t>(kInk) : 0) << i;
  }
  // Counter-clockwise from angle 0 as seen on the screen (y down).
  EXPECT_EQ(outline.front(), (IntPoint{20, 0}));
  EXPECT_LT(outline[1].y, 0);
}

}  // namespace
}  // namespace dorva::raster
