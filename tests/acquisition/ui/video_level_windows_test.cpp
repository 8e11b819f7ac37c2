// "Video Settings" on the virtual overlay device: its sliders follow the
// device and the preset; Exit and a plain close keep what they should.
#include "acquisition/ui/video_level_windows.h"

#include <gtest/gtest.h>

#include "acquisition/bench_station.h"
#include "platform/operator/scripted_operator.h"
#include "platform/ui/forms.h"
#include "support/qt_test_app.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

namespace dorva::acquisition::ui {
namespace {

TEST(VideoLevelsWindow, SettingsWindowOnTheOverlayDevice) {
  test::QtTestApp();
  test::TempDir dir{"dorva-ctrl"};
  SharedState s = MakeStartState();
  s.shell.settings.OverlayCaptureMode = 1;
  // Above the slider's maximum of 255. The window shows 255, and closing it writes 255 back over
  // the 300.
  s.shell.calibration.MeasureBrightness = 300;
  s.shell.calibration.MeasureContrast = 90;
  s.acq.DelayUnitMicros = 0;
  PathLayer paths(dir.path);
  ScriptedOperator op;
  VirtualClock clock;
  CaptureHost host;
  BenchStation bench(s, paths, op, clock, std::filesystem::path(DORVA_SOURCE_DIR), host);
  // The overlay must be open under the alias "vb" before the window loads, because its settings
  // commands address the device by that name.
  bench.capture().SendMciCommand("open overlay alias vb style child parent 1");
  dorva::ui::Forms forms(op, 0);
  forms.Register<CtrlWindow>("CTRL", &s, CaptureSource([&]() -> CaptureChannel& { return bench.capture(); }));
  ASSERT_TRUE(forms.Show("CTRL"));
  auto& w = dynamic_cast<CtrlWindow&>(*forms.Find("CTRL"));
  EXPECT_EQ(w.Caption(), "Video Settings");
  EXPECT_EQ(w.HScroll1(1).Value(), 255);
  EXPECT_EQ(w.Label1(1).Caption(), "255");
  EXPECT_EQ(w.Label1(3).Caption(), "90");
  w.HScroll1(3).SetValue(100);
  // The device already has the new contrast while the window is still open, so moving a slider
  // does not wait for closing.
  EXPECT_EQ(bench.bench().overlay().setting("contrast"), 100);
  EXPECT_EQ(w.Label1(3).Caption(), "100");
  EXPECT_TRUE(::dorva::test::Screenshot(w, "video-settings"));
  // A plain close without Exit: the slider values go to the measuring preset, and the live
  // contrast stays at 0.
  forms.Unload("CTRL");
  EXPECT_EQ(s.shell.calibration.MeasureBrightness, 255);
  EXPECT_EQ(s.shell.calibration.MeasureContrast, 100);
  EXPECT_EQ(s.shell.calibration.LiveContrast, 0);
}

}  // namespace
}  // namespace dorva::acquisition::ui
