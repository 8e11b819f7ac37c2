// Plan mesh figures: one vertex build and store of each cut's mesh in its
// F-key proportions (the marquise the largest), the figure a proportion
// edit pays per redraw.
#include <benchmark/benchmark.h>

#include <string>

#include "viewer3d/plan/plan_builder.h"

namespace {

using namespace dorva;
using namespace dorva::viewer3d;

struct CutRow {
  int16_t shape;
  double AR, G, CH, BA;
  float TA;
  double taper, corner;
};
// The F-key defaults of the ten cuts.
constexpr CutRow kCuts[] = {
    {2, 2, 5, 14.4, 41, 34.5f, 0, 0},     {3, 1.5, 5, 14.4, 41, 34.5f, 0, 0},  {4, 1.35, 5, 14.4, 41, 34.5f, 0, 0},
    {5, 1, 5, 14.4, 41, 34.5f, 0, 0},     {6, 1, 2.5, 8, 41, 18, 58, 0},       {7, 1.8, 2, 13, 45.3, 40, 100, 0},
    {9, 1.155, 4, 12, 41, 34, 15, 0},     {10, 1.3, 2.5, 10.9, 40, 31, 55, 15}, {11, 1.8, 2, 13, 45.3, 31, 55, 15},
    {12, 1, 3.6, 12.9, 40, 34, 60, 15},
};

void BM_VertexBuildAndStore(benchmark::State& state) {
  const CutRow& c = kCuts[state.range(0)];
  SharedState s = MakeStartState();
  s.plan.ShapeType[0] = c.shape;
  s.plan.Diameter[0] = 300;
  s.plan.AspectRatio[0] = c.AR;
  s.plan.Girdle[0] = c.G;
  s.plan.CrownHeight[0] = c.CH;
  s.plan.BottomAngle[0] = c.BA;
  s.plan.TopAngle[0] = c.TA;
  s.plan.TaperAngle[0] = c.taper;
  s.plan.Corner[0] = c.corner;
  const CutBuilder* cut = FindCutBuilder(c.shape);
  if (!cut) {
    state.SkipWithError("no builder");
    return;
  }
  const PlanInputs in = PlanInputsOf(s, 0);
  BuilderScratch b;
  for (auto _ : state) {
    cut->vertices(in, b);
    benchmark::DoNotOptimize(StoreShapeVertices(s.viewer3d, 0, b));
    benchmark::ClobberMemory();
  }
  state.SetLabel("cut " + std::to_string(c.shape));
}
BENCHMARK(BM_VertexBuildAndStore)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
