// Marking figures: the path chain from a cut line of 1000 points to the
// three path files (through the angle table), and a MARK run of 400 points
// on the simulated machine with every delay at 0.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <unistd.h>

#include "acquisition/machine_io.h"
#include "common/shared_state.h"
#include "machine/marking_machine.h"
#include "platform/bench/virtual_machine.h"
#include "platform/operator/scripted_operator.h"
#include "platform/runtime/clock.h"
#include "support/quiet_machine_host.h"
#include "platform/runtime/path_layer.h"

namespace dorva::machine {
namespace {

namespace fs = std::filesystem;

// The machine's surroundings: the port code over the bench, windows that show nothing.
class Host : public test::QuietMachineHost {
 public:
  Host(SharedState& s, port::MachinePort& port, VirtualClock& clock) : io(s, port, clock) {}
  acquisition::MachineIo io;
  // Counts over all passes and is never reset; the benchmark divides it by the iterations at the
  // end.
  int64_t steps = 0;
  void StepMotor(int motor, int direction) override {
    ++steps;
    io.StepMotor(motor, direction);
  }
  void WriteOutputState() override { io.WriteOutputState(); }
  uint8_t ReadInputBits() override { return io.ReadInputBits(); }
  void DelayLoop(int32_t units) override { io.DelayLoop(units); }
};

bench::VirtualMachineConfig Board() {
  bench::VirtualMachineConfig c;
  c.wiring = bench::Wiring::kThreeLatch;
  // Must equal the PortBase that Station puts into the shared state, or the port code and the
  // simulated board would use different addresses.
  c.base = 888;
  return c;
}

// The member order matters: vm takes the clock, host takes the state, board and clock, and machine
// takes the state, paths, operator and host, so each must be declared after what it is built from.
struct Station {
  fs::path dir;
  PathLayer paths;
  ScriptedOperator op;
  SharedState s = MakeStartState();
  VirtualClock clock;
  bench::VirtualMachine vm{Board(), &clock};
  Host host{s, vm, clock};
  MarkingMachine machine{s, paths, op, host};

  explicit Station(const std::string& tag)
      : dir(fs::temp_directory_path() / ("marking_bench_" + tag + std::to_string(::getpid()))), paths(Made(dir)) {
    // 200 steps an eighth make 1600 a turn, so the 0.9 degrees between neighbouring points of the
    // 400-point path come to exactly 4 steps.
    s.shell.calibration.StepsPerEighthTurn = 200;
    s.shell.calibration.PixelsPerMm = 100;
    s.acq.DelayUnitMicros = 0;
    s.acq.MarkingMachine = 1;
    s.acq.UseParallelPort = 1;
    s.acq.PortBase = 888;
    machine.SetMarkingDefaults();
  }
  ~Station() { fs::remove_all(dir); }
  // Runs inside the initialiser list, so an empty folder exists before PathLayer is constructed on
  // it.
  static fs::path Made(const fs::path& dir) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
  }
  // Binary mode keeps the "\r\n" line ends as written, and the temporary stream closes at the end
  // of the statement, so the file is complete before anything reads it.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name, std::ios::binary) << text; }
};

// A tilted ring round the spindle axis, the points in shuffled order.
std::string CutLine(int points) {
  std::ostringstream out;
  for (int i = 0; i < points; ++i) {
    // 7919 is prime, so for 1000 points j takes every index once: 0, 919, 838 and so on. A count
    // that is a multiple of 7919 would give j = 0 throughout, and the product must stay within
    // int.
    const int j = (i * 7919) % points;
    const double t = 2 * std::numbers::pi * j / points;
    out << ' ' << 300 * std::cos(t) << ' ' << std::round(-40 + 300 * std::sin(t) * 0.4) << ' '
        << std::round(300 * std::sin(t) * 0.9) << "\r\n";
  }
  return out.str();
}

void BM_PrepareMarkingPath1000(benchmark::State& state) {
  Station st("prepare");
  st.Write("abc4.txt", CutLine(1000));
  for (auto _ : state) {
    if (!st.machine.PrepareMarkingPath()) state.SkipWithError("the path was not made");
  }
}
BENCHMARK(BM_PrepareMarkingPath1000)->Unit(benchmark::kMillisecond);

// 400 points once round, the radius and the height waving, closed.
void BM_MarkRun400(benchmark::State& state) {
  Station st("mark");
  std::ostringstream path;
  // 401 lines are written: i = 400 gives 3000, -6500 and, through i % 400, angle 0 again, the same
  // as i = 0, which closes the path.
  for (int i = 0; i <= 400; ++i) {
    const double t = 2 * std::numbers::pi * i / 400;
    path << ' ' << std::round(300000 + 30000 * std::sin(2 * t)) / 100 << ' '
         << std::round(-670000 + 20000 * std::cos(t)) / 100 << ' ' << (i % 400) * 0.9 << "\r\n";
  }
  st.Write("abc.txt", path.str());
  st.s.machine.HomingState = 2;
  // Height -6700 and focus 3000 are the middle values of the path's second column (-6900 to -6500)
  // and first column (2700 to 3300), so the head starts amid the path.
  st.s.machine.HeadHeight = -6700;
  st.s.machine.HeadFocus = 3000;
  for (auto _ : state) st.machine.RunLaserMarking();
  // Any text shown to the operator during the runs voids the figure, and the first one becomes the
  // error message.
  if (!st.op.texts().empty()) state.SkipWithError(st.op.texts().front().c_str());
  state.counters["steps_per_run"] = benchmark::Counter(static_cast<double>(st.host.steps),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MarkRun400)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dorva::machine

BENCHMARK_MAIN();
