// Picture sections: row layout, resampling worked by hand, block transfers,
// and the bitmap files written from the documented layout.
#include <gtest/gtest.h>

#include "platform/image/bmp_file.h"
#include "platform/image/dib_section.h"

namespace dorva::image {
namespace {

TEST(DibSectionTest, ScanLineStrideTable) {
  struct Case {
    int32_t width, stride;
  };
  for (Case c : {Case{1, 4}, Case{2, 8}, Case{3, 12}, Case{4, 12}, Case{5, 16}, Case{640, 1920}, Case{641, 1924}}) {
    cDIBSection d;
    ASSERT_TRUE(d.Create(c.width, 3));
    EXPECT_EQ(d.BytesPerScanLine(), c.stride) << c.width;
    EXPECT_NE(d.hDib(), 0u);
  }
  cDIBSection bad;
  EXPECT_FALSE(bad.Create(0, 5));
  EXPECT_TRUE(bad.empty());
  EXPECT_EQ(bad.DIBSectionBitsPtr(), nullptr);
}

TEST(DibSectionTest, RowsRunBottomUpInBlueGreenRed) {
  cDIBSection d;
  d.Create(2, 2);
  d.PSet(1, 0, 0x00332211);  // top row, right pixel: red 11, green 22, blue 33
  const uint8_t* bits = d.DIBSectionBitsPtr();
  // Storage row 1 is the picture's top row.
  EXPECT_EQ(bits[d.BytesPerScanLine() + 3], 0x33);
  EXPECT_EQ(bits[d.BytesPerScanLine() + 4], 0x22);
  EXPECT_EQ(bits[d.BytesPerScanLine() + 5], 0x11);
  EXPECT_EQ(d.Point(1, 0), 0x00332211);
  EXPECT_EQ(d.Point(2, 0), -1);
  raster::Image p = d.ToPicture();
  EXPECT_EQ(p.GetPixel(1, 0), 0x00332211);
  cDIBSection back;
  back.CreateFromPicture(p);
  EXPECT_EQ(back, d);
}

TEST(DibSectionTest, ResampleSameSizeIsExactAndTwoByTwoToThreeByThreeByHand) {
  cDIBSection src;
  src.Create(7, 5);
  src.RandomiseBits(false, 99);
  auto same = src.Resample(5, 7);
  ASSERT_TRUE(same);
  EXPECT_EQ(*same, src);

  // Storage rows r (bottom-up) and columns c of one channel:
  //   r0: 10 200     r1: 50 100
  // y = i x 1/3, x = j x 1/3; vertical blends a, b rounded, then a(1-fx)+b fx.
  cDIBSection two;
  two.Create(2, 2);
  const uint8_t v[2][2] = {{10, 200}, {50, 100}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c)
      for (int ch = 0; ch < 3; ++ch) two.DIBSectionBitsPtr()[r * two.BytesPerScanLine() + c * 3 + ch] = v[r][c];
  auto three = two.Resample(3, 3);
  ASSERT_TRUE(three);
  // i = 0: a = 10, b = 200.        j: 10, 73 (10 + 190/3 = 73.33), 137 (136.67)
  // i = 1: fy = 1/3: a = 23.33 -> 23, b = 166.67 -> 167; j: 23, 71, 119
  // i = 2: fy = 2/3: a = 36.67 -> 37, b = 133.33 -> 133; j: 37, 69, 101
  const int want[3][3] = {{10, 73, 137}, {23, 71, 119}, {37, 69, 101}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_EQ(three->DIBSectionBitsPtr()[i * three->BytesPerScanLine() + j * 3], want[i][j]) << i << "," << j;
}

TEST(DibSectionTest, BlockTransfersClipAndCombine) {
  cDIBSection a, b;
  a.Create(4, 3);
  b.Create(3, 3);
  a.Fill(0x0F, 0x0F, 0x0F);
  b.Fill(0xF0, 0x01, 0x02);
  b.PaintPicture(a, 2, 1, -1, -1, 0, 0);  // clipped at the right and the bottom
  EXPECT_EQ(a.Point(1, 1), 0x0F0F0F);
  EXPECT_EQ(a.Point(2, 1), 0xF00102);
  EXPECT_EQ(a.Point(3, 2), 0xF00102);
  EXPECT_EQ(a.Point(2, 0), 0x0F0F0F);
  a.LoadPictureBlt(b, 0, 0, 1, 1, RasterOp::SrcPaint);
  EXPECT_EQ(a.Point(0, 0), 0xFF0F0F);
}

TEST(DibSectionTest, BitmapFactsAndQuantiser) {
  // Header facts of a 24-bit file for a 1 x 2 picture, from the layout.
  std::vector<uint8_t> file = {'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,
                               40, 0, 0, 0, 1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 24, 0, 0, 0, 0, 0, 8, 0, 0, 0,
                               0xC4, 0x0E, 0, 0, 0xC4, 0x0E, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                               6, 5, 4, 0, 3, 2, 1, 0};
  auto info = ReadBmpInfo(file);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->width, 1);
  EXPECT_EQ(info->height, 2);
  EXPECT_TRUE(info->top_down);
  EXPECT_EQ(info->bits, 24);
  EXPECT_FALSE(ReadBmpInfo(std::vector<uint8_t>{'B', 'M'}));

  // Quantising keeps up to 256 colours exactly; more come out close.
  raster::Image grey(16, 16);
  for (int i = 0; i < 256; ++i) grey.SetPixel(i % 16, i / 16, static_cast<raster::Colour>(i * 0x010101));
  raster::IndexedImage q = QuantizeTo256(grey);
  EXPECT_EQ(q.palette.size(), 256u);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(q.palette[q.indices[i]], static_cast<raster::Colour>(i * 0x010101));
  raster::Image colours(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) colours.SetPixel(x, y, static_cast<raster::Colour>((x * 4) | ((y * 4) << 8) | (128 << 16)));
  raster::IndexedImage m = QuantizeTo256(colours);
  EXPECT_LE(m.palette.size(), 256u);
  int worst = 0;
  for (int i = 0; i < 64 * 64; ++i)
    for (int ch = 0; ch < 3; ++ch)
      worst = std::max(worst, std::abs(static_cast<int>((colours.Pixels()[i] >> (8 * ch)) & 0xFF) -
                                       static_cast<int>((m.palette[m.indices[i]] >> (8 * ch)) & 0xFF)));
  EXPECT_LE(worst, 12);
}

}  // namespace
}  // namespace dorva::image
