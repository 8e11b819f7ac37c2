// The bitmap header reader: sizes past any image are refused, whatever
// the signed height field holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/image/bmp_file.h"

namespace dorva::image {
namespace {

// A file and info header (54 bytes) with this width, height and depth.
std::vector<uint8_t> Header(uint32_t width, uint32_t height, uint16_t bits) {
  std::vector<uint8_t> b(54, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(14, 40);
  put32(18, width);
  put32(22, height);
  b[28] = static_cast<uint8_t>(bits);
  return b;
}

TEST(BmpFileTest, HeaderSizesTable) {
  struct Case {
    const char* name;
    uint32_t width, height;
    bool ok;
    bool top_down;
  };
  const Case cases[] = {
      {"bottom-up", 64, 48, true, false},
      {"top-down", 64, static_cast<uint32_t>(-48), true, true},
      {"lowest height", 64, 0x80000000u, false, true},
      {"zero width", 0, 48, false, false},
      {"negative width", static_cast<uint32_t>(-64), 48, false, false},
      {"huge height", 64, 0x7FFFFFFFu, false, false},
  };
  for (const Case& c : cases) {
    Result<BmpInfo> info = ReadBmpInfo(Header(c.width, c.height, 8));
    EXPECT_EQ(info.ok(), c.ok) << c.name;
    if (info) {
      EXPECT_EQ(info->height, 48) << c.name;
      EXPECT_EQ(info->top_down, c.top_down) << c.name;
    }
  }
  EXPECT_FALSE(ReadBmpInfo(std::vector<uint8_t>(53, 'B')).ok());
}

}  // namespace
}  // namespace dorva::image
