// The four scans over small pictures whose edges are known to the pixel:
// row read, stored x with its offsets, search windows, stop rules and the
// landmarks each scan leaves.
#include "acquisition/measure/edge_scan.h"

#include "acquisition/measure/measure_fixture.h"

namespace dorva::acquisition::measure_test {
namespace {

constexpr int kW = 200, kH = 150;

void SmallPicture(SharedState& s) {
  s.shell.calibration.CaptureWidth = kW;
  s.shell.calibration.CaptureHeight = kH;
  s.plan.BaseRow[0] = 140;
  s.shell.calibration.TableOffsetRows = 5;
}

struct Offsets {
  int cx = 0, cy = 0, gx = 0, gy = 0, e = 0;
};
void Apply(SharedState& s, const Offsets& o) {
  CalibrationValues& c = s.shell.calibration;
  c.CaptureOffsetX = o.cx, c.CaptureOffsetY = o.cy, c.GraphOffsetX = o.gx, c.GraphOffsetY = o.gy;
  c.EdgeOffsetX = o.e;
}

const AcquisitionState& Scan(Rig& r, raster::Image frame, bool gradient) {
  r.s().shell.settings.OldEdgeScan = gradient ? 0 : 1;
  r.Frame(std::move(frame));
  ScanSilhouette(r.rig());
  return r.s().acq;
}

TEST(EdgeScanThreshold, StoredEdgesFollowTheOffsets) {
  struct Case {
    const char* name;
    Offsets o;
    int index;           // array row of scratch row 100
    double left, right;  // stored x of scratch columns 60 and 139
    double top;          // landmarks 7, 28 and 49
  };
  // Box columns 60..139, scratch rows 50..140. Row r is read at scratch row
  // r - CaptureOffsetY and stored at r + GraphOffsetY.
  const Case cases[] = {
      {"no offsets", {}, 100, 60, 139, 49},
      {"capture and graph", {3, 2, -4, 1, 0}, 103, 59, 138, 51},
      {"edge offset", {0, 0, 0, 0, 2}, 100, 58, 141, 49},
      {"all", {3, 2, -4, 1, 2}, 103, 57, 140, 51},
  };
  for (const Case& c : cases) {
    Rig r;
    SmallPicture(r.s());
    Apply(r.s(), c.o);
    const auto& a = Scan(r, Boxes(kW, kH, {{60, 50, 139, 140}}), false);
    EXPECT_EQ(a.LeftEdgeX[c.index], c.left) << c.name;
    EXPECT_EQ(a.RightEdgeX[c.index], c.right) << c.name;
    for (int lm : {7, 28, 49}) EXPECT_EQ(a.ProfileLandmarks[lm], c.top) << c.name << " landmark " << lm;
    // The first row read is BaseRow - TableOffsetRows + 2 = 137, nothing below it.
    EXPECT_EQ(a.LeftEdgeX[137 + c.o.gy], c.left) << c.name;
    EXPECT_EQ(a.LeftEdgeX[138 + c.o.gy], 0) << c.name;
  }
}

TEST(EdgeScanThreshold, WindowsFollowTheEdgeAndFallBack) {
  struct Case {
    const char* name;
    raster::Image frame;
    int16_t window;
    std::vector<std::pair<int, double>> left;  // row, stored left x
  };
  const Case cases[] = {
      // Inward by 40 > 3 x 5: the window holds no dark point, the whole row is searched.
      {"jump inward", Boxes(kW, kH, {{60, 100, 139, 140}, {100, 50, 139, 99}}), 5, {{100, 60}, {99, 100}, {98, 100}}},
      // Outward: the window's first point is dark already, the edge walks out window by window.
      {"jump outward", Boxes(kW, kH, {{100, 100, 139, 140}, {60, 50, 139, 99}}), 5,
       {{100, 100}, {99, 85}, {98, 70}, {97, 60}}},
      // No window at all: every row falls back to the whole row.
      {"window 0", Boxes(kW, kH, {{60, 100, 139, 140}, {100, 50, 139, 99}}), 0, {{101, 60}, {99, 100}}},
      {"window -3", Boxes(kW, kH, {{60, 100, 139, 140}, {40, 50, 139, 99}}), -3, {{101, 60}, {99, 40}}},
  };
  for (const Case& c : cases) {
    Rig r;
    SmallPicture(r.s());
    r.s().shell.calibration.EdgeWindow = c.window;
    const auto& a = Scan(r, c.frame, false);
    for (auto [row, x] : c.left) EXPECT_EQ(a.LeftEdgeX[row], x) << c.name << " row " << row;
    EXPECT_EQ(a.ProfileLandmarks[49], 49) << c.name;
  }
}

TEST(EdgeScanThreshold, StopRules) {
  struct Case {
    const char* name;
    raster::Image frame;
    int16_t edge_offset;
    double top;
  };
  const Case cases[] = {
      {"bright frame stops on the start row", raster::Image(kW, kH, Grey(kGround)), 0, 137},
      {"empty picture reads bright", raster::Image(), 0, 137},
      {"one-column apex: right not right of left", Boxes(kW, kH, {{60, 60, 139, 140}, {100, 59, 100, 59}}), 0, 59},
      {"one-column apex widened by the edge offset", Boxes(kW, kH, {{60, 60, 139, 140}, {100, 59, 100, 59}}), 1, 58},
      {"dark to the top of the picture", Boxes(kW, kH, {{60, 0, 139, 140}}), 0, 5},
  };
  for (const Case& c : cases) {
    Rig r;
    SmallPicture(r.s());
    r.s().shell.calibration.EdgeOffsetX = c.edge_offset;
    r.s().acq.LeftEdgeX[137] = 7;  // stale rows are kept
    r.s().acq.ProfileLandmarks[49] = 3;
    const auto& a = Scan(r, c.frame, false);
    EXPECT_EQ(a.ProfileLandmarks[7], c.top) << c.name;
    EXPECT_EQ(a.ProfileLandmarks[28], c.top) << c.name;
    // A scan that runs out keeps landmark 49.
    EXPECT_EQ(a.ProfileLandmarks[49], c.top == 5 ? 3 : c.top) << c.name;
    if (c.top == 137) {
      EXPECT_EQ(a.LeftEdgeX[137], 7) << c.name;
    }
  }
}

TEST(EdgeScanThreshold, HalfCoveredEdgePixelReadsBright) {
  // 127.5 rounds to 128, which is not below the threshold 128: a girdle edge
  // lying exactly on a pixel boundary loses its half-covered pixel.
  Rig r;
  SmallPicture(r.s());
  raster::Image frame = Boxes(kW, kH, {{60, 50, 139, 140}});
  for (int y = 50; y <= 140; ++y) frame.SetPixel(59, y, Grey(128)), frame.SetPixel(140, y, Grey(127));
  const auto& a = Scan(r, frame, false);
  EXPECT_EQ(a.LeftEdgeX[100], 60);
  EXPECT_EQ(a.RightEdgeX[100], 140);
}

TEST(EdgeScanGradient, StoredEdgesAndTopRow) {
  struct Case {
    const char* name;
    Offsets o;
    raster::Image frame;
    int index;
    double left, right;
    double top;  // landmarks 7, 9, 28
    double lm49;
  };
  const Case cases[] = {
      // Coarse edges every 20 pixels, refined to the strongest step: first and last dark column.
      {"box", {}, Boxes(kW, kH, {{60, 50, 139, 140}}), 100, 60, 139, 49, 50},
      // Rows are read at scratch row r, stored at r + GraphOffsetY; x gains CaptureOffsetX + GraphOffsetX.
      {"offsets", {3, 2, -4, 1, 2}, Boxes(kW, kH, {{60, 50, 139, 140}}), 101, 57, 140, 49, 50},
      // Only the left side jumps: both coarse edges start there and refine apart.
      {"one-sided row", {}, Boxes(kW, kH, {{60, 50, kW - 1, 140}}), 100, 60, 63, 49, 50},
  };
  for (const Case& c : cases) {
    Rig r;
    SmallPicture(r.s());
    Apply(r.s(), c.o);
    const auto& a = Scan(r, c.frame, true);
    EXPECT_EQ(a.LeftEdgeX[c.index], c.left) << c.name;
    EXPECT_EQ(a.RightEdgeX[c.index], c.right) << c.name;
    for (int lm : {7, 9, 28}) EXPECT_EQ(a.ProfileLandmarks[lm], c.top) << c.name << " landmark " << lm;
    EXPECT_EQ(a.ProfileLandmarks[49], c.lm49) << c.name;
  }
}

TEST(EdgeScanGradient, VerticalPassFindsTheApex) {
  // A stepped top: columns 80..109 reach up to row 40, the rest to 50.
  Rig r;
  SmallPicture(r.s());
  const auto& a = Scan(r, Boxes(kW, kH, {{60, 50, 139, 140}, {80, 40, 109, 49}}), true);
  // Landmark 49 is the last row with jumps (40); the pass starts at row 45
  // and reads that row's edges without GraphOffsetY.
  EXPECT_EQ(a.ProfileLandmarks[49], 40);
  EXPECT_EQ(a.TopProfileStartX, 80);
  EXPECT_EQ(a.TopProfileEndX, 109);
  EXPECT_EQ(a.ColumnTopRow[80], 39);
  EXPECT_EQ(a.ColumnTopRow[109], 39);
  // The tracker takes the first apex column; its row's edges pinch on it.
  EXPECT_EQ(a.ProfileLandmarks[28], 39);
  EXPECT_EQ(a.LeftEdgeX[39], 81);
  EXPECT_EQ(a.RightEdgeX[39], 79);
}

TEST(EdgeScanGradient, JumplessStartRowAndBaseRowRounding) {
  Rig r;
  SmallPicture(r.s());
  r.s().plan.BaseRow[0] = 140.5;
  const auto& a = Scan(r, raster::Image(kW, kH, Grey(kGround)), true);
  EXPECT_EQ(a.ProfileLandmarks[49], 0);
  // The tracker keeps the base row as it was; the base row itself is rounded half to even.
  for (int lm : {7, 9, 28}) EXPECT_EQ(a.ProfileLandmarks[lm], 140.5) << lm;
  EXPECT_EQ(r.s().plan.BaseRow[0], 140);
}

TEST(EdgeScanGradient, HalfImageScale) {
  struct Case {
    const char* name;
    raster::Image frame;
    bool found;
  };
  const Case cases[] = {
      {"inside half the width", Boxes(kW, kH, {{30, 50, 69, 140}}), true},
      {"beyond half the width", Boxes(kW, kH, {{120, 50, 150, 140}}), false},
  };
  for (const Case& c : cases) {
    Rig r;
    SmallPicture(r.s());
    r.s().shell.ImageScale = 0.5;
    const auto& a = Scan(r, c.frame, true);
    // Start row round(140 - 5 / 2) = 138 (half to even), samples every 10 pixels.
    EXPECT_EQ(a.LeftEdgeX[138], c.found ? 30 : 0) << c.name;
    EXPECT_EQ(a.RightEdgeX[138], c.found ? 69 : 0) << c.name;
    EXPECT_EQ(a.LeftEdgeX[139], 0) << c.name;
    EXPECT_EQ(a.ProfileLandmarks[49], c.found ? 50 : 0) << c.name;
  }
}

TEST(EdgeScanFrame, FrozenLiveAndFailedGrab) {
  FrameDriver driver;
  driver.frame = [](int) { return Boxes(kW, kH, {{20, 50, 179, 140}}); };
  Rig r({nullptr, &driver, nullptr});
  SmallPicture(r.s());
  r.s().shell.settings.OldEdgeScan = 1;
  // Frozen: the still picture of the main picture, no grab.
  r.s().shell.FrameFrozen = 1;
  r.Frame(Boxes(kW, kH, {{60, 50, 139, 140}}));
  ScanSilhouette(r.rig());
  EXPECT_EQ(driver.copies, 0);
  EXPECT_EQ(r.s().acq.LeftEdgeX[100], 60);
  // Live: a new frame from the capture window.
  r.s().shell.FrameFrozen = 0;
  ScanSilhouette(r.rig());
  EXPECT_EQ(driver.copies, 1);
  EXPECT_EQ(r.s().acq.LeftEdgeX[100], 20);
  // A failed grab scans as a bright frame, never as the frame before.
  driver.fail = true;
  ScanSilhouette(r.rig());
  EXPECT_TRUE(r.pictures.Picture2.Empty());
  EXPECT_EQ(r.s().acq.ProfileLandmarks[7], 137);
}

TEST(EdgeScanMci, RowBuffersAgainstTheThresholdScan) {
  bench::BenchSetup setup = BrilliantBench();
  Rig r({&setup, nullptr, nullptr});
  SharedState& s = r.s();
  s.shell.calibration.GraphOffsetX = -4;
  s.shell.calibration.GraphOffsetY = 3;
  s.shell.calibration.EdgeOffsetX = 1;
  s.shell.settings.OldEdgeScan = 1;
  ScanSilhouette(r.rig());
  const AcquisitionState threshold = s.acq;
  s.shell.settings.OverlayCaptureMode = 1;
  r.rig().capture.SendMciCommand("open overlay alias vb");
  s.acq.LeftEdgeX.fill(0);
  s.acq.RightEdgeX.fill(0);
  ScanSilhouette(r.rig());
  // Row r is stored at r - 1 + GraphOffsetY, without GraphOffsetX.
  for (int row = 400; row <= 535; row += 15) {
    EXPECT_EQ(s.acq.LeftEdgeX[row - 1 + 3], threshold.LeftEdgeX[row + 3] + 4) << row;
    EXPECT_EQ(s.acq.RightEdgeX[row - 1 + 3], threshold.RightEdgeX[row + 3] + 4) << row;
  }
  // The row buffers end one row below the first row whose dark run is one
  // pixel or none; the threshold scan compares the stored x, EdgeOffsetX
  // added either side, and goes on through a one-pixel row.
  double top = threshold.ProfileLandmarks[7];
  for (int row = 535; row > top; --row)
    if (threshold.RightEdgeX[row + 3] - threshold.LeftEdgeX[row + 3] <= 2) {
      top = row;
      break;
    }
  EXPECT_EQ(s.acq.ProfileLandmarks[7], top + 1);
  EXPECT_EQ(s.acq.OverlayFrozen, 1);
  EXPECT_FALSE(r.bench().overlay().frozen());
  EXPECT_TRUE(r.Boxes().empty());
}

TEST(EdgeScanFresh, BrightBandTrace) {
  struct Case {
    const char* name;
    raster::Image frame;
    double value;  // every row 10..base
    double top;
  };
  raster::Image band(768, 576, Grey(0));
  for (int y = 100; y <= 530; ++y)
    for (int x = 298; x <= 302; ++x) band.SetPixel(x, y, Grey(200));
  const Case cases[] = {
      {"vertical band", band, 300, 100},
      {"no band: the arrays stay cleared", raster::Image(768, 576, Grey(0)), 0, -1},
  };
  for (const Case& c : cases) {
    Rig r;
    SharedState& s = r.s();
    s.acq.LeftEdgeX.fill(9);
    s.acq.RightEdgeX.fill(9);
    s.acq.ProfileLandmarks[7] = -1;
    r.Frame(c.frame);
    ScanSilhouetteFresh(r.rig());
    for (int row : {10, 50, 100, 101, 300, 529, 535, 540}) {
      EXPECT_EQ(s.acq.LeftEdgeX[row], c.value) << c.name << " row " << row;
      EXPECT_EQ(s.acq.RightEdgeX[row], c.value) << c.name << " row " << row;
    }
    EXPECT_EQ(s.acq.LeftEdgeX[545], 0) << c.name;  // cleared up to base + 5
    EXPECT_EQ(s.acq.LeftEdgeX[546], 9) << c.name;
    EXPECT_EQ(s.acq.ProfileLandmarks[7], c.top) << c.name;
    EXPECT_EQ(s.acq.ProfileLandmarks[49], 10) << c.name;
  }
}

TEST(EdgeScanShow, RowsFromTheBaseToTheTop) {
  Rig r;
  SmallPicture(r.s());
  r.s().acq.DrawScannedRowsRequest = 1;
  Scan(r, Boxes(kW, kH, {{60, 50, 139, 140}}), false);
  // Side view: rows 140 up to landmark 7 (49).
  EXPECT_EQ(r.services.lines, 92);
  r.services.lines = 0;
  r.s().shell.SideView = 0;
  ShowScannedRows(r.rig());
  EXPECT_EQ(r.services.lines, 145 - 49 + 1);
}

}  // namespace
}  // namespace dorva::acquisition::measure_test
