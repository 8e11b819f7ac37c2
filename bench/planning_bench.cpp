// The proportion refresh without windows: the fitter runs it after every
// improvement, so one call must stay well under 20 microseconds.
#include <benchmark/benchmark.h>

#include "common/shared_state.h"
#include "planning/name_files.h"
#include "planning/planning_services.h"
#include "planning/refresh_proportions.h"

namespace {

using namespace dorva;

// Times a single proportion refresh on a plan held in shared state, with no window behind it.
// BenchState prepares the state, QuietServices answers the refresh's questions with constants and
// drops its display requests, and the loop changes the diameter before each call so that there is
// a new size to work from.
class QuietServices : public PlanningServices {
 public:
  void ReportStoneTooSmall() override {}
  double MainScaleWidth() const override { return 767; }
  bool ValueLabelsChecked() const override { return true; }
  void SetTimer3(bool) override {}
  void ShowStatus(const std::string&) override {}
  void ApplyDisplay(const ProportionDisplay& d) override { benchmark::DoNotOptimize(&d); }
  void RepaintMain() override {}
  void LoadAndUnload(SettingsWindow) override {}
};

SharedState BenchState(int shape) {
  SharedState s = MakeStartState();
  // The defaults come first so that the slot 0 values assigned further down are the ones that
  // stand.
  ApplyPlanDefaults(s, 767, 575);
  s.shell.calibration.CaptureWidth = 767;
  s.shell.calibration.CaptureHeight = 575;
  s.shell.settings.MinStoneWidth = 50;
  s.shell.FitFinished = true;
  FillNameTables(s.planning);
  s.planning.ShapeName = "Brilliant";
  s.records.RoughWeight = 1.4f;
  s.plan.ShapeType[0] = static_cast<int16_t>(shape);
  s.plan.Diameter[0] = 650;
  s.plan.AspectRatio[0] = 1.5;
  // Of the shapes run here, 1 and 3 get 40.8 and only 8 gets 45.
  s.plan.BottomAngle[0] = shape >= 7 ? 45 : 40.8;
  s.plan.TopAngle[0] = 34.5f;
  s.plan.CrownHeight[0] = 15;
  s.plan.Girdle[0] = 3;
  s.plan.TaperAngle[0] = 58;
  s.acq.DiameterMean = 648;
  s.acq.DiameterMin = 645;
  s.acq.DiameterMax = 652;
  s.shell.EditMode = 5;
  // Each band ends just under a whole number: 0.9 to 0.99 for i = 0, 1.9 to 1.99 for i = 1, up to
  // 17.9 to 17.99.
  for (int i = 0; i < 18; ++i) {
    s.planning.CriticalWeightTable.Low[i] = 0.9 + i;
    s.planning.CriticalWeightTable.High[i] = 0.99 + i;
  }
  return s;
}

void BM_RefreshProportions(benchmark::State& state) {
  SharedState s = BenchState(static_cast<int>(state.range(0)));
  QuietServices services;
  ProportionDisplay display;
  double step = 0.01;
  for (auto _ : state) {
    // A fitter's improvement: the size moves a little each time.
    s.plan.Diameter[0] += step;
    // Turning the sign makes the diameter alternate between 650.01 and 650 instead of drifting
    // away over a long run.
    step = -step;
    RefreshProportions(s, services, display);
    benchmark::DoNotOptimize(s.plan.Weight[0]);
  }
}
BENCHMARK(BM_RefreshProportions)->Arg(1)->Arg(3)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
