// The live stone in the main picture and the fresh layout of the station
// template: started on the simulated bench, main1's picture shows the
// bench camera's frame under the plan drawing; Freeze holds it while the
// stone turns; the template's windows lie side by side at 1280 x 1024.
#include <gtest/gtest.h>

#include <QRect>
#include <QWidget>

#include "shell/commands/ui/workstation_commands.h"
#include "shell/startup/station_devices.h"
#include "shell/ui/main1.h"
#include "shell/ui/station_fixture.h"
#include "support/screenshot.h"

namespace dorva::shell::test {
namespace {

Main1& MainWindow(Station& st) { return dynamic_cast<Main1&>(*st.ws->forms().Find("main1")); }

// Pixels of the picture whose green differs from the frame's by more than
// the camera noise, and pixels still in the key colour.
struct Difference {
  int off = 0;
  int magenta = 0;
};
Difference Compare(const QImage& shown, const raster::Image& frame) {
  Difference d;
  for (int y = 0; y < shown.height() && y < frame.Height(); ++y)
    for (int x = 0; x < shown.width() && x < frame.Width(); ++x) {
      const QRgb c = shown.pixel(x, y);
      if (qRed(c) == 255 && qGreen(c) == 0 && qBlue(c) == 255) ++d.magenta;
      const int g = static_cast<int>((frame.GetPixel(x, y) >> 8) & 0xFF);
      if (std::abs(qGreen(c) - g) > 60) ++d.off;
    }
  return d;
}

int DarkPixels(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += qGreen(img.pixel(x, y)) < 100;
  return n;
}

TEST(shell_LivePicture, TheMainPictureShowsTheBenchFrameAndFreezeHoldsIt) {
  Station st;
  ASSERT_TRUE(st.Start());
  Main1& m = MainWindow(st);
  StationDevices& dev = st.ws->devices();
  m.RefreshLive();
  const QImage live = m.Piicture1->Image();
  const raster::Image frame = dev.bench().CurrentFrame();
  const Difference d = Compare(live, frame);
  EXPECT_EQ(d.magenta, 0);
  // The plan drawing covers a few pixels; the rest is the camera's frame.
  EXPECT_LT(d.off, live.width() * live.height() / 50);
  EXPECT_GT(DarkPixels(live), 20000);
  EXPECT_TRUE(::dorva::test::Screenshot(m, "live-picture-main1"));

  // Turning the stone changes the live picture.
  for (int i = 0; i < 2 * st.s().shell.calibration.StepsPerEighthTurn; ++i) dev.StepMotor(1, 0);
  m.RefreshLive();
  const QImage turned = m.Piicture1->Image();
  EXPECT_GT(Compare(turned, frame).off, d.off + 1000);

  // Freeze holds the picture while the stone turns back.
  dev.picture().Freeze();
  EXPECT_EQ(st.s().shell.FrameFrozen, 1);
  m.RefreshLive();
  EXPECT_EQ(m.Item("freez")->Caption(), "Un&Freeze");
  const QImage frozen = m.Piicture1->Image();
  EXPECT_FALSE(m.Piicture1->HasUnderlay());
  for (int i = 0; i < 2 * st.s().shell.calibration.StepsPerEighthTurn; ++i) dev.StepMotor(1, 1);
  m.RefreshLive();
  EXPECT_EQ(m.Piicture1->Image(), frozen);
  dev.picture().Freeze();
  m.RefreshLive();
  EXPECT_TRUE(m.Piicture1->HasUnderlay());
  EXPECT_EQ(m.Item("freez")->Caption(), "&Freeze");
}

TEST(shell_LivePicture, TheOverlayRouteShowsWhatTheDeviceShows) {
  Station st;
  SetInt16Slots(st.File("CLRS"), {{kOverlaySlot, 1}});
  ASSERT_TRUE(st.Start());
  ASSERT_EQ(st.s().shell.settings.OverlayCaptureMode, 1);
  Main1& m = MainWindow(st);
  m.RefreshLive();
  ASSERT_TRUE(m.Piicture1->HasUnderlay());
  EXPECT_EQ(Compare(m.Piicture1->Image(), st.ws->devices().bench().CurrentFrame()).magenta, 0);
  // Freeze shows "1.bmp" and holds the device; FrameFrozen stays 0.
  st.ws->devices().picture().Freeze();
  EXPECT_EQ(st.s().shell.FrameFrozen, 0);
  EXPECT_TRUE(st.ws->devices().bench().overlay().frozen());
  EXPECT_TRUE(fs::exists(st.File("1.bmp")));
  const QImage held = m.Piicture1->Image();
  for (int i = 0; i < 2 * st.s().shell.calibration.StepsPerEighthTurn; ++i) st.ws->devices().StepMotor(1, 0);
  m.RefreshLive();
  EXPECT_EQ(m.Piicture1->Image(), held);
}

TEST(shell_LivePicture, TheTemplateLayoutPutsTheWindowsSideBySideOnTheScreen) {
  Station st(/*template_layout=*/true);
  st.Make();
  WorkstationCommands commands(*st.ws, st.dir.path / "user-settings");
  ASSERT_TRUE(st.ws->Start());
  st.ws->forms().PumpEvents();
  const QRect screen(0, 0, 1280, 1024);
  std::vector<std::pair<std::string, QRect>> shown;
  for (const char* name : {"main1", "main11", "main12", "main13", "main14", "Main15", "frmShapeFitter"}) {
    ui::Form* f = st.ws->forms().Find(name);
    ASSERT_NE(f, nullptr) << name;
    ASSERT_TRUE(f->isVisible()) << name;
    shown.emplace_back(name, f->frameGeometry());
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const QRect& r = shown[i].second;
    EXPECT_TRUE(screen.contains(r)) << shown[i].first << " " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    for (std::size_t j = i + 1; j < shown.size(); ++j)
      EXPECT_FALSE(shown[i].second.intersects(shown[j].second)) << shown[i].first << " " << shown[j].first;
  }
}

TEST(shell_LivePicture, AStoredLayoutIsKeptAsRead) {
  Station st(/*template_layout=*/true);
  // The Parameter window where the template puts the Entry window.
  std::string text;
  const int items[] = {0, 14550, 4500, 0, 7605, 1, 0, 0, 0, 0};
  for (int v : items) text += std::to_string(v) + "\r\n";
  WriteText(st.File("winpos.txt"), text);
  ASSERT_TRUE(st.Start());
  const WindowPlace p = st.windows().Place("main11");
  EXPECT_EQ(p.left, 14550);
  EXPECT_EQ(p.top, 0);
  EXPECT_FALSE(st.windows().Visible("main12"));
}

}  // namespace
}  // namespace dorva::shell::test
