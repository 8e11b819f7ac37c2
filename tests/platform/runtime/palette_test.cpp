/*
 * Builds each palette entry, compares it with the colour packed from its components and splits it
 * again, so packing and unpacking are checked against each other. Literal values then pin the byte
 * order, and bad arguments show which are clamped and which throw.
 */
#include "platform/runtime/palette.h"

#include <gtest/gtest.h>

#include "platform/runtime/legacy_error.h"

namespace dorva::vb {
namespace {

TEST(Palette, QBColorIsTheStandardSixteenColourPalette) {
  struct Case {
    int index;
    int r, g, b;
  };
  const Case cases[] = {
      {0, 0, 0, 0},         {1, 0, 0, 128},       {2, 0, 128, 0},     {3, 0, 128, 128},
      {4, 128, 0, 0},       {5, 128, 0, 128},     {6, 128, 128, 0},   {7, 192, 192, 192},
      {8, 128, 128, 128},   {9, 0, 0, 255},       {10, 0, 255, 0},    {11, 0, 255, 255},
      {12, 255, 0, 0},      {13, 255, 0, 255},    {14, 255, 255, 0},  {15, 255, 255, 255},
  };
  for (const Case& c : cases) {
    Colour col = QBColor(c.index);
    EXPECT_EQ(col, RGB(c.r, c.g, c.b)) << c.index;
    EXPECT_EQ(RedOf(col), c.r) << c.index;
    EXPECT_EQ(GreenOf(col), c.g) << c.index;
    EXPECT_EQ(BlueOf(col), c.b) << c.index;
  }
  EXPECT_EQ(QBColor(12), 0x0000FFu);  // light red: red in the low byte
  EXPECT_EQ(QBColor(9), 0xFF0000u);   // light blue: blue in the high byte
}

TEST(Palette, OutOfRangeArgumentsAreInvalidProcedureCalls) {
  for (int bad : {-1, 16, 255}) {
    try {
      QBColor(bad);
      // Reached only when the call returned; without it a missing exception would pass unnoticed.
      ADD_FAILURE() << bad;
    } catch (const LegacyError& e) {
      EXPECT_EQ(e.code(), kInvalidProcedureCall);
    }
  }
  EXPECT_EQ(RGB(300, 256, 1000), 0xFFFFFFu);  // components above 255 count as 255
  // Three different components expose a swapped byte: 1 + 2 * 256 + 3 * 65536 is 0x030201.
  EXPECT_EQ(RGB(1, 2, 3), 0x030201u);
  // Clamping works at the top only: a negative component throws instead of counting as 0.
  EXPECT_THROW(RGB(-1, 0, 0), LegacyError);
}

}  // namespace
}  // namespace dorva::vb
