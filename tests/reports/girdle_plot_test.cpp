// The girdle plot's curves in window pixels.
#include <gtest/gtest.h>

#include <cmath>

#include "reports/girdle_plot.h"

namespace dorva::reports {
namespace {

SharedState WithGirdles(double all, int direction = -1, double there = 0) {
  SharedState s;
  for (std::size_t j = 0; j < 8; ++j) s.plan.Girdle[j] = all;
  if (direction >= 1) s.plan.Girdle[static_cast<std::size_t>(direction - 1)] = there;
  return s;
}

TEST(ReportsGirdlePlot, OnePointThreeLiesOnTheMiddleLines) {
  const auto segs = GirdlePlotSegments(WithGirdles(1.3));
  ASSERT_EQ(segs.size(), 18u);
  // Lead-ins from 10 G below / above the line, then eight points 29 apart.
  EXPECT_EQ(segs[0], (PlotSegment{150, 63, 159, 50}));
  EXPECT_EQ(segs[9], (PlotSegment{150, 117, 159, 130}));
  for (int j = 0; j < 8; ++j) {
    EXPECT_DOUBLE_EQ(segs[static_cast<std::size_t>(1 + j)].x2, 150 + 29 * (j + 1));
    EXPECT_NEAR(segs[static_cast<std::size_t>(1 + j)].y2, 50, 1e-9);
    EXPECT_NEAR(segs[static_cast<std::size_t>(10 + j)].y2, 130, 1e-9);
  }
  EXPECT_DOUBLE_EQ(segs[1].x1, 159);
  EXPECT_DOUBLE_EQ(segs[8].x2, 382);
}

TEST(ReportsGirdlePlot, TwoPointThreeInDirectionThreeMovesThatPointTenPixels) {
  const auto segs = GirdlePlotSegments(WithGirdles(1.3, 3, 2.3));
  EXPECT_DOUBLE_EQ(segs[3].x2, 237);
  EXPECT_NEAR(segs[3].y2, 60, 1e-9);
  EXPECT_NEAR(segs[4].y1, 60, 1e-9);
  EXPECT_NEAR(segs[12].y2, 120, 1e-9);
  EXPECT_NEAR(segs[2].y2, 50, 1e-9);
}

TEST(ReportsGirdlePlot, SegmentsWithoutAFiniteEndAreLeftOut) {
  const auto segs = GirdlePlotSegments(WithGirdles(1.3, 4, std::nan("")));
  // Direction 4's point ends one segment and starts the next on each curve.
  EXPECT_EQ(segs.size(), 14u);
  for (const PlotSegment& g : segs)
    for (double v : {g.x1, g.y1, g.x2, g.y2}) EXPECT_TRUE(std::isfinite(v));
}

}  // namespace
}  // namespace dorva::reports
