#pragma once
// The capture path over the simulated bench, put together once: the
// machine on the board the settings name, the camera, the capture channel,
// the picture store and the runs. Start-up builds it when no hardware is
// configured; tests and benchmarks build it the same way.
#include <filesystem>
#include <memory>

#include "acquisition/capture_runs.h"
#include "platform/bench/virtual_bench.h"

namespace dorva::acquisition {

// What the bench takes from the live calibration: the frame size and the
// steps of a turn.
bench::CalibrationSeed CalibrationSeedOf(const SharedState& s);
// The board the settings describe, as the bench wires it.
bench::BenchWiring BenchWiringOf(const SharedState& s);

class BenchStation {
 public:
  // Reads "bench.txt" from the program folder (messages through op), puts
  // the stone on the plate, and opens the capture window's driver.
  BenchStation(SharedState& state, const PathLayer& paths, Operator& op, Clock& clock,
               const std::filesystem::path& shipped_folder, CaptureHost& host,
               CaptureWindowView* window = nullptr);
  // The same over a setup made by the caller.
  BenchStation(SharedState& state, const PathLayer& paths, Operator& op, Clock& clock,
               const bench::BenchSetup& setup, CaptureHost& host, CaptureWindowView* window = nullptr);

  bench::VirtualBench& bench() { return *bench_; }
  MachineIo& io() { return io_; }
  CaptureChannel& capture() { return capture_; }
  ImageStore& store() { return store_; }
  CapturePictures& pictures() { return pictures_; }
  CaptureRuns& runs() { return runs_; }

 private:
  std::unique_ptr<bench::VirtualBench> bench_;
  MachineIo io_;
  CaptureChannel capture_;
  ImageStore store_;
  CapturePictures pictures_;
  CaptureRuns runs_;
};

}  // namespace dorva::acquisition
