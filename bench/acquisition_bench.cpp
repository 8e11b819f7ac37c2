// Capture path figures: one bench frame of the brilliant, a quality-90
// JPEG round trip, and the 80-view series at delay unit 0.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "acquisition/bench_station.h"
#include "platform/bench/bench_constants.h"
#include "platform/image/jpeg_file.h"
#include "platform/operator/scripted_operator.h"

namespace {

using namespace dorva;

// The repository root: this file sits in its bench/ folder.
std::filesystem::path Shipped() { return std::filesystem::path(__FILE__).parent_path().parent_path(); }

// The stone file is read from the source tree, so the benchmark needs the repository in place at
// the path it was built from. If the file cannot be read, the setup keeps its default stone and
// the figures are for that one.
bench::BenchSetup BrilliantSetup() {
  bench::BenchSetup setup;
  auto stone = bench::ReadObjFile(Shipped() / "stones" / "round-brilliant.obj");
  if (stone) setup.stone = bench::PlaceOnPlate(*stone, {0.2, -0.1, 1.5, 30});
  return setup;
}

// Camera and frame live outside the loop, so building them is not timed and the same frame object
// is rendered into on each pass.
void BM_BrilliantFrame(benchmark::State& state) {
  bench::BenchSetup setup = BrilliantSetup();
  bench::VirtualCamera camera(setup.stone, setup.geometry, bench::kNoiseSigma, 1);
  raster::Image frame;
  double angle = 0;
  for (auto _ : state) {
    camera.Render({angle}, frame);
    // 4.5 degrees is 360 / 80, the step of an 80-view series. The angle is not wrapped: pass 81
    // renders at 360.
    angle += 4.5;
    benchmark::DoNotOptimize(frame.Pixels().data());
  }
}
BENCHMARK(BM_BrilliantFrame)->Unit(benchmark::kMillisecond);

void BM_JpegQ90EncodeDecode(benchmark::State& state) {
  bench::BenchSetup setup = BrilliantSetup();
  bench::VirtualCamera camera(setup.stone, setup.geometry, bench::kNoiseSigma, 1);
  image::cDIBSection dib;
  // The picture is rendered once, ahead of the loop, so that the timing covers the encoder and
  // decoder alone, in memory and without a file.
  dib.CreateFromPicture(camera.Render({}));
  for (auto _ : state) {
    auto bytes = image::SaveJpegToMemory(dib, 90);
    auto back = image::LoadJpegFromMemory(bytes);
    benchmark::DoNotOptimize(back.ok());
  }
}
BENCHMARK(BM_JpegQ90EncodeDecode)->Unit(benchmark::kMillisecond);

void BM_CaptureImageSeries(benchmark::State& state) {
  SharedState s = MakeStartState();
  auto& cal = s.shell.calibration;
  // The calibration is filled from the bench's own constants before the station is built, so that
  // the program's idea of scale and axis agrees with the simulated camera.
  cal.CaptureWidth = bench::kCaptureWidth;
  cal.CaptureHeight = bench::kCaptureHeight;
  cal.PixelsPerMm = cal.TopPixelsPerMm = bench::kPixelsPerMm;
  cal.SideAxisX = bench::kSideAxisX;
  cal.StepsPerEighthTurn = bench::kStepsPerEighthTurn;
  cal.StepDelay = 10;
  s.acq.DelayUnitMicros = 0;
  // The process id keeps two benchmark runs at the same time from sharing a folder, which the
  // first to finish would delete under the other.
  auto station = std::filesystem::temp_directory_path() / ("dorva-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(station);
  PathLayer paths(station);
  ScriptedOperator op;
  VirtualClock clock;
  acquisition::CaptureHost host;
  acquisition::BenchStation bench(s, paths, op, clock, BrilliantSetup(), host);
  for (auto _ : state) {
    bench.runs().CaptureImageSeries();
    // Without this test a series that broke off early would show up as a very fast one.
    if (!s.acq.ImageSeriesReady) state.SkipWithError("the series did not complete");
  }
  std::filesystem::remove_all(station);
}
BENCHMARK(BM_CaptureImageSeries)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
