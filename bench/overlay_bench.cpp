// The plan overlay's repaint on the main picture: a running fit refreshes
// and repaints on every improvement, so one repaint of the guides, both
// plans (a princess draws four profiles) and a top view into a 768 x 576
// picture must stay under a millisecond.
#include <benchmark/benchmark.h>

#include "common/shared_state.h"
#include "support/plan_bench_state.h"
#include "planning/overlay/plan_overlay.h"
#include "planning/overlay/raster_canvas.h"
#include "planning/overlay/top_view.h"
#include "platform/raster/picture_box.h"

namespace {

using namespace dorva;

class BenchHost : public OverlayHost {
 public:
  double MainInnerHeight() const override { return 576; }
};

SharedState BenchState(int shape) {
  SharedState s = benchsupport::PlannedState(shape, 100, 100, 1.2);
  MainSettingsValues& set = s.shell.settings;
  set.FirstPlanColour = 10;
  set.SecondPlanColour = 14;
  set.OutlineColour = 11;
  set.AxisColour = 12;
  set.GuideStyle = 5;
  set.ShowLevelLines = 1;
  s.shell.NewGraphOnly = 0;
  for (int slot = 0; slot < 2; ++slot) {
    s.plan.TaperAngle[slot] = 58;
    s.plan.RotationZ[slot] = 4;
    s.plan.TablePercent[slot] = 68;
  }
  return s;
}

raster::Image Ground() { return raster::Image(768, 576, 0xE6E6E6); }

// A 768 x 576 picture over the bench ground with its canvas and host.
struct PictureRig {
  raster::PictureBox box{768, 576};
  RasterCanvas canvas{box};
  BenchHost host;
  PictureRig() {
    box.SetScaleMode(raster::ScaleMode::Pixel);
    box.SetPicture(Ground());
  }
};

// Guides, Plan-2 and Plan-1 in the side view, guides again: the repaint of
// the "&Old-Graph" main picture.
void BM_SideRepaint(benchmark::State& state) {
  SharedState s = BenchState(static_cast<int>(state.range(0)));
  PictureRig rig;
  auto& [box, canvas, host] = rig;
  for (auto _ : state) {
    s.shell.ShowOtherPlan = 1;
    RedrawPlans3D(s, canvas, host);
    benchmark::DoNotOptimize(box.Drawing().Row(0));
  }
}
BENCHMARK(BM_SideRepaint)->Arg(6)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

// The drawing alone, without clearing the picture first (the clear makes
// a fresh picture from the frame each time).
void BM_SideOverlayOnly(benchmark::State& state) {
  SharedState s = BenchState(6);
  PictureRig rig;
  auto& [box, canvas, host] = rig;
  for (auto _ : state) {
    s.shell.ShowOtherPlan = 1;
    DrawGuides(s, canvas, host);
    DrawPlanOverlay(s, canvas, host, 1);
    DrawGuides(s, canvas, host);
    DrawTopView(s, canvas, 10);
    benchmark::DoNotOptimize(box.Drawing().Row(0));
  }
}
BENCHMARK(BM_SideOverlayOnly)->Unit(benchmark::kMicrosecond);

// The same with a top view of the current plan drawn into the picture too.
void BM_SideAndTopRepaint(benchmark::State& state) {
  SharedState s = BenchState(6);
  PictureRig rig;
  auto& [box, canvas, host] = rig;
  for (auto _ : state) {
    s.shell.ShowOtherPlan = 1;
    RedrawPlans3D(s, canvas, host);
    DrawTopView(s, canvas, 10);
    benchmark::DoNotOptimize(box.Drawing().Row(0));
  }
}
BENCHMARK(BM_SideAndTopRepaint)->Unit(benchmark::kMicrosecond);

// Top-view repaints by cut (arcs of 9-degree chords).
void BM_TopRepaint(benchmark::State& state) {
  SharedState s = BenchState(static_cast<int>(state.range(0)));
  s.shell.SideView = 0;
  PictureRig rig;
  auto& [box, canvas, host] = rig;
  for (auto _ : state) {
    s.shell.ShowOtherPlan = 1;
    RedrawPlans3D(s, canvas, host);
    benchmark::DoNotOptimize(box.Drawing().Row(0));
  }
}
BENCHMARK(BM_TopRepaint)->Arg(1)->Arg(2)->Arg(3)->Arg(6)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
