/*
 * Prepares the simulated bench and joins its machine, camera and capture driver. LoadBenchSetup
 * gathers the settings, the geometry and the placed stone, and VirtualBench builds the machine and
 * the camera from them. View translates the machine's present state into what the camera is to
 * show. A calibration may arrive late: camera() applies a pending one by rebuilding the camera,
 * and SwapStone goes through camera() first. Overlay and frame copying need a successful
 * DriverConnect.
 */
#include "platform/bench/virtual_bench.h"

#include <fstream>
#include <iterator>
#include <utility>

namespace dorva::bench {

// Problems are told to the operator and a setup is returned all the same. A bench file that does
// not exist is no problem and leaves the default settings.
BenchSetup LoadBenchSetup(const std::filesystem::path& station_folder, const std::filesystem::path& shipped_folder,
                          const CalibrationSeed& calibration, Operator& op) {
  BenchSetup setup;
  std::filesystem::path benchFile = station_folder / kBenchFileName;
  std::error_code ec;
  if (std::filesystem::exists(benchFile, ec) && !std::filesystem::is_regular_file(benchFile, ec)) {
    // (Reading a folder through a stream buffer throws.)
    op.Tell("\"" + benchFile.string() + "\": not a file that can be read; the bench's own values are used", "Bench",
            Icon::Exclamation);
  } else if (std::filesystem::exists(benchFile, ec)) {
    std::ifstream in(benchFile, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ParsedBenchConfig parsed = ParseBenchConfig(text, benchFile.string());
    setup.config = parsed.config;
    if (parsed.problem) op.Tell(*parsed.problem, "Bench", Icon::Exclamation);
  }
  setup.geometry = ResolveGeometry(setup.config, calibration);

  // A relative name is the station's file when it has one, else the shipped one.
  auto find = [&](const std::string& named, const char* fallback) {
    std::filesystem::path file(named.empty() ? fallback : named);
    if (file.is_relative()) {
      std::filesystem::path local = station_folder / file;
      // When neither folder has the file, the shipped path is the one returned, so that is the
      // path an error message will name.
      file = std::filesystem::exists(local, ec) ? local : shipped_folder / file;
    }
    return file;
  };
  // Just the path is settled here; ReadGauge reads and checks the file.
  setup.gauge = find(setup.config.gauge, kDefaultGauge);
  auto model = ReadObjFile(find(setup.config.stone, kDefaultStone));
  if (!model) {
    op.Tell(model.error().message, "Bench", Icon::Exclamation);
    // The config, geometry and gauge path are filled by now; the stone stays as BenchSetup made
    // it.
    return setup;
  }
  setup.stone = PlaceOnPlate(*model, {setup.config.offset_x, setup.config.offset_y, setup.config.tilt,
                                      setup.config.tilt_axis});
  return setup;
}

Result<StoneModel> ReadGauge(const std::filesystem::path& file) {
  auto model = ReadObjFile(file);
  if (!model) return model;
  // Only a closed solid has one silhouette whichever way the faces turn.
  if (!model->closed) return Fail("\"" + file.string() + "\" is not a closed solid");
  // An empty placement means no tilt and no offset; the gauge is just moved up or down until it
  // stands on the plate.
  return PlaceOnPlate(*model, {});
}

namespace {
VirtualMachineConfig MachineConfig(const BenchSetup& setup, const BenchWiring& wiring) {
  VirtualMachineConfig c;
  c.wiring = wiring.wiring;
  c.base = wiring.base;
  c.bruting = wiring.bruting;
  c.fancy_bruter = wiring.fancy_bruter;
  c.feed_sense = wiring.feed_sense;
  // Assigned only when the file gives it, so that the machine config's own default stands
  // otherwise.
  if (setup.config.spindle_rpm) c.spindle_rpm = *setup.config.spindle_rpm;
  c.steps_per_turn = setup.geometry.steps_per_turn;
  c.turn_sense = setup.geometry.turn_sense;
  c.laser_inverted = setup.config.laser_inverted;
  c.height_switch = setup.config.height_switch;
  c.focus_switch = setup.config.focus_switch;
  return c;
}
}  // namespace

// The overlay's frame callback captures this, so it is tied to the address of this object.
VirtualBench::VirtualBench(const BenchSetup& setup, const BenchWiring& wiring, const Clock* clock,
                           std::function<std::filesystem::path()> current_folder)
    : setup_(setup),
      machine_(MachineConfig(setup, wiring), clock),
      camera_(setup.stone, setup.geometry, setup.config.noise, setup.config.seed),
      overlay_([this] { return CurrentFrame(); }, std::move(current_folder), memory_) {}

VirtualCamera& VirtualBench::camera() {
  if (pending_calibration_) {
    // The callback is cleared before it runs, so it is used once, and a nested call of camera()
    // would find nothing pending.
    const CalibrationSeed seed = std::exchange(pending_calibration_, nullptr)();
    BenchGeometry g = ResolveGeometry(setup_.config, seed);
    // The machine was built with these two values and is not rebuilt here. Taking new ones would
    // make the geometry disagree with the machine about how far a step turns the stone.
    g.steps_per_turn = setup_.geometry.steps_per_turn;
    g.turn_sense = setup_.geometry.turn_sense;
    setup_.geometry = g;
    // Assigned in place, so references handed out earlier stay valid and see the new camera.
    camera_ = VirtualCamera(setup_.stone, g, setup_.config.noise, setup_.config.seed);
  }
  return camera_;
}

StoneModel VirtualBench::SwapStone(StoneModel placed) {
  camera();  // the frame size the station gave first
  // After the swap the parameter holds the previous stone, which goes back to the caller; passing
  // it in again restores it. The new stone must already stand on the plate, since no placement
  // happens here.
  std::swap(setup_.stone, placed);
  camera_ = VirtualCamera(setup_.stone, setup_.geometry, setup_.config.noise, setup_.config.seed);
  return placed;
}

CameraView VirtualBench::View() const {
  CameraView v;
  v.angle = machine_.angle_degrees();
  v.top = machine_.top_view();
  // The band shows only while the lights are off.
  v.laser_band = machine_.laser_on() && !machine_.lights_on();
  v.lights = lights_;
  // The cut is in micrometres and the radius in mm: a largest radius of 3.0 with 250 cut leaves
  // 2.75, and a deeper cut stops at 0. These settings replace the ones made above, so the block
  // must come after them.
  if (machine_.config().bruting) {
    // The bruting machine's byte carries its own controls: no laser, and
    // the view selector only on the fancy bruter.
    v.clip_radius = std::max(0.0, camera_.max_radius() - machine_.cut_um() / 1000.0);
    v.laser_band = false;
    v.top = machine_.config().fancy_bruter && machine_.top_view();
    v.front_lit = machine_.front_lamp();
  }
  v.brightness = brightness_;
  v.contrast = contrast_;
  return v;
}

bool VirtualBench::DriverConnect(int index) {
  // Index 0 is the one driver there is. Asking for another index fails and also drops a connection
  // already made.
  connected_ = driver_present_ && index == 0;
  return connected_;
}

bool VirtualBench::DriverDisconnect() {
  bool was = connected_;
  // The overlay goes off too, so a later connection starts without it. The result tells whether
  // there was a connection to end.
  connected_ = overlay_on_ = false;
  return was;
}

bool VirtualBench::SetOverlay(bool on) {
  if (!connected_) return false;
  overlay_on_ = on;
  return true;
}

bool VirtualBench::CopyFrame(raster::Image& into) {
  // Without a connection the caller's image is left untouched.
  if (!connected_) return false;
  into = CurrentFrame();
  return true;
}

}  // namespace dorva::bench
