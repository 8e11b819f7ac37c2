// The stone's height from a picture the test draws, and the brightness
// suggestion of the crown and pavilion angles.
#include "acquisition/stone_height.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/shared_state.h"

namespace dorva::acquisition {
namespace {

constexpr raster::Colour kDark = 0x202020, kBright = 0xE0E0E0;

struct HeightRig {
  SharedState s = MakeStartState();
  HeightRig() {
    s.CurrentPlan = 1;
    s.plan.SideX[0] = 300;
    s.plan.SideX[1] = 100;  // not the search column
    s.plan.SideY[1] = 300;
    s.plan.Diameter[1] = 200;
    s.plan.BottomAngle[1] = 41;
    s.plan.BaseRow[0] = 400;
    s.shell.calibration.SilhouetteThreshold = 128;
    s.shell.calibration.CaptureOffsetY = 5;
    s.shell.calibration.HeightCorrection = 20;
    s.shell.settings.HeightAllowance = 10;
  }
  double ExpectedTop() const { return 300 - std::tan(41 * std::numbers::pi / 180) * 200 / 2; }
};

// A dark stone on a bright ground in column 300, its top at row `top`.
raster::Image StoneFrom(int top) {
  raster::Image img(640, 480, kBright);
  for (int y = top; y < 480; ++y) img.SetPixel(300, y, kDark);
  return img;
}

TEST(StoneHeight, TheFirstBrightRowAboveTheExpectedTopSetsTheHeightByTheFormula) {
  struct Case {
    const char* name;
    int top_offset;  // the stone's top row against the expected top
  };
  for (const Case c : {Case{"at", 0}, Case{"below", 50}, Case{"above", -60}}) {
    SCOPED_TRACE(c.name);
    HeightRig r;
    const double y0 = r.ExpectedTop();
    const int top = static_cast<int>(std::lround(y0)) + c.top_offset;
    ASSERT_TRUE(MeasureHeightInPicture(r.s, StoneFrom(top)));
    // Rows are searched from 70 below upwards: the first bright one is the
    // row just above the top, so the last dark row is `top` (plus the offset).
    const double found = r.s.acq.ProfileLandmarks[28];
    EXPECT_NEAR(found, top + 5, 0.5);
    EXPECT_DOUBLE_EQ(r.s.acq.ActualHeight, (400 - found) * 1020 * 0.001 + 200 * 10 * 0.001);
  }
}

TEST(StoneHeight, NoBrightRowOrRowsOffThePictureChangeNothing) {
  struct Case {
    const char* name;
    raster::Image picture;
  };
  const Case cases[] = {
      {"all dark", raster::Image(640, 480, kDark)},
      {"too small", raster::Image(20, 20, kBright)},
      {"empty", raster::Image()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeightRig r;
    r.s.acq.ProfileLandmarks[28] = 7;
    r.s.acq.ActualHeight = 123;
    EXPECT_FALSE(MeasureHeightInPicture(r.s, c.picture));
    EXPECT_EQ(r.s.acq.ProfileLandmarks[28], 7);
    EXPECT_EQ(r.s.acq.ActualHeight, 123);
  }
}

TEST(StoneHeight, BrightnessRangesAndMessages) {
  struct Case {
    const char* name;
    double t, p;
    int label;
    std::string message;
  };
  const std::string pre = kSuggestionPrefix;
  const Case cases[] = {
      {"pavilion inside", 34.5, 40.8, 1, " Good Brightness "},
      {"crown inside", 34.5, 43, 2, pre + " Top degree from 28.9 to 28"},
      {"bottom", 34.5, 43, 1, pre + " Bottom degree from 41.2  to 39.8 "},
      {"low crown", 14, 43, 1, pre + " Bottom degree from 42.5  to 39.5 "},
      {"very low crown", 10, 43, 1, pre + " Bottom degree from 42.5  to 39.5 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BrightnessMessage(c.label, c.t, c.p), c.message);
  }
  const BrightnessRanges r = BrightnessRangesOf(34.5, 43);
  EXPECT_DOUBLE_EQ(r.pavilion_upper, 41.2);
  EXPECT_DOUBLE_EQ(r.pavilion_lower, 39.8);
  EXPECT_DOUBLE_EQ(r.crown_upper, 28.9);
  EXPECT_DOUBLE_EQ(r.crown_lower, 28);
  EXPECT_FALSE(r.good);
  for (double t : {14.0, 10.0, 14.000001}) {
    const BrightnessRanges low = BrightnessRangesOf(t, 41);
    EXPECT_TRUE(std::isfinite(low.pavilion_upper) && std::isfinite(low.pavilion_lower)) << t;
  }
}

}  // namespace
}  // namespace dorva::acquisition
