// The fitter on an 80-view rough made by the rough creation from rendered
// views of a turned stone, with the round brilliant and a window stand-in
// whose refresh does nothing: the fit test, the size search, the initial
// position, the tilted and height-stepping fits and the one-key sequences.
// Counters: tests (fit tests per iteration) and publishes (plan updates and
// ends of runs per iteration).
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <vector>

#include "../tests/fitting/rough/silhouette_views.h"
#include "common/shared_state.h"
#include "fitting/fit/cls_fitter.h"
#include "fitting/fit/plan_shape.h"
#include "fitting/rough/rough_creation.h"

namespace {

using namespace dorva;
using namespace dorva::fitting;

// The rough is built on the first call and kept in a static, so the 80 renderings and the creation
// are paid once per process and the rigs share one rough. Views 4.5 degrees apart make a full
// turn.
RoughRef MakeRough() {
  static const RoughRef rough = [] {
    std::vector<testviews::Frame> frames;
    const testviews::Solid stone = testviews::TurnedStone(30, -20, 0.7, 0.5);
    for (int k = 0; k < 80; ++k) frames.push_back(testviews::RenderView(stone, 4.5 * k, 384));
    RoughCreationInput in;
    in.ImageWidth = 768;
    in.ImageHeight = 576;
    // Three bytes per pixel, 2304 per row; this is already a multiple of four, so the rows need no
    // padding.
    in.BytesPerScanLine = 768 * 3;
    in.BasePosition = 451;
    in.EdgePrecision = 1;
    in.PlaneHeight = 4;  // 70 planes over the stone's 280 rows
    in.LightBGLimit = 128;
    // The lambda holds frames by reference, which is valid because the creation runs to its end
    // inside this function. The input must not be kept beyond it.
    in.View = [&](int k) -> std::optional<BgrPicture> {
      const testviews::Frame& f = frames[static_cast<size_t>(k)];
      return BgrPicture{f.bytes, f.width, f.height, f.stride};
    };
    RoughCreationHost host;
    ImageCreateRoutines routines;
    RoughCreationResult r = routines.CreateRoughFromImages(in, host);
    return r.CreatedRough;
  }();
  return rough;
}

// The window's part: Shape Ref and ShowShapeSize through the relations; the
// refresh does nothing but a cheap weight so the sequences can keep runs.
class BenchHost : public FitHost {
 public:
  explicit BenchHost(SharedState& s) : s_(s), shape(std::make_shared<clsPreDefObject>(s)) {}
  // Carries the plan into the shape. CreateShape comes last because it builds the cut from the
  // values set before it.
  void ShapeRef() override {
    PlanToShape(s_, *shape);
    shape->SetAspectRatio(shape->AspectRatio());
    shape->CreateShape();
  }
  // The opposite direction, from shape to plan. The weight is worked out afterwards because it
  // depends on the diameter just written.
  void ShowShapeSize() override {
    ShapeToPlan(s_, *shape);
    Weigh();
  }
  void Refresh() override {
    ++publishes;
    Weigh();
  }
  // The end of a run counts as one publish. The weight is refreshed through ShowShapeSize, so
  // Refresh is not called and the count does not go up twice.
  void Finished() override {
    ++publishes;
    s_.shell.FitFinished = true;
    ShowShapeSize();
  }
  int64_t publishes = 0;

 private:
  // Weight from the cube of the diameter in millimetres, rounded to three decimals. With the
  // starting plan, 103 pixels at 25 per millimetre are 4.12 mm, the cube is about 69.93, and the
  // result is 0.256. Only the first plan is weighed.
  void Weigh() {
    const double mm = s_.plan.Diameter[0] / s_.shell.calibration.PixelsPerMm;
    s_.plan.Weight[0] = std::nearbyint(0.0061 * 0.6 * mm * mm * mm * 1000) / 1000;
  }
  SharedState& s_;

 public:
  // Shared with the fitter through SetShape, so that a size the fitter sets is the one the host
  // writes to the plan.
  std::shared_ptr<clsPreDefObject> shape;
};

// TestFit is virtual, so the tests the searches make inside clsFitter are counted as well. Default
// arguments follow the static type of the call, so they are repeated here and should stay equal to
// the base's.
class CountingFitter : public clsFitter {
 public:
  using clsFitter::clsFitter;
  bool TestFit(bool a = false, bool b = true) override {
    ++tests;
    return clsFitter::TestFit(a, b);
  }
  int64_t tests = 0;
};

// The placement is searched once and kept. Returning by value gives each caller a copy it may
// change without disturbing the others.
SharedState PlacedState() {
  static const SharedState placed = [] {
    SharedState s = MakeStartState();
    CalibrationValues& c = s.shell.calibration;
    c.PixelsPerMm = c.TopPixelsPerMm = 25;
    c.SideAxisX = 384;
    c.SideAxisY = 288;
    c.TopAxisY = 288;
    s.shell.settings.SizeAllowance = 0;
    s.CurrentPlan = 0;
    PlanRecord& p = s.plan;
    p.ShapeType[0] = 1;
    p.AspectRatio[0] = 1;
    p.BottomAngle[0] = 40.75;
    p.TopAngle[0] = 34.5f;
    p.Girdle[0] = 2;
    p.CrownHeight[0] = 15;
    p.Diameter[0] = 103;
    // A first placement from the initial position, shared by every benchmark.
    BenchHost host(s);
    clsFitter f(s, host);
    // Rough and shape have to be in place, and the shape built from the plan, before the search
    // starts. Its result has to reach s, since host and fitter are gone after the return.
    f.SetRough(MakeRough());
    f.SetShape(host.shape);
    host.ShapeRef();
    f.SetInitialPosition();
    return s;
  }();
  return placed;
}

// Holds its own copy of the placed state. Host and fitter refer to s, so s has to be declared
// before them.
struct Rig {
  SharedState s = PlacedState();
  BenchHost host{s};
  CountingFitter f{s, host};
  Rig() {
    f.SetRough(MakeRough());
    f.SetShape(host.shape);
    host.ShapeRef();
  }
  // Puts back the plan and rebuilds the shape from it. The rest of the state and the counters stay
  // as they are, so changes made by a benchmark's setup outlast a reset.
  void Reset() {
    s.plan = PlacedState().plan;
    host.ShapeRef();
  }
  // Tests and publishes are totals divided by the number of runs; size is simply the enlargement
  // after the last run, a quick sign that a change altered the result and not just the speed.
  void Count(benchmark::State& state, int64_t runs) {
    state.counters["tests"] = benchmark::Counter(static_cast<double>(f.tests) / static_cast<double>(runs));
    state.counters["publishes"] = benchmark::Counter(static_cast<double>(host.publishes) / static_cast<double>(runs));
    state.counters["size"] = host.shape->Enlargement();
  }
};

void BM_TestFitPassing(benchmark::State& state) {
  Rig rig;
  rig.f.ResetBestSize();
  const float size = rig.f.FindBestSize();
  // Slightly below the best size, so that the timed test is one that passes; the next check
  // confirms it. The qualified call there bypasses the virtual override.
  rig.host.shape->SetEnlargement(size - 0.02f);
  clsFitter& plain = rig.f;  // the fit test itself, without the counting
  if (!plain.clsFitter::TestFit(false, true)) state.SkipWithError("the placed round does not fit");
  for (auto _ : state) benchmark::DoNotOptimize(plain.clsFitter::TestFit(false, true));
}
BENCHMARK(BM_TestFitPassing);

void BM_FindBestSizeFromHalf(benchmark::State& state) {
  Rig rig;
  rig.f.ResetBestSize();
  const float size = rig.f.FindBestSize();
  // Drops the tests of the preparing search, so that the counter covers the timed searches alone.
  rig.f.tests = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    // Each pass starts again from half the known size with the best size reset; otherwise the
    // second pass would begin at the answer of the first.
    rig.host.shape->SetEnlargement(size / 2);
    rig.f.ResetBestSize();
    benchmark::DoNotOptimize(rig.f.FindBestSize());
    ++runs;
  }
  rig.Count(state, runs);
}
BENCHMARK(BM_FindBestSizeFromHalf)->Unit(benchmark::kMicrosecond);

// Common frame for the searches below. The optional setup runs once, before the loop, and may
// change anything but the plan, which Reset overwrites. Resetting is kept out of the timing, and
// both mode flags are set on each pass so that a search that changes them does not affect the
// next.
template <typename Run>
void RunSearch(benchmark::State& state, bool quick, Run run, const std::function<void(SharedState&)>& setup = {}) {
  Rig rig;
  if (setup) setup(rig.s);
  int64_t runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    rig.Reset();
    rig.s.shell.QuickFitMode = quick;
    rig.s.shell.PresetFitRequested = true;
    state.ResumeTiming();
    // The search sees a plain clsFitter reference, yet its tests still reach the counting
    // override.
    run(rig.f);
    ++runs;
  }
  rig.Count(state, runs);
}

void BM_SetInitialPosition(benchmark::State& state) {
  RunSearch(state, true, [](clsFitter& f) { f.SetInitialPosition(); });
}
BENCHMARK(BM_SetInitialPosition)->Unit(benchmark::kMillisecond);

void BM_JogToFitLayerTilted(benchmark::State& state) {
  RunSearch(state, false, [](clsFitter& f) { f.JogToFitLayer(); });
}
BENCHMARK(BM_JogToFitLayerTilted)->Unit(benchmark::kMillisecond);

void BM_Jog1ToFitLayer(benchmark::State& state) {
  RunSearch(state, true, [](clsFitter& f) { f.Jog1ToFitLayer(); });
}
BENCHMARK(BM_Jog1ToFitLayer)->Unit(benchmark::kMillisecond);

void BM_jogg3(benchmark::State& state) {
  RunSearch(state, true, [](clsFitter& f) { f.jogg3(); });
}
BENCHMARK(BM_jogg3)->Unit(benchmark::kMillisecond);

void BM_jogg1(benchmark::State& state) {
  // Twelve presets that all take part: the longest preset search, two passes.
  RunSearch(state, false, [](clsFitter& f) { f.jogg1(); }, [](SharedState& s) {
    AutoPlanRows& t = s.planning.AutoPlanTable;
    // The rows differ in small even steps: bottom angle 39 to 41.75, top angle 32 to 37.5, crown
    // height 13 to 15.75, with the girdle fixed at 2. They lie in the planning table, which Reset
    // leaves alone.
    for (size_t r = 0; r < 12; ++r) {
      t.BottomAngle[r] = 39 + 0.25 * static_cast<double>(r);
      t.TopAngle[r] = 32 + 0.5 * static_cast<double>(r);
      t.Girdle[r] = 2;
      t.CrownHeight[r] = 13 + 0.25f * static_cast<float>(r);
    }
  });
}
BENCHMARK(BM_jogg1)->Unit(benchmark::kMillisecond);

void BM_jogg(benchmark::State& state) {
  RunSearch(state, false, [](clsFitter& f) { f.jogg(); });
}
BENCHMARK(BM_jogg)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
