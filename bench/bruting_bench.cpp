// The bruting machine on the simulated bench, delay scale 0: one marked
// camera check (ten 640 x 480 frames while the spindle turns) must stay
// under 40 ms, since it runs inside the one-second timer cycle; an hour of
// auto-stop cycles with a check every 5 s under 3 s.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "acquisition/bench_station.h"
#include "common/shared_state.h"
#include "machine/bruting_check.h"
#include "machine/bruting_machine.h"
#include "platform/operator/scripted_operator.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/path_layer.h"

namespace {

using namespace dorva;

constexpr int kWidth = 640, kHeight = 480;
// Scale in pixels per millimetre, then the axis column and the base row in pixels. The axis is the
// middle of the 640 columns but is written out, so a change of kWidth needs a change here too.
constexpr double kPpm = 50, kAxis = 320, kBase = 420;

// The machine's surroundings over the bench, showing nothing.
class BenchHost : public machine::BrutingHost, public acquisition::CaptureHost {
 public:
  BenchHost(VirtualClock& clock) : clock_(clock), box_(kWidth, kHeight) {}
  // The station takes the host in its constructor, so the host has to exist first and learns of
  // the station afterwards. Until Bind is called station_ is null and the forwarding methods below
  // must not be used. The host does not own the station.
  void Bind(acquisition::BenchStation& station) { station_ = &station; }

  void WriteOutputState() override { station_->io().WriteOutputState(); }
  void StepMotor(int motor, int direction) override { station_->io().StepMotor(motor, direction); }
  void WritePortByte(int32_t value) override { station_->io().WritePortByte(value); }
  void DelayLoop(int32_t units) override { station_->io().DelayLoop(units); }
  // Time comes from the virtual clock, which the benchmarks move on with Advance, so a simulated
  // hour needs no real hour of waiting.
  double Now() override { return clock_.Now(); }
  raster::Image& Picture2() override { return picture2_; }
  // Both grabs fill the image that Picture2 hands out, so the machine finds the newest frame there
  // and a later grab overwrites it.
  bool GrabFrame() override { return station_->capture().GrabFrame(picture2_); }
  bool OverlayGrab() override { return station_->capture().OverlayGrab(picture2_); }
  std::string SendMciCommand(const std::string& command) override {
    return station_->capture().SendMciCommand(command);
  }
  bool ScanSilhouetteMci() override { return false; }
  void SetCardLevels(int16_t brightness, int16_t contrast) override {
    station_->capture().SetCardBrightness(brightness);
    station_->capture().SetCardContrast(contrast);
  }
  // From here on the display calls are swallowed, which leaves control, capture and measuring as
  // the work being timed. The exceptions are the picture box and the debug flag, which are real
  // because they can be read back.
  void StoreFrame(int, const raster::Image&) override {}
  void ShowOnMainPicture(const raster::Image&) override {}
  void ClearMainPicture() override {}
  raster::PictureBox* MainPicture() override { return &box_; }
  void MainPictureChanged() override {}
  void ShowPictureWindow(const raster::Image&) override {}
  void SetPictureWindowProgress(int, int) override {}
  void UnloadPictureWindow() override {}
  void ShowScratchPicture(bool) override {}
  void DrawPlanOverlay() override {}
  void CharKeyCommand(int) override {}
  void SetLabelCaption(const std::string&, const std::string&, int, const std::string&) override {}
  void SetLabelVisible(const std::string&, const std::string&, int, bool) override {}
  void SetLabelColours(const std::string&, const std::string&, int, int32_t, int32_t) override {}
  bool DebugDisplay() const override { return debug_; }
  void SetDebugDisplay(bool on) override { debug_ = on; }
  void Beep() override {}

 private:
  // A reference, so the clock has to outlive the host; Rig declares it earlier for that reason.
  VirtualClock& clock_;
  acquisition::BenchStation* station_ = nullptr;
  raster::Image picture2_;
  raster::PictureBox box_;
  bool debug_ = false;
};

class NoLauncher : public ProgramLauncher {
 public:
  // Reports success without starting a program, so a benchmark run launches nothing on the machine
  // it runs on.
  Status Start(const std::filesystem::path&, const std::filesystem::path&) override { return Success(); }
};

// A plain bruter over a 3 mm prism, Plan-1 a round of 1 mm radius on the
// axis: far enough that an hour of feeding never reaches it.
struct Rig {
  // Members are initialised in the order they are declared, and paths uses dir, so dir has to stay
  // first.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("dorva-bruting-bench-" + std::to_string(::getpid()));
  // The comma expression creates the folder and then yields dir as the constructor's argument, so
  // the folder exists before the path layer sees it. The inner parentheses keep it one argument
  // instead of two.
  PathLayer paths{(std::filesystem::create_directories(dir), dir)};
  SharedState s = MakeStartState();
  VirtualClock clock;
  ScriptedOperator op;
  BenchHost host{clock};
  NoLauncher launcher;
  // Station and machine are built in the constructor body, once the state is filled in. Being
  // declared last they are destroyed first, while the state, clock and host they were given are
  // still alive.
  std::unique_ptr<acquisition::BenchStation> station;
  std::unique_ptr<machine::BrutingMachine> machine;

  // The order matters: settings, calibration and plan first, then the station, then Bind, and the
  // machine last, since it drives the station through the host.
  Rig() {
    ShellState& sh = s.shell;
    CalibrationValues& c = sh.calibration;
    sh.settings.BruterMachine = 1;
    sh.settings.CheckBand = 5;
    c.CaptureWidth = kWidth;
    c.CaptureHeight = kHeight;
    c.PixelsPerMm = c.TopPixelsPerMm = kPpm;
    c.SideAxisX = c.TopAxisX = kAxis;
    c.SideAxisY = c.TopAxisY = kHeight / 2.0;
    c.CaptureOffsetX = c.CaptureOffsetY = 0;
    c.GraphOffsetX = c.GraphOffsetY = 0;
    c.EdgeOffsetX = 0;
    c.SilhouetteThreshold = 128;
    c.StepsPerEighthTurn = 2;
    c.StepDelay = 1;
    c.BruterOffTime = 3;
    c.ZoetTime = 10;
    c.BruterCheckTime = 5;
    c.MeasureBrightness = c.LiveBrightness = 128;
    c.MeasureContrast = c.LiveContrast = 128;
    s.acq.DelayUnitMicros = 0;
    PlanRecord& p = s.plan;
    p.ShapeType[0] = 1;
    // Plan sizes are in pixels: 2 mm at 50 pixels per millimetre is a diameter of 100, the 1 mm
    // radius named above.
    p.Diameter[0] = 2 * kPpm;
    p.Girdle[0] = 5;
    p.SideX[0] = kAxis;
    p.SideY[0] = 330;
    p.ZPos[0] = 2;
    bench::BenchSetup setup;
    // Built from the same constants as the calibration above. If one side changed alone, the
    // machine would measure with another scale or axis than the camera draws with.
    setup.geometry = bench::ResolveGeometry(
        {}, {kWidth, kHeight, kPpm, kPpm, kAxis, kAxis, kHeight / 2.0, kBase, c.StepsPerEighthTurn});
    setup.config.noise = 2;
    setup.stone = bench::PlaceOnPlate(bench::Prism(3.0, 2.0), {0, 0, 0, 0});
    station = std::make_unique<acquisition::BenchStation>(s, paths, op, clock, setup, host);
    host.Bind(*station);
    machine = std::make_unique<machine::BrutingMachine>(s, paths, op, host, launcher);
    // Run once here, so that each benchmark starts from the state this call leaves.
    machine->StopBruter(1);
  }
  // Uses the overload with an error code, because an exception leaving a destructor would end the
  // program.
  ~Rig() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

void BM_BrutingCheckMarked(benchmark::State& state) {
  Rig r;
  // The spindle turning, as in a run.
  r.s.acq.OutputLatch = 0;
  // The call takes no value, so the latch has to be set before it.
  r.host.WriteOutputState();
  machine::CheckRig check{r.s, r.host};
  for (auto _ : state) {
    // Moves the clock between checks, so that successive checks do not all begin at the same
    // moment of the spindle's turn.
    r.clock.Advance(0.37);
    // Set afresh on each pass so that a check does not start from the extremes of the one before.
    // The minimum starts at 999, beyond the last column, 639.
    r.s.machine.CheckMaxRight = 5;
    r.s.machine.CheckMinRight = 999;
    if (!machine::BrutingCheckMarked(check)) state.SkipWithError("no girdle found");
    benchmark::DoNotOptimize(r.s.machine.CheckMaxRight);
  }
}
BENCHMARK(BM_BrutingCheckMarked)->Unit(benchmark::kMillisecond);

// The rig is built inside the loop because a run uses up its state; its setup and clean-up
// therefore count in the figure. The 3600 steps of one second stand for the timer, and with a
// check time of 5 s they leave room for about 720 checks.
void BM_AutoStopHour(benchmark::State& state) {
  for (auto _ : state) {
    Rig r;
    r.machine->StartAutoStopRun(1);
    for (int t = 0; t < 3600; ++t) {
      r.clock.Advance(1);
      r.machine->BruterCycle();
    }
    // The run was started in mode 1. Another value at the end means it stopped early and the time
    // covers less than an hour.
    if (r.s.machine.BruterRunMode != 1) state.SkipWithError("the run ended within the hour");
    benchmark::DoNotOptimize(r.s.machine.FeedCount);
  }
}
// One pass is fixed, since the library would otherwise repeat the whole hour until it had enough
// time for its statistics.
BENCHMARK(BM_AutoStopHour)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
