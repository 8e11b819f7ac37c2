#pragma once
// The workstation put together: the shared values, the program folder, the
// window registry with every window of the shell, the devices on the
// simulated bench, the settings records and the neighbouring rooms'
// services (their least forms unless others are handed in), then the
// start-up. RunWorkstation is the program's life: start-up, the event
// loop, the shut-down when the main window closes.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "platform/launch/program_launcher.h"
#include "platform/operator/operator.h"
#include "platform/runtime/clock.h"
#include "platform/port/machine_port.h"
#include "platform/ui/forms.h"
#include "shell/commands/picture_mouse.h"
#include "shell/startup/shell_context.h"
#include "shell/startup/serial_port.h"

namespace dorva::machine {
class MachineRoom;
}
namespace dorva::fitting {
class FittingCore;
}
namespace dorva::viewer3d {
class SceneViewer;
}

namespace dorva::shell {

class ShellCore;
class StationDevices;
class RecordSettingsLoader;
class RecordsRoom;
class ReportsRoom;

struct LaunchOptions {
  // The station folder, already made from the template (platform/runtime/station.h).
  std::filesystem::path station;
  // Where the program's own files lie (the bench's stones).
  std::filesystem::path shipped;
  std::vector<std::string> arguments;
};

struct WorkstationOptions {
  std::filesystem::path station;
  std::filesystem::path shipped;
  std::vector<std::string> command_line;
  // 1 real time; 0 no waiting (tests).
  double time_scale = 1.0;
  // The operator; null: the Qt dialogs.
  Operator* op = nullptr;
  // Taps on the bench's port and on the settings loads (tests).
  std::function<port::MachinePort*(port::MachinePort& bench)> wrap_port;
  std::function<SettingsLoader*(SettingsLoader& records)> wrap_settings;
  // Services in place of the least ones (null: the least ones).
  fitting::FittingServices* fitting = nullptr;
  viewer3d::ViewerServices* viewer = nullptr;
  records::StoneServices* records = nullptr;
  reports::ReportServices* reports = nullptr;
  CommandDispatcher* dispatcher = nullptr;
  PictureMouse* mouse = nullptr;
  SerialPort* serial = nullptr;
  // What starts the bruting machine's run-over sound; null: the system's.
  ProgramLauncher* launcher = nullptr;
  // The low-level write of the settings and shut-down saves (tests).
  std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
  // What the end of the program does; null: leave the event loop.
  std::function<void(int code)> on_end;
};

class Workstation {
 public:
  explicit Workstation(WorkstationOptions options);
  ~Workstation();
  Workstation(const Workstation&) = delete;
  Workstation& operator=(const Workstation&) = delete;

  // Main. False when the program ended during it.
  bool Start();
  bool ended() const;
  int exit_code() const;

  SharedState& state();
  PathLayer& paths();
  ui::Forms& forms();
  ShellContext& context();
  ShellCore& core();
  StationDevices& devices();
  RecordSettingsLoader& settings();
  machine::MachineRoom& machine();
  // The clock of the runs (with time scale 0 a wait only moves it on).
  Clock& clock();
  // The least services in use (null when another was handed in).
  fitting::LeastFitting* least_fitting();
  viewer3d::SceneViewer* scene_viewer();
  RecordsRoom* records_room();
  ReportsRoom* reports_room();
  RefreshOnlyDispatcher* refresh_dispatcher();
  // The controller main1's picture sends its mouse to (null: none); one
  // handed in through the options is kept.
  void SetPictureMouse(PictureMouse* mouse);
  // The fitting core whose results the tool bar's list shows (null: none);
  // after runs after each list event the tool bar hands to it.
  void SetToolBarResults(fitting::FittingCore* core, std::function<void()> after = {});

 private:
  struct Parts;
  std::unique_ptr<Parts> p_;
};

int RunWorkstation(int argc, char** argv, const LaunchOptions& options);

// A problem met before the workstation exists (no station folder): on
// stderr, and in a message box when there is a display, so an operator who
// started the program from a desktop sees it too.
void TellStartupProblem(int argc, char** argv, const std::string& text);

}  // namespace dorva::shell
