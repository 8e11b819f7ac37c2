// Silhouette measurement figures on 768 x 576 frames of the bench's round
// brilliant at full simulation speed (waits 0, 200 half-steps an eighth):
// each scan, the profile, the statistics, and the sequences, with the
// frames either handed out ready-made (measuring only) or rendered by the
// simulated camera (render and measuring), and the render alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "acquisition/measure/edge_scan.h"
#include "acquisition/measure/measure_sequences.h"
#include "acquisition/measure/profile_measure.h"
#include "acquisition/measure/round_auto.h"
#include "acquisition/measure/turn_statistics.h"
#include "platform/bench/virtual_bench.h"
#include "platform/operator/scripted_operator.h"

namespace {

using namespace dorva;
using namespace dorva::acquisition;

// Times silhouette measuring, from single scans up to whole sequences, on one stone and one
// calibration. Station wires the measuring code either to a null port with ready-made frames,
// copied from the picture Frame() renders once, or to a VirtualBench that serves as both machine
// and camera. Most single scans work on a frame frozen by Still(), while the sequences choose the
// source by their argument and check Clean() after every pass. The stone is found relative to
// __FILE__, so the source tree must be reachable at run time.
std::filesystem::path Shipped() { return std::filesystem::path(__FILE__).parent_path().parent_path(); }

bench::BenchSetup Brilliant() {
  bench::BenchSetup setup;
  // If the file cannot be read, the stone keeps its default value and the setup is still returned.
  auto stone = bench::ReadObjFile(Shipped() / "stones" / "round-brilliant.obj");
  if (stone) setup.stone = bench::PlaceOnPlate(*stone, {});
  // These are the numbers Station writes into the calibration and BaseRow: picture size, 50 pixels
  // per mm, axes at 384 and 288, base row 540, 200 steps an eighth. Change both places together,
  // or the measuring code would interpret the rendered pictures by the wrong scale.
  setup.geometry = bench::ResolveGeometry({}, {768, 576, 50, 50, 384, 384, 288, 540, 200});
  return setup;
}

// The static is filled on the first call and shared by all later users, so the ready-made figures
// rest on the same noisy picture in every pass.
const raster::Image& Frame() {
  static const raster::Image frame = [] {
    bench::BenchSetup setup = Brilliant();
    bench::VirtualCamera camera(setup.stone, setup.geometry, bench::kNoiseSigma, 1);
    return camera.Render({});
  }();
  return frame;
}

class Services : public MeasureServices {
 public:
  double MainScaleWidth() const override { return 768; }
};

// A capture driver handing out the ready-made frame.
class ReadyFrames : public port::CaptureDriver, public port::CaptureCard {
 public:
  bool DriverConnect(int index) override { return index == 0; }
  bool DriverDisconnect() override { return true; }
  bool SetOverlay(bool) override { return true; }
  bool CopyFrame(raster::Image& into) override {
    // A whole-image copy, so its cost is part of each ready-made figure that captures through this
    // driver.
    into = Frame();
    return true;
  }
  void SetBrightness(int16_t) override {}
  void SetContrast(int16_t) override {}
};

// An overlay device whose row buffers come from the ready-made frame.
class ReadyOverlay : public port::OverlayDevice {
 public:
  explicit ReadyOverlay(port::GlobalMemory& memory) : memory_(memory) {}
  uint32_t SendString(const std::string& command, std::string& reply) override {
    reply.clear();
    // rfind with position 0 tests only the start of the string. Other commands get an empty reply
    // and 0, the same return value as a handled one.
    if (command.rfind("save vb memory buffer at", 0) != 0) return 0;
    // "save vb memory buffer at  0  r  w  1 handle  H wait "
    const char* p = command.c_str() + 24;
    char* end = nullptr;
    long v[5];
    // strtol skips leading blanks and stops after the digits; the inner loop then passes blanks
    // and lower-case words. With "0  5  768  1 handle  7 wait " after the prefix, v becomes 0, 5,
    // 768, 1, 7: row 5, width 768, memory handle 7.
    for (long& x : v) {
      x = std::strtol(p, &end, 10);
      p = end;
      while (*p == ' ' || (*p >= 'a' && *p <= 'z')) ++p;
    }
    auto block = memory_.Lock(static_cast<uint32_t>(v[4]));
    const raster::Image& f = Frame();
    const int32_t y = static_cast<int32_t>(v[1]), w = static_cast<int32_t>(v[2]);
    // A row outside the picture leaves this null, and the loop then writes zeros rather than
    // reading past the image.
    const raster::Colour* row = y >= 0 && y < f.Height() ? f.Row(y) : nullptr;
    // The test on 3 * x + 2 stops before a pixel that would not fit whole: 768 pixels need 2304
    // bytes, and a shorter block is filled only as far as complete pixels go.
    for (int32_t x = 0; x < w && static_cast<size_t>(3 * x + 2) < block.size(); ++x) {
      const uint32_t c = row && x < f.Width() ? row[x] : 0;
      // The low byte of the colour goes first, so 0x112233 is stored as 33, 22, 11 in hexadecimal.
      block[3 * x] = static_cast<uint8_t>(c);
      block[3 * x + 1] = static_cast<uint8_t>(c >> 8);
      block[3 * x + 2] = static_cast<uint8_t>(c >> 16);
    }
    return 0;
  }
  std::string ErrorString(uint32_t) override { return ""; }

 private:
  port::GlobalMemory& memory_;
};

// The measuring room over the shared state, with either ready-made frames
// or the simulated bench behind the port and the driver.
class Station {
 public:
  // The comma expression in the initialiser list creates the folder before PathLayer is given it.
  // This relies on folder_ being declared ahead of paths_, as memory_ is ahead of overlay_.
  explicit Station(bool rendered)
      : folder_(std::filesystem::temp_directory_path() / ("dorva-measure-bench-" + std::to_string(::getpid()))),
        paths_((std::filesystem::create_directories(folder_), folder_)),
        overlay_(memory_) {
    s_ = std::make_unique<SharedState>(MakeStartState());
    SharedState& s = *s_;
    CalibrationValues& c = s.shell.calibration;
    c.CaptureWidth = 768, c.CaptureHeight = 576;
    c.EdgeWindow = 5, c.SilhouetteThreshold = 128, c.TableOffsetRows = 5;
    c.PixelsPerMm = c.TopPixelsPerMm = 50;
    c.SideAxisX = c.TopAxisX = 384, c.TopAxisY = 288;
    c.StepsPerEighthTurn = 200, c.StepDelay = 0;
    c.MeasureBrightness = c.MeasureContrast = c.LiveBrightness = c.LiveContrast = 128;
    s.shell.settings.MinStoneWidth = 50;
    s.plan.BaseRow[0] = 540;
    s.acq.DelayUnitMicros = 0;
    // Null port and ready-made frames are the default. The choice has to be final before MachineIo
    // and CaptureChannel are built below, since they are given the port and devices at
    // construction.
    port::MachinePort* port = &null_;
    CaptureDevices devices{&ready_, &overlay_, &ready_};
    if (rendered) {
      // Port and capture devices are replaced together, so that the motor steps turn the same
      // simulated stone the camera sees. The lambda captures this, so a Station has to stay where
      // it was built.
      bench_ = std::make_unique<bench::VirtualBench>(Brilliant(), bench::BenchWiring{}, &clock_,
                                                     [this] { return paths_.current_folder(); });
      port = &bench_->machine();
      devices = {bench_.get(), &bench_->overlay(), bench_.get()};
    }
    io_ = std::make_unique<MachineIo>(s, *port, clock_);
    capture_ = std::make_unique<CaptureChannel>(s, devices, op_, paths_);
    capture_->OpenCaptureWindow();
    rig_ = std::make_unique<MeasureRig>(
        MeasureRig{s, op_, *io_, *capture_, host_, services_, store_, pictures_, main_, &memory_});
  }
  ~Station() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  SharedState& s() { return *s_; }
  MeasureRig& rig() { return *rig_; }
  // The boxes a run showed; a figure of a run that failed means nothing.
  bool Clean() {
    const bool clean = op_.shown().empty();
    // Emptying the list makes the next call judge only the boxes shown since this one.
    op_.clear();
    return clean;
  }
  void Still() {
    // The flag and the picture belong together: main_ is the main picture the rig was given, so a
    // scan of a still frame finds the ready-made one there.
    s_->shell.FrameFrozen = 1;
    main_ = Frame();
  }

 private:
  std::filesystem::path folder_;
  PathLayer paths_;
  VirtualClock clock_;
  port::NullPort null_;
  port::GlobalMemory memory_;
  ReadyFrames ready_;
  ReadyOverlay overlay_;
  ScriptedOperator op_;
  CaptureHost host_;
  Services services_;
  ImageStore store_;
  CapturePictures pictures_;
  raster::Image main_;
  // The objects below are built from the members above them and are destroyed in reverse: rig,
  // capture channel and port code go before the bench and the shared state.
  std::unique_ptr<SharedState> s_;
  std::unique_ptr<bench::VirtualBench> bench_;
  std::unique_ptr<MachineIo> io_;
  std::unique_ptr<CaptureChannel> capture_;
  std::unique_ptr<MeasureRig> rig_;
};

// The frame stays in the main picture; each scan copies it into Picture2 as
// it does for a still frame.
void BM_ScanThreshold(benchmark::State& state) {
  Station st(false);
  st.Still();
  for (auto _ : state) ScanSilhouetteThreshold(st.rig());
}
BENCHMARK(BM_ScanThreshold)->Unit(benchmark::kMicrosecond);

void BM_ScanGradient(benchmark::State& state) {
  Station st(false);
  st.Still();
  for (auto _ : state) {
    // Every pass begins at the same base row, whatever the previous scan left there.
    st.s().plan.BaseRow[0] = 540;
    ScanSilhouetteGradient(st.rig());
  }
}
BENCHMARK(BM_ScanGradient)->Unit(benchmark::kMicrosecond);

void BM_ScanOverlayRows(benchmark::State& state) {
  Station st(false);
  st.s().shell.settings.OverlayCaptureMode = 1;
  for (auto _ : state) ScanSilhouetteMci(st.rig());
}
BENCHMARK(BM_ScanOverlayRows)->Unit(benchmark::kMicrosecond);

void BM_ScanFresh(benchmark::State& state) {
  Station st(false);
  st.Still();
  for (auto _ : state) ScanSilhouetteFresh(st.rig());
}
BENCHMARK(BM_ScanFresh)->Unit(benchmark::kMicrosecond);

void BM_MeasureProfile(benchmark::State& state) {
  Station st(false);
  st.Still();
  // One scan outside the timing supplies the landmarks. They are copied and put back in each pass,
  // so that every profile starts from the same input even if the measurement alters them.
  ScanSilhouette(st.rig());
  const auto landmarks = st.s().acq.ProfileLandmarks;
  for (auto _ : state) {
    st.s().acq.ProfileLandmarks = landmarks;
    MeasureProfile(st.rig());
  }
  if (st.s().shell.MeasureFailed) state.SkipWithError("the profile failed");
}
BENCHMARK(BM_MeasureProfile)->Unit(benchmark::kMicrosecond);

void BM_TurnStatistics(benchmark::State& state) {
  SharedState s = MakeStartState();
  s.shell.calibration.PixelsPerMm = 50;
  s.acq.DiameterMean = 324;
  s.acq.ActualHeight = 198;
  // The 16 views differ slightly, so the averages have a spread to work on: diameters cycle
  // through 324, 325, 326 and pavilion angles alternate between 40.7 and 40.8. View 4, for
  // instance, has 325 and 40.7.
  for (int v = 0; v < 16; ++v) {
    auto& vm = s.acq.ViewMeasurement;
    vm.Diameter[v] = 324 + v % 3, vm.PavilionAngle[v] = 40.7 + 0.1 * (v % 2);
    vm.CrownAngle[v] = 34.5, vm.CrownHeightPercent[v] = 14.8, vm.GirdlePercent[v] = 3;
    vm.TablePercent[v] = 57, vm.TotalDepth[v] = 60.9;
  }
  Services services;
  for (auto _ : state) {
    AverageViewsByDirection(s, services);
    benchmark::DoNotOptimize(s.acq.BotMean);
  }
}
BENCHMARK(BM_TurnStatistics)->Unit(benchmark::kMicrosecond);

void BM_RenderFrame(benchmark::State& state) {
  bench::BenchSetup setup = Brilliant();
  bench::VirtualCamera camera(setup.stone, setup.geometry, bench::kNoiseSigma, 1);
  raster::Image frame;
  double angle = 0;
  for (auto _ : state) {
    camera.Render({angle}, frame);
    // Successive frames show the stone an eighth of a turn further on; the angle is not wrapped,
    // so the ninth pass renders at 360.
    angle += 45;
    benchmark::DoNotOptimize(frame.Pixels().data());
  }
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

// The 8-position round measurement: 8 positions and position 0 again.
void BM_RoundSequence(benchmark::State& state) {
  // Argument 0 takes the ready-made frames and 1 the simulated bench, as the label after the loop
  // says.
  Station st(state.range(0) != 0);
  for (auto _ : state) {
    MeasureFancySequence(st.rig());
    if (!st.Clean()) state.SkipWithError("the sequence showed a box");
  }
  state.SetLabel(state.range(0) ? "rendered" : "ready-made frames");
}
BENCHMARK(BM_RoundSequence)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SweepDiameterLive(benchmark::State& state) {
  Station st(state.range(0) != 0);
  st.s().shell.settings.SubStepPower = 2;  // n = 4: 32 positions
  for (auto _ : state) {
    SweepDiameterLive(st.rig());
    if (!st.Clean()) state.SkipWithError("the sweep showed a box");
  }
  state.SetLabel(state.range(0) ? "rendered" : "ready-made frames");
}
BENCHMARK(BM_SweepDiameterLive)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_MeasureRoundAuto(benchmark::State& state) {
  Station st(state.range(0) != 0);
  for (auto _ : state) {
    MeasureRoundAuto(st.rig());
    if (!st.Clean()) state.SkipWithError("the measurement showed a box");
  }
  state.SetLabel(state.range(0) ? "rendered" : "ready-made frames");
}
BENCHMARK(BM_MeasureRoundAuto)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
