/*
 * Gives the capture tests a simulated bench and the arithmetic to judge its pictures. CaptureRig
 * fills the calibration in the shared state, builds the bench from the same numbers and hands both
 * to the channel and the runs. A run then drives the virtual machine and calls back RecordingHost,
 * which notes preset and vacuum and lets a test step in. BoxWidthAt predicts the silhouette from
 * geometry alone, while DarkWidth measures it in a picture; CardLevel supplies the grey levels
 * DarkWidth needs for a frame taken at a given preset.
 */
#pragma once
// A small bench for the capture tests: a box stone on a 160 x 120 camera,
// the virtual machine on the I/O card, a scratch station folder, and a host
// that records what the run did between frames.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <unistd.h>

#include "acquisition/capture_runs.h"
#include "common/shared_state.h"
#include "platform/bench/virtual_bench.h"
#include "platform/operator/scripted_operator.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/path_layer.h"

namespace dorva::acquisition::testing_rig {

inline constexpr double kPpm = 20, kAxis = 80, kBase = 100;
// Box 3 x 1 x 2 mm standing off the axis by (0.4, 0.2) mm.
inline constexpr double kBoxW = 3, kBoxD = 1, kBoxH = 2, kOffX = 0.4, kOffY = 0.2;

inline bench::StoneModel Box(double w, double d, double h) {
  bench::StoneModel s;
  // The bits of the index pick the corner: 1 selects +x, 2 selects +y, 4 selects the top. Corner 5
  // is therefore (w/2, -d/2, h).
  for (int i = 0; i < 8; ++i)
    s.vertices.push_back({(i & 1 ? 0.5 : -0.5) * w, (i & 2 ? 0.5 : -0.5) * d, i & 4 ? h : 0.0});
  // Two triangles per face, wound counterclockwise as seen from outside. Renumbering the corners
  // above means rewriting this table.
  const int f[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                        {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
  for (auto& t : f) s.triangles.push_back({t[0], t[1], t[2]});
  s.closed = true;
  return s;
}

// Width in px of the box's side silhouette at this turntable angle.
inline double BoxWidthAt(double degrees) {
  double c = std::cos(degrees * std::numbers::pi / 180), s = std::sin(degrees * std::numbers::pi / 180);
  double lo = 1e9, hi = -1e9;
  for (int i = 0; i < 4; ++i) {
    double x = kOffX + (i & 1 ? 0.5 : -0.5) * kBoxW, y = kOffY + (i & 2 ? 0.5 : -0.5) * kBoxD;
    // Turns the corner about the axis and keeps the coordinate across the picture. At 0 degrees it
    // runs from -1.1 to 1.9 mm, which gives 60 px; at 90 degrees the 1 mm depth gives 20 px.
    double xr = x * c - y * s;
    lo = std::min(lo, xr);
    hi = std::max(hi, xr);
  }
  return (hi - lo) * kPpm;
}

// The dark width of a row in px, from the picture's own ground and stone levels.
inline double DarkWidth(const raster::Image& img, int row, double ground, double stone) {
  double w = 0;
  for (int x = 0; x < img.Width(); ++x) {
    double v = img.GetPixel(x, row) >> 8 & 0xFF;
    // A pixel between the two levels counts as a fraction, so edges are measured finer than a
    // pixel: with ground 200 and stone 100, a value of 150 adds 0.5. The two levels must differ.
    w += std::clamp((ground - v) / (ground - stone), 0.0, 1.0);
  }
  return w;
}

// Ground from the top rows; stone level from the card's preset.
inline double CardLevel(double v, int brightness, int contrast) {
  // Contrast scales about 128, then brightness shifts. 128 and 128 leave v unchanged; at 140 and
  // 120 the gain is 0.9375 and a v of 128 becomes 140. The result is not clamped to 0..255.
  double g = contrast / 128.0;
  return v * g + 128 - 128 * g + (brightness - 128);
}

class RecordingHost : public CaptureHost {
 public:
  std::function<void(int view)> on_pump;
  SharedState* s = nullptr;
  bench::VirtualBench* bench = nullptr;
  std::vector<int> pump_brightness;
  std::vector<bool> pump_vacuum;
  int repaints = 0, shown = 0;
  // Records before calling the hook, so what a test changes in on_pump does not show in the same
  // entry. Both s and bench must be set by then.
  void PumpEvents() override {
    pump_brightness.push_back(bench->brightness());
    pump_vacuum.push_back(bench->machine().vacuum_on());
    if (on_pump) on_pump(s->acq.ViewIndex);
  }
  void Repaint() override { ++repaints; }
  void ShowOnMainPicture(const raster::Image&) override { ++shown; }
};

class CaptureRig {
 public:
  explicit CaptureRig(int16_t eighth = 200, bench::StoneModel stone = Box(kBoxW, kBoxD, kBoxH))
      : station_(MakeStation()), paths_(station_) {
    s.shell.calibration.CaptureWidth = 160;
    s.shell.calibration.CaptureHeight = 120;
    s.shell.calibration.PixelsPerMm = kPpm;
    s.shell.calibration.TopPixelsPerMm = kPpm;
    s.shell.calibration.SideAxisX = kAxis;
    s.shell.calibration.TopAxisX = 80;
    s.shell.calibration.TopAxisY = 60;
    s.shell.calibration.StepsPerEighthTurn = eighth;
    s.shell.calibration.StepDelay = 3;
    s.shell.calibration.MeasureBrightness = 140;
    s.shell.calibration.MeasureContrast = 120;
    s.shell.calibration.LiveBrightness = 128;
    s.shell.calibration.LiveContrast = 128;
    s.shell.SideView = 1;
    // With a zero unit the motor waits add nothing, even on the virtual clock.
    s.acq.DelayUnitMicros = 0;
    bench::BenchSetup setup;
    // Repeats the calibration set above. If the two differ, the pictures no longer match the
    // scale, axis and step count the capture code works with.
    setup.geometry = bench::ResolveGeometry({}, {160, 120, kPpm, kPpm, kAxis, 80, 60, kBase, eighth});
    setup.stone = bench::PlaceOnPlate(stone, {kOffX, kOffY, 0, 0});
    bench = std::make_unique<bench::VirtualBench>(setup, bench::BenchWiring{}, &clock,
                                                  [this] { return paths_.current_folder(); });
    io = std::make_unique<MachineIo>(s, bench->machine(), clock);
    capture = std::make_unique<CaptureChannel>(s, CaptureDevices{bench.get(), &bench->overlay(), bench.get()}, op,
                                               paths_);
    host.s = &s;
    host.bench = bench.get();
    runs = std::make_unique<CaptureRuns>(s, *io, *capture, store, pics, host, paths_, op);
    capture->OpenCaptureWindow();
    capture->ApplyLivePreset();
  }
  ~CaptureRig() {
    std::error_code ec;
    std::filesystem::remove_all(station_, ec);
  }

  const std::filesystem::path& station() const { return station_; }
  PathLayer& paths() { return paths_; }

  SharedState s = MakeStartState();
  VirtualClock clock;
  ScriptedOperator op;
  std::unique_ptr<bench::VirtualBench> bench;
  std::unique_ptr<MachineIo> io;
  std::unique_ptr<CaptureChannel> capture;
  ImageStore store;
  CapturePictures pics;
  RecordingHost host;
  std::unique_ptr<CaptureRuns> runs;

 private:
  static std::filesystem::path MakeStation() {
    // The counter separates rigs within one process; the process id separates test processes
    // running side by side.
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("dorva-capture-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
  }
  // Must stay declared before paths_, which is constructed from it.
  std::filesystem::path station_;
  PathLayer paths_;
};

}  // namespace dorva::acquisition::testing_rig
