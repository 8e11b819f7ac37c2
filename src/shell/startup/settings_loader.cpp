/*
 * Runs a settings window's record model by name with headless raised meanwhile; an unknown name
 * does nothing.
 */
#include "shell/startup/settings_loader.h"

#include "shell/settings/password.h"
#include "shell/settings/settings_windows.h"

namespace dorva::shell {

void RecordSettingsLoader::LoadAndUnload(std::string_view window) {
  auto which = settings::SettingsWindowNamed(window);
  if (!which) return;
  const bool was = ctx_.headless;
  ctx_.headless = true;
  // The destructor puts the earlier value back on an exception too, and a nested call leaves
  // headless true for the outer one.
  struct Restore {
    bool& flag;
    bool was;
    ~Restore() { flag = was; }
  } restore{ctx_.headless, was};
  settings::LoadAndUnload(*which, ctx_);
}

void RecordSettingsLoader::Show(std::string_view window) {
  if (show && show(window)) return;
  shows_not_made_.emplace_back(window);
}

void RecordSettingsLoader::EndStartupUnlock() { settings::EndStartupUnlock(ctx_); }

}  // namespace dorva::shell
