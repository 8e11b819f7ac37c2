// "DORVA VIDEO WINDOW" on the bench: the shipped rough, live, as the
// turntable turns; screenshots at 0 and 90 degrees.
#include <gtest/gtest.h>

#include "acquisition/bench_station.h"
#include "acquisition/ui/video_window.h"
#include "platform/bench/bench_constants.h"
#include "platform/operator/scripted_operator.h"
#include "support/qt_test_app.h"
#include "support/screenshot.h"

namespace dorva::acquisition {
namespace {

int DarkPixels(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += qGreen(img.pixel(x, y)) < 128;
  return n;
}

TEST(VideoWindowTest, ShowsTheRoughTurningLive) {
  test::QtTestApp();
  SharedState s = MakeStartState();
  auto& cal = s.shell.calibration;
  cal.CaptureWidth = bench::kCaptureWidth;
  cal.CaptureHeight = bench::kCaptureHeight;
  cal.StepsPerEighthTurn = bench::kStepsPerEighthTurn;
  // The calibration a station made from the bench template carries.
  cal.PixelsPerMm = cal.TopPixelsPerMm = bench::kPixelsPerMm;
  cal.SideAxisX = bench::kSideAxisX;
  cal.TopAxisX = bench::kTopAxisX;
  cal.TopAxisY = bench::kTopAxisY;
  s.plan.BaseRow[0] = bench::kBaseRow;
  s.acq.DelayUnitMicros = 0;
  auto station = std::filesystem::temp_directory_path() / "dorva-video-window";
  std::filesystem::create_directories(station);
  PathLayer paths(station);
  ScriptedOperator op;
  VirtualClock clock;
  CaptureHost host;
  // The window needs the bench's driver, the bench needs the window: make the
  // station first, then show the window over its driver.
  BenchStation bench(s, paths, op, clock, std::filesystem::path(DORVA_SOURCE_DIR), host);
  ui::VideoWindow window(bench.bench());
  window.Create(kCaptureWindowTitle, 0, 0, bench::kCaptureWidth, bench::kCaptureHeight);
  EXPECT_TRUE(op.shown().empty());
  EXPECT_EQ(window.windowTitle().toStdString(), "DORVA VIDEO WINDOW");
  EXPECT_EQ(window.width(), 640);

  window.RefreshFrame();
  const QImage at0 = window.frame();
  ASSERT_EQ(at0.size(), QSize(640, 480));
  EXPECT_GT(DarkPixels(at0), 40000);  // a 7 mm stone at 50 px/mm
  EXPECT_EQ(qGreen(at0.pixel(5, 5)) > 200, true);  // on the ground, all round
  EXPECT_TRUE(test::Screenshot(window, "video-window-0"));

  for (int i = 0; i < 2 * bench::kStepsPerEighthTurn; ++i) bench.io().StepMotor(1, 0);
  EXPECT_DOUBLE_EQ(bench.bench().machine().angle_degrees(), 90.0);
  window.RefreshFrame();
  const QImage at90 = window.frame();
  EXPECT_NE(DarkPixels(at90), DarkPixels(at0));
  EXPECT_TRUE(test::Screenshot(window, "video-window-90"));
  std::filesystem::remove_all(station);
}

}  // namespace
}  // namespace dorva::acquisition
