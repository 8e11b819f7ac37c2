// The fitting window's redraw of an 80-view rough with a fitted round at
// 768 x 576, and the loading of an 81-picture JPEG series.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "../tests/fitting/rough/silhouette_views.h"
#include "fitting/rough/rough_creation.h"
#include "fitting/window/fitting_core.h"
#include "fitting/window/state_fit_window_host.h"
#include "support/plan_bench_state.h"
#include "platform/image/dib_section.h"
#include "platform/image/jpeg_file.h"
#include "platform/operator/scripted_operator.h"

namespace {

using namespace dorva;
using namespace dorva::fitting;
namespace fs = std::filesystem;

// Times two operations of the fitting core on temporary data: the redraw of a fitted rough and the
// loading of a picture series. Each benchmark builds a Bench, which wires shared state, scripted
// operator, folder, settings store and window host into one FittingCore, and then prepares its
// input ahead of the timed loop. Both inputs are rendered views of the same turned stone, kept in
// memory for the redraw and written out as numbered JPEG files for the loading.
SharedState BenchState() { return benchsupport::CentredPictureState(768, 576, 100, 100); }

struct Bench {
  fs::path dir;
  SharedState s = BenchState();
  ScriptedOperator op;
  std::unique_ptr<PathLayer> paths;
  std::unique_ptr<UserSettingsStore> store;
  std::unique_ptr<StateFitWindowHost> host;
  std::unique_ptr<FittingCore> core;

  explicit Bench(const std::string& tag) {
    dir = fs::temp_directory_path() / ("dorva-fitwin-bench-" + tag);
    // Clearing the folder first keeps files left by an interrupted run, such as old settings, out
    // of this one.
    fs::remove_all(dir);
    fs::create_directories(dir);
    paths = std::make_unique<PathLayer>(dir);
    store = std::make_unique<UserSettingsStore>(dir / "settings");
    host = std::make_unique<StateFitWindowHost>(s);
    core = std::make_unique<FittingCore>(s, *host, op, *paths, *store);
    core->Load();
  }
  ~Bench() {
    // The core is built over the other members and works in this folder, so it goes first; the
    // error_code overload keeps a failed removal from throwing out of the destructor.
    core.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

const testviews::Solid& Stone() {
  static const testviews::Solid stone = testviews::TurnedStone(30, -20, 0.7, 0.5);
  return stone;
}

void BM_EDraw3DAndDrawShape(benchmark::State& state) {
  Bench b("draw");
  std::vector<testviews::Frame> frames;
  // 80 views 4.5 degrees apart cover 0 to 355.5, one full turn without repeating view 0.
  for (int k = 0; k < 80; ++k) frames.push_back(testviews::RenderView(Stone(), 4.5 * k, 384));
  RoughCreationInput in;
  in.ImageWidth = 768;
  in.ImageHeight = 576;
  in.BytesPerScanLine = 768 * 3;
  in.BasePosition = 451;
  in.PlaneHeight = static_cast<int16_t>(state.range(0));
  in.LightBGLimit = 64;
  // The lambda refers to frames and does not check k, so frames must outlive the call below and k
  // must stay within 0 to 79.
  in.View = [&frames](int k) -> std::optional<BgrPicture> {
    const testviews::Frame& f = frames[static_cast<size_t>(k)];
    return BgrPicture{f.bytes, f.width, f.height, f.stride};
  };
  RoughCreationHost quiet;
  ImageCreateRoutines routines;
  const RoughCreationResult r = routines.CreateRoughFromImages(in, quiet);
  // Leaving here also protects the plane count after the loop, which dereferences CreatedRough.
  if (!r.CreatedRough) {
    state.SkipWithError("no rough");
    return;
  }
  ApplyFunctionKeyCut(b.s, 1);
  b.core->SetCurrentRough(r.CreatedRough);
  b.core->NewRough();
  b.core->cmdQuickFit_Click();
  b.s.shell.ViewRotX = 30;
  for (auto _ : state) {
    b.core->EDraw3D();
    b.core->Draw_Shape();
    benchmark::DoNotOptimize(b.core->View().picDisplay().Drawing().Pixels().data());
  }
  state.counters["planes"] = static_cast<double>(r.CreatedRough->Planes().size());
}
BENCHMARK(BM_EDraw3DAndDrawShape)->Arg(5)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LoadImages(benchmark::State& state) {
  Bench b("load");
  const fs::path folder = b.dir / "series";
  fs::create_directories(folder);
  // Here k runs to 80 inclusive, so the last picture, at 360 degrees, shows the same view as
  // 0.jpg.
  for (int k = 0; k <= 80; ++k) {
    const testviews::Frame f = testviews::RenderView(Stone(), 4.5 * k, 384);
    image::cDIBSection dib;
    dib.Create(f.width, f.height);
    // Copied row by row because the frame's stride and the DIB's row spacing need not agree.
    for (int32_t y = 0; y < f.height; ++y)
      std::memcpy(dib.TopRow(y), f.bytes.data() + static_cast<size_t>(y) * f.stride, static_cast<size_t>(f.width) * 3);
    (void)image::WriteJpegFile(dib, folder / (std::to_string(k) + ".jpg"), 90, false);
  }
  for (auto _ : state) {
    b.op.ExpectFile((folder / "0.jpg").string());
    b.core->loadimages();
    if (!b.s.acq.ImageSeriesReady) state.SkipWithError("series not loaded");
  }
}
BENCHMARK(BM_LoadImages)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
