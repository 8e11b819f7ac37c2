// Plan scene figures: one vertex build and store of the brilliant and of the
// emerald into plan slot 0's block, and one RedrawPlans3D of the main
// picture (768 x 576) with both plans shown, in each draw style; the
// proportions change between frames, so every redraw rebuilds and poses.
#include <benchmark/benchmark.h>

#include "common/shared_state.h"
#include "support/plan_bench_state.h"
#include "platform/operator/scripted_operator.h"
#include "platform/raster/picture_box.h"
#include "viewer3d/engine/random_source.h"
#include "viewer3d/plan/plan_builder.h"
#include "viewer3d/scene_viewer.h"

namespace {

using namespace dorva;
using namespace dorva::viewer3d;

struct QuietHost : ViewerHost {
  void MakeActivePair() override {}
  void ApplyDisplayScheme() override {}
  void ReadEntryFields() override {}
  void FocusMainWindow() override {}
};

SharedState PlannedState(int shape) { return benchsupport::PlannedState(shape, 50, 40, shape == 8 ? 1.4 : 1); }

void BM_PlanVertexBuildAndStore(benchmark::State& state) {
  const int shape = static_cast<int>(state.range(0));
  SharedState s = PlannedState(shape);
  const CutBuilder* builder = FindCutBuilder(shape);
  PlanInputs in = PlanInputsOf(s, 0);
  BuilderScratch b;
  int k = 0;
  for (auto _ : state) {
    in.CrownHeight = 14 + (++k & 1);  // a proportion change, as an edit key makes
    builder->vertices(in, b);
    benchmark::DoNotOptimize(StoreShapeVertices(s.viewer3d, 0, b));
  }
}
BENCHMARK(BM_PlanVertexBuildAndStore)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

struct Scene {
  SharedState s;
  ScriptedOperator op;
  QuietHost host;
  PathLayer paths{std::filesystem::temp_directory_path()};
  SeededRandom random{7};
  SceneViewer v{s, op, host, paths, &random};
  raster::PictureBox picture{768, 576};

  Scene(int shape, int mode) : s(PlannedState(shape)) {
    picture.SetScaleMode(raster::ScaleMode::Pixel);
    v.SetPictureSource([this] { return &picture; });
    v.SetOverScene([](raster::PictureBox&) {});
    v.InitScene();
    s.viewer3d.CurrentCamera = static_cast<int16_t>(v.CreateCamera());
    v.SetOrthoScale(s.viewer3d.CurrentCamera, 1);
    v.SetOrthographic(s.viewer3d.CurrentCamera, true);
    v.SetRenderMode(s.viewer3d.CurrentCamera, mode);
    s.viewer3d.CurrentLight = static_cast<int16_t>(v.CreateLight());
    s.viewer3d.ViewSceneWidth = s.shell.calibration.CaptureWidth;
    v.DeleteAllExcept(0, s.viewer3d.CurrentCamera, s.viewer3d.CurrentLight);
    s.CurrentPlan = 0;
    v.AddPlanMesh();
    s.CurrentPlan = 1;
    v.AddPlanMesh();
    s.CurrentPlan = 0;
    v.SetMeshVisible(1, true);
    v.SetMeshVisible(2, true);
    // Plan-2 beside Plan-1, smaller.
    s.plan.Diameter[1] = s.plan.Diameter[0] / 2;
    s.plan.SideX[1] = s.plan.SideX[0] + 0.75 * s.plan.Diameter[0];
  }
};

void BM_RedrawPlans3D(benchmark::State& state) {
  Scene sc(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  int k = 0;
  for (auto _ : state) {
    sc.s.plan.CrownHeight[0] = 14 + (++k & 1);
    sc.s.plan.CrownHeight[1] = 14 + (k & 1);
    sc.v.RedrawPlans3D();
    benchmark::DoNotOptimize(sc.picture.Drawing().Pixels().data());
  }
}
BENCHMARK(BM_RedrawPlans3D)
    ->ArgNames({"cut", "mode"})
    ->ArgsProduct({{1, 8}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
