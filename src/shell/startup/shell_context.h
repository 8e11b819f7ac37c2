#pragma once
// Everything the shell's plain code works with: the shared values, the
// program folder, the operator, the windows, the machine and camera
// devices, the settings windows and the neighbouring rooms' services, all
// handed in by reference at start-up so that tests can hand in fakes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <sys/types.h>
#include <string>
#include <string_view>
#include <vector>

#include "acquisition/picture_control.h"
#include "common/shared_state.h"
#include "fitting/fitting_services.h"
#include "machine/machine_services.h"
#include "planning/services.h"
#include "platform/operator/operator.h"
#include "platform/runtime/path_layer.h"
#include "records/stone_services.h"
#include "reports/report_services.h"
#include "shell/commands/dispatcher.h"
#include "shell/startup/shell_windows.h"
#include "viewer3d/viewer_services.h"

namespace dorva::shell {

// The machine port, the camera and the angle sensor's serial port.
class ShellDevices {
 public:
  virtual ~ShellDevices() = default;
  virtual void WritePortByte(int32_t value) = 0;
  virtual void WriteOutputState() = 0;
  virtual void StepMotor(int motor, int direction) = 0;
  virtual uint8_t ReadInputBits() = 0;
  virtual void DelayLoop(int32_t units) = 0;
  virtual double SecondsOfDay() = 0;
  // The marking window's parting writes to the parallel port.
  virtual void ReleaseMarkingBoard() = 0;

  virtual void OpenCaptureWindow() = 0;
  virtual void CloseCaptureWindow() = 0;
  virtual void SetCardBrightness(double value) = 0;
  virtual void SetCardContrast(double value) = 0;
  // "" without the overlay device; "ERR" after its error text was shown.
  virtual std::string SendMciCommand(const std::string& command) = 0;
  virtual void ResumeLiveVideo() = 0;
  virtual void CaptureImageSeries() = 0;
  // The stored frame of the current view angle on the main picture (photo mode).
  virtual void ShowFrameAtAngle() = 0;
  // A slot of the picture store on the main picture.
  virtual void ShowStoredFrame(int slot) = 0;
  // The main window's picture commands (File, Live, Brt, Grab, Photomode).
  virtual acquisition::PictureControl& picture() = 0;
  // The live frame under the main picture's drawing; false while a still
  // picture or stored frames are shown, or there is no video.
  virtual bool LiveFrame(raster::Image& into) = 0;
  // File > R&ough and the tool bar's Load and Save (op 0..6).
  virtual void ShowRoughDirectoryDialog(int op) = 0;
  // The Parameter window's value clicks (the stone's height from the picture
  // for 11 and 12) and caption double clicks (the brightness suggestion).
  virtual void ParameterValueClick(int label) = 0;
  virtual void ParameterCaptionDoubleClick(int label) = 0;

  // MSComm1 at "9600,n,8,1".
  virtual bool OpenSerial(int port) = 0;
  virtual void CloseSerial() = 0;
  virtual bool SerialOpen() const = 0;
  virtual std::string ReadSerial() = 0;
  // The port went away (device unplugged, its other end closed).
  virtual bool SerialLost() const { return false; }
};

// The settings windows by name: the load-and-unload that reads and applies
// a record, and the show of the editor.
class SettingsLoader {
 public:
  virtual ~SettingsLoader() = default;
  virtual void LoadAndUnload(std::string_view window) = 0;
  virtual void Show(std::string_view window) = 0;
  // EnteredPassword 0 and the start-up unlock over.
  virtual void EndStartupUnlock() = 0;
};

// The desktop around the program: pending events, opening a document with
// its program, starting a program, ending the program.
class DesktopHost {
 public:
  virtual ~DesktopHost() = default;
  virtual void PumpEvents() = 0;
  // The platform's "open" action on a file or address; false when it failed.
  virtual bool OpenWithShell(const std::string& path_or_url) = 0;
  // Starts a program with an argument list (no command line is parsed).
  virtual bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) = 0;
  // Leaves the event loop once the handler that asked returns.
  virtual void EndProgram(int code) = 0;
};

class CommandServices;

struct ShellSeams {
  ProportionServices* planning = nullptr;
  fitting::FittingServices* fitting = nullptr;
  viewer3d::ViewerServices* viewer = nullptr;
  machine::MachineServices* machine = nullptr;
  records::StoneServices* records = nullptr;
  reports::ReportServices* reports = nullptr;
  CommandDispatcher* dispatcher = nullptr;
  // The dispatchers' services once they are wired (the plan view reset,
  // the scans); null before.
  CommandServices* commands = nullptr;
};

struct ShellContext {
  SharedState& s;
  PathLayer& paths;
  Operator& op;
  ShellWindows& windows;
  ShellDevices& devices;
  SettingsLoader& settings;
  DesktopHost& desktop;
  ShellSeams seams;
  // The program's arguments after its name (a mesh file to show).
  std::vector<std::string> command_line;
  // The low-level write of the files the shut-down saves; tests hand in one
  // that fails. Empty: the system's.
  std::function<ssize_t(int fd, const void* data, std::size_t size)> write;

  ProportionServices& planning() { return *seams.planning; }
  fitting::FittingServices& fitting() { return *seams.fitting; }
  viewer3d::ViewerServices& viewer() { return *seams.viewer; }
  machine::MachineServices& machine() { return *seams.machine; }
  records::StoneServices& records() { return *seams.records; }
  reports::ReportServices& reports() { return *seams.reports; }
  CommandDispatcher& dispatcher() { return *seams.dispatcher; }
};

}  // namespace dorva::shell
