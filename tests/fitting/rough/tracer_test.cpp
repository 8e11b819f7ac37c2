/*
 * Paints synthetic back-lit pictures in memory, traces them through clsImage and checks the
 * silhouette that comes back. Picture starts white, Fill darkens the stone's pixels, and Trace
 * hands a copy of the bytes to a fresh clsImage, so no state passes from one trace to the next.
 * Slice columns count as picture columns do, but heights run upwards from the middle row: row r of
 * a picture h rows high is height h/2 - r. The last test skips the tracer and sets edge points by
 * hand to pin the lookup rules.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "fitting/rough/cls_image.h"

namespace dorva::fitting {
namespace {

// A back-lit test picture addressed as the tracer addresses it: column x
// and row y from 1, pixel (x, y) at (y-1)*stride + (x-1)*3.
struct Picture {
  // stride must stay declared before bytes, because members are initialised in this order and the
  // buffer's size is computed from it.
  int w, h, stride;
  std::vector<uint8_t> bytes;
  Picture(int w_, int h_, int pad = 0) : w(w_), h(h_), stride(w_ * 3 + pad), bytes(size_t(stride) * h_, 255) {}
  // There is no range check, so x must be in 1..w and y in 1..h. With a stride of 1205, Set(2, 3)
  // writes bytes 2413 to 2415.
  void Set(int x, int y, uint8_t b, uint8_t g, uint8_t r) {
    uint8_t* p = &bytes[size_t(y - 1) * stride + size_t(x - 1) * 3];
    p[0] = b, p[1] = g, p[2] = r;
  }
  void Fill(const std::function<bool(int, int)>& stone, uint8_t b = 20, uint8_t g = 20, uint8_t r = 20) {
    for (int y = 1; y <= h; ++y)
      for (int x = 1; x <= w; ++x)
        if (stone(x, y)) Set(x, y, b, g, r);
  }
  std::unique_ptr<clsSlice> Trace(int limit = 200, int precision = 1, double* actual = nullptr) const {
    clsImage im;
    im.Image = bytes;
    im.ImageWidth = w;
    im.ImageHeight = h;
    im.BytesPerScanLine = stride;
    im.BasePosition = 0;
    im.EdgePrecision = static_cast<int16_t>(precision);
    im.LightBGLimit = static_cast<int16_t>(limit);
    return im.CreateSlice(actual);
  }
};

TEST(TracerSlice, RectangleGivesItsEdgesAndTop) {
  // The second case has odd sizes and 2 bytes of padding, so its rows are 401*3 + 2 = 1205 bytes
  // apart; a tracer that ignored the stride would drift sideways.
  struct Case {
    int w, h, pad, precision;
  } cases[] = {{400, 300, 0, 1}, {401, 301, 2, 1}, {400, 300, 0, 2}};
  for (const Case& c : cases) {
    Picture pic(c.w, c.h, c.pad);
    pic.Fill([](int x, int y) { return x >= 100 && x <= 300 && y >= 50; });
    double actual = 0;
    const auto s = pic.Trace(200, c.precision, &actual);
    ASSERT_TRUE(s) << c.w;
    // Halfway up keeps the lookup clear of the corners. With 300 rows the top is near 150 - 50 =
    // 100.
    const int16_t mid = static_cast<int16_t>((s->MaxY() + s->MinY()) / 2);
    EXPECT_NEAR(s->LeftX(mid), 100, c.precision) << c.w;
    EXPECT_NEAR(s->RightX(mid), 300, c.precision) << c.w;
    EXPECT_NEAR(s->MaxY(), c.h / 2.0 - 50, c.precision) << c.w;
    EXPECT_EQ(s->LeftX(static_cast<int16_t>(s->MaxY() + 5)), -1) << "above the top";
    EXPECT_EQ(actual, s->MaxY() - s->MinY());
    EXPECT_LT(s->EdgePoints.size(), 40u) << "corners only";
    EXPECT_NEAR(s->MinX(), 100, c.precision);
    EXPECT_NEAR(s->MaxX(), 300, c.precision);
  }
}

TEST(TracerSlice, NoStoneOrAFlatOneGivesNoSlice) {
  Picture blank(300, 200);
  EXPECT_FALSE(blank.Trace());
  Picture flat(300, 200);
  flat.Fill([](int x, int y) { return x > 50 && x < 250 && y >= 199; });  // 2 rows of 200: 1 %
  EXPECT_FALSE(flat.Trace());
  Picture low(300, 200);
  // Five rows of 200 are 2.5 %, which is enough for a slice where 1 % was not.
  low.Fill([](int x, int y) { return x > 50 && x < 250 && y >= 196; });
  EXPECT_TRUE(low.Trace());
}

TEST(TracerSlice, PixelTestTakesAnyBrightByteAsBackground) {
  struct Case {
    uint8_t b, g, r;
    int limit;
    bool stone;
  } cases[] = {
      {255, 0, 0, 200, false}, {0, 255, 0, 200, false}, {0, 0, 200, 200, false},
      {199, 199, 199, 200, true}, {0, 0, 0, 1, true},   {1, 0, 0, 1, false},
  };
  // A pixel is stone only if all three bytes are below the limit; a byte equal to it already
  // counts as background, as {0, 0, 200} at 200 shows. A background fill leaves nothing to trace,
  // so Trace returns null.
  for (const Case& c : cases) {
    Picture pic(200, 100);
    pic.Fill([](int x, int y) { return x >= 60 && x <= 140 && y >= 30; }, c.b, c.g, c.r);
    EXPECT_EQ(static_cast<bool>(pic.Trace(c.limit)), c.stone) << int(c.b) << "," << int(c.g) << "," << int(c.r);
  }
}

TEST(TracerSlice, NotchedSilhouetteShowsTheNotch) {
  Picture pic(400, 300);
  pic.Fill([](int x, int y) { return x >= 100 && x <= 300 && y >= 50 && !(x < 160 && y >= 120 && y < 160); });
  const auto s = pic.Trace();
  ASSERT_TRUE(s);
  // Turns a picture row into a slice height for this 300-row picture: row 140, inside the notch,
  // is height 10, and row 200 is -50.
  auto h = [&](int row) { return static_cast<int16_t>(150 - row); };
  EXPECT_NEAR(s->LeftX(h(100)), 100, 1);
  EXPECT_NEAR(s->LeftX(h(140)), 160, 1);
  EXPECT_NEAR(s->LeftX(h(200)), 100, 1);
  EXPECT_NEAR(s->RightX(h(140)), 300, 1);
}

TEST(TracerSlice, StoneAtThePictureEdgesAndWidePictures) {
  // Touching the left side: the walk stays in the picture and ends.
  Picture left(300, 200);
  left.Fill([](int x, int y) { return x <= 180 && y >= 40; });
  const auto s = left.Trace();
  ASSERT_TRUE(s);
  EXPECT_NEAR(s->RightX(0), 180, 1);
  EXPECT_GE(s->MinX(), 0);

  // Edges past column 999 are real edges in a 1280-pixel picture.
  Picture wide(1280, 200);
  wide.Fill([](int x, int y) { return x >= 600 && x <= 1150 && y >= 40; });
  const auto w = wide.Trace();
  ASSERT_TRUE(w);
  EXPECT_NEAR(w->LeftX(0), 600, 1);
  EXPECT_NEAR(w->RightX(0), 1150, 1);
  // The walk starts in the middle of the base, so the stone stands on it.
  Picture far(1280, 200);
  // A step: the low part starts at column 600 from row 120 down, the high part at 1010 from row
  // 40. The middle of the base, column 640, falls in the low part.
  far.Fill([](int x, int y) { return x <= 1150 && ((x >= 600 && y >= 120) || (x >= 1010 && y >= 40)); });
  const auto f = far.Trace();
  ASSERT_TRUE(f);
  EXPECT_NEAR(f->LeftX(static_cast<int16_t>(100 - 60)), 1010, 1);
  EXPECT_NEAR(f->LeftX(static_cast<int16_t>(100 - 150)), 600, 1);
}

TEST(TracerSlice, LeftXUsesOpenPairsOnlyAndDrawClosesTheRing) {
  clsSlice s;
  s.ImageWidth = 500;
  // The ring is left open: no pair joins the last point back to the first. Height -50 therefore
  // finds only the far end of the last span, at 300.
  s.EdgePoints = {clsEdgePoint(200, -50), clsEdgePoint(100, -50), clsEdgePoint(100, 50), clsEdgePoint(300, 50),
                  clsEdgePoint(300, -50)};
  EXPECT_EQ(s.LeftX(0), 100);
  EXPECT_EQ(s.RightX(0), 300);
  EXPECT_EQ(s.LeftX(50), 100) << "a span holds its far end";
  EXPECT_EQ(s.LeftX(-50), 300) << "but not its first";
  EXPECT_EQ(s.LeftX(51), -1);
  clsSlice tilted;
  tilted.ImageWidth = 500;
  tilted.EdgePoints = {clsEdgePoint(10, 0), clsEdgePoint(13, 4)};
  // Halfway up the 4-high span, x is 10 + 3 * 2 / 4 = 11.5.
  EXPECT_EQ(tilted.LeftX(2), 12) << "11.5 rounds to even";
  EXPECT_EQ(tilted.LeftX(0), -1) << "the first end is left out";
  int lines = 0;
  s.Draw([&](float, float, float, float) { ++lines; });
  // Four lines between neighbouring points and one that closes the ring.
  EXPECT_EQ(lines, 5);
  clsSlice outside;
  outside.ImageWidth = 500;
  outside.EdgePoints = {clsEdgePoint(0, -10), clsEdgePoint(0, 10), clsEdgePoint(600, 10), clsEdgePoint(600, -10)};
  // Edges at column 0 and past ImageWidth give LeftX no answer, while RightX still reports the one
  // at 600.
  EXPECT_EQ(outside.LeftX(0), -1);
  EXPECT_EQ(outside.RightX(0), 600);
}

}  // namespace
}  // namespace dorva::fitting
