// One split of a tall rough: 600 planes of 80 corners, a tilted saw through
// every plane (the pieces, the cut line and its thinning).
#include <benchmark/benchmark.h>

#include "../tests/fitting/rough/split_roughs.h"
#include "fitting/rough/cls_splitter.h"

namespace {

using namespace dorva::fitting;

void BM_Split600Planes(benchmark::State& state) {
  const RoughRef tall = splittest::CylinderRough(1, 150, 299, -300);
  auto view = std::make_shared<clsTransformer>();
  view->SetRotationY(30);
  for (auto _ : state) {
    clsSplitter s(768);
    s.SetRough(tall);
    s.SetView(view);
    s.SetSplitX1(-100);
    s.SetSplitY1(-300);
    s.SetSplitX2(100);
    s.SetSplitY2(300);
    benchmark::DoNotOptimize(s.split1());
  }
}
BENCHMARK(BM_Split600Planes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
