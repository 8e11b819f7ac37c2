#pragma once
// The dispatchers of a workstation, wired: the command services over its
// context and the station's devices, the fitting window's core with its
// host on the shell's windows and picture store, and CharKeyCommand /
// HotKeyCommand in the context's seams, so that every window, menu item and
// tool-bar picture reaches them. Made after the workstation, before its
// start-up; lives as long as it.
#include <filesystem>
#include <functional>
#include <string>
#include <memory>
#include <optional>

#include "fitting/window/fitting_core.h"
#include "shell/commands/key_dispatcher.h"
#include "shell/commands/shell_command_services.h"
#include "shell/ui/workstation.h"

namespace dorva::shell {

class WorkstationCommands {
 public:
  // settings_folder: where the fitting window keeps its per-user settings;
  // none: the user's own folder.
  explicit WorkstationCommands(Workstation& ws, std::optional<std::filesystem::path> settings_folder = std::nullopt);
  ~WorkstationCommands();
  WorkstationCommands(const WorkstationCommands&) = delete;
  WorkstationCommands& operator=(const WorkstationCommands&) = delete;

  KeyDispatcher& dispatcher();
  ShellCommandServices& services();
  fitting::FittingCore& fitting();
  // Sees every change of the main window's status line (tests).
  void SetStatusTap(std::function<void(const std::string& caption, bool shown)> tap);

 private:
  struct Parts;
  std::unique_ptr<Parts> p_;
};

}  // namespace dorva::shell
