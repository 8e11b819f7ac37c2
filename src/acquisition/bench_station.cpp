#include "acquisition/bench_station.h"

namespace dorva::acquisition {

bench::CalibrationSeed CalibrationSeedOf(const SharedState& s) {
  const auto& c = s.shell.calibration;
  bench::CalibrationSeed seed;
  // The camera's scale, axis and plate are the bench's: a station's
  // calibration says where the program takes them to be, as on a real
  // bench, and a wrong one measures wrong.
  seed.CaptureWidth = c.CaptureWidth;
  seed.CaptureHeight = c.CaptureHeight;
  seed.StepsPerEighthTurn = c.StepsPerEighthTurn;
  return seed;
}

bench::BenchWiring BenchWiringOf(const SharedState& s) {
  bench::BenchWiring w;
  if (s.acq.UseParallelPort == 1) {
    w.wiring = s.acq.MarkingMachine == 1 ? bench::Wiring::kThreeLatch : bench::Wiring::kParallel;
    w.base = s.acq.PortBase;
  }
  w.bruting = s.shell.settings.BruterMachine == 1;
  w.fancy_bruter = s.shell.settings.FancyBruter == 1;
  // The machine is wired so that the program's forward steps feed.
  w.feed_sense = s.shell.settings.Motor1Reversed == 1 ? -1 : 1;
  return w;
}

BenchStation::BenchStation(SharedState& state, const PathLayer& paths, Operator& op, Clock& clock,
                           const std::filesystem::path& shipped_folder, CaptureHost& host, CaptureWindowView* window)
    : BenchStation(state, paths, op, clock,
                   bench::LoadBenchSetup(paths.station(), shipped_folder, CalibrationSeedOf(state), op), host,
                   window) {}

BenchStation::BenchStation(SharedState& state, const PathLayer& paths, Operator& op, Clock& clock,
                           const bench::BenchSetup& setup, CaptureHost& host, CaptureWindowView* window)
    : bench_(std::make_unique<bench::VirtualBench>(setup, BenchWiringOf(state), &clock,
                                                   [&paths] { return paths.current_folder(); })),
      io_(state, bench_->machine(), clock),
      capture_(state, CaptureDevices{bench_.get(), &bench_->overlay(), bench_.get(), window}, op, paths),
      runs_(state, io_, capture_, store_, pictures_, host, paths, op) {
  if (state.shell.settings.OverlayCaptureMode != 1) capture_.OpenCaptureWindow();
}

}  // namespace dorva::acquisition
