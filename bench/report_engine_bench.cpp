// The report engine: the shipped side-view stone report rpt11.rpt, filled
// from an exported stone, with its two pictures at the capture size
// (768 x 576), written as a PDF; and the same parse and fill without the
// page.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <unistd.h>

#include "platform/operator/scripted_operator.h"
#include "platform/raster/bmp.h"
#include "records/access_export.h"
#include "records/export_columns.h"
#include "reports/engine/ui/qt_report_engine.h"

namespace {

using namespace dorva;
namespace fs = std::filesystem;

// The application is built on the first call and then kept for the whole process. The platform
// variable has to be set before the constructor runs, because Qt picks its platform plugin there;
// offscreen lets the bench run without a display. QApplication keeps references to argc and argv,
// so both are static and outlive the lambda.
QApplication& App() {
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "report_engine_bench";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  return *app;
}

// The shipped rpt11.rpt, run from the build folder or from the source tree.
fs::path ShippedReport() {
  // The source root is tried first, two levels up from this source's own path, then the current
  // folder.
  for (const fs::path& root : {fs::path(__FILE__).parent_path().parent_path(), fs::current_path()})
    if (fs::exists(root / "station-template" / "rpt11.rpt")) return root / "station-template" / "rpt11.rpt";
  return "station-template/rpt11.rpt";
}

// The constructor's lambda captures this, so a copied Station would still look for pictures
// through the first object; use it where it was built.
struct Station {
  fs::path folder;
  reports::ReportFileRun run;

  Station() {
    // mkdtemp writes the unique ending over the six X's in place, so it needs a string of its own
    // that can be changed.
    std::string name = (fs::temp_directory_path() / "dorva-report-engine-bench-XXXXXX").string();
    folder = ::mkdtemp(name.data());
    fs::copy_file(ShippedReport(), folder / "rpt11.rpt");
    SharedState s = MakeStartState();
    s.DegToRad = 3.14159265358979323846 / 180;
    s.records.Kapan = "K1";
    records::EntryFields entry;
    records::StandInServices services(s, entry);
    records::CreateExportDatabase(folder / "dorva.mdb", true);
    records::OverwriteExportRow(folder / "dorva.mdb", records::ExportValues(s, services));
    raster::Image picture(768, 576);
    // The pattern varies at every pixel step and is the same on each run. The largest value is 767
    // * 7 + 575 * 13 = 12844, so the mask cuts nothing off here.
    for (int y = 0; y < 576; ++y)
      for (int x = 0; x < 768; ++x) picture.SetPixel(x, y, static_cast<raster::Colour>((x * 7 + y * 13) & 0xFFFFFF));
    raster::SavePictureFile(picture, folder / "u1.bmp");
    raster::SavePictureFile(picture, folder / "u3.bmp");
    run.file = folder / "rpt11.rpt";
    run.destination = reports::kToFile;
    run.database = folder / "dorva.mdb";
    run.output = folder / "rpt11.pdf";
    // The lookup joins the name to the folder without testing that the file exists, so u1.bmp and
    // u3.bmp must be saved under the names the report asks for.
    run.find_picture = [this](std::string_view n) -> std::optional<fs::path> { return folder / std::string(n); };
  }
  ~Station() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
};

void BM_Rpt11WithTwoPicturesToPdf(benchmark::State& state) {
  // Qt needs its application object before the engine draws, so this call comes first.
  App();
  Station station;
  ScriptedOperator op;
  reports::QtReportEngine engine(op);
  for (auto _ : state) {
    if (auto error = engine.Run(station.run)) state.SkipWithError(error->c_str());
  }
  // Each iteration writes to the same path, so this is the size of the last PDF; 51200 bytes would
  // show as 50.
  state.counters["pdf_kB"] = static_cast<double>(fs::file_size(station.run.output)) / 1024;
}
BENCHMARK(BM_Rpt11WithTwoPicturesToPdf)->Unit(benchmark::kMillisecond);

void BM_Rpt11ParseAndFill(benchmark::State& state) {
  Station station;
  for (auto _ : state) {
    auto report = reports::engine::ReadReportFile(station.run.file);
    auto filled = reports::engine::FillReport(*report, station.run.database, station.run.find_picture);
    // Keeps the optimiser from dropping a fill whose result is not used.
    benchmark::DoNotOptimize(filled);
  }
}
BENCHMARK(BM_Rpt11ParseAndFill)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
