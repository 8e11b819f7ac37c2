/*
 * Tests colour gradients over triangles and rectangles, and the stretching copy between pictures.
 * Gradient colours are compared channel by channel with a tolerance, because pixels next to a
 * corner or edge have already moved a little towards the other colours. Which pixels a triangle
 * covers is compared exactly, with a polygon region as the reference. Copies are checked by
 * printing the small result as digits.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/raster/draw.h"
#include "platform/raster/region.h"

namespace dorva::raster {
namespace {

int Channel(int32_t c, int shift) { return (c >> shift) & 0xFF; }

// Compares the three colour bytes one at a time; a plain difference of the packed values would let
// an error of 1 in the top byte count as 65536.
void ExpectNear(int32_t got, Colour want, int tolerance, const char* what) {
  for (int shift : {0, 8, 16}) {
    EXPECT_LE(std::abs(Channel(got, shift) - Channel(static_cast<int32_t>(want), shift)), tolerance)
        << what << " channel " << shift << " got " << std::hex << got << " want " << want;
  }
}

TEST(RasterGradient, TriangleCornersTakeTheirVertexColours) {
  Image img(120, 120, 0x808080);
  const Colour red = 0x0000FF, green = 0x00FF00, blue = 0xFF0000;
  GradientTriangle(img, MakeTriVertex(10, 10, red), MakeTriVertex(110, 10, green), MakeTriVertex(10, 110, blue));
  EXPECT_EQ(img.GetPixel(10, 10), static_cast<int32_t>(red));
  // Two pixels short of the corner, 2 of 100 steps remain, so about 5 of 255 is still red; hence
  // the tolerance of 6.
  ExpectNear(img.GetPixel(108, 10), green, 6, "near the green corner");
  ExpectNear(img.GetPixel(10, 108), blue, 6, "near the blue corner");
  // Centroid of the right triangle: equal thirds.
  ExpectNear(img.GetPixel(43, 43), 0x555555, 3, "centroid");
  // Midpoint of the red-green edge.
  ExpectNear(img.GetPixel(60, 10), 0x007F7F, 3, "edge midpoint");
  EXPECT_EQ(img.GetPixel(100, 100), 0x808080) << "outside untouched";
}

TEST(RasterGradient, TriangleCoversExactlyTheRegionPixels) {
  std::mt19937 rng(3);
  // Corners may fall up to 10 pixels outside the 60 x 60 picture, so clipping is tested as well.
  std::uniform_int_distribution<int> coord(-10, 70);
  for (int trial = 0; trial < 40; ++trial) {
    const IntPoint p[3] = {{coord(rng), coord(rng)}, {coord(rng), coord(rng)}, {coord(rng), coord(rng)}};
    // All vertices are black and the background is not, so a pixel of 0 means the triangle covered
    // it.
    Image img(60, 60, 0x123456);
    GradientTriangle(img, MakeTriVertex(p[0].x, p[0].y, 0), MakeTriVertex(p[1].x, p[1].y, 0),
                     MakeTriVertex(p[2].x, p[2].y, 0));
    const PointD poly[3] = {{double(p[0].x), double(p[0].y)}, {double(p[1].x), double(p[1].y)},
                            {double(p[2].x), double(p[2].y)}};
    const PolygonRegion region(poly);
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 60; ++x) ASSERT_EQ(img.GetPixel(x, y) == 0, region.PtInRegion(x, y)) << x << "," << y;
  }
}

TEST(RasterGradient, RectangleRunsFromFirstToSecondColour) {
  struct Case {
    bool vertical;
    TriVertex a, b;
    IntPoint first, last;  // pixels at a's edge and at b's edge
  };
  const Colour magenta = 0xFF00FF, black = 0, white = 0xFFFFFF;
  // In the third case the second vertex lies to the left, so the run starts at the right edge. The
  // far pixel is one step short of the end colour: 255 / 32, about 8, in the 32-row case, which
  // the tolerance of 9 allows.
  const Case cases[] = {
      {false, MakeTriVertex(0, 0, magenta), MakeTriVertex(64, 10, black), {0, 5}, {63, 5}},
      {true, MakeTriVertex(5, 0, white), MakeTriVertex(20, 32, black), {10, 0}, {10, 31}},
      {false, MakeTriVertex(64, 0, black), MakeTriVertex(0, 10, magenta), {63, 5}, {0, 5}},
  };
  for (const Case& c : cases) {
    Image img(64, 32, 0x808080);
    GradientRectangle(img, c.a, c.b, c.vertical);
    // Vertex channels have 16 bits with the colour in the high byte, so each is shifted down by 8
    // before packing.
    const Colour ca = ((c.a.red >> 8) | ((c.a.green >> 8) << 8) | ((c.a.blue >> 8) << 16));
    const Colour cb = ((c.b.red >> 8) | ((c.b.green >> 8) << 8) | ((c.b.blue >> 8) << 16));
    EXPECT_EQ(img.GetPixel(c.first.x, c.first.y), static_cast<int32_t>(ca));
    ExpectNear(img.GetPixel(c.last.x, c.last.y), cb, 9, "far edge");
    // Linear between the edges: the middle pixel is about the mean of the two ends.
    const IntPoint mid{(c.first.x + c.last.x) / 2, (c.first.y + c.last.y) / 2};
    const auto f = static_cast<Colour>(img.GetPixel(c.first.x, c.first.y));
    const auto l = static_cast<Colour>(img.GetPixel(c.last.x, c.last.y));
    // Clearing the lowest bit of each channel before halving keeps it from sliding into the top of
    // the channel below.
    ExpectNear(img.GetPixel(mid.x, mid.y), ((f & 0xFEFEFE) >> 1) + ((l & 0xFEFEFE) >> 1), 6, "middle");
  }
}

TEST(RasterStretch, DoublesHalvesAndMirrors) {
  Image src(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) src.SetPixel(x, y, static_cast<Colour>(10 * y + x + 1));
  struct Case {
    int dx, dy, dw, dh;
    int sx, sy, sw, sh;
    const char* rows;  // expected destination, one digit per pixel (0 = untouched)
  };
  // In the last case destination pixel 0 takes source pixel (1, 1), printed as 5. Pixel 1 would
  // need column 3 of a source three wide, so it stays 0.
  const Case cases[] = {
      {0, 0, 6, 4, 0, 0, 3, 2, "112233|112233|445566|445566"},
      {0, 0, 3, 2, 0, 0, 3, 2, "123000|456000|000000|000000"},
      {6, 0, -6, 2, 0, 0, 3, 2, "332211|665544|000000|000000"},  // mirrored across
      {0, 2, 3, -2, 0, 0, 3, 2, "456000|123000|000000|000000"},  // mirrored down
      {0, 0, 3, 2, 3, 2, -3, -2, "654000|321000|000000|000000"}, // source read backwards
      {-1, 0, 3, 1, 0, 0, 3, 1, "230000|000000|000000|000000"},  // clipped at the left
      {0, 0, 2, 1, 0, 0, 4, 2, "500000|000000|000000|000000"},   // shrunk; past the source skipped
  };
  for (const Case& c : cases) {
    Image dst(6, 4, 0);
    StretchCopy(dst, c.dx, c.dy, c.dw, c.dh, src, c.sx, c.sy, c.sw, c.sh);
    std::string got;
    for (int y = 0; y < 4; ++y) {
      if (y) got += '|';
      for (int x = 0; x < 6; ++x) {
        const int v = dst.GetPixel(x, y);
        // Source values are 1 to 3 and 11 to 13; this turns them into the digits 1 to 6, for
        // example 12 into 1 * 3 + 2 = 5.
        got += static_cast<char>('0' + (v == 0 ? 0 : (v / 10) * 3 + v % 10));
      }
    }
    EXPECT_EQ(got, c.rows) << c.dx << "," << c.dy << " " << c.dw << "x" << c.dh;
  }
  // Copy onto itself reads the picture as it was.
  Image self(4, 1);
  for (int x = 0; x < 4; ++x) self.SetPixel(x, 0, static_cast<Colour>(x + 1));
  // Source and destination overlap by two pixels. Copying in place from left to right would smear
  // the first pixel into 1, 1, 1, 1.
  StretchCopy(self, 1, 0, 3, 1, self, 0, 0, 3, 1);
  EXPECT_EQ(self.Pixels(), (std::vector<Colour>{1, 1, 2, 3}));
}

}  // namespace
}  // namespace dorva::raster
