#pragma once
// The whole simulated bench: the machine behind the port, the camera that
// looks at the stone as the machine has turned it, the capture driver and
// card, and the overlay device. Built from "bench.txt" and the stone file.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/bench/bench_config.h"
#include "platform/bench/stone_model.h"
#include "platform/bench/virtual_camera.h"
#include "platform/bench/virtual_machine.h"
#include "platform/bench/virtual_overlay.h"
#include "platform/operator/operator.h"
#include "platform/port/capture_device.h"

namespace dorva::bench {

struct BenchSetup {
  BenchConfig config;
  BenchGeometry geometry;
  StoneModel stone;  // placed on the plate; empty after a bad stone file
  std::filesystem::path gauge;  // the calibration gauge's file, found as the stone's
};

// The gauge from its file, centred on the plate: a closed solid, or why not
// (the message names the file).
Result<StoneModel> ReadGauge(const std::filesystem::path& file);

// Reads "bench.txt" of the station folder when there is one and the stone it
// names (relative names against the station folder, then the shipped
// folder); a bad file is shown once, naming file and line, and the bench
// goes on with defaults (a bad stone leaves the plate empty).
BenchSetup LoadBenchSetup(const std::filesystem::path& station_folder, const std::filesystem::path& shipped_folder,
                          const CalibrationSeed& calibration, Operator& op);

struct BenchWiring {
  Wiring wiring = Wiring::kIoCard;
  int32_t base = 888;
  bool bruting = false;
  bool fancy_bruter = false;
  int feed_sense = 1;  // motor 1's feeding phase direction on the bruting machine
};

class VirtualBench : public port::CaptureDriver, public port::CaptureCard {
 public:
  VirtualBench(const BenchSetup& setup, const BenchWiring& wiring, const Clock* clock,
               std::function<std::filesystem::path()> current_folder);

  VirtualMachine& machine() { return machine_; }
  // Puts another solid on the plate (the gauge for a calibration) and hands
  // back the one that stood there; the camera shows the new one at once.
  StoneModel SwapStone(StoneModel placed);
  VirtualCamera& camera();
  VirtualOverlay& overlay() { return overlay_; }
  port::GlobalMemory& memory() { return memory_; }
  const BenchSetup& setup() const { return setup_; }

  // What the camera sees now: angle, view, lights and laser from the machine,
  // levels from the card, the radius bruting has left.
  CameraView View() const;
  raster::Image CurrentFrame() { return camera().Render(View()); }

  // A bench made before the calibration is read (the machine is needed
  // first) takes the camera values bench.txt leaves open from this source
  // at the first use of the camera; the machine keeps its turn.
  void CalibrateCameraAtFirstUse(std::function<CalibrationSeed()> calibration) {
    pending_calibration_ = std::move(calibration);
  }

  bool DriverConnect(int index) override;
  bool DriverDisconnect() override;
  bool SetOverlay(bool on) override;
  bool CopyFrame(raster::Image& into) override;
  void SetBrightness(int16_t value) override { brightness_ = value; }
  void SetContrast(int16_t value) override { contrast_ = value; }
  int16_t brightness() const { return brightness_; }
  int16_t contrast() const { return contrast_; }

  // The lights (back light and the fancy bruter's lamp); off, the camera
  // sees a dark frame (a blind camera).
  void set_lights(bool on) { lights_ = on; }

  // A driver that is not there fails its connect (as with no camera).
  void set_driver_present(bool present) { driver_present_ = present; }
  bool connected() const { return connected_; }

 private:
  BenchSetup setup_;
  VirtualMachine machine_;
  VirtualCamera camera_;
  port::GlobalMemory memory_;
  VirtualOverlay overlay_;
  std::function<CalibrationSeed()> pending_calibration_;
  int16_t brightness_ = 128, contrast_ = 128;
  bool driver_present_ = true, connected_ = false, overlay_on_ = false;
  bool lights_ = true;
};

}  // namespace dorva::bench
