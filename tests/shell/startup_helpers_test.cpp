// The small rules of start-up and the main window: the hardware file's
// port, the laser's off state per board, the angle sensor's text, the
// "deb" flags, the date label and the colour window's drawing.
#include <gtest/gtest.h>

#include "shell/startup/angle_reader.h"
#include "shell/startup/main1_load.h"
#include "shell/startup/startup.h"
#include "shell/tools/colour_draw.h"

namespace dorva::shell {
namespace {

TEST(shell_StartupRules, PortBaseOfTheHardwareFile) {
  const std::pair<const char*, std::optional<int32_t>> cases[] = {
      {"888", 888},  {" 632 ", 632}, {"&H378", 888}, {"&h3BC", 956},  {"0", std::nullopt}, {"-888", std::nullopt},
      {"65536", std::nullopt}, {"88.5", std::nullopt}, {"lpt1", std::nullopt}, {"", std::nullopt}};
  for (auto [text, base] : cases) EXPECT_EQ(PortBaseOf(text), base) << text;
}

TEST(shell_StartupRules, TheLaserBitTakesItsOffStateForEitherBoard) {
  struct Case {
    uint8_t latch;
    int16_t inverted;
    uint8_t expected;
  };
  const Case cases[] = {{0, 0, 0}, {0, 1, 64}, {0xFF, 0, 0xBF}, {0x20, 1, 0x60}, {0x40, 0, 0}, {0x40, 1, 0x40}};
  for (const Case& c : cases) EXPECT_EQ(LaserOffLatch(c.latch, c.inverted), c.expected) << int(c.latch);
}

TEST(shell_AngleReader, TheFirstReadingAfterTheTagUpToC) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"Angle: 90.0 C", 90.0},
      {"xxAngle: 270.0 C\r\nAngle: 10 C", 270.0},
      {"Angle:  -12.5C", std::nullopt},  // outside 0..360
      {"Angle: .5 C", 0.5},
      {"Angle: abc C", std::nullopt},
      {"Angle: 90.0", std::nullopt},
      {"angle: 90 C", std::nullopt},
      {"", std::nullopt}};
  for (auto [text, angle] : cases) EXPECT_EQ(FirstSensorAngle(text), angle) << text;
}

TEST(shell_DisplayFlagsFile, ThreeNumbersAsMuchAsTheFileHolds) {
  const DisplayFlags all = ParseDisplayFlags("0,1,2\r\n");
  EXPECT_EQ(all.debug, 0);
  EXPECT_EQ(all.labels, 1);
  EXPECT_EQ(all.unused, 2);
  const DisplayFlags one = ParseDisplayFlags("1\r\n");
  EXPECT_EQ(one.debug, 1);
  EXPECT_FALSE(one.labels.has_value());
  EXPECT_FALSE(ParseDisplayFlags("").debug.has_value());
  EXPECT_EQ(DateLabel(5, 3, 2024), "  05/03/2024");
}

TEST(shell_ColourWindow, ShadeMarkersAndTheBandsOfTheSpectrum) {
  EXPECT_EQ(ShadeMarkerAt(50, 100), 0);
  EXPECT_EQ(ShadeMarkerAt(0, 100), 1);
  EXPECT_EQ(ShadeMarkerAt(100, 100), 1);
  EXPECT_EQ(ShadeMarkerAt(150, 100), 1);  // beyond the end: at most 1
  EXPECT_EQ(ShadeMarkerAt(75, 100), 0.5);

  raster::PictureBox bar(200, 10);
  bar.SetScaleMode(raster::ScaleMode::Pixel);
  DrawSpectrumBar(bar, 0, 0, 200, 10, 1);
  // Each band starts at its first colour: magenta, red, yellow, green,
  // cyan, blue, white, black, red, blue.
  const raster::Colour starts[] = {0xFF00FF, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00,
                                   0xFF0000, 0xFFFFFF, 0x000000, 0x0000FF, 0xFF0000};
  for (int band = 0; band < 10; ++band)
    EXPECT_EQ(bar.Drawing().GetPixel(band * 20, 5), static_cast<int32_t>(starts[band])) << band;

  raster::PictureBox shade(100, 10);
  shade.SetScaleMode(raster::ScaleMode::Pixel);
  DrawShadeBar(shade, 0, 0, 100, 10, 1, 0x0000FF);
  EXPECT_EQ(shade.Drawing().GetPixel(0, 5), 0x000000);
  EXPECT_EQ(shade.Drawing().GetPixel(50, 5), 0x0000FF);
  // A white marker in mode 5 inverts what lies under it.
  DrawMarkerTriangle(shade, 50, 0, 1, 20, 0xFFFFFF, 5);
  EXPECT_EQ(shade.Drawing().GetPixel(50, 5), 0xFFFF00);
}

}  // namespace
}  // namespace dorva::shell
