#include "shell/startup/station_devices.h"

#include "acquisition/bench_station.h"

namespace dorva::shell {

struct StationDevices::Rig {
  std::unique_ptr<bench::VirtualBench> bench;
  port::MachinePort* port = nullptr;
  std::unique_ptr<acquisition::MachineIo> io;
  std::unique_ptr<acquisition::CaptureChannel> capture;
  acquisition::ImageStore store;
  acquisition::CapturePictures pictures;
  std::unique_ptr<acquisition::CaptureRuns> runs;
  std::unique_ptr<acquisition::PictureControl> picture;
  std::unique_ptr<acquisition::StoneHeight> height;
  std::unique_ptr<acquisition::RoughDirectory> rough;
};

StationDevices::StationDevices(SharedState& state, PathLayer& paths, Operator& op, Clock& clock,
                               acquisition::RoughDirectoryHost& host, SerialPort& serial, Options options)
    : s_(state), paths_(paths), op_(op), clock_(clock), host_(host), serial_(serial), options_(std::move(options)) {}

StationDevices::~StationDevices() = default;

StationDevices::Rig& StationDevices::rig() {
  if (!rig_) {
    auto r = std::make_unique<Rig>();
    bench::BenchSetup setup =
        bench::LoadBenchSetup(paths_.station(), options_.shipped_folder, acquisition::CalibrationSeedOf(s_), op_);
    r->bench = std::make_unique<bench::VirtualBench>(setup, acquisition::BenchWiringOf(s_), &clock_,
                                                     [this] { return paths_.current_folder(); });
    // The first port write comes before "PLN" is read: the camera takes the
    // station's frame size when it first shows the stone.
    r->bench->CalibrateCameraAtFirstUse([this] { return acquisition::CalibrationSeedOf(s_); });
    r->port = options_.wrap_port ? options_.wrap_port(r->bench->machine()) : nullptr;
    if (!r->port) r->port = &r->bench->machine();
    r->io = std::make_unique<acquisition::MachineIo>(s_, *r->port, clock_);
    acquisition::CaptureDevices devices{r->bench.get(), &r->bench->overlay(), r->bench.get(), options_.window};
    r->capture = std::make_unique<acquisition::CaptureChannel>(s_, devices, op_, paths_);
    r->runs = std::make_unique<acquisition::CaptureRuns>(s_, *r->io, *r->capture, r->store, r->pictures, host_,
                                                         paths_, op_);
    r->runs->char_key_command = [this](int code) {
      if (char_key_) char_key_(code);
    };
    r->picture = std::make_unique<acquisition::PictureControl>(s_, *r->capture, *r->io, r->store, r->pictures, host_,
                                                               paths_, op_, r->runs->SharedDib());
    r->height = std::make_unique<acquisition::StoneHeight>(s_, *r->capture, host_, paths_, op_);
    r->rough = std::make_unique<acquisition::RoughDirectory>(s_, paths_, op_, r->store, r->runs->SharedDib(), host_);
    rig_ = std::move(r);
  }
  // The bruting machine's wiring follows the settings once they are read.
  bench::VirtualMachineConfig config = rig_->bench->machine().config();
  const bool bruting = s_.shell.settings.BruterMachine == 1, fancy = s_.shell.settings.FancyBruter == 1;
  const int feed_sense = s_.shell.settings.Motor1Reversed == 1 ? -1 : 1;
  if (config.bruting != bruting || config.fancy_bruter != fancy || config.feed_sense != feed_sense) {
    config.bruting = bruting;
    config.fancy_bruter = fancy;
    config.feed_sense = feed_sense;
    rig_->bench->machine().set_config(config);
  }
  return *rig_;
}

bench::VirtualBench& StationDevices::bench() { return *rig().bench; }
acquisition::MachineIo& StationDevices::io() { return *rig().io; }
acquisition::CaptureChannel& StationDevices::capture() { return *rig().capture; }
acquisition::CaptureRuns& StationDevices::runs() { return *rig().runs; }
acquisition::ImageStore& StationDevices::store() { return rig().store; }

void StationDevices::WritePortByte(int32_t value) { io().WritePortByte(value); }
void StationDevices::WriteOutputState() { io().WriteOutputState(); }
void StationDevices::StepMotor(int motor, int direction) { io().StepMotor(motor, direction); }
uint8_t StationDevices::ReadInputBits() { return io().ReadInputBits(); }
void StationDevices::DelayLoop(int32_t units) { io().DelayLoop(units); }
void StationDevices::ReleaseMarkingBoard() { io().ReleaseMarkingBoard(); }

void StationDevices::OpenCaptureWindow() { capture().OpenCaptureWindow(); }
void StationDevices::CloseCaptureWindow() { capture().CloseCaptureWindow(); }
void StationDevices::SetCardBrightness(double value) { capture().SetCardBrightness(value); }
void StationDevices::SetCardContrast(double value) { capture().SetCardContrast(value); }
std::string StationDevices::SendMciCommand(const std::string& command) { return capture().SendMciCommand(command); }
void StationDevices::ResumeLiveVideo() { acquisition::ResumeLiveVideo(capture(), io()); }
void StationDevices::CaptureImageSeries() { runs().CaptureImageSeries(); }
void StationDevices::ShowFrameAtAngle() { runs().ShowFrameAtAngle(); }

acquisition::PictureControl& StationDevices::picture() { return *rig().picture; }

bool StationDevices::LiveFrame(raster::Image& into) { return picture().LiveFrame(into); }

void StationDevices::ShowRoughDirectoryDialog(int op) { rig().rough->ShowRoughDirectoryDialog(op); }

void StationDevices::SaveFitResults(const std::filesystem::path& folder) {
  if (Status w = acquisition::WriteFitResults(s_, host_, folder); !w)
    op_.Tell("The fit results were not saved:\n" + w.error().message, "Save", Icon::Exclamation);
}

acquisition::StoneHeight& StationDevices::height() { return *rig().height; }
void StationDevices::ParameterValueClick(int label) { height().ValueClick(label); }
void StationDevices::ParameterCaptionDoubleClick(int label) { height().CaptionDoubleClick(label); }

void StationDevices::ShowStoredFrame(int slot) {
  if (const raster::Image* picture = store().Get(slot)) host_.ShowOnMainPicture(*picture);
}

}  // namespace dorva::shell
