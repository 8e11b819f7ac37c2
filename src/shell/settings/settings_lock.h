#pragma once
// The settings lock: the settings windows accept typing, and the locked
// menus are open, only while the settings are unlocked.
#include "common/state/shell_state.h"

namespace dorva::settings {

// Unlocked while start-up reads the settings windows, and while the number
// last given in the password window matched the stored password.
inline bool SettingsUnlocked(const ShellState& shell) { return shell.StartupUnlock || shell.PasswordMatched; }

}  // namespace dorva::settings
