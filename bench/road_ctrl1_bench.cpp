// The one-key road: Ctrl+1 on a started workstation over the simulated
// bench (no waiting), timed by stage from the status line's captions:
// capture (the turn with its JPEG round trips), trace (the views'
// silhouettes), planes (the rough's outline planes), quick fit, and the
// method's fit with the clearance check and the write-back. The JPEG
// round trips of one series and one write-back are timed on their own.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/image/dib_section.h"
#include "platform/image/jpeg_file.h"
#include "platform/operator/scripted_operator.h"
#include "platform/runtime/station.h"
#include "shell/commands/key_tables.h"
#include "shell/commands/ui/workstation_commands.h"
#include "shell/startup/station_devices.h"
#include "shell/ui/main1.h"

namespace {

using namespace dorva;
using namespace dorva::shell;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path Source() { return fs::path(__FILE__).parent_path().parent_path(); }

QApplication& App() {
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "road_ctrl1_bench";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  return *app;
}

void Press(QWidget* target, int key, Qt::KeyboardModifiers mods) {
  QKeyEvent press(QEvent::KeyPress, key, mods, {});
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, {});
  QApplication::sendEvent(target, &release);
}

// A fresh station from the template with the planner's brilliant on the bench, started.
struct Station {
  fs::path dir = fs::temp_directory_path() / ("dorva-road-bench-" + std::to_string(::getpid()));
  ScriptedOperator op;
  std::unique_ptr<Workstation> ws;
  std::unique_ptr<WorkstationCommands> commands;
  std::map<std::string, Clock::time_point> shown;  // first showing of each caption

  Station() {
    App();
    fs::remove_all(dir);
    (void)PrepareStation(dir / "station", Source() / "station-template");
    std::ofstream(dir / "station" / "bench.txt")
        << "pixels_per_mm=50\ntop_pixels_per_mm=50\nstone=stones/model-brilliant.obj\n";
    WorkstationOptions o;
    o.station = dir / "station";
    o.shipped = Source();
    o.time_scale = 0;
    o.op = &op;
    o.on_end = [](int) {};
    ws = std::make_unique<Workstation>(o);
    commands = std::make_unique<WorkstationCommands>(*ws, dir / "user-settings");
    commands->SetStatusTap([this](const std::string& caption, bool visible) {
      if (visible && !shown.count(caption)) shown[caption] = Clock::now();
    });
    ws->Start();
    Press(main1().Piicture1, Qt::Key_F1, Qt::NoModifier);  // the brilliant and its first standard
  }
  ~Station() {
    if (ws->forms().IsLoaded("main1")) ws->forms().Unload("main1");
    commands.reset();
    ws.reset();
    fs::remove_all(dir);
  }
  Main1& main1() { return dynamic_cast<Main1&>(*ws->forms().Find("main1")); }
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_RoadCtrl1(benchmark::State& state) {
  Station st;
  const std::string method = st.ws->state().shell.settings.StraightFit ? kStraightBestFit : kQuickTiltedFit;
  std::map<std::string, double> sums;
  for (auto _ : state) {
    st.shown.clear();
    const Clock::time_point start = Clock::now();
    Press(st.main1().Piicture1, Qt::Key_1, Qt::ControlModifier);
    const Clock::time_point end = Clock::now();
    auto at = [&](const std::string& caption) {
      auto it = st.shown.find(caption);
      return it == st.shown.end() ? end : it->second;
    };
    const Clock::time_point capture = at(kCapturingImages), mapping = at(kMapping3D);
    const Clock::time_point creating = at(" Now.... Creating 3D Object ... ");
    const Clock::time_point quick = at(" .... Finding Quick Fit ... "), fit = at(method), over = at(kOver);
    if (!st.shown.count(kOver)) state.SkipWithError("the road did not finish");
    sums["capture"] += Ms(mapping - capture);
    sums["trace"] += Ms(creating - mapping);
    sums["planes"] += Ms(quick - creating);
    sums["quick_fit"] += Ms(fit - quick);
    sums["fit"] += Ms(over - fit);
    sums["after_capture"] += Ms(end - mapping);
    sums["total"] += Ms(end - start);
  }
  for (const auto& [name, sum] : sums)
    state.counters[name + "_ms"] = benchmark::Counter(sum, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RoadCtrl1)->Unit(benchmark::kMillisecond)->Iterations(5);

// What the capture spends on JPEG: each of the 81 frames written as the
// temporary quality-90 file and read back.
void BM_SeriesJpegRoundTrips(benchmark::State& state) {
  Station st;
  const raster::Image* frame = st.ws->devices().store().Get(0);
  raster::Image picture = frame ? *frame : st.ws->devices().bench().CurrentFrame();
  image::cDIBSection dib;
  dib.CreateFromPicture(picture);
  const fs::path file = st.dir / "u9.jpg";
  for (auto _ : state) {
    for (int k = 0; k < 81; ++k) {
      if (!image::WriteJpegFile(dib, file, 90, false)) state.SkipWithError("write failed");
      auto back = image::LoadJpegFile(file);
      benchmark::DoNotOptimize(back.ok());
    }
  }
}
BENCHMARK(BM_SeriesJpegRoundTrips)->Unit(benchmark::kMillisecond);

// The write-back of a fitted cut: the plan from the shape, then the refresh.
void BM_WriteBack(benchmark::State& state) {
  Station st;
  Press(st.main1().Piicture1, Qt::Key_1, Qt::ControlModifier);
  for (auto _ : state) st.commands->fitting().ShowShapeSize();
}
BENCHMARK(BM_WriteBack)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
