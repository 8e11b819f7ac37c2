#pragma once
// The settings windows as start-up, the main window and the menus use
// them: "load and unload X" runs the window's record model (its file read,
// applied and written back); a show goes to the window when it is there.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/file_table.h"
#include "shell/settings/settings_context.h"
#include "shell/startup/shell_context.h"

namespace dorva::shell {

class RecordSettingsLoader : public SettingsLoader {
 public:
  explicit RecordSettingsLoader(settings::SettingsContext& ctx) : ctx_(ctx) {}

  void LoadAndUnload(std::string_view window) override;
  // Shows the settings window through `show` when one is handed in;
  // otherwise the show is noted.
  void Show(std::string_view window) override;
  void EndStartupUnlock() override;

  std::function<bool(std::string_view window)> show;
  const std::vector<std::string>& shows_not_made() const { return shows_not_made_; }

 private:
  settings::SettingsContext& ctx_;
  std::vector<std::string> shows_not_made_;
};

}  // namespace dorva::shell
