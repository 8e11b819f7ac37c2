/*
 * Checks the bitmap codec from both ends, first on bytes in memory and then through files on disk.
 * A hand-written 70-byte picture fixes the exact layout, random pictures show that encoding and
 * decoding undo each other, and damaged copies of the hand-written one must be refused with an
 * error. Results are tested with ok() before their value is read, mostly by an ASSERT that ends
 * the test. The file test works in a directory of its own and removes it at the end.
 */
#include "platform/raster/bmp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <unistd.h>

namespace dorva::raster {
namespace {

// 2 x 2, 24 bits: top row red, green; bottom row blue, white. Rows are stored
// bottom-up, blue-green-red, each padded from 6 to 8 bytes.
const std::vector<uint8_t> kTwoByTwo = {
    'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  // file header: size 70, pixels at 54
    40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0,             // header size, width 2, height 2
    1, 0, 24, 0, 0, 0, 0, 0, 16, 0, 0, 0,            // planes, bits, no compression, 16 bytes
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // resolution, colours used / important
    0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0,              // bottom row: blue, white
    0, 0, 0xFF, 0, 0xFF, 0, 0, 0,                    // top row: red, green
};

// Pixels read back as 0xBBGGRR, so red is 0x0000FF although the file stores its bytes as 0, 0,
// 0xFF. Encoding must give back all 70 bytes, header fields and row padding included.
TEST(RasterBmp, ReadsAndWritesTheTwoByTwoFixture) {
  Result<Image> img = DecodeBmp(kTwoByTwo);
  ASSERT_TRUE(img.ok()) << img.error().message;
  ASSERT_EQ(img->Width(), 2);
  ASSERT_EQ(img->Height(), 2);
  EXPECT_EQ(img->GetPixel(0, 0), 0x0000FF);
  EXPECT_EQ(img->GetPixel(1, 0), 0x00FF00);
  EXPECT_EQ(img->GetPixel(0, 1), 0xFF0000);
  EXPECT_EQ(img->GetPixel(1, 1), 0xFFFFFF);
  EXPECT_EQ(EncodeBmp24(*img), kTwoByTwo);

  // The same picture stored top-down (negative height) reads the same.
  std::vector<uint8_t> top_down = kTwoByTwo;
  top_down[22] = 0xFE, top_down[23] = 0xFF, top_down[24] = 0xFF, top_down[25] = 0xFF;  // height -2
  // Swaps the two 8-byte rows at offsets 54 and 62. Both copies read from the untouched fixture,
  // so the first cannot spoil the source of the second.
  std::copy(kTwoByTwo.begin() + 62, kTwoByTwo.end(), top_down.begin() + 54);
  std::copy(kTwoByTwo.begin() + 54, kTwoByTwo.begin() + 62, top_down.begin() + 62);
  Result<Image> td = DecodeBmp(top_down);
  ASSERT_TRUE(td.ok());
  EXPECT_EQ(*td, *img);
}

TEST(RasterBmp, RoundTripsEveryRowPaddingAndPaletteSize) {
  std::mt19937 rng(11);
  for (int width = 1; width <= 7; ++width) {
    const int height = 1 + width % 3;
    Image img(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) img.SetPixel(x, y, rng() & 0xFFFFFF);
    const std::vector<uint8_t> bytes = EncodeBmp24(img);
    // Rows are rounded up to a multiple of 4 bytes: width 5 takes 15 bytes, stored as 16. Widths 1
    // to 4 already need 1, 2, 3 and 0 bytes of padding.
    EXPECT_EQ(bytes.size(), 54u + static_cast<size_t>(((3 * width + 3) & ~3) * height));
    Result<Image> back = DecodeBmp(bytes);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back, img) << "width " << width;

    for (size_t colours : {2u, 16u, 256u}) {
      IndexedImage ind{width, height, {}, {}};
      for (size_t i = 0; i < colours; ++i) ind.palette.push_back(rng() & 0xFFFFFF);
      for (int i = 0; i < width * height; ++i) ind.indices.push_back(static_cast<uint8_t>(rng() % colours));
      Result<std::vector<uint8_t>> enc = EncodeBmp8(ind);
      ASSERT_TRUE(enc.ok());
      // A palette entry takes 4 bytes and a pixel one, so 5 x 3 pixels with 16 colours give 54 +
      // 64 + 8 * 3 = 142 bytes. The palette is stored at its own length, not filled up to 256
      // entries.
      EXPECT_EQ(enc->size(), 54u + 4 * colours + static_cast<size_t>(((width + 3) & ~3) * height));
      Result<IndexedImage> raw = DecodeBmp8(*enc);
      ASSERT_TRUE(raw.ok());
      EXPECT_EQ(*raw, ind);
      Result<Image> rgb = DecodeBmp(*enc);
      ASSERT_TRUE(rgb.ok());
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
          ASSERT_EQ(rgb->GetPixel(x, y),
                    static_cast<int32_t>(ind.palette[ind.indices[static_cast<size_t>(y * width + x)]]));
    }
  }
}

TEST(RasterBmp, RefusesWhatItCannotRead) {
  struct Case {
    const char* what;
    size_t at;
    std::vector<uint8_t> bytes;  // written over the fixture at `at`
    size_t keep;                 // bytes of the result kept (0 = all)
  };
  // Offsets are those of the fixture's header fields. Pixels moved to 60 would need 60 + 16 = 76
  // bytes of a 70-byte file. The palette case writes 20 bytes from offset 28, so that 0x2C, 1
  // lands on the colours-used field at 46 and reads as 300, more than 8-bit indices can address.
  // The huge case makes the width 65536.
  const Case cases[] = {
      {"not a bitmap", 0, {'P', 'K'}, 0},
      {"32 bits", 28, {32, 0}, 0},
      {"compressed", 30, {1, 0, 0, 0}, 0},
      {"zero width", 18, {0, 0, 0, 0}, 0},
      {"two planes", 26, {2, 0}, 0},
      {"pixels past the end", 10, {60, 0, 0, 0}, 0},
      {"short rows", 0, {}, 65},
      {"headers only", 0, {}, 40},
      {"palette of 300", 28, {8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x2C, 1}, 0},
      {"huge", 18, {0, 0, 1, 0}, 0},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = kTwoByTwo;
    std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + static_cast<long>(c.at));
    // Cutting comes after patching, since a patch needs the full fixture to land in.
    if (c.keep) bytes.resize(c.keep);
    Result<Image> img = DecodeBmp(bytes);
    ASSERT_FALSE(img.ok()) << c.what;
    EXPECT_EQ(img.error().code, 481) << c.what;
  }
  EXPECT_FALSE(DecodeBmp8(kTwoByTwo).ok()) << "a 24-bit file has no palette indices";
  EXPECT_FALSE(EncodeBmp8(IndexedImage{2, 2, {0}, {0, 0, 0}}).ok()) << "index count short";
  EXPECT_FALSE(EncodeBmp8(IndexedImage{1, 1, {}, {0}}).ok()) << "no palette";
}

TEST(RasterBmp, FilesSaveByReplacingAndLoadBack) {
  // The process id keeps test programs running at the same time out of each other's directory; a
  // leftover with the same id is cleared first.
  const auto dir = std::filesystem::temp_directory_path() / ("raster_bmp_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto file = dir / "u1.bmp";
  {
    // The inner block closes the stream, so the old text is on disk before the save. It is longer
    // than the 78-byte picture, and a save that merely wrote over its start would fail the size
    // check.
    std::ofstream old(file, std::ios::binary);
    old << "older content that is longer than the new picture file, to be replaced whole...........";
  }
  Image img(3, 2, 0x102030);
  img.SetPixel(2, 1, 0xABCDEF);
  ASSERT_TRUE(SavePictureFile(img, file).ok());
  EXPECT_EQ(std::filesystem::file_size(file), 54u + 12u * 2u);
  Result<Image> back = LoadPictureFile(file);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(*back, img);
  // Counted before the junk and indexed files are added below, while the picture should be the
  // sole entry.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++entries;
  EXPECT_EQ(entries, 1) << "no temporary file left behind";

  Result<Image> missing = LoadPictureFile(dir / "nothing.bmp");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().code, 53);
  const Status nowhere = SavePictureFile(img, dir / "no" / "such" / "dir.bmp");
  ASSERT_FALSE(nowhere.ok());
  EXPECT_FALSE(std::filesystem::exists(dir / "no"));
  {
    std::ofstream junk(dir / "junk.bmp", std::ios::binary);
    // The signature is right, but 13 bytes cannot hold the headers.
    junk << "BM not really";
  }
  EXPECT_EQ(LoadPictureFile(dir / "junk.bmp").error().code, 481);

  IndexedImage ind{2, 1, {0x000000, 0xFFFFFF}, {1, 0}};
  ASSERT_TRUE(SaveIndexedPictureFile(ind, dir / "ring0.bmp").ok());
  std::ifstream in(dir / "ring0.bmp", std::ios::binary);
  // The extra parentheses round the first iterator stop the line from being parsed as a function
  // declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Result<IndexedImage> raw = DecodeBmp8(bytes);
  ASSERT_TRUE(raw.ok());
  EXPECT_EQ(*raw, ind);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace dorva::raster
