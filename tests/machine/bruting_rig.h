#pragma once
// The bruting machine on the simulated bench: the virtual machine on the
// I/O card in bruting mode, a prism stone on the spindle, the camera and the
// overlay device of the bench, the virtual clock with no delay time, and a
// host that notes what the panel and the windows were told. A test can hand
// the checks frames of its own (scripted girdle edges) in place of the
// camera's. Keys go to the machine as the dispatchers send them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "acquisition/bench_station.h"
#include "acquisition/measure/edge_scan.h"
#include "common/shared_state.h"
#include "machine/bruting_machine.h"
#include "platform/bench/virtual_bench.h"
#include "platform/operator/scripted_operator.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/path_layer.h"
#include "support/temp_dir.h"

namespace dorva::machine::bruting_test {

// A frame of the check's size, dark from column `left` to `right` (both
// inclusive) on every row, bright elsewhere: grey levels, 0x00BBGGRR.
inline raster::Image Synthetic(int width, int height, int left, int right, int dark = 25, int bright = 230) {
  auto grey = [](int g) { return static_cast<raster::Colour>(g | g << 8 | g << 16); };
  raster::Image p(width, height, grey(bright));
  for (int y = 0; y < height; ++y) {
    raster::Colour* row = p.Row(y);
    for (int x = std::max(left, 0); x <= right && x < width; ++x) row[x] = grey(dark);
  }
  return p;
}

// A program that runs for `seconds` of the rig's clock.
class ClockProgram : public WatchedProgram {
 public:
  ClockProgram(const Clock& clock, double until) : clock_(clock), until_(until) {}
  bool Running() override { return clock_.Now() < until_; }

 private:
  const Clock& clock_;
  double until_;
};

class FakeLauncher : public ProgramLauncher {
 public:
  explicit FakeLauncher(const Clock& clock) : clock_(clock) {}
  Status Start(const std::filesystem::path& program, const std::filesystem::path&) override {
    starts.push_back({clock_.Now(), program.filename().string()});
    return Success();
  }
  Result<std::unique_ptr<WatchedProgram>> StartWatched(const std::filesystem::path& program,
                                                       const std::filesystem::path& folder) override {
    // A start while the last one still runs would overlap it.
    if (!starts.empty() && clock_.Now() < starts.back().time + runs_for) overlapped = true;
    (void)Start(program, folder);
    return std::unique_ptr<WatchedProgram>(std::make_unique<ClockProgram>(clock_, clock_.Now() + runs_for));
  }
  struct Started {
    double time;
    std::string name;
  };
  std::vector<Started> starts;
  double runs_for = 0;
  bool overlapped = false;

 private:
  const Clock& clock_;
};

class RecordingHost : public BrutingHost, public acquisition::MeasureServices, public acquisition::CaptureHost {
 public:
  RecordingHost(SharedState& s, VirtualClock& clock) : main_box(320, 240), s_(s), clock_(clock) {
    main_box.SetScaleMode(raster::ScaleMode::Pixel);
  }
  void Bind(acquisition::BenchStation& station, port::GlobalMemory* memory) {
    station_ = &station;
    rig_ = std::make_unique<acquisition::MeasureRig>(acquisition::MeasureRig{
        s_, op, station.io(), station.capture(), *this, *this, station.store(), station.pictures(), main_picture,
        memory});
  }

  // What the host passed on, in order, while tracing: "d<units>", "w", "s".
  bool tracing = false;
  std::vector<std::string> trace;
  std::function<void(int character)> on_key;
  // Frames in place of the camera's (nullptr: the bench camera).
  std::function<bool(raster::Image&)> frame;
  std::function<bool(raster::Image&)> overlay_frame;
  std::vector<double> grab_angles;  // the spindle at each grab
  std::map<std::string, std::string> captions;
  std::map<std::string, bool> visible;
  std::map<std::string, int32_t> fore;
  bool debug = false;
  int beeps = 0, overlays = 0, windows_shown = 0, unloads = 0;
  std::vector<int> keys;
  std::vector<std::pair<int, int>> levels;
  raster::Image window_picture, main_shown;
  std::vector<std::pair<int, raster::Image>> stored;
  raster::PictureBox main_box;
  raster::Image main_picture;
  ScriptedOperator op;

  static std::string Key(const std::string& w, const std::string& l, int i) {
    return w + "." + l + "(" + std::to_string(i) + ")";
  }
  std::string Caption(const std::string& w, const std::string& l, int i) const {
    auto it = captions.find(Key(w, l, i));
    return it == captions.end() ? "" : it->second;
  }

  void WriteOutputState() override {
    if (tracing) trace.push_back("w");
    station_->io().WriteOutputState();
  }
  void StepMotor(int motor, int direction) override {
    if (tracing) trace.push_back("s");
    station_->io().StepMotor(motor, direction);
  }
  void WritePortByte(int32_t value) override { station_->io().WritePortByte(value); }
  void DelayLoop(int32_t units) override {
    if (tracing) trace.push_back("d" + std::to_string(units));
    station_->io().DelayLoop(units);
  }
  double Now() override { return clock_.Now(); }

  raster::Image& Picture2() override { return picture2_; }
  bool GrabFrame() override {
    grab_angles.push_back(station_->bench().machine().angle_degrees());
    return frame ? frame(picture2_) : station_->capture().GrabFrame(picture2_);
  }
  bool OverlayGrab() override {
    grab_angles.push_back(station_->bench().machine().angle_degrees());
    return overlay_frame ? overlay_frame(picture2_) : station_->capture().OverlayGrab(picture2_);
  }
  std::string SendMciCommand(const std::string& command) override {
    return station_->capture().SendMciCommand(command);
  }
  bool ScanSilhouetteMci() override {
    grab_angles.push_back(station_->bench().machine().angle_degrees());
    acquisition::ScanSilhouetteMci(*rig_);
    return true;
  }
  void SetCardLevels(int16_t brightness, int16_t contrast) override {
    levels.push_back({brightness, contrast});
    station_->capture().SetCardBrightness(brightness);
    station_->capture().SetCardContrast(contrast);
  }
  void StoreFrame(int slot, const raster::Image& picture) override { stored.push_back({slot, picture}); }
  void ShowOnMainPicture(const raster::Image& picture) override { main_shown = picture; }
  void ClearMainPicture() override { main_box.Cls(); }
  raster::PictureBox* MainPicture() override { return &main_box; }
  void MainPictureChanged() override {}
  void ShowPictureWindow(const raster::Image& picture) override {
    ++windows_shown;
    window_picture = picture;
  }
  void SetPictureWindowProgress(int, int) override {}
  void UnloadPictureWindow() override { ++unloads; }
  void ShowScratchPicture(bool) override {}
  void DrawPlanOverlay() override { ++overlays; }
  void CharKeyCommand(int character) override {
    keys.push_back(character);
    if (on_key) on_key(character);
  }
  void SetLabelCaption(const std::string& w, const std::string& l, int i, const std::string& c) override {
    captions[Key(w, l, i)] = c;
  }
  void SetLabelVisible(const std::string& w, const std::string& l, int i, bool on) override {
    visible[Key(w, l, i)] = on;
  }
  void SetLabelColours(const std::string& w, const std::string& l, int i, int32_t, int32_t f) override {
    if (f >= 0) fore[Key(w, l, i)] = f;
  }
  bool DebugDisplay() const override { return debug; }
  void SetDebugDisplay(bool on) override { debug = on; }
  void Beep() override { ++beeps; }

  // MeasureServices: the overlay scan's row width.
  double MainScaleWidth() const override { return s_.shell.calibration.CaptureWidth; }

 private:
  SharedState& s_;
  VirtualClock& clock_;
  acquisition::BenchStation* station_ = nullptr;
  std::unique_ptr<acquisition::MeasureRig> rig_;
  raster::Image picture2_;
};

struct RigOptions {
  bool fancy = false;
  int16_t side_view = 0;
  bool overlay = false;
  double stone_radius = 2.0, offset_x = 0;  // mm
  double spindle_rpm = 3000;
  double delay_unit_micros = 0;
};

inline constexpr int kWidth = 320, kHeight = 240;
inline constexpr double kPpm = 40, kAxis = 160, kBase = 200;

struct Rig {
  ::dorva::test::TempDir dir{"dorva-bruting"};
  PathLayer paths{dir.path};
  SharedState s = MakeStartState();
  VirtualClock clock;
  RecordingHost host{s, clock};
  FakeLauncher launcher{clock};
  std::unique_ptr<acquisition::BenchStation> station;
  std::unique_ptr<BrutingMachine> machine;
  size_t log_start = 0;

  explicit Rig(const RigOptions& o = {}) {
    ShellState& sh = s.shell;
    CalibrationValues& c = sh.calibration;
    sh.settings.BruterMachine = 1;
    sh.settings.FancyBruter = o.fancy ? 1 : 0;
    sh.settings.OverlayCaptureMode = o.overlay ? 1 : 0;
    sh.settings.CheckBand = 5;
    sh.SideView = o.side_view;
    c.CaptureWidth = kWidth;
    c.CaptureHeight = kHeight;
    c.PixelsPerMm = c.TopPixelsPerMm = kPpm;
    c.SideAxisX = kAxis;
    c.SideAxisY = kHeight / 2.0;
    c.TopAxisX = kAxis;
    c.TopAxisY = kHeight / 2.0;
    c.CaptureOffsetX = c.CaptureOffsetY = 0;
    c.GraphOffsetX = c.GraphOffsetY = 0;
    c.EdgeOffsetX = 0;
    c.TableOffsetRows = 0;
    c.SilhouetteThreshold = 128;
    c.StepsPerEighthTurn = 4;
    c.StepDelay = 1;
    c.BruterOffTime = 3;
    c.ZoetTime = 10;
    c.BruterCheckTime = 0;
    c.MeasureBrightness = 140;
    c.MeasureContrast = 130;
    c.LiveBrightness = 128;
    c.LiveContrast = 128;
    s.acq.DelayUnitMicros = o.delay_unit_micros;
    // Plan-1 a little inside the stone, its girdle row across the prism.
    PlanRecord& p = s.plan;
    p.ShapeType[0] = 1;
    p.Diameter[0] = 120;
    p.Diameter[1] = 40;
    p.Girdle[0] = 5;
    p.SideX[0] = kAxis;
    p.SideY[0] = 150;
    p.ZPos[0] = 2;
    p.BaseRow[0] = 190;

    bench::BenchSetup setup;
    setup.geometry = bench::ResolveGeometry(
        {}, {kWidth, kHeight, kPpm, kPpm, kAxis, kAxis, kHeight / 2.0, kBase, c.StepsPerEighthTurn});
    setup.config.noise = 2;
    setup.config.spindle_rpm = o.spindle_rpm;
    setup.stone = bench::PlaceOnPlate(bench::Prism(o.stone_radius, 2.0), {o.offset_x, 0, 0, 0});
    station = std::make_unique<acquisition::BenchStation>(s, paths, host.op, clock, setup, host);
    host.Bind(*station, &station->bench().memory());
    if (o.overlay) station->capture().SendMciCommand("open overlay alias vb style child parent 1");
    machine = std::make_unique<BrutingMachine>(s, paths, host.op, host, launcher);
    host.on_key = [this](int c) { Key(c); };
    machine->StopBruter(1);  // the machine at rest, as start-up leaves it
    MarkLog();
  }

  bench::VirtualMachine& vm() { return station->bench().machine(); }
  void MarkLog() { log_start = vm().patterns().size(); }

  // The bruting keys as the dispatchers hand them on (Alt+C and Alt+U as
  // 'c' | kAlt).
  static constexpr int kAlt = 0x100;
  void Key(int c) {
    MachineState& m = s.machine;
    switch (c) {
      case ' ': {
        const bool over = m.RunOver == 1;
        machine->ClearRunOver();
        over ? machine->StopBruter(1) : machine->PauseBruter(1);
        break;
      }
      case 'A': machine->StopBruter(1); break;
      case 'C':
      case 'U':
      case 'C' | kAlt:
      case 'U' | kAlt:
        m.FeedReverse = (c & kAlt) ? 1 : 0;
        (c & 0xFF) == 'C' ? machine->StartFeedRun(1) : machine->StartNoFeedRun(1);
        m.BruterRunning = 1;
        break;
      case 'S': machine->StartAutoStopRun(1); break;
      default: break;
    }
  }
  // One second on, then Timer4.
  void Tick(int seconds = 1) {
    for (int i = 0; i < seconds; ++i) {
      clock.Advance(1);
      machine->BruterCycle();
    }
  }

  // The machine's byte since MarkLog, one line a change: "<t> <byte>" with
  // the motor phases masked, "<t> feed <steps>" for each feed batch.
  std::string PatternLog() const {
    std::ostringstream out;
    const auto& pats = station->bench().machine().patterns();
    int masked = -1, steps = 0;
    double batch_time = 0;
    if (log_start > 0) masked = pats[log_start - 1].value & 0xF0;
    auto flush = [&] {
      if (steps > 0) out << batch_time << " feed " << steps << "\n";
      steps = 0;
    };
    for (size_t i = log_start; i < pats.size(); ++i) {
      const auto& p = pats[i];
      if (p.value & 0x0F) {
        if (steps == 0) batch_time = p.time;
        ++steps;
        continue;
      }
      flush();
      if ((p.value & 0xF0) != masked) {
        masked = p.value & 0xF0;
        out << p.time << " " << masked << "\n";
      }
    }
    flush();
    return out.str();
  }
};

// Frames with the girdle's outer edge (the column the check gives) and the
// second piece's left edge from a function of the feed batches so far.
inline std::function<bool(raster::Image&)> ScriptedEdge(Rig& rig, std::function<int(int batches)> edge,
                                                        std::function<int(int batches)> left = nullptr) {
  auto cache = std::make_shared<std::pair<std::pair<int, int>, raster::Image>>();
  return [&rig, edge, left, cache](raster::Image& into) {
    const int batches = static_cast<int>(rig.vm().feed_um() / 0.5) / rig.s.shell.calibration.StepsPerEighthTurn;
    const std::pair<int, int> key{left ? left(batches) : 20, edge(batches) + 1};
    if (cache->second.Empty() || cache->first != key) *cache = {key, Synthetic(kWidth, kHeight, key.first, key.second)};
    into = cache->second;
    return true;
  };
}

inline std::string Golden(const std::string& name) {
  return ::dorva::test::ReadText(std::filesystem::path(DORVA_SOURCE_DIR) / "tests/machine/golden" / (name + ".txt"));
}

}  // namespace dorva::machine::bruting_test
