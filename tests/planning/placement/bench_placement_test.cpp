// On the simulated bench: the shipped round brilliant rendered by the side
// camera, its silhouette scanned row by row, and the J key's placement on
// the widest row gives a plan as wide as the rendered girdle.
#include <gtest/gtest.h>

#include <cmath>

#include "planning/overlay/overlay_fixture.h"
#include "planning/placement/fake_placement_services.h"
#include "planning/placement/placement.h"
#include "platform/bench/virtual_camera.h"
#include "platform/runtime/palette.h"

namespace dorva {
namespace {

// Dark pixels (green below the middle of ground and stone) are the stone;
// a row's edges are its first dark column and the column after its last.
void ScanSilhouette(const raster::Image& frame, SharedState& s) {
  s.acq.LeftEdgeX.fill(0);
  s.acq.RightEdgeX.fill(0);
  double top = -1;
  for (int y = 0; y < frame.Height(); ++y) {
    int first = -1, last = -1;
    for (int x = 0; x < frame.Width(); ++x) {
      if (vb::GreenOf(static_cast<vb::Colour>(frame.GetPixel(x, y))) < 128) {
        if (first < 0) first = x;
        last = x;
      }
    }
    if (first < 0) continue;
    if (top < 0) top = y;
    s.acq.LeftEdgeX[y] = first;
    s.acq.RightEdgeX[y] = last + 1;
  }
  s.acq.ProfileLandmarks[28] = top;
}

TEST(PlacementOnTheBench, WidestRowPlanMatchesTheRenderedGirdle) {
  auto stone = bench::ReadObjFile(std::string(DORVA_SOURCE_DIR) + "/stones/round-brilliant.obj");
  ASSERT_TRUE(stone.ok());
  bench::BenchGeometry g;  // 640 x 480, 50 units per mm, base row 400, axis 320
  bench::VirtualCamera camera(bench::PlaceOnPlate(*stone, {}), g, 2.0, 7);
  for (const double angle : {0.0, 30.0, 77.5}) {
    const raster::Image frame = camera.Render({.angle = angle});

    SharedState s = testing::OverlayState(1);
    s.shell.calibration.SideAxisX = g.axis_x;
    s.shell.calibration.TopAxisX = g.top_axis_x;
    s.shell.calibration.PixelsPerMm = g.pixels_per_mm;
    s.shell.calibration.TopPixelsPerMm = g.top_pixels_per_mm;
    s.shell.settings.JKeyWidestRow = 1;
    for (int i = 0; i < 4; ++i) s.plan.BaseRow[i] = g.base_row;
    ScanSilhouette(frame, s);
    testing::FakePlacementServices services;
    services.width = g.width;
    services.height = g.height;
    PlaceAtWidestRow(s, services);

    ASSERT_EQ(services.failures, 0);
    const double girdle = 2 * bench::MaxRadius(camera.stone()) * g.pixels_per_mm;
    EXPECT_NEAR(s.plan.Diameter[0], girdle, 0.01 * girdle) << "angle " << angle;
    EXPECT_NEAR(s.plan.SideX[0], g.axis_x, 2) << "angle " << angle;
    // The girdle of the stone lies 0.96 .. 1.16 mm above the plate.
    EXPECT_NEAR(s.plan.SideY[0], g.base_row - 1.16 * g.pixels_per_mm, 3) << "angle " << angle;
  }
}

}  // namespace
}  // namespace dorva
