// Rough creation from 80 pre-rendered 768x576 views, one view's trace, and
// the inside test of the fit's inner loop.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "../tests/fitting/rough/silhouette_views.h"
#include "fitting/rough/cls_image.h"
#include "fitting/rough/rough_creation.h"

namespace {

using namespace dorva::fitting;

// Rendered on the first call and kept, so later calls cost nothing and references into the vector
// stay valid for the whole run.
const std::vector<testviews::Frame>& Frames() {
  static const std::vector<testviews::Frame> frames = [] {
    std::vector<testviews::Frame> f;
    const testviews::Solid stone = testviews::TurnedStone(30, -20, 0.7, 0.5);
    for (int k = 0; k < 80; ++k) f.push_back(testviews::RenderView(stone, 4.5 * k, 384));
    return f;
  }();
  return frames;
}

// The view callback captures nothing and reads the static frames, so the input can safely be
// returned and used after this function has ended.
RoughCreationInput Input(int16_t planeHeight) {
  RoughCreationInput in;
  in.ImageWidth = 768;
  in.ImageHeight = 576;
  in.BytesPerScanLine = 768 * 3;
  in.BasePosition = 451;
  in.EdgePrecision = 1;
  in.PlaneHeight = planeHeight;
  in.LightBGLimit = 128;
  in.View = [](int k) -> std::optional<BgrPicture> {
    const testviews::Frame& f = Frames()[static_cast<size_t>(k)];
    return BgrPicture{f.bytes, f.width, f.height, f.stride};
  };
  return in;
}

void BM_CreateRoughFromImages(benchmark::State& state) {
  RoughCreationInput in = Input(static_cast<int16_t>(state.range(0)));
  RoughCreationHost host;
  ImageCreateRoutines routines;
  for (auto _ : state) {
    RoughCreationResult r = routines.CreateRoughFromImages(in, host);
    // An attempt that gives up early would otherwise be reported as a fast build.
    if (r.Outcome != RoughOutcome::Built) state.SkipWithError("no rough");
    benchmark::DoNotOptimize(r.CreatedRough);
  }
}
// Rows per plane: the stone is about 280 rows high, so 5 gives some 56 planes and 1 gives some
// 280.
BENCHMARK(BM_CreateRoughFromImages)->Arg(5)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CreateSlice(benchmark::State& state) {
  // View 13 is the stone turned by 58.5 degrees.
  const testviews::Frame& f = Frames()[13];
  for (auto _ : state) {
    // A new object on each pass, so no result of an earlier trace can be reused.
    clsImage im;
    im.Image = f.bytes;
    im.ImageWidth = f.width;
    im.ImageHeight = f.height;
    im.BytesPerScanLine = f.stride;
    im.BasePosition = 451;
    im.EdgePrecision = 1;
    im.LightBGLimit = 128;
    benchmark::DoNotOptimize(im.CreateSlice());
  }
}
BENCHMARK(BM_CreateSlice)->Unit(benchmark::kMicrosecond);

void BM_PlaneIsInside(benchmark::State& state) {
  clsPlane plane;
  for (int i = 0; i < 80; ++i) {
    const double a = 2 * M_PI * i / 80;
    // An ellipse of 80 points with half-axes 150 and 100, rounded to whole units.
    plane.AddPoint(static_cast<int16_t>(std::lround(150 * std::cos(a))), static_cast<int16_t>(std::lround(100 * std::sin(a))));
  }
  plane.IsInside(0, 0);  // the region is built at first use
  int16_t x = -160, z = -110;
  int inside = 0;
  for (auto _ : state) {
    inside += plane.IsInside(x, z);
    // The probe steps over a box a little larger than the ellipse, so both answers occur. x runs
    // through 47 values and z through 75; these share no factor, so 3525 different points are
    // tested before the pattern repeats.
    x = static_cast<int16_t>(x >= 160 ? -160 : x + 7);
    z = static_cast<int16_t>(z >= 110 ? -110 : z + 3);
  }
  benchmark::DoNotOptimize(inside);
}
BENCHMARK(BM_PlaneIsInside);

}  // namespace

BENCHMARK_MAIN();
