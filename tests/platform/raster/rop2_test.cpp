/*
 * Checks the sixteen drawing modes, which combine the pixel below with the pen colour bit by bit.
 * The table pairs each mode number with a formula, and ApplyRop2 is compared with that formula on
 * random colours, with the truth table contained in the mode number, and for results that stay
 * within 24 bits. The last two tests go through PictureBox, where a mode set by SetDrawMode stays
 * in force for the drawing calls after it.
 */
#include "platform/raster/rop2.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "platform/raster/picture_box.h"

namespace dorva::raster {
namespace {

using Formula = std::function<uint32_t(uint32_t d, uint32_t p)>;

// In the formulas d is the pixel below and p the pen. They work on all 32 bits, so a complement
// also sets the top byte and the caller has to mask it off.
struct Case {
  int mode;
  const char* name;
  Formula formula;
};

const Case kCases[] = {
    {1, "black", [](uint32_t, uint32_t) { return 0u; }},
    {2, "not merge pen", [](uint32_t d, uint32_t p) { return ~(d | p); }},
    {3, "mask not pen", [](uint32_t d, uint32_t p) { return d & ~p; }},
    {4, "not copy pen", [](uint32_t, uint32_t p) { return ~p; }},
    {5, "mask pen not", [](uint32_t d, uint32_t p) { return p & ~d; }},
    {6, "invert", [](uint32_t d, uint32_t) { return ~d; }},
    {7, "xor pen", [](uint32_t d, uint32_t p) { return d ^ p; }},
    {8, "not mask pen", [](uint32_t d, uint32_t p) { return ~(d & p); }},
    {9, "mask pen", [](uint32_t d, uint32_t p) { return d & p; }},
    {10, "not xor pen", [](uint32_t d, uint32_t p) { return ~(d ^ p); }},
    {11, "nop", [](uint32_t d, uint32_t) { return d; }},
    {12, "merge not pen", [](uint32_t d, uint32_t p) { return d | ~p; }},
    {13, "copy pen", [](uint32_t, uint32_t p) { return p; }},
    {14, "merge pen not", [](uint32_t d, uint32_t p) { return p | ~d; }},
    {15, "merge pen", [](uint32_t d, uint32_t p) { return d | p; }},
    {16, "white", [](uint32_t, uint32_t) { return ~0u; }},
};

TEST(RasterRop2, AllSixteenModesMatchTheirFormulas) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<uint32_t> colour(0, 0xFFFFFF);
  for (const Case& c : kCases) {
    const Rop2 op = static_cast<Rop2>(c.mode);
    for (int i = 0; i < 500; ++i) {
      const uint32_t d = colour(rng), p = colour(rng);
      ASSERT_EQ(ApplyRop2(op, d, p), c.formula(d, p) & 0xFFFFFF) << c.name;
    }
    // The mode number minus one is the truth table: bit (2 * pen + dst).
    for (uint32_t pen_bit = 0; pen_bit < 2; ++pen_bit) {
      for (uint32_t dst_bit = 0; dst_bit < 2; ++dst_bit) {
        // For mode 7 the table is 6, binary 0110: bits 1 and 2 are set, where exactly one of pen
        // and pixel is 1, which is XOR.
        const uint32_t expect = ((c.mode - 1) >> (2 * pen_bit + dst_bit)) & 1;
        const Colour got = ApplyRop2(op, dst_bit ? 0xFFFFFF : 0, pen_bit ? 0xFFFFFF : 0);
        EXPECT_EQ(got, expect ? 0xFFFFFFu : 0u) << c.name << " pen " << pen_bit << " dst " << dst_bit;
      }
    }
  }
}

TEST(RasterRop2, TopByteNeverReachesThePicture) {
  for (const Case& c : kCases) {
    // Both inputs carry a full top byte, so modes that merely pass on an operand are tested as
    // well as the complementing ones.
    EXPECT_EQ(ApplyRop2(static_cast<Rop2>(c.mode), 0xFF123456, 0xFF000000) >> 24, 0u) << c.name;
  }
}

TEST(RasterRop2, PictureDrawModeAppliesToEveryMethod) {
  PictureBox box(20, 20);
  box.SetScaleMode(ScaleMode::Pixel);
  box.SetBackColor(0x204060);
  ASSERT_TRUE(box.SetDrawMode(7).ok());
  box.PSet(3, 3, 0x0F0F0F);
  EXPECT_EQ(box.Point(3, 3), 0x204060 ^ 0x0F0F0F);
  box.PSet(3, 3, 0x0F0F0F);
  EXPECT_EQ(box.Point(3, 3), 0x204060);  // xor twice gives the picture back
  box.Line(0, 10, 20, 10, 0xFFFFFF);
  box.Line(0, 10, 20, 10, 0xFFFFFF);
  for (int x = 0; x < 20; ++x) ASSERT_EQ(box.Point(static_cast<float>(x), 10), 0x204060);
  ASSERT_TRUE(box.SetDrawMode(6).ok());
  box.Line(0, 0, 5, 5, 0x123456, LineBox::FilledBox);
  // Invert ignores the pen, so the box colour 0x123456 leaves no trace: 0x204060 becomes 0xDFBF9F.
  EXPECT_EQ(box.Point(2, 2), 0xFFFFFF ^ 0x204060);
  ASSERT_TRUE(box.SetDrawMode(10).ok());
  box.PSet(15, 15, 0x00FF00);
  EXPECT_EQ(box.Point(15, 15), (~(0x204060 ^ 0x00FF00)) & 0xFFFFFF);
}

TEST(RasterRop2, OutOfRangeDrawModeKeepsTheOldOne) {
  PictureBox box(4, 4);
  ASSERT_TRUE(box.SetDrawMode(9).ok());
  // 0 and 17 lie just outside the valid range of 1 to 16. Mode 9 was set beforehand, so the check
  // after each refusal has a known value to find.
  for (int bad : {0, 17, -1}) {
    const Status s = box.SetDrawMode(bad);
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.error().code, 380);
    EXPECT_EQ(box.GetDrawMode(), Rop2::MaskPen);
  }
}

}  // namespace
}  // namespace dorva::raster
