// Settings figures: the five per-shape tables read and applied headless
// ("load and unload" clas, crit, mxmn1, set0 and pet0), as a shape key does,
// on a station made from the shipped template.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "common/shared_state.h"
#include "platform/operator/scripted_operator.h"
#include "platform/runtime/file_table.h"
#include "platform/runtime/path_layer.h"
#include "platform/runtime/station.h"
#include "shell/settings/settings_windows.h"

namespace {

using namespace dorva;
namespace fs = std::filesystem;

// The repository root: this file sits in its bench/ folder.
fs::path Shipped() { return fs::path(__FILE__).parent_path().parent_path(); }

struct Station {
  fs::path folder;
  Station() {
    folder = fs::temp_directory_path() / ("dorva-settings-bench-" + std::to_string(std::random_device{}()));
    fs::remove_all(folder);
    (void)PrepareStation(folder, Shipped() / "station-template");
  }
  ~Station() {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
};

void BM_FiveTableReload(benchmark::State& state) {
  Station station;
  SharedState s = MakeStartState();
  PathLayer paths(station.folder);
  vb::FileTable files;
  ScriptedOperator op;
  settings::NoSettingsServices services;
  settings::SettingsContext ctx{s, paths, files, op, services, nullptr, {}, {}};
  // Load the main settings once, as start-up does, so the tables may save.
  settings::LoadAndUnload(settings::SettingsWindow::CLRS, ctx);
  int shape = 1;
  for (auto _ : state) {
    s.plan.ShapeType[0] = static_cast<int16_t>(shape);
    for (settings::SettingsWindow w : {settings::SettingsWindow::clas, settings::SettingsWindow::crit,
                                       settings::SettingsWindow::mxmn1, settings::SettingsWindow::set0,
                                       settings::SettingsWindow::pet0})
      settings::LoadAndUnload(w, ctx);
    benchmark::DoNotOptimize(s.planning.ClassTable.BottomAngle[4]);
    shape = shape % 12 + 1;
  }
  if (!op.shown().empty()) state.SkipWithError("a settings window asked a question");
}
BENCHMARK(BM_FiveTableReload)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
