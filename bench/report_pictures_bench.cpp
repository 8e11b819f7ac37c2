// Report pictures: one side-view preparation on a 768 x 576 frame at
// "Size%" 50, four BMP files into a temp station folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "platform/operator/scripted_operator.h"
#include "reports/report_pictures.h"

namespace {

using namespace dorva;

// The main window as the preparation sees it: the picture, a repaint that
// draws a plan's outline over it, a camera frame.
class BenchHost : public reports::ReportsHost {
 public:
  // The host keeps a reference to the state, so the state must outlive it. Picture and camera
  // frame have the same size, and pixel scale mode lets RepaintMain pass plan coordinates straight
  // to Line.
  explicit BenchHost(SharedState& s) : s_(s), main(768, 576), frame(768, 576) {
    main.SetScaleMode(raster::ScaleMode::Pixel);
    main.SetBackColor(0xFF00FF);
    // A fixed pattern gives each run the same picture content: pixel (1, 0) holds 7, (0, 1) holds
    // 13 and (1, 1) holds 20.
    for (int y = 0; y < 576; ++y)
      for (int x = 0; x < 768; ++x) frame.SetPixel(x, y, static_cast<raster::Colour>((x * 7 + y * 13) & 0xFFFFFF));
  }
  // The empty overrides here and below keep entry reading, saving and report windows out of the
  // measured time.
  void ReadEntryFields() override {}
  void SaveStone() override {}
  void SaveAndPrintLabel() override {}
  void SaveFancyReportRecord() override {}
  void GradeCut() override {}
  int16_t ClassifyGirdle(double) override { return 0; }
  void RefreshProportions() override {}
  void ShowReportWindow(std::string_view, bool) override {}
  // The pointer leads to the host's own box, the one RepaintMain draws on, and is valid only while
  // the host lives.
  raster::PictureBox* MainPicture() override { return &main; }
  void RepaintMain() override {
    // Clearing first keeps outlines from earlier repaints from piling up.
    main.Cls();
    // Half the diameter, scaled, is the reach from the centre. With the plan set below and an
    // ImageScale of 1, r is 150: the top edge runs from (234, 300) to (534, 300) and the two
    // slanted lines meet at (384, 450), inside the 576 rows.
    const double x = s_.plan.SideX[0], y = s_.plan.SideY[0], r = s_.plan.Diameter[0] / 2 * s_.shell.ImageScale;
    main.Line(static_cast<float>(x - r), static_cast<float>(y), static_cast<float>(x + r), static_cast<float>(y), 0xFF);
    main.Line(static_cast<float>(x - r), static_cast<float>(y), static_cast<float>(x), static_cast<float>(y + r), 0xFF);
    main.Line(static_cast<float>(x), static_cast<float>(y + r), static_cast<float>(x + r), static_cast<float>(y), 0xFF);
  }
  void SetMainBackColour(raster::Colour c) override { main.SetBackColor(c); }
  void ShowMainWindow() override {}
  // The caller gets a copy, so whatever it draws on the image leaves the stored frame unchanged
  // for the next grab.
  bool GrabFrame(raster::Image& into) override {
    into = frame;
    return true;
  }
  bool OverlayGrab(raster::Image& into) override { return GrabFrame(into); }
  void ScanSilhouette() override {}
  void Label52_Click() override {}
  // This returns the camera frame, not the main picture, so the outline from RepaintMain is not in
  // it.
  raster::Image PressPrintScreen() override { return frame; }
  void CharKeyCommand(int) override {}
  void HotKeyCommand(int, int) override {}
  // No report is run and no message comes back.
  std::optional<std::string> RunReportFile(const reports::ReportFileRun&) override { return std::nullopt; }
  void BuildStoneRecord() override {}
  Status WriteTransferFile() override { return Success(); }
  Status StartProgram(const std::filesystem::path&) override { return Success(); }
  void ShowNewReportWindow(std::string_view) override {}
  double PlanPrice(int) override { return 0; }

  SharedState& s_;
  raster::PictureBox main;
  raster::Image frame;
};

void BM_SideViewPreparationSize50(benchmark::State& state) {
  std::string folder_name = (std::filesystem::temp_directory_path() / "dorva-report-bench-XXXXXX").string();
  const std::filesystem::path folder = ::mkdtemp(folder_name.data());
  SharedState s = MakeStartState();
  s.shell.calibration.CaptureWidth = 768;
  s.shell.calibration.CaptureHeight = 576;
  // Both views get the same scale; at 50 pixels per mm the 300 pixel diameter below stands for 6
  // mm.
  s.shell.calibration.PixelsPerMm = s.shell.calibration.TopPixelsPerMm = 50;
  s.shell.settings.ReportSizePercent = 50;
  s.shell.settings.Mapping3DOff = 1;
  s.shell.SideView = 1;
  s.plan.Diameter[0] = 300;
  s.plan.AspectRatio[0] = 1;
  // 384 is the middle of the 768 columns, while row 300 lies 12 below the middle row, 288.
  s.plan.SideX[0] = 384;
  s.plan.SideY[0] = 300;
  PathLayer paths(folder);
  ScriptedOperator op;
  BenchHost host(s);
  reports::ReportsContext ctx{s, paths, op, host};
  // State, folder and host are made once outside the timing, so from the second iteration on the
  // preparation meets the files of the one before.
  for (auto _ : state) reports::PrepareReportPictures(ctx);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SideViewPreparationSize50)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
