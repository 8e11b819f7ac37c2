#pragma once
// The devices of the workstation on the simulated bench: the machine
// behind the port, the camera with its capture window and overlay device,
// the picture store and the capture runs, and the angle sensor's serial
// port. The bench is wired at the first use of the port, once start-up has
// chosen the port and found the marking board; the bruting machine's
// wiring follows the settings as they are read.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "acquisition/capture_runs.h"
#include "acquisition/rough_directory.h"
#include "acquisition/stone_height.h"
#include "platform/bench/virtual_bench.h"
#include "platform/runtime/clock.h"
#include "shell/startup/serial_port.h"
#include "shell/startup/shell_context.h"

namespace dorva::shell {

class StationDevices : public ShellDevices {
 public:
  struct Options {
    std::filesystem::path shipped_folder;  // where the bench's stones lie
    acquisition::CaptureWindowView* window = nullptr;
    // Wraps the bench's machine (tests record the port calls); may be null.
    std::function<port::MachinePort*(port::MachinePort& bench)> wrap_port;
  };

  StationDevices(SharedState& state, PathLayer& paths, Operator& op, Clock& clock, acquisition::RoughDirectoryHost& host,
                 SerialPort& serial, Options options);
  ~StationDevices() override;

  void WritePortByte(int32_t value) override;
  void WriteOutputState() override;
  void StepMotor(int motor, int direction) override;
  uint8_t ReadInputBits() override;
  void DelayLoop(int32_t units) override;
  double SecondsOfDay() override { return clock_.SecondsOfDay(); }
  void ReleaseMarkingBoard() override;

  void OpenCaptureWindow() override;
  void CloseCaptureWindow() override;
  void SetCardBrightness(double value) override;
  void SetCardContrast(double value) override;
  std::string SendMciCommand(const std::string& command) override;
  void ResumeLiveVideo() override;
  void CaptureImageSeries() override;
  void ShowFrameAtAngle() override;
  void ShowStoredFrame(int slot) override;
  acquisition::PictureControl& picture() override;
  bool LiveFrame(raster::Image& into) override;
  void ShowRoughDirectoryDialog(int op) override;
  void ParameterValueClick(int label) override;
  void ParameterCaptionDoubleClick(int label) override;
  acquisition::StoneHeight& height();
  // The fit results into a folder (the stone save's folder); a failure is told.
  void SaveFitResults(const std::filesystem::path& folder);

  bool OpenSerial(int port) override { return serial_.Open(port); }
  void CloseSerial() override { serial_.Close(); }
  bool SerialOpen() const override { return serial_.IsOpen(); }
  std::string ReadSerial() override { return serial_.ReadAll(); }
  bool SerialLost() const override { return serial_.Lost(); }

  // The bench, wired on first use.
  bench::VirtualBench& bench();
  acquisition::MachineIo& io();
  acquisition::CaptureChannel& capture();
  acquisition::CaptureRuns& runs();
  acquisition::ImageStore& store();
  // The plain-key command the capture runs call.
  void SetCharKeyCommand(std::function<void(int)> command) { char_key_ = std::move(command); }

 private:
  struct Rig;
  Rig& rig();

  SharedState& s_;
  PathLayer& paths_;
  Operator& op_;
  Clock& clock_;
  acquisition::RoughDirectoryHost& host_;
  SerialPort& serial_;
  Options options_;
  std::function<void(int)> char_key_;
  std::unique_ptr<Rig> rig_;
};

}  // namespace dorva::shell
