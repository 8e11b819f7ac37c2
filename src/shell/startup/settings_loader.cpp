#include "shell/startup/settings_loader.h"

#include "shell/settings/password.h"
#include "shell/settings/settings_windows.h"

namespace dorva::shell {

void RecordSettingsLoader::LoadAndUnload(std::string_view window) {
  if (auto which = settings::SettingsWindowNamed(window)) settings::LoadAndUnload(*which, ctx_);
}

void RecordSettingsLoader::Show(std::string_view window) {
  if (show && show(window)) return;
  shows_not_made_.emplace_back(window);
}

void RecordSettingsLoader::EndStartupUnlock() { settings::EndStartupUnlock(ctx_); }

}  // namespace dorva::shell
