// Raster figures: region point tests, whole-picture point reads, dashed lines,
// filled polygons.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "platform/raster/draw.h"
#include "platform/raster/picture_box.h"
#include "platform/raster/region.h"

namespace {

using namespace dorva::raster;

// A 100-point rough outline of about 300 pixels across, whole coordinates.
PolygonRegion HundredPointRegion() {
  std::vector<PointD> pts;
  // The radius swings between 130 and 170 in five lobes, so the outline is not convex. The first
  // point, at a = 0, is (534, 288).
  for (int i = 0; i < 100; ++i) {
    const double a = 2 * std::numbers::pi * i / 100;
    const double r = 150 + 20 * std::sin(5 * a);
    pts.push_back({std::round(384 + r * std::cos(a)), std::round(288 + r * std::sin(a))});
  }
  return PolygonRegion(pts);
}

void BM_PtInRegion100(benchmark::State& state) {
  const PolygonRegion region = HundredPointRegion();
  // The fixed seed gives the same probes in every run, which keeps figures comparable.
  std::mt19937 rng(1);
  // The square reaches 180 pixels either way from the centre (384, 288), beyond the largest radius
  // of 170, so the probes fall both inside and outside the outline.
  std::uniform_int_distribution<int> x(204, 564), y(108, 468);
  std::vector<std::pair<int, int>> probes(4096);
  for (auto& p : probes) p = {x(rng), y(rng)};
  size_t i = 0;
  int inside = 0;
  for (auto _ : state) {
    // 4096 is a power of two, so the mask wraps the index without a division: after probe 4095
    // comes probe 0. The two numbers must change together.
    const auto& p = probes[i++ & 4095];
    inside += region.PtInRegion(p.first, p.second);
    benchmark::DoNotOptimize(inside);
  }
}
BENCHMARK(BM_PtInRegion100);

void BM_PointOver768x576(benchmark::State& state) {
  PictureBox box(768, 576);
  box.SetScaleMode(ScaleMode::Pixel);
  box.SetBackColor(0x404040);
  box.Circle(384, 288, 200, 0xFFFFFF);
  for (auto _ : state) {
    int64_t sum = 0;
    for (int y = 0; y < 576; ++y) {
      // Takes the middle byte of the colour: 64 from the 0x404040 ground, 255 from the white
      // circle. Summing it keeps the reads from being optimised away.
      for (int x = 0; x < 768; ++x) sum += (box.Point(static_cast<float>(x), static_cast<float>(y)) >> 8) & 0xFF;
    }
    benchmark::DoNotOptimize(sum);
  }
  // One item is one point read, 442368 in each pass.
  state.SetItemsProcessed(state.iterations() * 768 * 576);
}
BENCHMARK(BM_PointOver768x576)->Unit(benchmark::kMillisecond);

void BM_ThousandDashedLines300(benchmark::State& state) {
  PictureBox box(768, 576);
  box.SetScaleMode(ScaleMode::Pixel);
  (void)box.SetDrawStyle(static_cast<int>(PenStyle::DashDot));
  (void)box.SetDrawMode(7);
  std::mt19937 rng(2);
  std::uniform_real_distribution<double> angle(0, 2 * std::numbers::pi);
  struct Segment {
    float x1, y1, x2, y2;
  };
  std::vector<Segment> lines(1000);
  for (auto& l : lines) {
    // Random direction, the longer extent 300 pixels, centred on the picture.
    const double a = angle(rng);
    // The larger of the two is at least about 0.707, so the division never meets zero. At 45
    // degrees dx and dy both become 150, and the line runs from (234, 138) to (534, 438).
    const double n = std::max(std::fabs(std::cos(a)), std::fabs(std::sin(a)));
    const double dx = 150 * std::cos(a) / n, dy = 150 * std::sin(a) / n;
    l = {static_cast<float>(std::round(384 - dx)), static_cast<float>(std::round(288 - dy)),
         static_cast<float>(std::round(384 + dx)), static_cast<float>(std::round(288 + dy))};
  }
  for (auto _ : state) {
    for (const Segment& l : lines) box.Line(l.x1, l.y1, l.x2, l.y2, 0xFFFFFF);
    benchmark::DoNotOptimize(box.Drawing().Pixels().data());
  }
  // An item is one pixel position along the longer extent, counted whether a dash or a gap falls
  // on it.
  state.SetItemsProcessed(state.iterations() * 1000 * 300);
}
BENCHMARK(BM_ThousandDashedLines300)->Unit(benchmark::kMillisecond);

// A filled 80-point outline of about 300 pixels across, as the fitting
// window's 3D view draws a few hundred of each frame: region build, fill and
// outline together.
void BM_DrawPolygon80(benchmark::State& state) {
  std::vector<IntPoint> pts;
  // The radius varies from 135 to 165 in three lobes, and the factor 0.8 flattens the height, so
  // the outline stays well inside the picture.
  for (int i = 0; i < 80; ++i) {
    const double a = 2 * std::numbers::pi * i / 80;
    const double r = 150 + 15 * std::sin(3 * a);
    pts.push_back({static_cast<int32_t>(std::lround(384 + r * std::cos(a))),
                   static_cast<int32_t>(std::lround(288 + 0.8 * r * std::sin(a)))});
  }
  // The picture is not cleared between passes: the solid fill and CopyPen overwrite what is there,
  // so each pass does the same work and leaves the same pixels.
  Image img(768, 576, 0x404040);
  for (auto _ : state) {
    DrawPolygon(img, pts, Pen{0xFFFFFF, 1, PenStyle::Solid}, Brush{0x808080, FillStyle::Solid}, Rop2::CopyPen);
    benchmark::DoNotOptimize(img.Pixels().data());
  }
}
BENCHMARK(BM_DrawPolygon80)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
