#pragma once
// The measuring room under test: a rig over the shared state with a
// recording host and neighbours, frames either handed in as still pictures
// or rendered by the simulated bench; and a body of revolution rasterised
// from known proportions, the ground truth of the scans and the profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "acquisition/measure/measure_rig.h"
#include "common/shared_state.h"
#include "platform/bench/virtual_bench.h"
#include "platform/operator/scripted_operator.h"
#include "platform/port/machine_port.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/path_layer.h"
#include "support/temp_dir.h"

namespace dorva::acquisition::measure_test {

inline constexpr double kDeg = std::numbers::pi / 180;
inline constexpr int kGround = 230, kStone = 25;

class FakeServices : public MeasureServices {
 public:
  double width = 768;
  std::vector<std::string> calls;
  std::map<int, std::string> lab1;
  int lines = 0;
  std::function<void()> on_table;  // what ComputeTableAndWeight does

  double MainScaleWidth() const override { return width; }
  void DrawLine(double, double, double, double, int) override { ++lines; }
  void HideScratchPicture() override { calls.push_back("HideScratch"); }
  void CopyFrameToClipboard() override { calls.push_back("CopyFrame"); }
  void RefreshProportions() override { calls.push_back("Refresh"); }
  void ComputeTableAndWeight() override {
    calls.push_back("TableWeight");
    if (on_table) on_table();
  }
  void ResetPlanView() override { calls.push_back("ResetPlanView"); }
  void AutoPlacePlan() override { calls.push_back("AutoPlace"); }
  void CharKeyCommand(int code) override { calls.push_back("Char " + std::to_string(code)); }
  void HotKeyCommand(int key, int shift) override {
    calls.push_back("Hot " + std::to_string(key) + " " + std::to_string(shift));
  }
  void SetLab1(int index, const std::string& text) override { lab1[index] = text; }
  void SaveCalibrationRecord() override { calls.push_back("SaveCalibration"); }
  int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

class RecordingHost : public CaptureHost {
 public:
  std::function<void(int pump)> on_pump;
  int pumps = 0, unloads = 0, shows = 0, progress_shown = 0;
  std::vector<int> progress;
  void PumpEvents() override {
    ++pumps;
    if (on_pump) on_pump(pumps);
  }
  void UnloadProgressWindow() override { ++unloads; }
  void ShowOnMainPicture(const raster::Image&) override { ++shows; }
  void ShowProgressWindow() override { ++progress_shown; }
  void SetProgressWindowValue(int value) override { progress.push_back(value); }
};

// Calibration and settings of the test bench: a 768 x 576 picture, no
// offsets, no corrections; tests change what they study.
inline void TestCalibration(SharedState& s) {
  CalibrationValues& c = s.shell.calibration;
  c.CaptureWidth = 768;
  c.CaptureHeight = 576;
  c.CaptureOffsetX = c.CaptureOffsetY = 0;
  c.GraphOffsetX = c.GraphOffsetY = 0;
  c.EdgeOffsetX = 0;
  c.EdgeWindow = 5;
  c.SilhouetteThreshold = 128;
  c.TableOffsetRows = 5;
  c.HeightCorrection = 0;
  c.PixelsPerMm = 50;
  c.TopPixelsPerMm = 50;
  c.SideAxisX = 384;
  c.TopAxisX = 384;
  c.TopAxisY = 288;
  c.StepsPerEighthTurn = 200;
  c.StepDelay = 0;
  c.LiveBrightness = 128;
  c.LiveContrast = 128;
  c.MeasureBrightness = 128;
  c.MeasureContrast = 128;
  MainSettingsValues& m = s.shell.settings;
  m.MinStoneWidth = 50;
  m.HeightAllowance = 0;
  s.plan.BaseRow[0] = 540;
  s.shell.ImageScale = 1;
  s.shell.FrameFrozen = 1;  // scans read the still picture unless a test grabs
  s.acq.DelayUnitMicros = 0;
}

// A capture driver that hands out pictures made by the test, one per copy.
class FrameDriver : public port::CaptureDriver, public port::CaptureCard {
 public:
  std::function<raster::Image(int copy)> frame;  // copy counts from 0
  int copies = 0;
  bool fail = false;
  int16_t brightness = 128, contrast = 128;
  bool DriverConnect(int index) override { return index == 0; }
  bool DriverDisconnect() override { return true; }
  bool SetOverlay(bool) override { return true; }
  bool CopyFrame(raster::Image& into) override {
    if (fail || !frame) return false;
    into = frame(copies++);
    return true;
  }
  void SetBrightness(int16_t value) override { brightness = value; }
  void SetContrast(int16_t value) override { contrast = value; }
};

// Where the rig's frames and half-steps go: the still picture and no
// machine (default), the simulated bench, or a test driver with the
// virtual machine behind the port.
struct RigParts {
  const bench::BenchSetup* setup = nullptr;
  FrameDriver* driver = nullptr;
  port::MachinePort* port = nullptr;
  const SharedState* state = nullptr;  // start from these values, not the test bench's
};

class Rig {
 public:
  explicit Rig(RigParts parts = {}) : paths_(dir_.path) {
    if (parts.state) {
      state_ = std::make_unique<SharedState>(*parts.state);
    } else {
      state_ = std::make_unique<SharedState>(MakeStartState());
      TestCalibration(*state_);
    }
    port::MachinePort* port = parts.port ? parts.port : &null_port_;
    CaptureDevices devices;
    if (parts.setup) {
      bench_ = std::make_unique<bench::VirtualBench>(*parts.setup, bench::BenchWiring{}, &clock_,
                                                     [this] { return paths_.current_folder(); });
      port = &bench_->machine();
      devices = {bench_.get(), &bench_->overlay(), bench_.get()};
    } else if (parts.driver) {
      devices = {parts.driver, nullptr, parts.driver};
    }
    io_ = std::make_unique<MachineIo>(*state_, *port, clock_);
    capture_ = std::make_unique<CaptureChannel>(*state_, devices, op, paths_);
    if (parts.setup || parts.driver) {
      capture_->OpenCaptureWindow();
      state_->shell.FrameFrozen = 0;
    }
    rig_ = std::make_unique<MeasureRig>(MeasureRig{*state_, op, *io_, *capture_, host, services, store, pictures,
                                                   main_picture, bench_ ? &bench_->memory() : nullptr});
  }

  SharedState& s() { return *state_; }
  MeasureRig& rig() { return *rig_; }
  MachineIo& io() { return *io_; }
  bench::VirtualBench& bench() { return *bench_; }
  // The frame the next scan reads (FrameFrozen = 1 reads the main picture).
  void Frame(raster::Image picture) { main_picture = std::move(picture); }
  std::vector<std::string> Boxes() const { return op.texts(); }

  ScriptedOperator op;
  RecordingHost host;
  FakeServices services;
  ImageStore store;
  CapturePictures pictures;
  raster::Image main_picture;

 private:
  test::TempDir dir_{"dorva-measure"};
  PathLayer paths_;
  VirtualClock clock_;
  port::NullPort null_port_;
  std::unique_ptr<SharedState> state_;
  std::unique_ptr<bench::VirtualBench> bench_;
  std::unique_ptr<MachineIo> io_;
  std::unique_ptr<CaptureChannel> capture_;
  std::unique_ptr<MeasureRig> rig_;
};

// A polished round standing table down: table disc, crown cone, girdle
// cylinder, pavilion cone to a point. Lengths in pixels, angles in degrees.
struct Body {
  double D = 400;           // girdle diameter
  double crown = 34;        // crown angle
  double pavilion = 41;     // pavilion angle
  double girdle = 3;        // % of D
  double table = 57;        // % of D
  double centre_x = 384.3;  // main-picture x of the axis
  double base = 540;        // main-picture row of the table plane

  double R() const { return D / 2; }
  double TableRadius() const { return table / 100 * R(); }
  double CrownHeight() const { return (R() - TableRadius()) * std::tan(crown * kDeg); }
  double GirdleHeight() const { return girdle / 100 * D; }
  double PavilionDepth() const { return R() * std::tan(pavilion * kDeg); }
  double Height() const { return CrownHeight() + GirdleHeight() + PavilionDepth(); }
  double CrownHeightPercent() const { return 100 * CrownHeight() / D; }
  double TotalDepthPercent() const { return 100 * Height() / D; }
  // Half-width at height z above the table; negative outside the body.
  double HalfWidth(double z) const {
    if (z < 0 || z > Height()) return -1;
    if (z <= CrownHeight()) return TableRadius() + z / std::tan(crown * kDeg);
    if (z <= CrownHeight() + GirdleHeight()) return R();
    return R() - (z - CrownHeight() - GirdleHeight()) / std::tan(pavilion * kDeg);
  }
};

// Pixel (x, y) is centred on main-picture point (x + dx, y + dy); each of
// `sub` sub-rows adds its exact horizontal overlap with the body.
inline raster::Image RenderBody(const Body& b, int width = 768, int height = 576, double dx = 0, double dy = 0,
                                int sub = 4) {
  raster::Image img(width, height);
  std::vector<double> cov(static_cast<size_t>(width));
  for (int y = 0; y < height; ++y) {
    std::fill(cov.begin(), cov.end(), 0.0);
    for (int j = 0; j < sub; ++j) {
      const double Y = y + dy - 0.5 + (j + 0.5) / sub;
      const double hw = b.HalfWidth(b.base - Y);
      if (hw <= 0) continue;
      const double l = b.centre_x - hw - dx, r = b.centre_x + hw - dx;  // scratch x
      const int x0 = std::max(0, static_cast<int>(std::floor(l + 0.5)));
      const int x1 = std::min(width - 1, static_cast<int>(std::floor(r + 0.5)));
      for (int x = x0; x <= x1; ++x) {
        const double overlap = std::min(r, x + 0.5) - std::max(l, x - 0.5);
        if (overlap > 0) cov[static_cast<size_t>(x)] += overlap / sub;
      }
    }
    for (int x = 0; x < width; ++x) {
      const int g = static_cast<int>(std::lround(kGround + (kStone - kGround) * cov[static_cast<size_t>(x)]));
      img.SetPixel(x, y, static_cast<raster::Colour>(g | g << 8 | g << 16));
    }
  }
  return img;
}

inline raster::Colour Grey(int g) { return static_cast<raster::Colour>(g | g << 8 | g << 16); }

// A picture of the ground with dark boxes: {x0, y0, x1, y1} inclusive.
struct Box {
  int x0, y0, x1, y1;
};
inline raster::Image Boxes(int width, int height, std::initializer_list<Box> boxes, int level = kStone) {
  raster::Image img(width, height, Grey(kGround));
  for (const Box& b : boxes)
    for (int y = b.y0; y <= b.y1; ++y)
      for (int x = b.x0; x <= b.x1; ++x) img.SetPixel(x, y, Grey(level));
  return img;
}

// The bench's round brilliant, turned about its axis by `turn` degrees.
inline bench::BenchSetup BrilliantBench(double turn = 0) {
  bench::BenchSetup setup;
  auto model = bench::ReadObjFile(std::filesystem::path(DORVA_SOURCE_DIR) / "stones" / "round-brilliant.obj");
  EXPECT_TRUE(model.ok());
  bench::StoneModel stone = *model;
  const double c = std::cos(turn * kDeg), s = std::sin(turn * kDeg);
  for (auto& v : stone.vertices) v = {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
  setup.geometry = bench::ResolveGeometry({}, {768, 576, 50, 50, 384, 384, 288, 540, 200});
  setup.stone = bench::PlaceOnPlate(stone, {});
  setup.config.noise = 0;
  return setup;
}

}  // namespace dorva::acquisition::measure_test
